#include "diagram/kreis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <tuple>

#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahltext.h"

namespace {

struct Erwartet {
    const char* name;
    bool R, C, L;
    bool einzeln;
    double XC, XL, Zs, I, UR, UC, UL, grad, Xb;
};

// The worked values at R = 100 Ω, C = 50 µF, L = 60 mH, f = 50 Hz, to the shown digits.
// A field that a configuration does not compute keeps its default 0. Every phase angle
// is that of the impedance: the coil alone +90°, the capacitor alone -90°.
const Erwartet startwerte[] = {
    {"alle drei", true, true, true, false, 63.662, 18.850, 109.582, 0.091256, 9.126, 5.810, 1.720,
     -24.138, -44.812},
    {"R und C", true, true, false, false, 63.662, 0, 118.545, 0.084356, 8.436, 5.370, 0, -32.482,
     -63.662},
    {"R und L", true, false, true, false, 0, 18.850, 101.761, 0.098269, 9.827, 0, 1.852, 10.675,
     18.850},
    {"nur R", true, false, false, true, 0, 0, 0, 0.1, 0, 0, 0, 0, 0},
    {"nur C", false, true, false, true, 63.662, 0, 63.662, 0.157080, 0, 0, 0, -90, -63.662},
    {"nur L", false, false, true, true, 0, 18.850, 18.850, 0.530516, 0, 0, 0, 90, 18.850},
    // Without the resistor: I = 10 / |XL - XC|, the capacitor outweighs the coil.
    {"C und L", false, true, true, false, 63.662, 18.850, 44.812, 0.223152, 0, 14.206, 4.206, -90,
     -44.812},
    {"keins", false, false, false, false, 0, 0, 100, 0, 0, 0, 0, 0, 0},
};

TEST(Kreis, StartwerteJeSchaltung) {
    for (const auto& e : startwerte) {
        SCOPED_TRACE(e.name);
        const Kreisgroessen k = berechneKreis({100, 50, 60, 50, e.R, e.C, e.L});
        EXPECT_EQ(k.einzeln, e.einzeln);
        EXPECT_NEAR(k.XC, e.XC, 5e-4);
        EXPECT_NEAR(k.XL, e.XL, 5e-4);
        EXPECT_NEAR(k.I, e.I, 5e-7);
        EXPECT_NEAR(k.UR, e.UR, 5e-4);
        EXPECT_NEAR(k.UC, e.UC, 5e-4);
        EXPECT_NEAR(k.UL, e.UL, 5e-4);
        EXPECT_NEAR(k.winkelGrad, e.grad, 5e-4);
        EXPECT_NEAR(k.Zs, e.Zs, 5e-4);
        EXPECT_NEAR(k.Xb, e.Xb, 5e-4);
    }
}

// An independent model: the series impedance as a complex number.
TEST(Kreis, StimmtMitKomplexerImpedanzUeberein) {
    for (int R : {5, 37, 100, 450, 1000})
        for (int C : {1, 13, 50, 333, 1000})
            for (int L : {1, 60, 271, 1000})
                for (int f : {10, 50, 199, 1000}) {
                    SCOPED_TRACE(testing::Message() << R << " " << C << " " << L << " " << f);
                    const double w = 2 * pi * f;
                    const std::complex<double> zR(R, 0), zC(0, -1 / (w * C * 1e-6)),
                        zL(0, w * L * 1e-3);
                    struct Fall {
                        bool r, c, l;
                        std::complex<double> z;
                    } faelle[] = {{true, true, true, zR + zC + zL},
                                  {true, true, false, zR + zC},
                                  {true, false, true, zR + zL},
                                  {false, true, true, zC + zL}};
                    for (const auto& fall : faelle) {
                        const Kreisgroessen k = berechneKreis({R, C, L, f, fall.r, fall.c, fall.l});
                        const double I = 10 / std::abs(fall.z);
                        EXPECT_NEAR(k.I, I, 1e-9 * I);
                        EXPECT_NEAR(k.phi, std::arg(fall.z), 1e-9);
                        EXPECT_NEAR(k.winkelGrad, std::arg(fall.z) * 180 / pi, 1e-7);
                        EXPECT_NEAR(k.Zs, std::abs(fall.z), 1e-9 * std::abs(fall.z));
                        EXPECT_NEAR(k.UR, fall.r ? I * R : 0, 1e-9);
                        EXPECT_NEAR(k.UC, fall.c ? I * std::abs(zC) : 0, 1e-9 * (1 + k.UC));
                        EXPECT_NEAR(k.UL, fall.l ? I * std::abs(zL) : 0, 1e-9 * (1 + k.UL));
                        EXPECT_NEAR(k.Xb, std::imag(fall.z), 1e-9 * (1 + std::abs(k.Xb)));
                    }
                    // Resistor and coil form XL as π·f·L/500; it agrees with 2π·f·L/1000.
                    const double xl2 = berechneKreis({R, C, L, f, true, false, true}).XL;
                    const double xl3 = berechneKreis({R, C, L, f, true, true, true}).XL;
                    EXPECT_NEAR(xl2, xl3, 1e-12 * xl3);
                    // A single component carries the whole voltage; its angle is its impedance's.
                    for (auto [r, c, l, z] :
                         {std::tuple{true, false, false, zR}, std::tuple{false, true, false, zC},
                          std::tuple{false, false, true, zL}})
                        EXPECT_NEAR(berechneKreis({R, C, L, f, r, c, l}).winkelGrad,
                                    std::arg(z) * 180 / pi, 1e-9);
                    EXPECT_NEAR(berechneKreis({R, C, L, f, false, true, false}).I,
                                10 * w * C * 1e-6, 1e-9);
                    EXPECT_NEAR(berechneKreis({R, C, L, f, false, false, true}).I,
                                10 / (w * L * 1e-3), 1e-9 * (10 / (w * L * 1e-3)));
                }
}

TEST(Kreis, ResonanzGibtPhaseNullUndStromZehnDurchR) {
    // f = 1000/(2π·√(L·C)) with L = 100 mH and C = 100 µF lands near 50.33 Hz.
    const Kreisgroessen k = berechneKreis({100, 100, 100, 50, true, true, true});
    EXPECT_NEAR(k.winkelGrad, 0, 1.0);
    EXPECT_NEAR(k.I, 0.1, 1e-3);
    EXPECT_NEAR(k.Xb, 0, 1.0);
}

// Divisors that the lesson's ranges rule out: a capacitor without capacitance is open (no
// current, every number finite); nothing but wire across the source (R = 0, a coil at
// f = 0 or without inductance) is a short circuit, whose current has no bound.
TEST(Kreis, NullteilerOffenOderKurzschluss) {
    struct Fall {
        const char* name;
        int R, C, L, f;
        bool r, c, l;
        bool kurzschluss;
    } faelle[] = {
        {"nur R mit R = 0", 0, 50, 60, 50, true, false, false, true},
        {"nur C mit C = 0 und f = 0 (erster Ladezustand)", 100, 0, 0, 0, false, true, false, false},
        {"nur L mit L = 0", 100, 50, 0, 50, false, false, true, true},
        {"nur L mit f = 0", 100, 50, 60, 0, false, false, true, true},
        {"alle mit C = 0", 100, 0, 60, 50, true, true, true, false},
        {"R und L mit R = 0 und L = 0", 0, 50, 0, 50, true, false, true, true},
        {"C und L mit C = 0 und f = 0 (erster Ladezustand)", 100, 0, 0, 0, false, true, true, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Kreisgroessen k =
            berechneKreis({fall.R, fall.C, fall.L, fall.f, fall.r, fall.c, fall.l});
        for (double v : {k.XC, k.XL, k.Z, k.UR, k.phi, k.winkelGrad, k.Zs, k.Xb})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_FALSE(k.berechnet);
        EXPECT_EQ(k.kurzschluss, fall.kurzschluss);
        EXPECT_EQ(k.I, fall.kurzschluss ? INFINITY : 0);
        if (fall.kurzschluss) EXPECT_EQ(k.Zs, 0);
    }
}

// Capacitor and coil without a resistance at the resonance frequency as the resonance
// view computes it: the reactances cancel exactly, and the current has no bound, in the
// row with R = 0 ticked as without the resistor.
TEST(Kreis, BeiF0OhneWiderstandKurzschluss) {
    for (bool widerstand : {false, true}) {
        const Schaltung s{0, 10, 300, 92, widerstand, true, true};
        for (double f0 : {resonanzgipfel(s).I, resonanzfrequenz(henry(300), farad(10))}) {
            const Kreisgroessen k = berechneKreisBei(s, f0);
            EXPECT_TRUE(k.kurzschluss);
            EXPECT_EQ(k.I, INFINITY);
            const Resonanzwerte w = resonanzwerteBei(s, f0);
            EXPECT_EQ(w.I, INFINITY);
            EXPECT_EQ(w.UC, INFINITY);
            EXPECT_EQ(w.UL, INFINITY);
        }
        const double f0 = resonanzgipfel(s).I;
        // Beside it the current is finite and large, as 10 V / |XL − XC| has it.
        const double f = f0 * (1 + 1e-6), w0 = 2 * pi * f;
        const double X = w0 * 0.3 - 1 / (w0 * 10e-6);
        EXPECT_NEAR(resonanzwerteBei(s, f).I, 10 / std::abs(X), 1e-6 * 10 / std::abs(X));
    }
}

// At f = 0 a capacitor blocks, alone or in a row with the others: the circuit is computed
// (no current, the whole voltage across the capacitor, 90° behind), with a reactance and
// an impedance that have no bound.
TEST(Kreis, BeiFNullSperrtDerKondensator) {
    const Schaltung faelle[] = {{100, 50, 60, 0, false, true, false},
                                {100, 50, 60, 0, true, true, false},
                                {100, 50, 0, 0, false, true, true},
                                {100, 50, 60, 0, true, true, true}};
    for (const Schaltung& s : faelle) {
        SCOPED_TRACE(testing::Message()
                     << s.widerstand << s.kondensator << s.spule << " L " << s.L);
        const Kreisgroessen k = berechneKreis(s);
        EXPECT_TRUE(k.berechnet);
        EXPECT_EQ(k.I, 0);
        EXPECT_EQ(k.UC, 10);
        EXPECT_EQ(k.UR, 0);
        EXPECT_EQ(k.UL, 0);
        EXPECT_EQ(k.winkelGrad, -90);
        EXPECT_TRUE(std::isinf(k.XC) && std::isinf(k.Z) && std::isinf(k.Zs));
        const Leistung l = leistungBei(s, 0);
        EXPECT_EQ(l.P, 0);
        EXPECT_EQ(l.Q, 0);
        EXPECT_EQ(l.S, 0);
    }
}
}  // namespace

namespace {
// Right at resonance without the resistor XL and XC agree in their first seven digits,
// and the current and the voltages are millions: every digit the table prints must still
// be right. The expected texts come from the same formulas in 60-digit decimal arithmetic.
TEST(Kreis, AlleGedrucktenStellenNaheDerResonanz) {
    struct Fall {
        int R, C, L, f;
        bool widerstand;
        const char *I, *UC, *UL;
    } const faelle[] = {
        {100, 533, 1, 218, false, "47289221,67", "64773683,527", "64773673,527"},
        {5, 533, 1, 218, true, "2", "2,739", "2,739"},
        {100, 253, 1, 316, false, "1906,866", "3796,057", "3786,057"},
        {100, 1, 1000, 159, false, "5,133", "5138,417", "5128,417"},
        {5, 1, 1000, 159, true, "1,864", "1865,375", "1861,744"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "R=" << f.R << " C=" << f.C << " L=" << f.L
                                        << " f=" << f.f << " mit R: " << f.widerstand);
        const Kreisgroessen k = berechneKreis({f.R, f.C, f.L, f.f, f.widerstand, true, true});
        EXPECT_EQ(zahltext(1, 3, k.I), f.I);
        EXPECT_EQ(zahltext(1, 3, k.UC), f.UC);
        EXPECT_EQ(zahltext(1, 3, k.UL), f.UL);
    }
    // XL - XC there is 1.54383685712e-7 of XC, below it.
    const Kreisgroessen k = berechneKreis({100, 533, 1, 218, false, true, true});
    EXPECT_NEAR(k.Xb / k.XC, -1.54383685712368823e-7, 1e-18);
}
}  // namespace

namespace {
// The parallel circuit from its complex admittance Y = 1/R + jωC + 1/(jωL): the total
// current U·|Y|, the voltage's angle against it −arg Y.
struct Admittanz {
    double I, grad;
};
Admittanz ausAdmittanz(const Schaltung& s, double f) {
    const double w = 2 * pi * f;
    std::complex<double> Y = 0;
    if (s.widerstand) Y += 1.0 / s.R;
    if (s.kondensator) Y += std::complex<double>(0, w * s.C * 1e-6);
    if (s.spule) Y += 1.0 / std::complex<double>(0, w * s.L * 1e-3);
    return {10 * std::abs(Y), -std::arg(Y) * 180 / pi};
}

TEST(Parallel, StimmtMitKomplexerAdmittanzUeberein) {
    for (int wahl = 1; wahl < 8; ++wahl)
        for (int R : {5, 100, 1000})
            for (int C : {1, 50, 1000})
                for (int L : {1, 60, 1000})
                    for (int f : {10, 50, 1000}) {
                        const Schaltung s{
                            R, C, L, f, bool(wahl & 1), bool(wahl & 2), bool(wahl & 4), true};
                        SCOPED_TRACE(testing::Message()
                                     << wahl << " " << R << " " << C << " " << L << " " << f);
                        const Zweigstroeme z = berechneParallel(s, f);
                        const Admittanz a = ausAdmittanz(s, f);
                        ASSERT_TRUE(z.berechnet);
                        EXPECT_NEAR(z.I, a.I, 1e-12 * a.I);
                        EXPECT_NEAR(z.Z, 10 / a.I, 1e-9 * (10 / a.I));
                        EXPECT_NEAR(z.winkelGrad, a.grad, 1e-9);
                        EXPECT_EQ(z.IR, s.widerstand ? 10.0 / R : 0);
                        EXPECT_NEAR(z.IC, s.kondensator ? 10 * 2 * pi * f * C * 1e-6 : 0, 1e-12);
                        EXPECT_NEAR(z.IL, s.spule ? 10 / (2 * pi * f * L * 1e-3) : 0, 1e-12);
                    }
}

// Near and at f0 the reactive currents cancel: with R only IR is left, without it nothing
// flows and the impedance has no bound, never inf or NaN.
TEST(Parallel, ResonanzOhneUndMitWiderstand) {
    const Schaltung ohne{100, 50, 60, 0, false, true, true, true};
    const double f0 = 1 / (2 * pi * std::sqrt(60e-3 * 50e-6));
    for (double f : {f0, std::nextafter(f0, 0.0), std::nextafter(f0, 1e9), 91.0, 92.0}) {
        SCOPED_TRACE(f);
        const Zweigstroeme z = berechneParallel(ohne, f);
        EXPECT_TRUE(std::isfinite(z.I) && std::isfinite(z.Z) && std::isfinite(z.winkelGrad));
        EXPECT_NEAR(z.I, ausAdmittanz(ohne, f).I, 1e-9 * z.IC);
        EXPECT_EQ(z.stromlos, z.I == 0);
    }
    Schaltung mit = ohne;
    mit.widerstand = true;
    const Zweigstroeme z = berechneParallel(mit, f0);
    EXPECT_NEAR(z.I, 0.1, 1e-15);
    EXPECT_NEAR(z.winkelGrad, 0, 1e-12);
}

// A branch of 0 Ω shorts the source: its current and the total have no bound, the
// other branches carry what 10 V drive through them. An open branch carries nothing.
TEST(Parallel, KurzschlussUndOffeneZweige) {
    const double XC50 = 1 / (2 * pi * 50 * 50e-6), XL50 = 2 * pi * 50 * 0.06;
    struct Fall {
        const char* name;
        Schaltung s;
        bool kurzschluss;
        double XC, IR, IC, IL, I;
    } faelle[] = {
        {"Spule bei f = 0", {100, 50, 60, 0, true, true, true, true}, true, INFINITY, 0.1, 0,
         INFINITY, INFINITY},
        {"R = 0", {0, 50, 60, 50, true, false, false, true}, true, 0, INFINITY, 0, 0, INFINITY},
        {"R = 0 neben C und L", {0, 50, 60, 50, true, true, true, true}, true, XC50, INFINITY,
         10 / XC50, 10 / XL50, INFINITY},
        {"Kondensator bei f = 0 sperrt", {100, 50, 60, 0, false, true, false, true}, false,
         INFINITY, 0, 0, 0, 0},
        {"nichts", {100, 50, 60, 50, false, false, false, true}, false, 0, 0, 0, 0, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Zweigstroeme z = berechneParallel(fall.s, fall.s.f);
        EXPECT_EQ(z.kurzschluss, fall.kurzschluss);
        EXPECT_EQ(z.berechnet, !fall.kurzschluss);
        EXPECT_EQ(z.stromlos, fall.I == 0);
        for (auto [ist, soll] : {std::pair{z.XC, fall.XC}, {z.IR, fall.IR}, {z.IC, fall.IC},
                                 {z.IL, fall.IL}, {z.I, fall.I}})
            if (std::isfinite(soll))
                EXPECT_NEAR(ist, soll, 1e-12 * soll);
            else
                EXPECT_EQ(ist, soll);
        EXPECT_TRUE(std::isfinite(z.winkelGrad));
    }
}
}  // namespace
