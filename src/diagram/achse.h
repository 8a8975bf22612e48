// The numbers along an axis of the views right of the circle: steps of 1, 2 and 5 and
// as many decimals as a step needs.
#pragma once
#include <algorithm>
#include <cmath>

// The smallest value of 1, 2, 5 times a power of ten that is at least v.
inline double reihenwert(double v) {
    if (!(v > 0) || !std::isfinite(v)) return 1;
    const double zehner = std::pow(10, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * zehner >= v * (1 - 1e-9)) return m * zehner;
    return 10 * zehner;
}

// Decimals that show the steps of an axis: 0.02 needs two.
inline unsigned char stellenFuer(double schritt) {
    return (unsigned char)std::clamp(int(std::ceil(-std::log10(schritt) - 1e-9)), 0, 6);
}

// The unit an axis' numbers take for its step: the base unit for steps from 0,01 to 1000,
// below that the prefix in which the step is at least 0,1 (m, µ, n, p), above it k. So
// a number never needs more than two decimals, and each is exact for its tick.
struct Vorsatz {
    double faktor;        // the prefix's value: 1e-3 for m
    const char* zeichen;  // "m", "µ", …; "" for none
};
inline Vorsatz vorsatzFuer(double schritt) {
    constexpr double knapp = 1 - 1e-9;  // a step of the series may lie a rounding below
    if (schritt >= 1000 * knapp) return {1e3, "k"};
    if (!(schritt < 0.01 * knapp)) return {1, ""};
    for (const Vorsatz v : {Vorsatz{1e-3, "m"}, Vorsatz{1e-6, "µ"}, Vorsatz{1e-9, "n"}})
        if (schritt >= 0.1 * knapp * v.faktor) return v;
    return {1e-12, "p"};
}

// An axis up to a value of that series in 4 parts (from a 2) or 5.
inline int teileFuer(double hoechst) {
    const double m = hoechst / std::pow(10, std::floor(std::log10(hoechst)));
    return std::lround(m) == 2 ? 4 : 5;
}

constexpr double zeichenbreite = 7;  // about a digit's advance at 9 points
