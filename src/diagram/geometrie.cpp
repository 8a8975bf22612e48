#include "diagram/geometrie.h"

#include <algorithm>
#include <cmath>

#include "diagram/kreiszahl.h"

namespace {
constexpr double kopfwinkel = 0.264346095279206;  // half the opening of a head [rad]
constexpr double schenkel = 14;                   // leg length of a head [pixel]

Punkt kopfecke(int x1, int x2, int spitzeX, int spitzeY, double winkel, double bein) {
    int dx = runden(bein * std::cos(winkel));
    int dy = runden(bein * std::sin(winkel));
    if (x1 > x2) {
        dx = -dx;
        dy = -dy;
    }
    return {spitzeX + dx, spitzeY - dy};
}
}  // namespace

int runden(double wert) {
    if (std::isnan(wert) || wert < -100000) return -100000;
    if (wert > 100000) return 100000;
    return int(std::nearbyint(wert));
}

bool pfeilkopf(int x1, int y1, int x2, int y2, Punkt& erster, Punkt& dritter, double skala) {
    if (x1 == x2 && y1 == y2) return false;
    // Angle of the shaft seen from the tip, measured with y upwards.
    double theta;
    if (x2 != x1)
        theta = pi - std::atan((double(y2) - y1) / (double(x2) - x1));
    else
        theta = y2 < y1 ? -pi / 2 : pi / 2;
    // A short arrow gets legs of at most two thirds of its length once rounded, so its
    // head never reaches back past its start; from 21 pixels on every head has the full
    // legs. An arrow too short for a head of a pixel's legs gets none.
    const double laenge = std::hypot(double(x2) - x1, double(y2) - y1);
    const double hoechstens = laenge * 2 / 3;
    auto bein = [&](Punkt p) { return std::hypot(double(p.x) - x2, double(p.y) - y2); };
    for (double b = std::min(schenkel * skala, hoechstens); b >= 1; b -= 0.25) {
        erster = kopfecke(x1, x2, x2, y2, theta - kopfwinkel, b);
        dritter = kopfecke(x1, x2, x2, y2, theta + kopfwinkel, b);
        if (bein(erster) <= hoechstens && bein(dritter) <= hoechstens && bein(erster) >= 1 &&
            bein(dritter) >= 1)
            return true;
    }
    return false;
}

double abstandZurStrecke(double px, double py, double qx, double qy) {
    const double laenge2 = qx * qx + qy * qy;
    const double t = laenge2 > 0 ? std::clamp((px * qx + py * qy) / laenge2, 0.0, 1.0) : 0;
    return std::hypot(px - t * qx, py - t * qy);
}
