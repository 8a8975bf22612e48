// The circuit's parameters, one row each: what the model keeps, what the lesson's tags
// say of them, the command line's and the address's names and the controls that show
// them. Everything that handles "each parameter" iterates this table.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "script/teil.h"

struct Parameterzeile {
    const char* name;  // the quantity's letter: in messages, "--R" and the address's "R"
    // The range as the built-in lesson sets it: minimum, maximum, tick interval, start.
    std::int32_t min, max, takt, start;
    const char* beschriftung;  // its caption there
    const char* knopf;         // its radio button's caption there
    // The smallest minimum a teacher may write, and why.
    std::int32_t kleinste;
    const char* warum;
    // The lesson's tags: the track bar, its value label's caption, the sweep's choice.
    const char *tag, *wertTag, *wahlTag;
    bool zeilen;  // its tag gives the group's height in rows first
    // Its controls: track bar, caption, value label, radio button, the group.
    Teil regler, text, wert, knopfTeil, gruppe;
    std::size_t flagge;      // the group's place in a section's flags line, from 1
    std::int64_t hoehe;      // the group's height as the window is built [px]
};

// R [ohm], C [µF], L [mH], f [Hz].
inline constexpr Parameterzeile parameterliste[] = {
    {"R", 5, 1000, 100, 100, "R (Ohm) = ", "R ändern", 0,
     "einen Widerstand unter 0 Ω gibt es nicht", "#1", "#L1", "#R1", false, Teil::TB1, Teil::L2,
     Teil::L7, Teil::r1, Teil::P23, 2, 48},
    {"C", 1, 1000, 100, 50, "C (µF) =", "C ändern", 1,
     "unter 1 µF wäre kein Kondensator im Kreis", "#2", "#L2", "#R2", false, Teil::TB2, Teil::L3,
     Teil::L8, Teil::R2, Teil::P24, 3, 48},
    {"L", 1, 1000, 100, 60, "L (mH) =", "L ändern", 1, "unter 1 mH wäre keine Spule im Kreis",
     "#3", "#L3", "#R3", false, Teil::TB3, Teil::L9, Teil::L10, Teil::R3, Teil::P21, 9, 48},
    {"f", 10, 1000, 100, 50, "f (Hz) =", "f ändern", 0, "eine Frequenz unter 0 Hz gibt es nicht",
     "#4", "#L4", "#R4", true, Teil::TB4, Teil::L11, Teil::L12, Teil::R4, Teil::P20, 10, 57},
};
inline constexpr std::size_t parameterAnzahl = std::size(parameterliste);

// The row whose control of that kind (regler, text, wert, knopfTeil, gruppe) t is; -1 for none.
constexpr int parameterVon(Teil Parameterzeile::*art, Teil t) {
    for (std::size_t p = 0; p < parameterAnzahl; ++p)
        if (parameterliste[p].*art == t) return int(p);
    return -1;
}

// The panel's groups: one for each parameter, then the sweep, its choice and the boxes.
inline constexpr std::size_t gruppeSimulation = parameterAnzahl, gruppeAuswahl = parameterAnzahl + 1,
                             gruppeKaesten = parameterAnzahl + 2, gruppenAnzahl = parameterAnzahl + 3;
