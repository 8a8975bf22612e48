/*
 * Holds the reading of a text as a 32-bit integer against a table of inputs, decimal and
 * hexadecimal, where malformed or out-of-range text gives 0.
 */
#include "script/textzahl.h"

#include <gtest/gtest.h>

namespace {
TEST(Textzahl, Zahlensyntax) {
    struct Fall {
        const char* text;
        // A leading blank is skipped but a trailing one spoils the number; $80000000 is
        // 2147483648, one past the largest, and gives 0 instead of wrapping negative.
        std::int32_t wert;
    } faelle[] = {{"12 ", 0},
                  {" 12", 12},
                  {"$1F", 31},
                  {"0x1f", 31},
                  {"0X1F", 31},
                  {"x10", 16},
                  {"X10", 16},
                  {"-7", -7},
                  {"+7", 7},
                  {"-$10", -16},
                  {"Spule", 0},
                  {"", 0},
                  {"2147483648", 0},
                  {"-2147483648", -2147483648LL},
                  {"2147483647", 2147483647},
                  {"$80000000", 0},
                  {"$", 0},
                  {"-", 0},
                  {"1 2", 0},
                  {"#6", 0},
                  {"[", 0},
                  {"861", 861},
                  {"  -0", 0},
                  {"1e3", 0},
                  {"$g", 0},
                  {"007", 7}};
    for (const auto& f : faelle) {
        // Many rows expect 0, so a failure needs the input to tell them apart.
        SCOPED_TRACE(f.text);
        EXPECT_EQ(textzahl(f.text), f.wert);
    }
}
}  // namespace
