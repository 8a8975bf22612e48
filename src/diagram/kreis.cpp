#include "diagram/kreis.h"

#include <cmath>
#include <limits>

#include "diagram/kreiszahl.h"

namespace {
// Products and quotients are formed left to right, as the formulas are written.
double kapazitiverWiderstand(double f, double C, bool& ok) {
    const double p = 2 * pi * f * C / 1000000;
    ok = p != 0;
    return ok ? 1 / p : 0;
}

// ω²·L·C − 1 for f [Hz], L [mH], C [µF], without losing digits where ω²LC is close to 1:
// 4π²·10⁻⁹ as the sum of two doubles, and every product split exactly with fma, so that
// near resonance the difference keeps the digits that XL − XC would cancel.
double verstimmung(double f, double L, double C) {
    constexpr double kh = 3.9478417604357434e-08, kl = 5.564516468238264e-25;
    const double LC = L * C;  // exact for the track bars' whole numbers
    const double fh = f * f, fl = std::fma(f, f, -fh);
    const double nh = fh * LC, nl = std::fma(fh, LC, -nh) + fl * LC;
    const double ph = nh * kh, pl = std::fma(nh, kh, -ph) + nh * kl + nl * kh;
    const double v = (ph - 1) + pl;  // ph - 1 is exact close to resonance
    // Within the rounding of f0 itself (the resonance view samples f0 as computed) the
    // circuit is at resonance: exactly, not a few bits away with a huge finite current.
    return std::abs(v) < 64 * std::numeric_limits<double>::epsilon() ? 0 : v;
}

void einzelnBerechnen(Kreisgroessen& k, double R, double C, double L, double f, bool widerstand,
                      bool kondensator) {
    if (widerstand) {
        k.berechnet = R != 0;
        k.kurzschluss = R == 0;
        k.I = k.berechnet ? Ug / R : INFINITY;
        k.winkelGrad = 0;
    } else if (kondensator) {
        k.XC = kapazitiverWiderstand(f, C, k.berechnet);
        if (k.berechnet) k.I = Ug / k.XC;
        k.Xb = k.XL - k.XC;
        k.Zs = k.XC;         // the capacitor is the whole circuit: its reactance is the impedance
        k.winkelGrad = -90;  // the impedance's angle, as in the combined display
    } else {
        const double XL = induktiverWiderstand(f, L);
        k.berechnet = XL != 0;
        k.kurzschluss = XL == 0;  // at f = 0, or without inductance: a wire
        k.XL = XL;
        k.I = k.berechnet ? Ug / XL : INFINITY;
        k.Xb = k.XL;  // as the capacitor alone: the coil's reactance is the whole impedance
        k.Zs = k.XL;
        k.winkelGrad = 90;
    }
}

void kombiniertBerechnen(Kreisgroessen& k, double R, double C, double L, double f, bool widerstand,
                         bool kondensator, bool spule) {
    // Capacitor and coil without the resistor are the same circuit with R = 0.
    const double Rs = widerstand ? R : 0;
    if (widerstand && kondensator && !spule) {
        k.XC = kapazitiverWiderstand(f, C, k.berechnet);
        k.Z = std::sqrt(R * R + k.XC * k.XC);
    } else if (widerstand && spule && !kondensator) {
        k.XL = induktiverWiderstand(f, L);
        k.Z = std::sqrt(R * R + k.XL * k.XL);
        k.berechnet = true;
    } else if (kondensator && spule) {
        k.XC = kapazitiverWiderstand(f, C, k.berechnet);
        k.XL = induktiverWiderstand(f, L);
        // XL − XC = (ω²LC − 1) / (ωC), formed without the cancellation near f0.
        k.Xb = k.XC * verstimmung(f, L, C);
        k.Z = std::sqrt(Rs * Rs + k.Xb * k.Xb);  // |XL - XC| without R
    }
    if (!kondensator || !spule) k.Xb = k.XL - k.XC;  // one of them is 0
    // Every reactance there is could be formed, and together they and R make nothing.
    k.kurzschluss = k.berechnet && k.Z == 0;
    k.berechnet = k.berechnet && k.Z != 0;
    if (k.kurzschluss) {
        k.I = INFINITY;
        k.UC = kondensator ? INFINITY : 0;  // I·XC with I unbounded, as the resonance view has it
        k.UL = spule ? INFINITY : 0;
        k.Zs = 0;
        return;
    }
    if (k.berechnet) {
        k.I = Ug / k.Z;
        if (kondensator) k.UC = k.I * k.XC;
        if (spule) k.UL = k.I * k.XL;
        k.phi = std::atan2(k.Xb, Rs);  // ±90° without the resistor
    } else {
        k.XC = 0;
        k.XL = 0;
        k.Z = 0;
        k.Xb = 0;
    }
    k.UR = Rs * k.I;
    k.winkelGrad = k.phi * 180 / pi;
    // A circuit that computes nothing shows the resistor's value, as it always has.
    const double Rz = k.berechnet ? Rs : R;
    k.Zs = std::sqrt(k.Xb * k.Xb + Rz * Rz);
}

}  // namespace

