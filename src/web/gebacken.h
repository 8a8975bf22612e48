// What the build bakes into the page from the desktop: the letters of its font, the
// circuit picture at each device ratio the page draws at, and the example lessons.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagram/leinwand.h"

const std::uint8_t* glyphenDaten();
std::size_t glyphenLaenge();
// The circuit picture at that ratio (1, 1,5 or 2; another takes the nearest).
Bild gebackenesSchaltbild(double skala);

// The example lessons that come with the program, by file name.
struct Beispiel {
    const char* datei;
    const unsigned char* bytes;
    std::size_t laenge;
};
const std::vector<Beispiel>& beispiele();
