// The resonance view: the current and the partial voltages against the frequency, from 0
// to the frequency track bar's maximum, right of the circle, with the present f marked.
#include <algorithm>
#include <cmath>
#include <string>

#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahltext.h"

namespace {
constexpr double Ug = 10;  // [V]

struct Werte {
    double I, UC, UL, UR;
};

// As the table computes them, at any f. Where the impedance vanishes (the coil alone at
// f = 0, capacitor and coil without the resistor at f0) the current has no bound.
Werte werteBei(const Schaltung& s, double f) {
    const Kreisgroessen k = berechneKreisBei(s, f);
    double I = k.I;
    if (!k.berechnet) I = f == 0 && s.kondensator ? 0 : INFINITY;
    if (k.einzeln)  // the whole voltage across the one component
        return {I, s.kondensator ? Ug : 0, s.spule ? Ug : 0, s.widerstand ? Ug : 0};
    if (!std::isfinite(I)) return {I, s.kondensator ? I : 0, s.spule ? I : 0, 0};
    return {I, I * k.XC, I * k.XL, s.widerstand ? s.R * I : 0};
}

// The smallest value of 1, 2, 5 times a power of ten that is at least v.
double reihenwert(double v) {
    if (!(v > 0) || !std::isfinite(v)) return 1;
    const double zehner = std::pow(10, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * zehner >= v * (1 - 1e-9)) return m * zehner;
    return 10 * zehner;
}

// Decimals that show the steps of an axis: 0.02 needs two.
unsigned char stellenFuer(double schritt) {
    return (unsigned char)std::clamp(int(std::ceil(-std::log10(schritt) - 1e-9)), 0, 6);
}

constexpr double zeichenbreite = 7;  // about a digit's advance at 9 points
}  // namespace

