// The parallel circuit as drawn: the total current is the sum of the branch currents, as
// a phasor and as a curve; an absent branch is open; the resonance view's current is
// lowest at f0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"
#include "diagram/pixelleinwand.h"
#include "tabellenzeilen.h"

namespace {
constexpr int W = 826, H = 672, cx = 137, cy = 336, a = 275;
const Bild keinBild;

Aufzeichnung zeichne(const Schaltung& s, bool resonanz = false) {
    Aufzeichnung z;
    zeichneDiagramm(
        z, {s, {false, 0, resonanz ? Ansichtsart::resonanz : Ansichtsart::zeit, 1000}, {W, H}});
    return z;
}

// The tip of the total current: the black head that is not an axis' head.
Punkt gesamtspitze(const Aufzeichnung& z) {
    const auto spitzen = z.spitzen();
    for (Punkt p : spitzen.at(clBlack))
        if (!(p == Punkt{W - 20, cy}) && !(p == Punkt{a, 20})) return p;
    ADD_FAILURE() << "no head of the total current";
    return {};
}

const Schaltung zustaende[] = {
    {100, 50, 60, 50, true, true, true, true},
    {100, 50, 60, 50, true, true, false, true},
    {100, 50, 60, 50, true, false, true, true},
    {100, 50, 60, 50, false, true, true, true},
    {40, 200, 100, 30, true, true, true, true},
    {300, 20, 500, 120, true, true, true, true},
    // IR and IL a few pixels at most, lengthened to be seen; I takes that along
    {960, 750, 421, 471, true, true, true, true},
};

TEST(Parallelbild, GesamtstromIstDieSummeDerZweige) {
    for (const Schaltung& s : zustaende) {
        SCOPED_TRACE(testing::Message() << s.R << " " << s.C << " " << s.L << " " << s.f << " "
                                        << s.widerstand << s.kondensator << s.spule);
        const Aufzeichnung z = zeichne(s);
        const auto spitzen = z.spitzen();
        auto spitze = [&](Farbe f) {
            return spitzen.count(f) ? spitzen.at(f).front() : Punkt{cx, cy};
        };
        const Punkt ir = spitze(clRed), ic = spitze(clGreen), il = spitze(clFuchsia);
        const Punkt summe{cx + (ir.x - cx), cy + (ic.y - cy) + (il.y - cy)};
        const Punkt i = gesamtspitze(z);
        EXPECT_LE(std::abs(i.x - summe.x), 1);
        EXPECT_LE(std::abs(i.y - summe.y), 1);
        // and its curve, column by column where it is drawn (dashed over a branch it equals)
        int luecken = 0;
        for (int x = a + 1; x <= W + 2; ++x) {
            SCOPED_TRACE(x);
            int zweige = 0;
            for (Farbe f : {clRed, clGreen, clFuchsia}) {
                const auto ys = z.kurvenBei(f, x);
                ASSERT_LE(ys.size(), 1u);
                if (!ys.empty()) zweige += ys[0] - cy;
            }
            auto gesamt = z.kurvenBei(clBlack, x);  // not the circuit picture's coil
            gesamt.erase(
                std::remove_if(gesamt.begin(), gesamt.end(), [](int y) { return y < 120; }),
                gesamt.end());
            ASSERT_LE(gesamt.size(), 1u);
            if (gesamt.empty()) {
                ++luecken;
                continue;
            }
            EXPECT_NEAR(gesamt[0] - cy, zweige, 2);
        }
        EXPECT_LE(luecken, (W + 2 - a) / 2);
    }
}

// Letters without pixels: only the figures are counted.
struct OhneSchrift : Glyphenquelle {
    Zeile zeile(const Schrift&) override { return {12, 10}; }
    void glyphe(const Schrift&, char32_t, Glyphe& g) override { g = {6, 0, {}}; }
};

// The sum drawn over a part that runs along it (IR at resonance, IC where it dominates,
// Ug at the series resonance) leaves that part's colour to be seen, on the phasor in the
// circle and on its curve.
TEST(Zeigerbild, JederGenannteZeigerIstZuSehen) {
    const struct {
        Schaltung s;
        Farbe unterDerSumme;  // the curve the sum's curve equals
    } faelle[] = {
        {{100, 50, 60, 92, true, true, true, true}, clRed},       // f0 ≈ 92 Hz: I = IR
        {{960, 750, 421, 471, true, true, true, true}, clGreen},  // I ≈ IC
        {{100, 50, 60, 92, true, true, true}, clRed},             // Ug = UR
        {{100, 50, 60, 50, true, true, true, true}, clGreen},
        {{100, 50, 60, 50, true, true, true}, clRed},
    };
    for (const auto& [s, unterDerSumme] : faelle) {
        SCOPED_TRACE(testing::Message() << (s.parallel ? "parallel " : "Reihe ") << s.R << " "
                                        << s.C << " " << s.L << " " << s.f);
        std::vector<std::uint32_t> pixel(std::size_t(W) * H);
        OhneSchrift schrift;
        Pixelleinwand c(schrift);
        c.ziel({W, H, W, pixel.data()});
        zeichneDiagramm(c, {s, {}, {W, H}});
        auto anzahl = [&](Farbe farbe, int x1, int x2, int y1, int y2) {
            int n = 0;
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x)
                    n += pixel[std::size_t(y) * W + x] == (0xFF000000 | farbe);
            return n;
        };
        for (Farbe farbe : {clRed, clGreen, clFuchsia, clBlue})
            EXPECT_GE(anzahl(farbe, cx - 126, cx + 126, cy - 126, cy + 126), 5) << farbe;
        EXPECT_GE(anzahl(unterDerSumme, a + 2, W - 30, 120, H - 1), 100);
    }
}

