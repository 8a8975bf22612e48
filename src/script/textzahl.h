// The number syntax of the lesson script's operand lines.
#pragma once
#include <cstdint>
#include <string_view>

// Leading blanks, an optional sign, then decimal digits, or hexadecimal digits after
// "$", "x", "X", "0x" or "0X". The whole text must be the number; anything else, and
// any value outside the signed 32-bit range, gives 0.
std::int32_t textzahl(std::string_view text);
// Whether a text is such a number: a teacher's lesson is held to it.
bool istTextzahl(std::string_view text);
