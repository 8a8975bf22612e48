// The resonance view's frequency axis: the range its frame spans, evenly or in decades.
// The picture, its dots and band and the numbers behind it all place f through it.
#pragma once
#include "diagram/auftrag.h"

struct Frequenzachse {
    double von = 0, bis = 1000;  // [Hz], von < bis; from 1 Hz at least in decades
    bool logarithmisch = false;

    // Where f stands in the frame of `spalten` columns from its left edge, and the
    // frequency a column (or a place between two) stands for.
    double spalte(double f, int spalten) const;
    double frequenz(double spalte, int spalten) const;
    bool zeigt(double f) const { return f >= von && f <= bis; }
};

// As the views ask it: the track bar's range; around f0 four bandwidths to each side
// (within that range), where the circuit has a band; or the range the export names.
Frequenzachse frequenzachse(const Schaltung& s, const Ansichten& a);
