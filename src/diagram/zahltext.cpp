#include "diagram/zahltext.h"

#include <charconv>
#include <cmath>

namespace {
// Whether the value lies exactly halfway between two neighbours with `stellen`
// decimals: then value · 10^stellen ends in ,5, which a binary value can only do when
// value · 2^(stellen+1) is an odd integer.
bool genauMittig(double wert, int stellen) {
    const double y = std::ldexp(wert, stellen + 1);
    return std::abs(std::fmod(y, 2.0)) == 1.0;
}
}  // namespace

std::string zahltext(unsigned char breite, unsigned char stellen, double wert) {
    // Halves round away from zero, as taught in school; the shortest step outwards
    // turns an exact tie into a value that every correct rounding takes outwards.
    if (genauMittig(wert, stellen)) wert = std::nextafter(wert, std::copysign(INFINITY, wert));
    // to_chars knows no locale: the point stays a point on every desktop.
    char puffer[640];  // 309 integer digits, a point, 255 decimals and a sign fit
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    if (fehler != std::errc()) return "0";
    std::string text(puffer, ende);
    if (text.size() < breite) text.insert(0, breite - text.size(), ' ');
    if (stellen > 0) {
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (text.size() > 1 && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    const auto punkt = text.find('.');
    if (punkt != std::string::npos) text[punkt] = ',';
    return text;
}
