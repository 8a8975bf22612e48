#include "script/eingebautes_skript.h"

// Format: line 0 opens the title block; titles up to the first line starting with
// "["; then "[11", the flags line, the tag block up to a line "[", the description
// up to the next line starting with "[".
const std::array<std::string_view, 54> eingebautesSkript = {
    "[",
    "Phasenlauf",
    "[11",
    "1110010111110",
    "#1",  // R in ohm: maximum, minimum, tick interval, start, caption
    "1000",
    "5",
    "100",
    "100",
    "R (Ohm) = ",
    "#2",  // C in microfarad
    "1000",
    "1",
    "100",
    "50",
    "C (µF) =",
    "#3",  // L in millihenry
    "1000",
    "1",
    "100",
    "60",
    "L (mH) =",
    "#4",  // f in hertz, after the row count of its panel
    "1",
    "1000",
    "10",
    "100",
    "50",
    "f (Hz) =",
    "#5",
    "Widerstand",
    "59",
    "#6",
    "Kondensator",
    "#7",
    "Spule",
    "#C1",
    "#RX",
    "74",
    "R ändern",
    "C ändern",
    "L ändern",
    "f ändern",
    " ",
    "#R1",
    "#U",
    "#Sb",
    "#H",
    "861",
    "[",
    "Zeigerdiagramm eines Phasenlaufes",
    "",
    "Größen von Widerstand, Kondensator und Spule einstellen.",
    "[#]",
};

std::vector<std::string> eingebauteLektion() {
    return {eingebautesSkript.begin(), eingebautesSkript.end()};
}
