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
    auto fertig = [form](std::string csv) {
        if (form == Csvform::international) return csv;
        for (char& c : csv) c = c == ',' ? ';' : c == '.' ? ',' : c;
        return "\xEF\xBB\xBF" + csv;
    };
    LeereLeinwand nichts;
    Zeichenvorrat vorrat;
    Zeichenauftrag einfach = auftrag;
    einfach.skala = 1;  // a row per logical column
    const Diagramm d(nichts, einfach, vorrat);
    const Schaltung& s = auftrag.schaltung;
    const Ansichten& ansichten = auftrag.ansichten;
    const int W = d.W;
    std::string csv;

    if (ansichten.resonanz) {
        const bool stroeme = nebeneinander(s), eff = ansichten.effektiv;
        // The header says which values the columns hold: amplitudes, or effective values.
        struct Spalte {
            bool da;
            const char *name, *einheit;
            double Resonanzwerte::*wert;
        } const spalten[] = {{true, "I", "A", &Resonanzwerte::I},
                             {s.widerstand, stroeme ? "IR" : "UR", stroeme ? "A" : "V",
                              &Resonanzwerte::UR},
                             {s.kondensator, stroeme ? "IC" : "UC", stroeme ? "A" : "V",
                              &Resonanzwerte::UC},
                             {s.spule, stroeme ? "IL" : "UL", stroeme ? "A" : "V",
                              &Resonanzwerte::UL}};
        const bool leer = !s.widerstand && !s.kondensator && !s.spule;
        csv = "f in Hz";
        for (const Spalte& sp : spalten)
            if (sp.da && !leer)
                csv = csv + ',' + sp.name + (eff ? "eff" : "") + " in " + sp.einheit;
        csv += '\n';
        auto zeileBei = [&](double f) {
            std::string zeile;
            zahl(zeile, f);
            const Resonanzwerte w = d.resonanzwerte(s, f);
            for (const Spalte& sp : spalten)
                if (sp.da && !leer) zahl(zeile, w.*sp.wert);
            csv += zeile.substr(1) + '\n';
        };
        const int n = d.resonanzRechts() - d.resonanzLinks();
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
        return fertig(std::move(csv));
    }

    // The curves the picture draws its phasors' curves from; in the power view u and i.
    const Diagramm::Zeigerbild bild = d.zeigerbild(s);
    const Diagramm::Zeigerbild::Kurve* kurven[5];
    int anzahl = 0;
    const Diagramm::Zeigerbild::Kurve *u = nullptr, *i = nullptr;
    for (int k = 0; k < bild.kurven_n; ++k) {
        const auto& kurve = bild.kurven[k];
        const std::string_view name = kurve.name;
        if (name == "u in V") u = &kurve;
        if (name == "i in A") i = &kurve;
        if (!ansichten.leistung || name == "u in V" || name == "i in A") kurven[anzahl++] = &kurve;
    }
    csv = "t in ms";
    for (int k = 0; k < anzahl; ++k) csv += std::string(",") + kurven[k]->name;
    const bool leistung = ansichten.leistung && i;
    if (leistung) csv += ",p in W";
    csv += '\n';
    // The time curves run to the picture's edge, the power view's to its axis.
    const int n = (ansichten.leistung ? d.kurvenEnde() : W) - d.a;
    for (int j = 0; j <= n; ++j) {
        std::string zeile;
        zahl(zeile, s.f > 0 ? 1000.0 / s.f * j / 200 : NAN);  // 200 columns a period
        const double winkel = pi * j / 100;
        for (int k = 0; k < anzahl; ++k)
            zahl(zeile, kurven[k]->wert * std::sin(winkel + kurven[k]->phase));
        if (leistung)
            zahl(zeile,
                 u->wert * std::sin(winkel + u->phase) * i->wert * std::sin(winkel + i->phase));
        csv += zeile.substr(1) + '\n';
    }
    return fertig(std::move(csv));
}