void Diagramm::resonanzkurve(const Schaltung& s) {
    // The plot's frame in logical pixels: room for the numbers left, right and below,
    // for the axis names and the marks of clipped peaks above.
    const int links = a + 50, rechts = W - 60, oben = legendeEnde() + 36, unten = H - 50;
    if (rechts - links < 50 || unten - oben < 50) return;
    const int fMax = std::max(1, ansichten.fMax);
    const int X0 = g(links), X1 = g(rechts), Y0 = g(unten), Y1 = g(oben);
    auto frequenz = [&](int X) { return double(fMax) * (X - X0) / (X1 - X0); };
    auto spalte = [&](double f) { return X0 + int(std::lround((X1 - X0) * f / fMax)); };

    // Without the resistor the peak has no bound: the axes then reach twice the
    // characteristic current 10 V / √(L/C) and twice the source voltage; the coil alone
    // twice its current at a tenth of the range.
    const bool leer = !s.widerstand && !s.kondensator && !s.spule;
    double kappeI = INFINITY, kappeU = INFINITY;
    if (s.kondensator && s.spule && !s.widerstand && s.C > 0 && s.L > 0) {
        kappeI = 2 * Ug / std::sqrt((s.L / 1000.0) / (s.C / 1e6));
        kappeU = 2 * Ug;
    } else if (s.spule && !s.kondensator && !s.widerstand && s.L > 0) {
        kappeI = 2 * Ug / (2 * pi * (fMax / 10.0) * s.L / 1000);
    }
    double hoechstI = 0, hoechstU = 0;
    for (int X = X0; X <= X1 && !leer; ++X) {
        const Werte w = werteBei(s, frequenz(X));
        if (std::isfinite(w.I)) hoechstI = std::max(hoechstI, std::min(w.I, kappeI));
        for (double u : {w.UC, w.UL, w.UR})
            if (std::isfinite(u)) hoechstU = std::max(hoechstU, std::min(u, kappeU));
    }
    const double achseI = reihenwert(hoechstI), achseU = reihenwert(hoechstU);

    // Frame, ticks and numbers, in black.
    c.Pen.Color = clBlack;
    c.Font.Color = clBlack;
    linie(links, oben, links, unten);
    linie(links, unten, rechts, unten);
    linie(rechts, oben, rechts, unten);
    for (int f = 0; f <= fMax; f += 100) {
        const int X = spalte(f);
        c.MoveTo(X, Y0);
        c.LineTo(X, g(unten + 4));
        const std::string zahl = zahltext(1, 0, f);
        c.TextOut(g(X / skala - zeichenbreite * zahl.size() / 2), g(unten + 6), zahl);
    }
    c.TextOut(g(rechts - 40), g(unten + 24), "f in Hz");
    auto achse = [&](double hoechst, int x, bool rechtsDavon, const char* name) {
        const double m = hoechst / std::pow(10, std::floor(std::log10(hoechst)));
        const int teile = std::lround(m) == 2 ? 4 : 5;
        for (int i = 0; i <= teile; ++i) {
            const double v = hoechst * i / teile;
            const int y = unten - int(std::lround((unten - oben) * double(i) / teile));
            linie(x, y, rechtsDavon ? x + 4 : x - 4, y);
            const std::string zahl = zahltext(1, stellenFuer(hoechst / teile), v);
            const double tx = rechtsDavon ? x + 6 : x - 6 - zeichenbreite * zahl.size();
            c.TextOut(g(tx), g(y - 7), zahl);
        }
        c.TextOut(g(rechtsDavon ? x - 10 : x - 40), g(oben - 20), name);
    };
    achse(achseI, links, false, "I in A");
    achse(achseU, rechts, true, "U in V");
    if (leer) return;

    // The curves, a point per device column; above the frame a curve is cut off at its
    // top and an upward head marks where.
    struct Kurve {
        Farbe farbe;
        double Werte::*wert;
        double achse;
        bool da;
    } const kurven[] = {{clRed, &Werte::UR, achseU, s.widerstand},
                        {clGreen, &Werte::UC, achseU, s.kondensator},
                        {clFuchsia, &Werte::UL, achseU, s.spule},
                        {clBlack, &Werte::I, achseI, true}};
    auto hoehe = [&](double v, double achse) {
        return v > achse || !std::isfinite(v) ? Y1 : Y0 - int(std::lround((Y0 - Y1) * v / achse));
    };
    const int breite = c.Pen.Width;
    for (const Kurve& k : kurven) {
        if (!k.da) continue;
        c.Pen.Color = k.farbe;
        c.Pen.Width = k.farbe == clBlack ? 2 * breite : breite;  // the current stands out
        int abgeschnitten = -1;  // first column of a run cut off at the top
        for (int X = X0; X <= X1 + 1; ++X) {
            const double v = X <= X1 ? werteBei(s, frequenz(X)).*k.wert : 0;
            const int Y = hoehe(v, k.achse);
            if (X == X0)
                c.MoveTo(X, Y);
            else if (X <= X1)
                c.LineTo(X, Y);
            const bool oberhalb = X <= X1 && (v > k.achse || !std::isfinite(v));
            if (oberhalb && abgeschnitten < 0) abgeschnitten = X;
            if (!oberhalb && abgeschnitten >= 0) {
                const int mitte = (abgeschnitten + X - 1) / 2, d = g(4);
                const Punkt kopf[] = {
                    {mitte - d, Y1 - g(2)}, {mitte, Y1 - g(9)}, {mitte + d, Y1 - g(2)}};
                c.Brush.setColor(k.farbe);
                c.Polygon(kopf, 3);
                c.Brush.Style = Pinselstil::klar;
                abgeschnitten = -1;
                c.MoveTo(X, Y);
            }
        }
    }
    c.Pen.Width = breite;

    // The resonance frequency, where capacitor and coil cancel.
    if (s.kondensator && s.spule && s.C > 0 && s.L > 0) {
        const double f0 = 1 / (2 * pi * std::sqrt(s.L / 1000.0 * (s.C / 1e6)));
        if (f0 <= fMax) {
            c.Pen.Color = clBlue;
            gestrichelt(spalte(f0), Y0, Y1);
            c.Font.Color = clBlue;
            c.TextOut(spalte(f0) + g(4), Y1 + g(2), "f0 = " + zahltext(1, 1, f0) + " Hz");
        }
    }
    // The present f: a dashed line and a dot on each curve.
    const int X = spalte(std::clamp(s.f, 0, fMax));
    c.Pen.Color = clGray;
    gestrichelt(X, Y0, Y1);
    const Werte jetzt = werteBei(s, frequenz(X));  // on the curve's point of that column
    for (const Kurve& k : kurven) {
        if (!k.da) continue;
        const int Y = hoehe(jetzt.*k.wert, k.achse), d = g(3);
        c.Pen.Color = k.farbe;
        c.Brush.setColor(k.farbe);
        c.Ellipse(X - d, Y - d, X + d + 1, Y + d + 1);
    }
    c.Brush.Style = Pinselstil::klar;
}
