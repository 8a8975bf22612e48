// "Achsen beschriften": under the curves a ruler of the time in ms, in steps of 1, 2, 5
// times a power of ten wide enough for their numbers, and under it one period marked with
// its length, "T = 20 ms"; turning, the marker's moment stands on the ruler in grey.
#include <string>

#include "diagram/achse.h"
#include "diagram/diagramm.h"
#include "diagram/zahltext.h"

namespace {
constexpr int lineal = 46;      // the ruler's height above the picture's bottom edge
constexpr int mindestens = 50;  // logical pixels from one number to the next, at least
}  // namespace

// The curves keep above H − 85 (their room is no deeper than it is above the time axis,
// and the key takes more than 85 pixels there), so the ruler and T have the rows below.
void Diagramm::zeitskala(double f) {
    if (!(f > 0)) return;  // no period to measure
    const int y = H - lineal, ende = kurvenEnde();
    const double msProPixel = 1000.0 / f / 200;  // a period is 200 columns
    const double schritt = reihenwert(mindestens * msProPixel);
    const int stellen = stellenFuer(schritt);
    c.Pen.Color = clBlack;
    c.Font.Color = clBlack;
    linie(a, y, ende, y);
    for (int k = 0;; ++k) {
        const double x = a + k * schritt / msProPixel;
        if (x > ende) break;
        c.MoveTo(g(x), g(y));
        c.LineTo(g(x), g(y + 4));
        const std::string zahl = zahltext(1, stellen, k * schritt);
        c.TextOut(g(x - zeichenbreite * double(zahl.size()) / 2), g(y + 6), zahl);
    }
    c.TextOut(g(ende + 4), g(y - 7), "ms");

    // One period from the value axis, its length in the middle on a white ground.
    const int yT = y + 26, ende_T = a + 200;
    pfeil(a + 100, yT, a, yT);
    pfeil(a + 100, yT, ende_T, yT);
    const std::string T = "T = " + zahltext(1, 3, 1000.0 / f) + " ms";
    c.Brush.setColor(clWhite);
    c.TextOut(g(a + 100 - zeichenbreite * double(T.size()) / 2), g(yT - 7), T);
    c.Brush.Style = Pinselstil::klar;

    if (ansichten.drehen) {  // the marker's moment, on the ruler
        const double t = (markerX - g(a)) / skala * msProPixel;
        const std::string jetzt = zahltext(1, stellen + 1, t) + " ms";
        c.Pen.Color = clGray;
        c.Font.Color = clGray;
        c.MoveTo(markerX, g(y - 6));
        c.LineTo(markerX, g(y));
        c.Brush.setColor(clWhite);
        c.TextOut(markerX + g(3), g(y - 20), jetzt);
        c.Brush.Style = Pinselstil::klar;
    }
}
