/*
 * Composes dashes from MoveTo and the virtual LineTo, so a surface need only supply LineTo.
 */
#include "diagram/leinwand.h"

#include <algorithm>
#include <cstdlib>

void Leinwand::Strichlinie(int x1, int y1, int x2, int y2, int strich, int schritt) {
    const bool waagerecht = y1 == y2;
    const int von = waagerecht ? x1 : y1, bis = waagerecht ? x2 : y2;
    const int richtung = bis >= von ? 1 : -1;
    // Ends only if schritt is above 0; equal ends draw nothing.
    for (int v = von; (bis - v) * richtung > 0; v += richtung * schritt) {
        // From 0 to 10 with strich 4, schritt 7: 0 to 4, then 7 to 10.
        const int ende = v + richtung * std::min(strich, std::abs(bis - v));
        if (waagerecht) {
            MoveTo(v, y1);
            LineTo(ende, y1);
        } else {
            MoveTo(x1, v);
            LineTo(x1, ende);
        }
    }
}