// A stroke of the circuit picture inside the branch's gap, between its two ends.
bool imZweig(const Aufzeichnung& z, int zweigX) {
    const int bildX = W - 105 - 16, y = 16;
    for (const auto& s : z.striche) {
        const int x1 = std::min(s.von.x, s.nach.x), x2 = std::max(s.von.x, s.nach.x);
        const int y1 = std::min(s.von.y, s.nach.y), y2 = std::max(s.von.y, s.nach.y);
        if (x2 >= bildX + zweigX - 6 && x1 <= bildX + zweigX + 8 && y2 > y + 27 && y1 < y + 49)
            return true;
    }
    return false;
}

TEST(Parallelbild, FehlenderZweigIstOffen) {
    for (int wahl = 0; wahl < 8; ++wahl) {
        SCOPED_TRACE(wahl);
        const Schaltung s{100, 50, 60, 50, bool(wahl & 1), bool(wahl & 2), bool(wahl & 4), true};
        const Aufzeichnung z = zeichne(s);
        // The resistor is a figure, the capacitor and the coil are lines.
        const int bildX = W - 105 - 16;
        const bool rechteck = std::any_of(z.rechtecke.begin(), z.rechtecke.end(), [&](auto& r) {
            return r[0] == bildX + 40 - 6 && r[1] == 16 + 26;
        });
        EXPECT_EQ(rechteck, s.widerstand);
        EXPECT_EQ(imZweig(z, 66), s.kondensator);
        EXPECT_EQ(imZweig(z, 92), s.spule);
    }
}

