// The lesson the program carries: one title and variant 11, the series circuit.
#pragma once
#include <string>
#include <vector>
#include <array>
#include <string_view>

extern const std::array<std::string_view, 54> eingebautesSkript;
std::vector<std::string> eingebauteLektion();  // its lines, to read or to hand on
