#include "diagram/zahltext.h"

#include <cmath>

#include "diagram/zahlzeichen.h"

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
    std::string text = festkomma(wert, stellen);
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
