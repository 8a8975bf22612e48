// The lesson the program carries: one title and variant 11, the series circuit.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

extern const std::array<std::string_view, 54> eingebautesSkript;
std::vector<std::string> eingebauteLektion();  // its lines, to read or to hand on
