// Rounding and arrow-head geometry of the diagram, in pixels (y grows downwards).
#pragma once
#include <cmath>

struct Punkt {
    int x = 0, y = 0;
    bool operator==(const Punkt& o) const { return x == o.x && y == o.y; }
};

// The two roundings to the nearest integer, halves to even, differ in their bounds:
// runden clamps to ±100000 (arrow-head offsets; NaN gives -100000), rundeGesaettigt
// saturates at ±2^30 (end points, curve points, counts; NaN gives 0), far outside any
// picture but clear of overflow.
int runden(double wert);
// Inline: every point of every curve passes through it.
inline int rundeGesaettigt(double wert) {
    constexpr double grenze = 1 << 30;
    if (std::isnan(wert)) return 0;
    if (wert < -grenze) return -(1 << 30);
    if (wert > grenze) return 1 << 30;
    // Adding and taking away 1.5·2^52 leaves no bits below the unit: the sum is rounded
    // to the nearest integer, halves to even, as nearbyint does, without a call.
    constexpr double schieber = 6755399441055744.0;
    return int((wert + schieber) - schieber);
}

// The two outer corners of an arrow head at (x2, y2) for the shaft from (x1, y1):
// legs of 14 pixels, at most two thirds of the arrow's length, that open 15.146° to each side.
// False for an arrow too short for any head.
// On a device with `skala` pixels per logical pixel the legs grow with it.
bool pfeilkopf(int x1, int y1, int x2, int y2, Punkt& erster, Punkt& dritter, double skala = 1);

// How far the point (px, py) lies from the segment between (0, 0) and (qx, qy).
double abstandZurStrecke(double px, double py, double qx, double qy);
