// The sum of the phasors as drawn: its tip is where the drawn parts' tips add up, a tiny
// sum is a dot there, and a sum that runs along a part is dashed so the part shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"
#include "diagram/pixelleinwand.h"

namespace {
using komplex = std::complex<double>;
constexpr int W = 826, H = 672, cx = 137, cy = 336, a = 275;
constexpr Farbe teile[] = {clRed, clGreen, clFuchsia};  // R's, C's and L's phasor

// The recording, with the filled ellipses' colours: the circle is white, a dot is not.
struct Aufnahme : Aufzeichnung {
    struct Punktmarke {
        Punkt mitte;
        int breite;
        Farbe farbe;
    };
    std::vector<Punktmarke> punkte;
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Aufzeichnung::Ellipse(x1, y1, x2, y2);
        if (Brush.Style == Pinselstil::solid && x2 - x1 < 20)
            punkte.push_back({{(x1 + x2 - 1) / 2, (y1 + y2 - 1) / 2}, x2 - x1, Brush.Color});
    }
};

struct Zustand {
    const char* name;
    Schaltung s;
    double skala = 1;
};
// Series: R, C, L and Ug in blue as their sum; side by side: U in blue, IR, IC, IL and
// the total current in black as their sum.
const Zustand zustaende[] = {
    {"Startwerte", {100, 50, 60, 50, true, true, true}},
    {"R und C", {100, 50, 60, 50, true, true, false}},
    {"C und L, Ug r/2", {100, 50, 60, 50, false, true, true}},
    {"nahe Resonanz, 1 : 200", {5, 1, 1000, 159, true, true, true}},
    {"UC winzig, Ug längs UL", {915, 960, 493, 687, false, true, true}},
    {"UC, UL klein", {237, 549, 3, 500, true, true, true}},
    {"Startwerte, 200 %", {100, 50, 60, 50, true, true, true}, 2},
    {"nebeneinander", {100, 50, 60, 50, true, true, true, true}},
    {"nebeneinander, IR und IL verlängert", {960, 750, 421, 471, true, true, true, true}},
    {"nebeneinander, f0: I = IR", {100, 50, 60, 92, true, true, true, true}},
    {"IC und IL heben sich auf", {100, 10, 300, 92, false, true, true, true}},
    {"IC und IL heben sich auf, 150 %", {100, 10, 300, 92, false, true, true, true}, 1.5},
    {"IC und IL heben sich auf, 200 %", {100, 10, 300, 92, false, true, true, true}, 2},
};

Aufnahme aufnehmen(const Zustand& z) {
    Aufnahme a;
    zeichneDiagramm(a, {z.s, {}, {W, H}, z.skala});
    return a;
}

// On the device, rounded as the drawing rounds: halves to even.
int g(double logisch, double skala) { return rundeGesaettigt(logisch * skala); }
Punkt mitte(double skala) { return {g(cx, skala), g(cy, skala)}; }

// A part's tip: the end of its shaft, the one stroke of its colour from the centre; the
// centre itself for a part of no length.
Punkt teilspitze(const Aufzeichnung& a, Farbe farbe, double skala) {
    const Punkt m = mitte(skala);
    for (const auto& s : a.striche)
        if (s.farbe == farbe && s.von == m) return s.nach;
    return m;
}

// The sum's tip: its dot, or the point of its head (the axes' heads are black too).
bool summenspitze(const Aufnahme& z, Farbe farbe, double skala, Punkt& spitze, bool& punkt) {
    for (const auto& p : z.punkte)
        if (p.farbe == farbe) {
            spitze = p.mitte;
            punkt = true;
            return true;
        }
    const Punkt zeitachse{g(W - 20, skala), g(cy, skala)}, werteachse{g(a, skala), g(20, skala)};
    for (const auto& v : z.vielecke)
        if (v.rand == farbe && !(v.punkte[1] == zeitachse) && !(v.punkte[1] == werteachse)) {
            spitze = v.punkte[1];
            punkt = false;
            return true;
        }
    return false;
}

