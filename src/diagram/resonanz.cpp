// The resonance view: the current and the partial voltages against the frequency, from 0
// to the frequency track bar's maximum, right of the circle, with the present f marked.
// Side by side, the total current and the branch currents, all on the current's axis.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "diagram/achse.h"
#include "diagram/diagramm.h"
#include "diagram/frequenzachse.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahltext.h"

// f0 in the form the resonance pictures are sampled with; resonanzfrequenz() may differ
// in the last bit, and a sample one bit off can move a pixel.
Resonanzgipfel resonanzgipfel(const Schaltung& s) {
    Resonanzgipfel g;
    if (!s.kondensator || !s.spule || s.C <= 0 || s.L <= 0) return g;
    const double L = henry(s.L), C = farad(s.C);
    g.I = 1 / (2 * pi * std::sqrt(L * C));
    const double R = s.widerstand ? double(s.R) : 0, d = R * R * C / (2 * L);
    if (s.widerstand && d < 1 && !s.parallel) {
        g.UC = g.I * std::sqrt(1 - d);
        g.UL = g.I / std::sqrt(1 - d);
    }
    return g;
}

namespace {
// A value axis of the view from 0 to `bis`, or in decades from `von` to `bis`.
struct Skala {
    double bis, von;
    bool logarithmisch() const { return von > 0; }
    // Where v stands, 0 at the bottom and 1 at the top.
    double anteil(double v) const {
        return logarithmisch() ? std::log10(v / von) / std::log10(bis / von) : v / bis;
    }
};
}  // namespace

Resonanzwerte Diagramm::resonanzwerte(const Schaltung& s, double f) const {
    const Resonanzwerte w = resonanzwerteBei(s, f);
    return {gezeigt(w.I), gezeigt(w.UC), gezeigt(w.UL), gezeigt(w.UR)};
}

// The curves drawn against f; side by side the branches' currents.
void Diagramm::resonanzSchluessel(const Schaltung& s, const Zeigerbild&) {
    const bool stroeme = nebeneinander(s);
    legende("I", clBlack, legendeU);
    if (s.widerstand) legende(stroeme ? "IR" : "UR", clRed, legendeI);
    if (s.kondensator) legende(stroeme ? "IC" : "UC", clGreen, legendeC);
    if (s.spule) legende(stroeme ? "IL" : "UL", clFuchsia, legendeL);
}

const Ansichtsstueck resonanzStueck = {
    false,  // against f: no time axis
    false,  // its curves are its own
    20,     // where the turning phasors' marker would wrap, as in the time curves
    0,
    &Diagramm::resonanzSchluessel,
    &Diagramm::resonanzkurve,
    &Diagramm::frequenzSpalte,
    &Diagramm::frequenzWert,
    &Diagramm::frequenzbereich,
    &Diagramm::resonanzCursor,
    &Diagramm::resonanzCsv,
};

