// "Achsen beschriften": under the curves a ruler of the time in ms, in steps of 1, 2, 5
// times a power of ten wide enough for their numbers, and under it one period marked with
// its length, "T = 20 ms"; turning, the marker's moment stands on the ruler in grey. Left
// of the value axis the curves' scale in V, and in A where a current's curve is drawn.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "diagram/achse.h"
#include "diagram/diagramm.h"
#include "diagram/zahltext.h"

namespace {
constexpr int lineal = 46;         // the ruler's height above the picture's bottom edge
constexpr int mindestens = 50;     // logical pixels from one number to the next, at least
constexpr int hoehenabstand = 24;  // the same on the value axis
constexpr int spaltenabstand = 8;  // between a volt's number and an ampere's beside it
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
// tallest curve of that unit; a number left of each where it keeps clear of the circle and
// the tables' rows, and the ticks go on until one has its number. Both halves take the
// volts, and where a current is drawn the amperes, each in its curves' colour: a number
// stands at the axis, an ampere's where a volt's stands at its height left of that one.
void Diagramm::werteachse() {
    const Kurvenskala& k = kurvenskala;
    struct Kasten {
        double x0, y0, x1, y1;
    };
    Kasten volt[128];  // the volts' numbers, for the amperes to give way to
    int volt_n = 0;
    auto tafelFrei = [&](const Kasten& b) {
        for (int t = 0; t < 2; ++t)
            for (int i = 0; k.tafel[t] && i < k.tafel[t]->zeilen.size(); ++i) {
                const int oben = k.tafelY[t] + i * zeilenabstand;
                if (b.x0 < k.tafel[t]->zeilen[i].rand + luft && b.y0 < oben + zeilenabstand &&
                    b.y1 > oben)
                    return false;
            }
        return true;
    };
    auto frei = [&](const Kasten& b) {
        const double dx = std::max({b.x0 - cx, 0.0, cx - b.x1}),
                     dy = std::max({b.y0 - cy, 0.0, cy - b.y1});
        return std::hypot(dx, dy) > r + luft + 1 && tafelFrei(b);
    };
    auto einheit = [&](double proEinheit, double hoechst, char zeichen, Farbe farbe,
                       bool ausweichen) {
        if (!(proEinheit > 0)) return;
        const double grob = reihenwert(hoehenabstand / proEinheit);
        const Vorsatz vorsatz = vorsatzFuer(grob);
        const double schritt = reihenwert(grob / vorsatz.faktor);  // in that unit
        const double abstand = schritt * vorsatz.faktor * proEinheit;
        const int stellen = stellenFuer(schritt);
        c.Pen.Color = farbe;
        c.Font.Color = farbe;
        for (int richtung : {1, -1}) {
            const int grenze = richtung > 0 ? cy - 30 : H - 30 - cy;  // the axis' ends
            bool beschriftet = false;
            for (int n = 1;; ++n) {
                const double hoehe = n * abstand;
                if (hoehe > grenze) break;
                const double y = cy - richtung * hoehe;
                const int Y = g(y);  // the number centred on its tick's pixel row
                if (!tafelFrei({double(a - 4), y - 1, double(a), y + 1}))
                    continue;  // a table's row reaches the axis (a huge number): no tick
                c.MoveTo(g(a - 4), Y);
                c.LineTo(g(a), Y);
                const std::string zahl = zahltext(1, stellen, richtung * n * schritt);
                char text[24];
                const int laenge = std::snprintf(text, sizeof text, "%s %s%c", zahl.c_str(),
                                                 vorsatz.zeichen, zeichen);
                const std::string_view t(text, std::size_t(std::clamp(laenge, 0, 23)));
                const double breite = c.TextWidth(t) / skala;
                Kasten b{0, y - 7, double(a - 6), y + 7};
                for (int i = 0; ausweichen && i < volt_n; ++i)
                    if (b.y0 < volt[i].y1 + 1 && b.y1 > volt[i].y0 - 1)
                        b.x1 = std::min(b.x1, volt[i].x0 - spaltenabstand);
                b.x0 = b.x1 - breite;
                const bool hier = frei(b) && (ausweichen || volt_n < int(std::size(volt)));
                if (hier) {
                    c.TextOut(g(b.x0), Y - g(7), t);
                    if (!ausweichen) volt[volt_n++] = b;
                }
                beschriftet |= hier;
                if (hoehe >= hoechst && beschriftet) break;
            }
        }
    };
    einheit(k.proVolt, k.hoechstV, 'V', k.spannungsfarbe, false);
    einheit(k.proAmpere, k.hoechstA, 'A', k.stromfarbe, true);
}
