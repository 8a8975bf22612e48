// The panel's controls that a lesson's group heights can cut off, by their names in the
// window's layout, each in its group and at its place there as the window builds it [px
// from the group's top]. A group lower than its controls cuts them off: a check box or a
// radio button is hidden unless it fits whole, being of no use half shown; the others show
// as far as the group reaches. The window is built from these places, and the page shows
// what the window shows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "script/parameter.h"

struct Platz {
    std::int32_t oben, hoehe;  // hoehe 0: a label, as high as its text
    bool nurGanz;              // hidden unless it fits whole
    // Whether a group of that height shows it.
    constexpr bool passt(std::int64_t gruppenhoehe) const {
        return nurGanz ? oben + hoehe <= gruppenhoehe : oben < gruppenhoehe;
    }
};

namespace platz {
// A parameter group: its track bar, caption, value and spin button.
inline constexpr Platz regler{16, 30, false}, beschriftung{2, 0, false}, wert{2, 0, false},
    spin{18, 20, false};
// The frequency group's extra rows, one a row of 48 pixels below its track bar.
inline constexpr Platz frequenzZeile[2] = {{50, 0, false}, {98, 0, false}};
// The sweep: the delay's and the step's fields, their captions, the start button.
inline constexpr Platz lauffeld{8, 19, false}, laufbeschriftung{32, 0, false},
    simulation{50, 25, false};
constexpr Platz knopf(int i) { return {8 + 16 * i, 17, true}; }   // radio buttons r1 … r7
constexpr Platz kasten(int i) { return {1 + 19 * i, 17, true}; }  // boxes CB1 … CB6
}  // namespace platz

struct Tafelelement {
    const char* name;
    std::size_t gruppe;  // in the order of flaggenGruppen: R, C, L, f from 0, then the others
    Platz platz;
};

inline constexpr Tafelelement tafelelemente[] = {
    {"TB1", 0, platz::regler},
    {"L2", 0, platz::beschriftung},
    {"L7", 0, platz::wert},
    {"s13", 0, platz::spin},
    {"TB2", 1, platz::regler},
    {"L3", 1, platz::beschriftung},
    {"L8", 1, platz::wert},
    {"s15", 1, platz::spin},
    {"TB3", 2, platz::regler},
    {"L9", 2, platz::beschriftung},
    {"L10", 2, platz::wert},
    {"Rx3", 2, platz::spin},
    {"TB4", 3, platz::regler},
    {"L11", 3, platz::beschriftung},
    {"L12", 3, platz::wert},
    {"Rx4", 3, platz::spin},
    {"L15", 3, platz::frequenzZeile[0]},
    {"L18", 3, platz::frequenzZeile[1]},
    {"Rx1", gruppeSimulation, platz::lauffeld},
    {"rx2", gruppeSimulation, platz::lauffeld},
    {"L6", gruppeSimulation, platz::laufbeschriftung},
    {"D2", gruppeSimulation, platz::simulation},
    {"r1", gruppeAuswahl, platz::knopf(0)},
    {"R2", gruppeAuswahl, platz::knopf(1)},
    {"R3", gruppeAuswahl, platz::knopf(2)},
    {"R4", gruppeAuswahl, platz::knopf(3)},
    {"R5", gruppeAuswahl, platz::knopf(4)},
    {"R6", gruppeAuswahl, platz::knopf(5)},
    {"r7", gruppeAuswahl, platz::knopf(6)},
    {"CB1", gruppeKaesten, platz::kasten(0)},
    {"CB2", gruppeKaesten, platz::kasten(1)},
    {"CB3", gruppeKaesten, platz::kasten(2)},
    {"CB4", gruppeKaesten, platz::kasten(3)},
    {"CB5", gruppeKaesten, platz::kasten(4)},
    {"CB6", gruppeKaesten, platz::kasten(5)},
};
inline constexpr std::size_t tafelelementAnzahl = std::size(tafelelemente);
