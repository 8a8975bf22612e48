// The quantities a circuit's curves show, known by these and never by their labels: the
// source's voltage, the total current, the components' voltages (series) and currents
// (side by side).
#pragma once

enum class Messgroesse { u, i, uR, uC, uL, iR, iC, iL };

// A voltage or a current: each has an effective value Û/√2.
enum class Groessenart { spannung, strom };

struct Groessenangabe {
    const char* name;     // the label of its curve, and its column's, "uR"
    const char* einheit;  // "V"
    Groessenart art;
};

constexpr Groessenangabe angabe(Messgroesse g) {
    constexpr Groessenangabe angaben[] = {
        {"u", "V", Groessenart::spannung},  {"i", "A", Groessenart::strom},
        {"uR", "V", Groessenart::spannung}, {"uC", "V", Groessenart::spannung},
        {"uL", "V", Groessenart::spannung}, {"iR", "A", Groessenart::strom},
        {"iC", "A", Groessenart::strom},    {"iL", "A", Groessenart::strom},
    };
    return angaben[int(g)];
}
