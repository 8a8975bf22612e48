#include "diagram/frequenzachse.h"

#include <algorithm>
#include <cmath>

// Evenly, in the order of operations the view has always used: at the track bar's range
// the columns' frequencies are the same to the last bit.
double Frequenzachse::spalte(double f, int spalten) const {
    if (logarithmisch) return spalten * std::log10(f / von) / std::log10(bis / von);
    return spalten * (f - von) / (bis - von);
}
double Frequenzachse::frequenz(double spalte, int spalten) const {
    if (logarithmisch) return von * std::pow(bis / von, spalte / spalten);
    return von + (bis - von) * spalte / spalten;
}

Frequenzachse frequenzachse(const Schaltung& s, const Ansichten& a) {
    Frequenzachse achse;
    achse.bis = std::max(1, a.fMax);
    if (a.fBis > a.fVon && a.fVon >= 0) {
        achse.von = a.fVon;
        achse.bis = a.fBis;
    } else if (a.umF0) {
        const Resonanzguete q = resonanzguete(s);
        if (q.da && std::isfinite(q.b) && q.b > 0) {
            const double von = std::max(0.0, q.f0 - 4 * q.b),
                         bis = std::min(achse.bis, q.f0 + 4 * q.b);
            if (bis > von) {
                achse.von = von;
                achse.bis = bis;
            }
        }
    }
    if (a.fLog) {
        achse.logarithmisch = true;
        achse.von = std::max(achse.von, 1.0);  // no decade reaches 0 Hz
        if (achse.bis <= achse.von) achse.bis = 10 * achse.von;
    }
    return achse;
}