void Diagramm::resonanzkurve(const Schaltung& s, const Zeigerbild&) {
    // The plot's frame in logical pixels: room for the numbers left, right and below,
    // for the axis names and the marks of clipped peaks above.
    const int links = resonanzLinks(), rechts = resonanzRechts(), oben = legendeEnde() + 36,
              unten = H - 50;
    if (rechts - links < 50 || unten - oben < 50) return;
    const int fMax = std::max(1, ansichten.fMax);
    const int X0 = g(links), X1 = g(rechts), Y0 = g(unten), Y1 = g(oben);
    const Frequenzachse fAchse = frequenzachse(s, ansichten);
    auto frequenz = [&](double X) { return fAchse.frequenz(X - X0, X1 - X0); };
    auto spalte = [&](double f) { return X0 + int(std::lround(fAchse.spalte(f, X1 - X0))); };

    // Without the resistor the peak has no bound: the axes then reach twice the
    // characteristic current 10 V / √(L/C) and twice the source voltage; the coil alone
    // (and side by side the coil's current) twice its current at a tenth of the range.
    const bool leer = !s.widerstand && !s.kondensator && !s.spule;
    const bool stroeme = nebeneinander(s);
    const bool ohneR = !s.widerstand || s.R == 0;  // R = 0 ticked is no resistance either
    double kappeI = INFINITY, kappeU = INFINITY;
    if (stroeme) {  // the coil's current has no bound towards f = 0
        if (s.spule && s.L > 0) kappeI = 2 * Ug / induktiverWiderstand(fMax / 10.0, s.L);
    } else if (s.kondensator && s.spule && ohneR && s.C > 0 && s.L > 0) {
        kappeI = 2 * Ug / std::sqrt(henry(s.L) / farad(s.C));
        kappeU = 2 * Ug;
    } else if (s.spule && !s.kondensator && ohneR && s.L > 0) {
        kappeI = 2 * Ug / induktiverWiderstand(fMax / 10.0, s.L);
    }
    kappeI = gezeigt(kappeI);  // effective values, where the table shows them
    kappeU = gezeigt(kappeU);
    // A curve is sampled at every column's frequency, and where it has its peak and at
    // the present f exactly, so the drawing reaches the true peak and meets the dots.
    const Resonanzgipfel gipfel = resonanzgipfel(s);
    const double jetztF = std::clamp(double(s.f), 0.0, double(fMax));
    const bool jetztDa = fAchse.zeigt(jetztF);
    double hoechstI = 0, hoechstU = 0;
    auto beachte = [&](const Resonanzwerte& w) {
        if (stroeme) {
            // IR and IC are bounded: the axis covers them. IL grows without a bound towards
            // f = 0, and I with it: where IL passes its cap, both run out at the top.
            for (double i : {w.UR, w.UC})
                if (std::isfinite(i)) hoechstI = std::max(hoechstI, i);
            if (w.UL <= kappeI && std::isfinite(w.I)) hoechstI = std::max({hoechstI, w.I, w.UL});
            return;
        }
        if (std::isfinite(w.I)) hoechstI = std::max(hoechstI, std::min(w.I, kappeI));
        for (double u : {w.UC, w.UL, w.UR})
            if (std::isfinite(u)) hoechstU = std::max(hoechstU, std::min(u, kappeU));
    };
    double tiefstI = INFINITY;  // the total current's least, where it flows
    auto beachteAlle = [&](double f) {
        const Resonanzwerte w = resonanzwerte(s, f);
        beachte(w);
        if (w.I > 0 && std::isfinite(w.I)) tiefstI = std::min(tiefstI, w.I);
    };
    for (int X = X0; X <= X1 && !leer; ++X) beachteAlle(frequenz(X));
    for (double f : {gipfel.I, gipfel.UC, gipfel.UL, jetztF})
        if (!leer && fAchse.zeigt(f)) beachteAlle(f);
    const double achseI = reihenwert(hoechstI), achseU = reihenwert(hoechstU);
    // Side by side, a coil's current near f = 0 can make the axis so tall that the least
    // total current (the resistor's, at f0) lies on its floor: then the current's axis goes
    // in decades, from a decade below that least. Without R the least is 0, on the floor.
    double boden = 0;  // an even axis
    if (stroeme && s.widerstand && s.R > 0 && tiefstI < 0.02 * achseI) {
        boden = std::pow(10, std::floor(std::log10(tiefstI)));
        if (tiefstI < 2 * boden) boden /= 10;  // the least well above the floor
        boden = std::max(achseI * 1e-6, boden);
    }
    const Skala skalaI{achseI, boden};
    const Skala skalaU{achseU, 0};

    // Frame, ticks and numbers, in black.
    c.Pen.Color = clBlack;
    c.Font.Color = clBlack;
    linie(links, oben, links, unten);
    linie(links, unten, rechts, unten);
    linie(rechts, oben, rechts, unten);
    frequenzzahlen(fAchse, links, rechts, unten);
    c.TextOut(g(rechts - 40), g(unten + 24), "f in Hz");
    // Numbers of a step below 0,0001 in the unit's µ, n, ... (the axis' name says which),
    // so that none needs more decimals than it can show.
    auto achse = [&](const Skala& teilung, int x, bool rechtsDavon, const char* groesse,
                     char einheit) {
        const int teile = teilung.logarithmisch() ? 1 : teileFuer(teilung.bis);
        const double feinster = teilung.logarithmisch() ? teilung.von : teilung.bis / teile;
        const Vorsatz vorsatz =
            feinster < 1e-4 * (1 - 1e-9) ? vorsatzFuer(feinster) : Vorsatz{1, ""};
        auto zahlBei = [&](double v, int y, int stellen) {
            linie(x, y, rechtsDavon ? x + 4 : x - 4, y);
            const std::string zahl = zahltext(1, stellen, v);
            const double tx = rechtsDavon ? x + 6 : x - 6 - zeichenbreite * zahl.size();
            c.TextOut(g(tx), g(y - 7), zahl);
        };
        if (teilung.logarithmisch()) {  // each decade numbered, the steps between marked
            for (double dekade = teilung.von; dekade <= teilung.bis * (1 + 1e-9); dekade *= 10)
                for (int m = 1; m <= 9; ++m) {
                    const double v = m * dekade;
                    if (v > teilung.bis * (1 + 1e-9)) break;
                    const int y = unten - int(std::lround((unten - oben) * teilung.anteil(v)));
                    if (m == 1 || v >= teilung.bis * (1 - 1e-9))
                        zahlBei(v / vorsatz.faktor, y, stellenFuer(v / vorsatz.faktor));
                    else
                        linie(x, y, rechtsDavon ? x + 2 : x - 2, y);
                }
        } else {
            for (int i = 0; i <= teile; ++i)
                zahlBei(teilung.bis * i / teile / vorsatz.faktor,
                        unten - int(std::lround((unten - oben) * double(i) / teile)),
                        stellenFuer(feinster / vorsatz.faktor));
        }
        char name[24];
        std::snprintf(name, sizeof name, "%s in %s%c", groesse, vorsatz.zeichen, einheit);
        // Left of the frame a longer name ends where "I in A" ends, clear of the marks above it.
        const double breite = c.TextWidth(name) / skala;
        c.TextOut(g(rechtsDavon ? x - 10 : std::min(x - 40.0, x - 4 - breite)), g(oben - 20), name);
    };
    const bool eff = ansichten.effektiv;
    achse(skalaI, links, false, eff ? "Ieff" : "I", 'A');
    if (!stroeme) achse(skalaU, rechts, true, eff ? "Ueff" : "U", 'V');
    if (leer) return;
    const Resonanzguete q = resonanzguete(s);
    // The band where it meets the axis' range, its edges where they are on it.
    const bool bandDa = q.da && q.f1 <= fAchse.bis && q.f2 >= fAchse.von;
    guete(q, fAchse.zeigt(q.f1), fAchse.zeigt(q.f2),
          bandDa ? spalte(std::max(q.f1, fAchse.von)) : -1,
          bandDa ? spalte(std::min(q.f2, fAchse.bis)) : -1, Y0, Y1);

    // The curves, a point per device column; above the frame a curve is cut off at its
    // top and an upward head marks where. The current is drawn wide and first, UR dashed
    // over it: where 10 V / R is a step of the axes the two lie on one line.
    struct Kurve {
        Farbe farbe;
        double Resonanzwerte::*wert;
        const Skala& skala;
        bool da;
        double gipfel;  // [Hz], -1: none
    };
    const Skala& skalaTeile = stroeme ? skalaI : skalaU;
    const Kurve kurven[] = {{clBlack, &Resonanzwerte::I, skalaI, true, gipfel.I},
                            {clGreen, &Resonanzwerte::UC, skalaTeile, s.kondensator, gipfel.UC},
                            {clFuchsia, &Resonanzwerte::UL, skalaTeile, s.spule, gipfel.UL},
                            {clRed, &Resonanzwerte::UR, skalaTeile, s.widerstand, gipfel.I}};
    // A value's height in the frame, between pixels for the curves, whole for the dots;
    // below a decade axis' floor on the floor.
    auto genau = [&](double v, const Skala& skala) {
        if (v > skala.bis || !std::isfinite(v)) return double(Y1);
        if (!skala.logarithmisch()) return Y0 - (Y0 - Y1) * v / skala.bis;
        return Y0 - (Y0 - Y1) * std::max(0.0, skala.anteil(v));
    };
    auto hoehe = [&](double v, const Skala& skala) { return int(std::lround(genau(v, skala))); };
    const int breite = c.Pen.Width, strich = std::max(2, g(5));
    for (const Kurve& k : kurven) {
        if (!k.da) continue;
        c.Pen.Color = k.farbe;
        c.Pen.Width = k.farbe == clBlack ? 2 * breite : breite;  // the current stands out
        const bool gestrichelt = k.farbe == clRed;
        int abgeschnitten = -1;  // first column of a run cut off at the top
        bool erster = true;
        for (int X = X0; X <= X1 + 1; ++X) {
            // The frequencies this column stands for: its own, or the exact ones inside it.
            double fs[2];
            int n = 0;
            const double von = fAchse.logarithmisch
                                   ? frequenz(X - 0.5)
                                   : frequenz(X) - 0.5 * (fAchse.bis - fAchse.von) / (X1 - X0),
                         bis = fAchse.logarithmisch
                                   ? frequenz(X + 0.5)
                                   : frequenz(X) + 0.5 * (fAchse.bis - fAchse.von) / (X1 - X0);
            for (double f : {std::min(k.gipfel, jetztF), std::max(k.gipfel, jetztF)})
                if (f >= std::max(von, 0.0) && f < bis && (n == 0 || fs[n - 1] != f)) fs[n++] = f;
            if (n == 0) fs[n++] = frequenz(X);
            for (int i = 0; i < n; ++i) {
                const double v = X <= X1 ? resonanzwerte(s, fs[i]).*k.wert : 0;
                const double Y = genau(v, k.skala);
                const bool oberhalb = X <= X1 && (v > k.skala.bis || !std::isfinite(v));
                // Cut off, the curve does not run along the frame as if it had a plateau
                // there: it stops at the frame, and the run is marked above it.
                if (erster || (oberhalb && abgeschnitten >= 0))
                    c.MoveToF(X, Y);
                else if (X <= X1 && gestrichelt && (X - X0) / strich % 2 == 1)
                    c.MoveToF(X, Y);
                else if (X <= X1)
                    c.LineToF(X, Y);
                erster = false;
                if (oberhalb && abgeschnitten < 0) abgeschnitten = X;
                if (!oberhalb && abgeschnitten >= 0) {
                    const int mitte = (abgeschnitten + X - 1) / 2, d = g(4);
                    const Punkt kopf[] = {
                        {mitte - d, Y1 - g(2)}, {mitte, Y1 - g(9)}, {mitte + d, Y1 - g(2)}};
                    c.Brush.setColor(k.farbe);
                    c.Polygon(kopf, 3);
                    c.Brush.Style = Pinselstil::klar;
                    const int punkt = std::max(1, g(2));
                    c.Strichlinie(abgeschnitten, Y1 - g(3), X - 1, Y1 - g(3), punkt, 2 * punkt);
                    abgeschnitten = -1;
                    c.MoveToF(X, Y);
                }
            }
        }
    }
    c.Pen.Width = breite;

    // The resonance frequency, where capacitor and coil cancel: a dashed line, and its
    // value above the frame, clear of the curves, the marks and the axes' names.
    if (gipfel.I >= 0 && fAchse.zeigt(gipfel.I)) {
        c.Pen.Color = clBlue;
        gestrichelt(spalte(gipfel.I), Y0, Y1);
        c.Font.Color = clBlue;
        const std::string text = "f0 = " + zahltext(1, 1, gipfel.I) + " Hz";
        const int w = c.TextWidth(text);
        const int x = std::clamp(spalte(gipfel.I) - w / 2, g(a + 2), g(W - 2) - w);
        c.TextOut(x, g(legendeEnde() + 1), text);
    }
    // The present f: a dashed line, and a dot on each curve at the table's value.
    if (!jetztDa) return;  // outside the part of the range shown
    const int X = spalte(jetztF);
    c.Pen.Color = clGray;
    gestrichelt(X, Y0, Y1);
    const Resonanzwerte jetzt = resonanzwerte(s, jetztF);
    for (const Kurve& k : kurven) {
        if (!k.da) continue;
        const int Y = hoehe(jetzt.*k.wert, k.skala), d = g(3);
        c.Pen.Color = k.farbe;
        c.Brush.setColor(k.farbe);
        c.Ellipse(X - d, Y - d, X + d + 1, Y + d + 1);
    }
    c.Brush.Style = Pinselstil::klar;
}