// With C and L the total current is lowest at f0, where only the resistor's flows.
TEST(Parallelbild, ResonanzkurveAmTiefstenBeiF0) {
    for (const Schaltung& s : {Schaltung{100, 50, 60, 50, true, true, true, true},
                               Schaltung{1000, 10, 300, 50, true, true, true, true},
                               Schaltung{100, 100, 100, 50, false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << s.R << " " << s.C << " " << s.L);
        const Aufzeichnung z = zeichne(s, true);
        const int X0 = a + 50, X1 = W - 60;
        const double f0 = 1 / (2 * pi * std::sqrt(s.L / 1000.0 * s.C / 1e6));
        // The middle of the columns where the curve is lowest: on a coarse axis its
        // bottom is flat over a few of them.
        int tiefsteY = -1, summeX = 0, anzahl = 0;
        for (const auto& st : z.striche)
            if (st.farbe == clBlack && st.nach.x == st.von.x + 1 && st.nach.x >= X0 &&
                st.nach.x <= X1 && st.nach.y >= tiefsteY) {
                if (st.nach.y > tiefsteY) summeX = anzahl = 0;
                tiefsteY = st.nach.y;
                summeX += st.nach.x;
                ++anzahl;
            }
        const double tiefsteX = double(summeX) / std::max(anzahl, 1);
        const int spalteF0 = X0 + int(std::lround((X1 - X0) * f0 / 1000));
        EXPECT_LE(std::abs(tiefsteX - spalteF0), 1.5) << tiefsteX << " vs " << spalteF0;
    }
}

// In the resonance view the dots of the present f stand at the table's values: the
// current's axis covers I, IR and IC, and only IL (with I) runs out at the top towards
// f = 0. The axis runs from its lowest number left of the frame to its topmost: from 0
// evenly, or in decades where the least current would lie on the floor of an even axis,
// which then stands well clear of the floor.
TEST(Parallelbild, ResonanzpunkteBeiDenWertenDerTabelle) {
    const Schaltung faelle[] = {
        {157, 61, 866, 440, true, true, true, true},  {100, 50, 60, 50, true, true, true, true},
        {300, 20, 500, 120, true, true, true, true},  {40, 200, 100, 30, true, true, true, true},
        {1000, 10, 300, 900, true, true, true, true}, {5, 1000, 10, 700, true, true, true, true},
        {100, 50, 60, 50, true, true, false, true},   {100, 50, 60, 10, false, true, true, true},
        {1000, 100, 1, 500, true, true, true, true}};
    for (const Schaltung& s : faelle) {
        SCOPED_TRACE(testing::Message() << s.R << " " << s.C << " " << s.L << " " << s.f);
        const Aufzeichnung z = zeichne(s, true);
        const int links = a + 50, unten = H - 50;
        double bis = -1, von = -1;
        int oben = H, boden = 0;
        for (const auto& t : z.texte)
            if (t.x > a && t.x < links - 4 && t.y <= unten - 7 && std::isdigit(t.text[0])) {
                std::string zahl = t.text;
                std::replace(zahl.begin(), zahl.end(), ',', '.');
                if (t.y < oben) {
                    oben = t.y + 7;
                    bis = std::stod(zahl);
                }
                if (t.y > boden) {
                    boden = t.y + 7;
                    von = std::stod(zahl);
                }
            }
        ASSERT_GT(bis, 0);
        ASSERT_EQ(boden, unten);
        const bool dekaden = von > 0;
        auto anteil = [&](double I) {
            return dekaden ? std::log10(I / von) / std::log10(bis / von) : I / bis;
        };
        // The least total current over the axis, from the branch currents at every Hz.
        double tiefst = INFINITY;
        for (int f = 1; f <= 1000; ++f) tiefst = std::min(tiefst, berechneParallel(s, f).I);
        if (s.widerstand) EXPECT_GT(anteil(tiefst), 0.02);  // without R it is 0 at f0
        const Zweigstroeme w = berechneParallel(s, s.f);
        // The dots on the present f's column, I's first.
        const int X = links + int(std::lround((W - 60 - links) * s.f / 1000.0));
        const auto punkt = std::find_if(z.ellipsen.begin(), z.ellipsen.end(), [&](const auto& e) {
            return e[2] - e[0] == 7 && (e[0] + e[2] - 1) / 2 == X;
        });
        ASSERT_NE(punkt, z.ellipsen.end());
        const double y = ((*punkt)[1] + (*punkt)[3] - 1) / 2.0;
        EXPECT_LT(w.I, bis);
        EXPECT_LT(w.IC, bis);
        EXPECT_NEAR(y, unten - (unten - oben) * anteil(w.I), 1.0) << "I " << w.I;
    }
}
}  // namespace

// The impedance is printed finite wherever a current flows, near resonance in kV/A or
// MV/A so that its number keeps its width. Expected: 1 / √((1/R)² + (ωC − 1/(ωL))²)
// worked to 50 digits.
TEST(Paralleltabelle, ScheinwiderstandEndlichInSeinerEinheit) {
    struct Fall {
        Schaltung s;
        const char* zeile;
    } const faelle[] = {
        {{100, 50, 60, 50, true, true, true, true}, "25,867 V/A"},
        {{0, 8, 738, 66, false, true, true, true}, "20,004 kV/A"},   // I 0,5 mA
        {{0, 1, 170, 386, false, true, true, true}, "10,702 MV/A"},  // I 0,9 µA
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(tabellenzeilen({f.s})["Scheinwiderst."], f.zeile);
    }
}
