#include "diagram/kreis.h"

#include <cmath>

#include "diagram/kreiszahl.h"

namespace {

constexpr double Ug = 10;  // amplitude of the source voltage [V]

// Products and quotients are formed left to right, as the formulas are written.
double kapazitiverWiderstand(double f, double C, bool& ok) {
    const double p = 2 * pi * f * C / 1000000;
    ok = p != 0;
    return ok ? 1 / p : 0;
}

void einzelnBerechnen(Kreisgroessen& k, double R, double C, double L, double f, bool widerstand,
                      bool kondensator) {
    if (widerstand) {
        k.berechnet = R != 0;
        if (k.berechnet) k.I = Ug / R;
        k.winkelGrad = 0;
    } else if (kondensator) {
        k.XC = kapazitiverWiderstand(f, C, k.berechnet);
        if (k.berechnet) k.I = Ug / k.XC;
        k.Xb = k.XL - k.XC;
        k.Zs = k.XC;         // the capacitor is the whole circuit: its reactance is the impedance
        k.winkelGrad = -90;  // the impedance's angle, as in the combined display
    } else {
        const double XL = 2 * pi * f * L / 1000;
        k.berechnet = XL != 0;
        if (k.berechnet) {
            k.XL = XL;
            k.I = Ug / XL;
        }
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
        k.XL = pi * f * L / 500;
        k.Z = std::sqrt(R * R + k.XL * k.XL);
        k.berechnet = true;
    } else if (kondensator && spule) {
        k.XC = kapazitiverWiderstand(f, C, k.berechnet);
        k.XL = 2 * pi * f * L / 1000;
        k.Z = std::sqrt(Rs * Rs + (k.XL - k.XC) * (k.XL - k.XC));  // |XL - XC| without R
    }
    k.berechnet = k.berechnet && k.Z != 0;
    if (k.berechnet) {
        k.I = Ug / k.Z;
        if (kondensator) k.UC = k.I * k.XC;
        if (spule) k.UL = k.I * k.XL;
        k.phi = std::atan2(k.XL - k.XC, Rs);  // ±90° without the resistor
    } else {
        k.XC = 0;
        k.XL = 0;
        k.Z = 0;
    }
    k.UR = Rs * k.I;
    k.winkelGrad = k.phi * 180 / pi;
    // A circuit that computes nothing shows the resistor's value, as it always has.
    const double Rz = k.berechnet ? Rs : R;
    k.Zs = std::sqrt((k.XL - k.XC) * (k.XL - k.XC) + Rz * Rz);
    k.Xb = k.XL - k.XC;
}

}  // namespace

Kreisgroessen berechneKreis(const Schaltung& s) { return berechneKreisBei(s, s.f); }

Kreisgroessen berechneKreisBei(const Schaltung& s, double f) {
    Kreisgroessen k;
    k.einzeln = int(s.widerstand) + int(s.kondensator) + int(s.spule) == 1;
    if (k.einzeln)
        einzelnBerechnen(k, s.R, s.C, s.L, f, s.widerstand, s.kondensator);
    else
        kombiniertBerechnen(k, s.R, s.C, s.L, f, s.widerstand, s.kondensator, s.spule);
    return k;
}
