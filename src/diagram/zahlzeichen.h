// Numbers as text with a decimal point in every locale: through the standard library's
// to_chars where it has the floating-point forms, through printf where it lacks them
// (the web build's library); both give the same bytes, which the tests check.
#pragma once
#include <string>

std::string festkomma(double wert, int stellen);  // as printf's "%.*f"
std::string kuerzeste(double wert);  // the shortest text that reads back as the same number

// The printf forms, built everywhere so that the native tests can hold them against
// to_chars.
namespace ersatz {
std::string festkomma(double wert, int stellen);
std::string kuerzeste(double wert);
}  // namespace ersatz
