// The lesson's start state, read from the lesson itself: each track bar's range and
// start, the boxes it checks and the radio button it chooses. "Startwerte" goes back to
// it, and the command line's export checks its values against the ranges.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/lektion.h"

constexpr std::int32_t ersteVariante = 11;  // the variant the program starts with

struct Startwerte {
    struct Regler {
        std::int32_t min = 0, max = 0, start = 0;
        bool enthaelt(std::int64_t wert) const { return wert >= min && wert <= max; }
    };
    std::array<Regler, 4> regler;   // R, C, L, f (TB1..TB4)
    std::array<bool, 6> kaesten{};  // CB1..CB6
    Teil auswahl = Teil::r1;        // the chosen radio button
};

// Raises Fehler as the loader does where the lesson is broken.
Startwerte startwerte(const std::vector<std::string>& lektion, std::int32_t variante);
std::vector<std::string> eingebauteLektion();