Kreisgroessen berechneKreis(const Schaltung& s) { return berechneKreisBei(s, s.f); }

Kreisgroessen berechneKreisBei(const Schaltung& s, double f) {
    Kreisgroessen k;
    k.einzeln = int(s.widerstand) + int(s.kondensator) + int(s.spule) == 1;
    // At f = 0 a capacitor blocks: no current, a reactance without a bound, the whole
    // voltage across it, 90° behind the current's place.
    if (s.kondensator && f == 0 && s.C > 0) {
        k.berechnet = true;
        k.XC = k.Z = k.Zs = INFINITY;
        k.Xb = -INFINITY;
        k.UC = Ug;
        k.phi = -pi / 2;
        k.winkelGrad = -90;
        return k;
    }
    if (k.einzeln)
        einzelnBerechnen(k, s.R, s.C, s.L, f, s.widerstand, s.kondensator);
    else
        kombiniertBerechnen(k, s.R, s.C, s.L, f, s.widerstand, s.kondensator, s.spule);
    return k;
}

// IC − IL = U·(ωC − 1/(ωL)) = U·(ω²LC − 1)/XL, formed without the cancellation near f0.
Zweigstroeme berechneParallel(const Schaltung& s, double f) {
    Zweigstroeme z;
    const double XL = induktiverWiderstand(f, s.L);
    const bool kurzR = s.widerstand && s.R == 0, kurzL = s.spule && XL == 0;
    z.kurzschluss = kurzR || kurzL;
    z.berechnet = !z.kurzschluss;
    if (s.widerstand) z.IR = kurzR ? INFINITY : Ug / s.R;
    if (s.kondensator) {
        bool ok = false;
        z.XC = kapazitiverWiderstand(f, s.C, ok);
        if (ok) z.IC = Ug / z.XC;
        else z.XC = INFINITY;  // at f = 0 the capacitor blocks
    }
    if (s.spule) {
        z.XL = XL;
        z.IL = kurzL ? INFINITY : Ug / XL;
    }
    if (z.kurzschluss) {  // the other branches still carry theirs
        z.I = INFINITY;
        z.stromlos = false;
        return z;
    }
    const double blind =
        s.kondensator && s.spule ? Ug * verstimmung(f, s.L, s.C) / XL : z.IC - z.IL;
    z.I = std::sqrt(z.IR * z.IR + blind * blind);
    z.stromlos = z.I == 0;
    if (!z.stromlos) z.Z = Ug / z.I;
    z.phi = std::atan2(-blind, z.IR);  // ±90° without the resistor
    z.winkelGrad = z.phi * 180 / pi;
    return z;
}