// The phasors from the complex model, y upwards: in a row the parts' voltages against the
// current, I·R, I·(−jXC), I·jXL; side by side the branch currents of 10 V, U/R, jωC·U,
// U/(jωL). Their sum is 10 V at φ, or the total current.
struct Modell {
    komplex teil[3];  // R, C, L; 0 where not in the circuit
    komplex summe;
};
Modell modell(const Schaltung& s) {
    const double w = 2 * pi * s.f;
    Modell m{};
    if (s.parallel) {
        if (s.widerstand) m.teil[0] = 10.0 / s.R;
        if (s.kondensator) m.teil[1] = komplex(0, w * s.C * 1e-6) * 10.0;
        if (s.spule) m.teil[2] = 10.0 / komplex(0, w * s.L * 1e-3);
    } else {
        komplex Z = 0;
        if (s.widerstand) Z += s.R;
        if (s.kondensator) Z += komplex(0, -1 / (w * s.C * 1e-6));
        if (s.spule) Z += komplex(0, w * s.L * 1e-3);
        const double I = 10 / std::abs(Z);
        if (s.widerstand) m.teil[0] = I * s.R;
        if (s.kondensator) m.teil[1] = komplex(0, -I / (w * s.C * 1e-6));
        if (s.spule) m.teil[2] = komplex(0, I * w * s.L * 1e-3);
    }
    m.summe = m.teil[0] + m.teil[1] + m.teil[2];
    return m;
}

// However small the sum, it is the sum of the parts as they are drawn, lengthened or not:
// its tip lies within a pixel of where theirs add up, and one shorter than a head is a
// dot there. Where no part is lengthened, that is the model's sum at the drawing's scale.
TEST(Zeigersumme, SpitzeIstDieSummeDerGezeichnetenTeile) {
    for (const Zustand& z : zustaende) {
        SCOPED_TRACE(z.name);
        const Aufnahme a = aufnehmen(z);
        const Farbe summenfarbe = z.s.parallel ? clBlack : clBlue;
        const Punkt m = mitte(z.skala);
        double sx = 0, sy = 0;  // the drawn parts added, device pixels from the centre
        bool verlaengert = false;
        double proEinheit = 0, laengster = 0;  // the scale, read off the longest part
        const Modell mod = modell(z.s);
        for (int i = 0; i < 3; ++i) {
            const Punkt p = teilspitze(a, teile[i], z.skala);
            const double dx = p.x - m.x, dy = m.y - p.y, laenge = std::hypot(dx, dy);
            sx += dx;
            sy += dy;
            if (std::abs(mod.teil[i]) == 0) continue;
            if (laenge > laengster) {
                laengster = laenge;
                proEinheit = laenge / std::abs(mod.teil[i]);
            }
        }
        for (int i = 0; i < 3; ++i)
            verlaengert |=
                std::abs(mod.teil[i]) > 0 && std::abs(mod.teil[i]) * proEinheit < 3.6 * z.skala + 1;
        Punkt spitze;
        bool punkt = false;
        ASSERT_TRUE(summenspitze(a, summenfarbe, z.skala, spitze, punkt)) << "no mark of the sum";
        EXPECT_LE(std::abs(spitze.x - m.x - sx), 1) << spitze.x << " vs " << m.x + sx;
        EXPECT_LE(std::abs(m.y - spitze.y - sy), 1) << spitze.y << " vs " << m.y - sy;
        // A dot where the sum is shorter than the shortest part may be, a head where it
        // is clearly longer.
        const double summe = std::hypot(sx, sy);
        if (summe < 3.6 * z.skala - 1.5) EXPECT_TRUE(punkt) << summe;
        if (summe > 3.6 * z.skala + 1.5) EXPECT_FALSE(punkt) << summe;
        if (!verlaengert) {  // the scale read off the longest part holds to its rounding
            const double genau = 1.5 + std::abs(mod.summe) * proEinheit * 0.75 / laengster;
            EXPECT_NEAR(spitze.x - m.x, mod.summe.real() * proEinheit, genau);
            EXPECT_NEAR(m.y - spitze.y, mod.summe.imag() * proEinheit, genau);
        }
    }
}

// Letters without pixels: only the figures are counted.
struct OhneSchrift : Glyphenquelle {
    Zeile zeile(const Schrift&) override { return {12, 10}; }
    void glyphe(const Schrift&, char32_t, Glyphe& g) override { g = {6, 0, {}}; }
};

