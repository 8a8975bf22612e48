#include "diagram/zahlzeichen.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// printf writes the locale's decimal sign; the program's texts want a point.
std::string mitPunkt(std::string text) {
    const char* zeichen = std::localeconv()->decimal_point;
    if (!zeichen || std::strcmp(zeichen, ".") == 0) return text;
    const auto stelle = text.find(zeichen);
    if (stelle != std::string::npos) text.replace(stelle, std::strlen(zeichen), ".");
    return text;
}
}  // namespace

namespace ersatz {
std::string festkomma(double wert, int stellen) {
    char puffer[640];  // 309 integer digits, a point, 255 decimals and a sign fit
    const int n = std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    if (n < 0 || n >= int(sizeof puffer)) return "0";
    return mitPunkt(std::string(puffer, std::size_t(n)));
}

// The fewest significant digits that read back exactly, then fixed or scientific,
// whichever is shorter (fixed on a tie), as to_chars chooses.
std::string kuerzeste(double wert) {
    char puffer[40];
    int ziffern = 1;
    for (; ziffern < 17; ++ziffern) {
        std::snprintf(puffer, sizeof puffer, "%.*e", ziffern - 1, wert);
        if (std::strtod(puffer, nullptr) == wert) break;
    }
    std::snprintf(puffer, sizeof puffer, "%.*e", ziffern - 1, wert);
    const std::string e = mitPunkt(puffer);
    // The digits and the exponent of d.ddde±x.
    const bool negativ = e[0] == '-';
    const std::size_t anfang = negativ ? 1 : 0, ePos = e.find('e');
    std::string d;
    for (std::size_t i = anfang; i < ePos; ++i)
        if (e[i] != '.') d += e[i];
    const int exponent = std::atoi(e.c_str() + ePos + 1);
    std::string fest;
    if (exponent >= 0) {
        if (int(d.size()) <= exponent + 1)
            fest = festkomma(std::abs(wert), 0);  // an integer: all its digits, exactly
        else
            fest =
                d.substr(0, std::size_t(exponent + 1)) + "." + d.substr(std::size_t(exponent + 1));
    } else {
        fest = "0." + std::string(std::size_t(-exponent - 1), '0') + d;
    }
    if (negativ) fest.insert(0, "-");
    return fest.size() <= e.size() ? fest : e;
}
}  // namespace ersatz

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string festkomma(double wert, int stellen) {
    char puffer[640];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    if (fehler != std::errc()) return "0";
    return std::string(puffer, ende);
}

std::string kuerzeste(double wert) {
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return fehler == std::errc() ? std::string(puffer, ende) : std::string();
}
#else
std::string festkomma(double wert, int stellen) { return ersatz::festkomma(wert, stellen); }
std::string kuerzeste(double wert) { return ersatz::kuerzeste(wert); }
#endif
