// The circuit's parameters, one row each: what the model keeps, what the lesson's tags
// say of them, the command line's and the address's names and the controls that show
// them. Everything that handles "each parameter" iterates this table.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "diagram/texte.h"
#include "script/teil.h"

// A group of the panel: its place in a section's flags line (from 1), its control and its
// height as the window is built [px].
struct Gruppe {
    std::size_t flagge;
    Teil teil;
    std::int64_t hoehe;
};

struct Parameterzeile {
    const char* name;  // the quantity's letter: in messages, "--R" and the address's "R"
    // As the built-in lesson sets it up: the range, tick interval, start and captions.
    struct {
        std::int32_t min, max, takt, start;
        const char *beschriftung, *knopf;  // the track bar's and the sweep's radio button's
    } vorgabe;
    // The smallest minimum a teacher may write, and why.
    struct {
        std::int32_t kleinste;
        Text warum;
    } grenze;
    // The lesson's tags: the track bar, its value label's caption, the sweep's choice; and
    // whether the track bar's tag gives its group's height in rows first.
    struct {
        const char *regler, *wert, *wahl;
        bool zeilen;
    } tags;
    struct Teile {
        Teil regler, text, wert, knopf;  // track bar, caption, value label, radio button
    } teile;
    Gruppe gruppe;
};

// R [ohm], C [µF], L [mH], f [Hz].
inline constexpr Parameterzeile parameterliste[] = {
    {"R",
     {5, 1000, 100, 100, "R (Ohm) = ", "R ändern"},
     {0, Text::grenzeWiderstand},
     {"#1", "#L1", "#R1", false},
     {Teil::TB1, Teil::L2, Teil::L7, Teil::r1},
     {2, Teil::P23, 48}},
    {"C",
     {1, 1000, 100, 50, "C (µF) =", "C ändern"},
     {1, Text::grenzeKondensator},
     {"#2", "#L2", "#R2", false},
     {Teil::TB2, Teil::L3, Teil::L8, Teil::R2},
     {3, Teil::P24, 48}},
    {"L",
     {1, 1000, 100, 60, "L (mH) =", "L ändern"},
     {1, Text::grenzeSpule},
     {"#3", "#L3", "#R3", false},
     {Teil::TB3, Teil::L9, Teil::L10, Teil::R3},
     {9, Teil::P21, 48}},
    {"f",
     {10, 1000, 100, 50, "f (Hz) =", "f ändern"},
     {0, Text::grenzeFrequenz},
     {"#4", "#L4", "#R4", true},
     {Teil::TB4, Teil::L11, Teil::L12, Teil::R4},
     {10, Teil::P20, 57}},
};
inline constexpr std::size_t parameterAnzahl = std::size(parameterliste);

// The row whose control of that kind (regler, text, wert, knopf) t is; -1 for none.
constexpr int parameterVon(Teil Parameterzeile::Teile::*art, Teil t) {
    for (std::size_t p = 0; p < parameterAnzahl; ++p)
        if (parameterliste[p].teile.*art == t) return int(p);
    return -1;
}

// The panel's groups: one for each parameter, then the sweep, its choice and the boxes.
inline constexpr std::size_t gruppeSimulation = parameterAnzahl,
                             gruppeAuswahl = parameterAnzahl + 1,
                             gruppeKaesten = parameterAnzahl + 2,
                             gruppenAnzahl = parameterAnzahl + 3;
