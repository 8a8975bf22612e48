// The numbers behind a view, for a spreadsheet: one row per column of the drawing.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahlzeichen.h"

namespace {
// Shortest text that reads back as the same number, with a decimal point in every locale.
void zahl(std::string& zeile, double wert) {
    zeile += ',';
    if (!std::isfinite(wert)) return;            // no bound: an empty cell
    zeile += wert == 0 ? "0" : kuerzeste(wert);  // never "-0"
}
}  // namespace

// Made with commas between the cells and decimal points (no header or number holds
// either otherwise). A German spreadsheet opened by a double click reads semicolons
// between the cells, the decimal comma, and UTF-8 where the file begins with its byte
// order mark.
std::string messreihe(const Zeichenauftrag& auftrag, Csvform form) {
    LeereLeinwand nichts;
    Zeichenvorrat vorrat;
    Zeichenauftrag einfach = auftrag;
    einfach.skala = 1;  // a row per logical column
    const Diagramm d(nichts, einfach, vorrat);
    std::string csv = (d.*d.stueck.csv)(auftrag.schaltung);
    if (form == Csvform::international) return csv;
    for (char& c : csv) c = c == ',' ? ';' : c == '.' ? ',' : c;
    return "\xEF\xBB\xBF" + csv;
}

// Against f, with rows of their own at the peaks and the present f. The header says which
// values the columns hold: amplitudes, or effective values.
std::string Diagramm::resonanzCsv(const Schaltung& s) const {
    const bool stroeme = nebeneinander(s), eff = ansichten.effektiv;
    struct Spalte {
        bool da;
        const char *name, *einheit;
        double Resonanzwerte::*wert;
    } const spalten[] = {
        {true, "I", "A", &Resonanzwerte::I},
        {s.widerstand, stroeme ? "IR" : "UR", stroeme ? "A" : "V", &Resonanzwerte::UR},
        {s.kondensator, stroeme ? "IC" : "UC", stroeme ? "A" : "V", &Resonanzwerte::UC},
        {s.spule, stroeme ? "IL" : "UL", stroeme ? "A" : "V", &Resonanzwerte::UL}};
    const bool leer = !s.widerstand && !s.kondensator && !s.spule;
    std::string csv = satz(Text::csvSpalte, {"f", "Hz"});
    for (const Spalte& sp : spalten)
        if (sp.da && !leer)
            csv = csv + ',' +
                  satz(Text::csvSpalte, {sp.name + std::string(eff ? "eff" : ""), sp.einheit});
    csv += '\n';
    auto zeileBei = [&](double f) {
        std::string zeile;
        zahl(zeile, f);
        const Resonanzwerte w = resonanzwerte(s, f);
        for (const Spalte& sp : spalten)
            if (sp.da && !leer) zahl(zeile, w.*sp.wert);
        csv += zeile.substr(1) + '\n';
    };
    const int n = resonanzRechts() - resonanzLinks();
    const Frequenzachse achse = frequenzachse(s, ansichten);
    const Resonanzgipfel gipfel = resonanzgipfel(s);
    double genau[] = {gipfel.I, gipfel.UC, gipfel.UL,
                      std::clamp(double(s.f), 0.0, double(std::max(1, ansichten.fMax)))};
    std::sort(std::begin(genau), std::end(genau));
    const double* naechste = std::begin(genau);
    for (int j = 0; j <= n; ++j) {
        const double f = j == n ? achse.bis : achse.frequenz(j, n);  // the end exactly
        for (; naechste != std::end(genau) && *naechste <= f; ++naechste)
            if (achse.zeigt(*naechste) && *naechste < f &&
                (naechste == std::begin(genau) || naechste[-1] != *naechste))
                zeileBei(*naechste);
        zeileBei(f);
    }
    return csv;
}

std::string Diagramm::csvGegenT(
    const Schaltung& s, const Festliste<const Zeigerbild::Kurve*, Zeigerbild::platz>& spalten,
    bool mitP, int ende) const {
    std::string csv = satz(Text::csvSpalte, {"t", "ms"});
    for (const Zeigerbild::Kurve* k : spalten) {
        const Groessenangabe g = angabe(k->groesse);
        csv = csv + ',' + satz(Text::csvSpalte, {g.name, g.einheit});
    }
    if (mitP) csv += ',' + satz(Text::csvSpalte, {"p", "W"});
    csv += '\n';
    const int n = ende - a;
    for (int j = 0; j <= n; ++j) {
        std::string zeile;
        zahl(zeile, s.f > 0 ? 1000.0 / s.f * j / 200 : NAN);  // 200 columns a period
        const double winkel = pi * j / 100;
        for (const Zeigerbild::Kurve* k : spalten)
            zahl(zeile, k->wert * std::sin(winkel + k->phase));
        if (mitP) {  // u·i, of the two columns
            const Zeigerbild::Kurve &u = *spalten[0], &i = *spalten[1];
            zahl(zeile, u.wert * std::sin(winkel + u.phase) * i.wert * std::sin(winkel + i.phase));
        }
        csv += zeile.substr(1) + '\n';
    }
    return csv;
}

// The curves the picture draws its phasors' curves from, to the picture's edge.
std::string Diagramm::zeitCsv(const Schaltung& s) const {
    const Zeigerbild bild = zeigerbild(s);
    Festliste<const Zeigerbild::Kurve*, Zeigerbild::platz> spalten;
    for (const Zeigerbild::Kurve& k : bild.kurven) spalten.push_back(&k);
    return csvGegenT(s, spalten, false, W);
}

// u and i, and p where there is a current, to the power axis.
std::string Diagramm::leistungCsv(const Schaltung& s) const {
    const Zeigerbild bild = zeigerbild(s);
    Festliste<const Zeigerbild::Kurve*, Zeigerbild::platz> spalten;
    bool strom = false;
    for (const Zeigerbild::Kurve& k : bild.kurven)
        if (k.groesse == Messgroesse::u || k.groesse == Messgroesse::i) {
            spalten.push_back(&k);
            strom |= k.groesse == Messgroesse::i;
        }
    return csvGegenT(s, spalten, strom && spalten.size() == 2, kurvenEnde());
}