// The band between f1 and f2, lightly filled under the curves, its edges dashed, and the
// quality's rows beside the key. An edge beyond the axis is said in its row, not drawn.
void Diagramm::guete(const Resonanzguete& q, bool f1da, bool f2da, int von, int bis, int Y0,
                     int Y1) {
    if (!q.da) return;
    if (von >= 0) {
        c.Brush.setColor(bandfarbe);
        c.Pen.Color = bandfarbe;
        c.Rectangle(von, Y1, bis + 1, Y0);
        c.Brush.Style = Pinselstil::klar;
        c.Pen.Color = clBlue;
        if (f1da) gestrichelt(von, Y0, Y1);
        if (f2da) gestrichelt(bis, Y0, Y1);
    }
    const int x = a + legendeX + 100, abstand = 90;
    int y = legendeU;
    ansichtszeile(x, abstand, y, text(Text::gueteQ), "", clBlack, q.Q);
    ansichtszeile(x, abstand, y += zeilenabstand, text(Text::bandbreite), "Hz", clBlack, q.b);
    ansichtszeile(x, abstand, y += zeilenabstand, f1da ? "f1" : text(Text::f1Ausserhalb), "Hz",
                  clBlue, q.f1);
    ansichtszeile(x, abstand, y += zeilenabstand, f2da ? "f2" : text(Text::f2Ausserhalb), "Hz",
                  clBlue, q.f2);
}

