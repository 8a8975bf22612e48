// Electrical model of the circuit of R, C and L, in a row or side by side, driven by
// Ug = 10 V.
#pragma once
#include <cmath>

#include "diagram/kreiszahl.h"

inline constexpr double Ug = 10;  // amplitude of the source voltage [V]

// The track bars' units in SI, converted here only: C in µF, L in mH.
inline double farad(double C) { return C / 1e6; }
inline double henry(double L) { return L / 1000.0; }
// ωL [Ω] for f [Hz] and L [mH]. Products and quotients are formed left to right, as the
// formula is written, so that the table, the picture and every view get the same bits.
inline double induktiverWiderstand(double f, double L) { return 2 * pi * f * L / 1000; }
// f0 = 1 / (2π·√(LC)) [Hz] for L [H] and C [F].
inline double resonanzfrequenz(double L, double C) { return 1 / std::sqrt(L * C) / (2 * pi); }

// The quantities of one redraw. Values that a configuration does not compute keep
// the defaults below: the closing rows of the table read them all the same.
struct Kreisgroessen {
    bool einzeln = false;    // exactly one component: single-component display
    bool berechnet = false;  // the configuration's quantities could be computed (no zero divisor)
    bool kurzschluss = false;  // Z = 0: the source is shorted, the current has no bound
    double XC = 0;           // capacitive reactance [ohm], 1 / (2π·f·C)
    double XL = 0;           // inductive reactance [ohm], 2π·f·L
    double Z = 0;            // impedance the current is formed with [ohm]
    double I = 0;            // current amplitude [A]
    double UR = 0;           // voltage across the resistor [V]
    double UC = 0;           // voltage across the capacitor [V]
    double UL = 0;           // voltage across the coil [V]
    double phi = 0;          // phase angle of the combined display [rad], angle of Z
    double winkelGrad = 0;   // phase angle printed in the table [°]
    double Zs = 0;           // row "Scheinwiderst." [ohm]
    double Xb = 0;           // row "Blindwiderst." [ohm]
};

// The circuit as the learner set it: the four parameters, which components are in, and
// whether they are connected one after the other or side by side.
struct Schaltung {
    int R = 0, C = 0, L = 0, f = 0;  // ohm, microfarad, millihenry, hertz
    bool widerstand = false, kondensator = false, spule = false;
    bool parallel = false;
};

// The parallel circuit: every component is a branch across the source's 10 V; an absent
// one is an open branch. A branch of 0 Ω (R = 0, a coil at f = 0) shorts the source: its
// current and the total have no bound (inf), the other branches keep theirs. Never NaN.
struct Zweigstroeme {
    bool berechnet = false;         // no branch shorts the source
    bool kurzschluss = false;       // one does
    double XC = 0, XL = 0;          // reactances [ohm]; 0 where the branch is absent, XC
                                    // without a bound where the capacitor blocks (f = 0)
    double IR = 0, IC = 0, IL = 0;  // branch current amplitudes [A]
    double I = 0;                   // the total current [A]
    bool stromlos = true;           // I = 0: the impedance has no bound
    double Z = 0;                   // U / I [ohm] while current flows
    double phi = 0;  // angle of the voltage against the total current [rad], inductive positive
    double winkelGrad = 0;
};
Zweigstroeme berechneParallel(const Schaltung& s, double f);

// Never yields inf or NaN.
Kreisgroessen berechneKreis(const Schaltung& s);
// The same at any frequency f [Hz], for the resonance curve.
Kreisgroessen berechneKreisBei(const Schaltung& s, double f);

// Power over a period: the means of p(t) = u(t)·i(t) from the amplitudes Û = 10 V and Î,
// P = ½·Û·Î·cos φ, Q = ½·Û·Î·sin φ (inductive positive), S = ½·Û·Î.
struct Leistung {
    bool berechnet = false;  // a current of finite amplitude can be given
    double I = 0;            // the current's amplitude [A]
    double phi = 0;          // how far the voltage leads the current [rad]
    double P = 0, Q = 0, S = 0;
    double cosPhi = 1;
};
Leistung leistungBei(const Schaltung& s, double f);

// How sharp the resonance of R, C and L together is: the quality Q, the bandwidth
// b = f0 / Q, and the frequencies f1 < f0 < f2 where the series circuit's current is its
// peak divided by √2 (the parallel circuit's: its minimum times √2, where the impedance
// is its peak divided by √2).
struct Resonanzguete {
    bool da = false;  // R, C and L are all in, none of them 0
    double f0 = 0, Q = 0, b = 0, f1 = 0, f2 = 0;
};
Resonanzguete resonanzguete(const Schaltung& s);

// The resonance curves' values at any f: the current and the partial voltages in a row;
// side by side (several components in parallel) the total and the branch currents.
struct Resonanzwerte {
    double I, UC, UL, UR;  // side by side: I, IC, IL, IR
};
bool nebeneinander(const Schaltung& s);
Resonanzwerte resonanzwerteBei(const Schaltung& s, double f);
