// The numbers behind a view, for a spreadsheet: one row per column of the drawing.
#include <cmath>
#include <string>

#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahlzeichen.h"

namespace {
constexpr double Ug = 10;  // [V]

// Shortest text that reads back as the same number, with a decimal point in every locale.
void zahl(std::string& zeile, double wert) {
    zeile += ',';
    if (!std::isfinite(wert)) return;  // no bound: an empty cell
    zeile += kuerzeste(wert);
}

// A curve against t: amplitude and phase, value a·sin(ωt + phase).
struct Sinus {
    const char* name;
    double amplitude, phase;
};
}  // namespace

std::string messreihe(int W, int H, const Schaltung& s, const Ansichten& ansichten) {
    LeereLeinwand nichts;
    Diagramm d(nichts, W, H);
    d.ansichten = ansichten;
    std::string csv;

    if (ansichten.resonanz) {
        const bool stroeme = nebeneinander(s);
        struct Spalte {
            bool da;
            const char* name;
            double Resonanzwerte::*wert;
        } const spalten[] = {{true, "I in A", &Resonanzwerte::I},
                             {s.widerstand, stroeme ? "IR in A" : "UR in V", &Resonanzwerte::UR},
                             {s.kondensator, stroeme ? "IC in A" : "UC in V", &Resonanzwerte::UC},
                             {s.spule, stroeme ? "IL in A" : "UL in V", &Resonanzwerte::UL}};
        const bool leer = !s.widerstand && !s.kondensator && !s.spule;
        csv = "f in Hz";
        for (const Spalte& sp : spalten)
            if (sp.da && !leer) csv += std::string(",") + sp.name;
        csv += '\n';
        const int n = d.resonanzRechts() - d.resonanzLinks();
        const double fMax = std::max(1, ansichten.fMax);
        for (int j = 0; j <= n; ++j) {
            std::string zeile;
            const double f = fMax * j / n;
            zahl(zeile, f);
            const Resonanzwerte w = resonanzwerteBei(s, f);
            for (const Spalte& sp : spalten)
                if (sp.da && !leer) zahl(zeile, w.*sp.wert);
            csv += zeile.substr(1) + '\n';
        }
        return csv;
    }

    // The curves as the picture draws them: with several components in a row the current
    // is the reference, else the voltage across every component.
    Sinus kurven[5];
    int anzahl = 0;
    const Kreisgroessen k = berechneKreis(s);
    const Leistung l = leistungBei(s, s.f);
    const bool reihe = !(s.parallel && !k.einzeln);
    const double phaseU = reihe && !k.einzeln ? l.phi : 0, phaseI = phaseU - l.phi;
    kurven[anzahl++] = {"u in V", Ug, phaseU};
    if (l.berechnet && !ansichten.leistung) {
        if (reihe && !k.einzeln) {
            if (s.widerstand) kurven[anzahl++] = {"uR in V", s.R * k.I, 0};
            if (s.kondensator) kurven[anzahl++] = {"uC in V", k.UC, -pi / 2};
            if (s.spule) kurven[anzahl++] = {"uL in V", k.UL, pi / 2};
        } else if (!reihe) {
            const Zweigstroeme z = berechneParallel(s, s.f);
            if (s.widerstand) kurven[anzahl++] = {"iR in A", z.IR, 0};
            if (s.kondensator) kurven[anzahl++] = {"iC in A", z.IC, pi / 2};
            if (s.spule) kurven[anzahl++] = {"iL in A", z.IL, -pi / 2};
        }
    }
    if (l.berechnet) kurven[anzahl++] = {"i in A", l.I, phaseI};
    csv = "t in ms";
    for (int i = 0; i < anzahl; ++i) csv += std::string(",") + kurven[i].name;
    const bool leistung = ansichten.leistung && l.berechnet;
    if (leistung) csv += ",p in W";
    csv += '\n';
    // The time curves run to the picture's edge, the power view's to its axis.
    const int n = (ansichten.leistung ? d.kurvenEnde() : W) - d.a;
    for (int j = 0; j <= n; ++j) {
        std::string zeile;
        zahl(zeile, s.f > 0 ? 1000.0 / s.f * j / 200 : NAN);  // 200 columns a period
        const double winkel = pi * j / 100;
        for (int i = 0; i < anzahl; ++i)
            zahl(zeile, kurven[i].amplitude * std::sin(winkel + kurven[i].phase));
        if (leistung) zahl(zeile, Ug * std::sin(winkel + phaseU) * l.I * std::sin(winkel + phaseI));
        csv += zeile.substr(1) + '\n';
    }
    return csv;
}
