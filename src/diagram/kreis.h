// Electrical model of the series circuit R, C, L driven by Ug = 10 V.
#pragma once

// The quantities of one redraw. Values that a configuration does not compute keep
// the defaults below: the closing rows of the table read them all the same.
struct Kreisgroessen {
    bool einzeln = false;    // exactly one component: single-component display
    bool berechnet = false;  // the configuration's quantities could be computed (no zero divisor)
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

// The circuit as the learner set it: the four parameters and which components are in.
struct Schaltung {
    int R = 0, C = 0, L = 0, f = 0;  // ohm, microfarad, millihenry, hertz
    bool widerstand = false, kondensator = false, spule = false;
};

// Never yields inf or NaN.
Kreisgroessen berechneKreis(const Schaltung& s);
// The same at any frequency f [Hz], for the resonance curve.
Kreisgroessen berechneKreisBei(const Schaltung& s, double f);
