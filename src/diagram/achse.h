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

// An axis up to a value of that series in 4 parts (from a 2) or 5.
inline int teileFuer(double hoechst) {
    const double m = hoechst / std::pow(10, std::floor(std::log10(hoechst)));
    return std::lround(m) == 2 ? 4 : 5;
}

constexpr double zeichenbreite = 7;  // about a digit's advance at 9 points
