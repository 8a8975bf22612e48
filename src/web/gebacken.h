// What the build bakes into the page from the desktop: the letters of its font and the
// circuit picture at each device ratio the page draws at.
#pragma once
#include <cstddef>
#include <cstdint>

#include "diagram/leinwand.h"

const std::uint8_t* glyphenDaten();
std::size_t glyphenLaenge();
// The circuit picture at that ratio (1, 1,5 or 2; another takes the nearest).
Bild gebackenesSchaltbild(double skala);
