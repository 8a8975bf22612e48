// What the build bakes into the page from the desktop: the letters of its font, the
// circuit picture at each device ratio the page draws at, and the example lessons.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagram/leinwand.h"

const std::uint8_t* glyphenDaten();
std::size_t glyphenLaenge();
// The circuit picture at that ratio: as baked at 1, 1,5 and 2; at another made from the
// one at 1, as the desktop would make it.
Bild gebackenesSchaltbild(double skala);

// The example lessons that come with the program, by file name.
struct Beispiel {
    const char* datei;
    const unsigned char* bytes;
    std::size_t laenge;
};
const std::vector<Beispiel>& beispiele();
