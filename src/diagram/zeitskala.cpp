// "Achsen beschriften": under the curves a ruler of the time in ms, in steps of 1, 2, 5
// times a power of ten wide enough for their numbers, and under it one period marked with
// its length, "T = 20 ms"; turning, the marker's moment stands on the ruler in grey. Left
// of the value axis the curves' scale in V, and in A where a current's curve is drawn.
#include <cmath>
#include <string>

#include "diagram/achse.h"
#include "diagram/diagramm.h"
#include "diagram/zahltext.h"

namespace {
constexpr int lineal = 46;      // the ruler's height above the picture's bottom edge
constexpr int mindestens = 50;  // logical pixels from one number to the next, at least
constexpr int hoehenabstand = 24;  // the same on the value axis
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
        // The value axis runs down through the ruler's start: its 0 stands right of it.
        const double links = k == 0 ? a + 3 : x - zeichenbreite * double(zahl.size()) / 2;
        c.TextOut(g(links), g(y + 6), zahl);
    }
    // The unit over the ruler's end, within the picture's right edge.
    c.TextOut(g(W - 2) - c.TextWidth("ms"), g(y - 16), "ms");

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

// Ticks of 1, 2, 5 units from the time axis outwards, up to the first at or beyond the
// tallest curve of that unit; a number left of each where it keeps clear of the circle,
// and the ticks go on until one has its number.
// With a current drawn, the volts take the upper half and the amperes, in the current's
// colour, the lower; else the volts both.
void Diagramm::werteachse() {
    const Kurvenskala& k = kurvenskala;
    auto haelfte = [&](double proEinheit, double hoechst, const char* einheit, Farbe farbe,
                       int richtung) {
        if (!(proEinheit > 0)) return;
        const double schritt = reihenwert(hoehenabstand / proEinheit);
        const int stellen = stellenFuer(schritt);
        const int grenze = richtung > 0 ? cy - 30 : H - 30 - cy;  // the axis' ends
        bool beschriftet = false;
        c.Pen.Color = farbe;
        c.Font.Color = farbe;
        for (int n = 1;; ++n) {
            const double hoehe = n * schritt * proEinheit;
            if (hoehe > grenze) break;
            const double y = cy - richtung * hoehe;
            c.MoveTo(g(a - 4), g(y));
            c.LineTo(g(a), g(y));
            const std::string zahl =
                zahltext(1, stellen, richtung * n * schritt) + " " + einheit;
            const double breite = c.TextWidth(zahl) / skala;
            const double x0 = a - 6 - breite, x1 = a - 6, y0 = y - 7, y1 = y + 7;
            const double dx = std::max({x0 - cx, 0.0, cx - x1}),
                         dy = std::max({y0 - cy, 0.0, cy - y1});
            const bool frei = std::hypot(dx, dy) > r + luft + 1;
            if (frei) c.TextOut(g(x0), g(y0), zahl);
            beschriftet |= frei;
            if (hoehe >= hoechst && beschriftet) break;
        }
    };
    const bool strom = k.proAmpere > 0;
    haelfte(k.proVolt, k.hoechstV, "V", clBlack, 1);
    if (strom)
        haelfte(k.proAmpere, k.hoechstA, "A", k.stromfarbe, -1);
    else
        haelfte(k.proVolt, k.hoechstV, "V", clBlack, -1);
}