// Along a part's shaft, between its start and its head, the longest stretch where no
// pixel of its colour shows near the line; and how long the shaft's stretch looked at is.
int laengsteVerdeckung(const std::vector<std::uint32_t>& pixel, int breite, Punkt von, Punkt bis,
                       Farbe farbe, double skala, int& angesehen) {
    const double laenge = std::hypot(bis.x - von.x, bis.y - von.y);
    int laengste = 0, jetzt = 0;
    angesehen = 0;
    for (double t = 3 * skala; t <= laenge - 16 * skala; t += 1, ++angesehen) {
        const int x = int(std::lround(von.x + (bis.x - von.x) * t / laenge)),
                  y = int(std::lround(von.y + (bis.y - von.y) * t / laenge));
        bool zu_sehen = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                zu_sehen |= pixel[std::size_t(y + dy) * breite + x + dx] == (0xFF000000 | farbe);
        jetzt = zu_sehen ? 0 : jetzt + 1;
        laengste = std::max(laengste, jetzt);
    }
    return laengste;
}

// Where the sum runs along a part, over the length they share from the centre, it is
// dashed and the part shows between the dashes: Ug over UL with UC lengthened, Ug at
// 0,45° over UR, Ug = UR and I = IR at f0. Where it parts from every part within a
// quarter of their length, it stays solid: one stroke from the centre to its head.
TEST(Zeigersumme, DeckendeSummeGestricheltUndNurSie) {
    const struct {
        Zustand z;
        bool deckt;
    } faelle[] = {
        {{"UC winzig, Ug längs UL", {915, 960, 493, 687, false, true, true}}, true},
        {{"Ug bei 0,45° über UR", {237, 549, 3, 500, true, true, true}}, true},
        {{"Ug bei 0,45° über UR, 200 %", {237, 549, 3, 500, true, true, true}, 2}, true},
        {{"Ug = UR bei f0", {100, 50, 60, 92, true, true, true}}, true},
        {{"I = IR bei f0", {100, 50, 60, 92, true, true, true, true}}, true},
        // IR and IL lengthened set I 2° beside IC: they part after a few pixels
        {{"I neben IC", {960, 750, 421, 471, true, true, true, true}}, false},
        {{"Ug 1,7° neben UL", {20, 400, 700, 500, true, true, true}}, false},
        {{"Startwerte", {100, 50, 60, 50, true, true, true}}, false},
        {{"Startwerte, 150 %", {100, 50, 60, 50, true, true, true}, 1.5}, false},
        {{"R und C", {100, 50, 60, 50, true, true, false}}, false},
        {{"R und L", {100, 50, 60, 50, true, false, true}}, false},
        {{"nebeneinander", {100, 50, 60, 50, true, true, true, true}}, false},
        {{"nebeneinander, 120 Hz", {300, 20, 500, 120, true, true, true, true}}, false},
    };
    for (const auto& [z, deckt] : faelle) {
        SCOPED_TRACE(z.name);
        const Aufnahme a = aufnehmen(z);
        const Farbe summenfarbe = z.s.parallel ? clBlack : clBlue;
        const Punkt m = mitte(z.skala);
        Punkt spitze;
        bool punkt = false;
        ASSERT_TRUE(summenspitze(a, summenfarbe, z.skala, spitze, punkt));
        // Solid: a stroke of the sum's colour from the centre all the way to its tip.
        bool durchgezogen = false;
        for (const auto& s : a.striche)
            durchgezogen |= s.farbe == summenfarbe && s.von == m && s.nach == spitze;
        EXPECT_EQ(durchgezogen, !deckt);

        const int bw = g(W, z.skala), bh = g(H, z.skala);
        std::vector<std::uint32_t> pixel(std::size_t(bw) * bh);
        OhneSchrift schrift;
        Pixelleinwand c(schrift);
        c.ziel({bw, bh, bw, pixel.data()});
        zeichneDiagramm(c, {z.s, {}, {W, H}, z.skala});
        for (Farbe farbe : teile) {
            const Punkt p = teilspitze(a, farbe, z.skala);
            if (std::hypot(p.x - m.x, p.y - m.y) < 24 * z.skala) continue;  // no shaft to see
            // Dashed over it, the part shows at least every dash; a solid sum beside it
            // shares a few pixels from the centre, a quarter of the part at most.
            int angesehen = 0;
            const int verdeckt = laengsteVerdeckung(pixel, bw, m, p, farbe, z.skala, angesehen);
            EXPECT_LE(verdeckt, deckt ? 6 * z.skala : std::max(6 * z.skala, angesehen / 4.0))
                << std::hex << farbe << std::dec << " of " << angesehen;
        }
    }
}
}  // namespace