// Under the frame: evenly, steps of 1, 2, 5 Hz times a power of ten, ten parts of the range
// at most, fewer where the numbers would touch; in decades, each decade numbered and the
// frequencies between marked by shorter ticks.
void Diagramm::frequenzzahlen(const Frequenzachse& achse, int links, int rechts, int unten) {
    const int X0 = g(links), X1 = g(rechts);
    auto strich = [&](double f, int laenge) {
        const int X = X0 + int(std::lround(achse.spalte(f, X1 - X0)));
        c.MoveTo(X, g(unten));
        c.LineTo(X, g(unten + laenge));
        return X;
    };
    auto zahl = [&](int X, double f, int stellen) {
        const std::string text = zahltext(1, stellen, f);
        c.TextOut(g(X / skala - zeichenbreite * text.size() / 2), g(unten + 6), text);
    };
    if (achse.logarithmisch) {
        for (double dekade = std::pow(10, std::floor(std::log10(achse.von))); dekade <= achse.bis;
             dekade *= 10)
            for (int m = 1; m <= 9; ++m) {
                const double f = m * dekade;
                if (!achse.zeigt(f * (1 + 1e-12)) && !achse.zeigt(f)) continue;
                const int X = strich(f, m == 1 ? 4 : 2);
                if (m == 1) zahl(X, f, stellenFuer(dekade));
            }
        return;
    }
    const double breite = achse.bis - achse.von;
    const double zahlbreite = zeichenbreite * double(zahltext(1, 0, achse.bis).size()) + 4;
    double schritt = std::max(1.0, reihenwert(breite / 10.0));
    while ((rechts - links) * schritt / breite < zahlbreite) schritt = reihenwert(schritt * 1.01);
    for (std::int64_t k = std::int64_t(std::ceil(achse.von / schritt - 1e-9));
         double(k) * schritt <= achse.bis; ++k) {
        const double f = double(k) * schritt;
        zahl(strich(f, 4), f, 0);
    }
}