// From the quantities the table prints: the series circuit's I²·R and I²·X, the parallel
// circuit's branch currents, so that a capacitor or a coil alone takes exactly nothing.
Leistung leistungBei(const Schaltung& s, double f) {
    Leistung l;
    const Kreisgroessen k = berechneKreisBei(s, f);
    if (!s.widerstand && !s.kondensator && !s.spule) return l;  // no circuit, no current
    if (s.parallel && !k.einzeln) {
        const Zweigstroeme z = berechneParallel(s, f);
        if (!z.berechnet) return l;
        l.I = z.I;
        l.phi = z.phi;
        l.P = Ug / 2 * z.IR;
        l.Q = Ug / 2 * (z.IL - z.IC);
        if (z.I > 0) l.cosPhi = z.IR / z.I;
    } else {
        if (!k.berechnet) return l;
        l.I = k.I;
        const double R = s.widerstand ? double(s.R) : 0;
        const double X = k.einzeln ? (s.kondensator ? -k.XC : s.spule ? k.XL : 0) : k.Xb;
        const double Z = k.einzeln ? (s.widerstand ? R : std::abs(X)) : k.Z;
        l.phi = std::atan2(X, R);
        l.P = k.I * k.I * R / 2;
        l.Q = k.I == 0 ? 0 : k.I * k.I * X / 2;  // a blocking capacitor: 0, not 0 · ∞
        l.cosPhi = R / Z;
    }
    l.berechnet = true;
    l.S = Ug / 2 * l.I;
    return l;
}

// The roots of ω² ∓ 2α·ω − ω0² = 0 that are positive: ω = √(α² + ω0²) ± α, the smaller
// one as ω0² / (√(α² + ω0²) + α), which loses no digits when α is far larger than ω0.
Resonanzguete resonanzguete(const Schaltung& s) {
    Resonanzguete g;
    if (!s.widerstand || !s.kondensator || !s.spule || s.R <= 0 || s.C <= 0 || s.L <= 0) return g;
    const double R = s.R, C = farad(s.C), L = henry(s.L);
    const double w0 = 1 / std::sqrt(L * C);
    // Half the bandwidth in ω: R / 2L in a row, 1 / 2RC side by side.
    const double alpha = s.parallel ? 1 / (2 * R * C) : R / (2 * L);
    const double wurzel = std::hypot(alpha, w0);
    g.da = true;
    g.f0 = resonanzfrequenz(L, C);
    g.Q = s.parallel ? R * std::sqrt(C / L) : std::sqrt(L / C) / R;
    g.b = alpha / pi;
    g.f1 = w0 * w0 / (wurzel + alpha) / (2 * pi);
    g.f2 = (wurzel + alpha) / (2 * pi);
    return g;
}

bool nebeneinander(const Schaltung& s) {
    return s.parallel && int(s.widerstand) + int(s.kondensator) + int(s.spule) > 1;
}

// Where the impedance vanishes (the coil alone at f = 0, capacitor and coil without the
// resistor at f0) the current has no bound.
// Nothing in the circuit leaves it open: no current. Where a capacitor has no capacitance
// it blocks as at f = 0.
Resonanzwerte resonanzwerteBei(const Schaltung& s, double f) {
    if (nebeneinander(s)) {  // a coil at f = 0 or R = 0 shorts the source
        const Zweigstroeme z = berechneParallel(s, f);
        return {z.I, z.IC, z.IL, z.IR};
    }
    // At f = 0 a capacitor blocks: no current, and the whole voltage lies across it.
    if (f == 0 && s.kondensator) return {0, Ug, 0, 0};
    const Kreisgroessen k = berechneKreisBei(s, f);
    if (!k.berechnet && !k.kurzschluss)
        return {0, s.kondensator ? Ug : 0, 0, 0};
    if (k.einzeln)  // the whole voltage across the one component
        return {k.I, s.kondensator ? Ug : 0, s.spule ? Ug : 0, s.widerstand ? Ug : 0};
    if (k.kurzschluss) return {k.I, k.UC, k.UL, 0};
    return {k.I, k.I * k.XC, k.I * k.XL, s.widerstand ? s.R * k.I : 0};
}
