// What the command line asks for: the window (with no argument, or with a lesson file),
// help, the version, or a picture of the diagram written without a window. Anything
// else is refused. The web page reads its address as these options too.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagram/diagramm.h"
#include "script/parameter.h"

struct Befehlszeile {
    enum Auftrag { fenster, hilfe, version, ausgabe, fehler } auftrag = fenster;
    std::string meldung;  // for fehler: what was wrong, in German

    // --export FILE and its options; what is not given keeps the lesson's start state.
    std::string datei;
    std::string lektion;  // a lesson file: the window's (phasenlauf FILE) or --lesson's
    std::array<std::optional<std::int64_t>, parameterAnzahl>
        werte;                            // --R, --C, …: by parameterliste
    std::optional<std::string> bauteile;  // a subset of the letters R, C, L
    std::optional<bool> parallel;         // --circuit; else the lesson's (series by default)
    std::optional<Ansichten> ansichten;   // --view and --time; else the lesson's view
    std::optional<std::int64_t> aufgabe;  // --task N: the lesson's N-th task, from 1
    int breite = entwurfsBreite, hoehe = entwurfsHoehe;
    Csvform csv = Csvform::deutsch;  // --csv: for a German spreadsheet, or international
    std::optional<bool> effektiv;    // --values eff|peak; else the lesson's
    std::optional<bool> achsen;      // --axes, --no-axes: the time in ms under the curves
    std::optional<bool> fLog;        // --f-axis log|linear: the resonance view in decades or not
    double fVon = -1, fBis = -1;     // --f-range A..B: the resonance view's range [Hz]
    std::optional<bool> umF0;        // --f-range f0|all: the band around f0, "Ausschnitt um f0"
    double cursor = -1;              // --cursor T: the measuring cursor [ms, or Hz]
    double skala = 1;                // --scale: device pixels per logical pixel of a PNG
};

Befehlszeile leseBefehlszeile(const std::vector<std::string>& argumente);

// One option as the page's address holds it: the command line's name without its dashes
// and its value ("" for a switch).
struct Angabe {
    std::string name, wert;
};
// The address' options as the command line's words ("--R", "5", "--axes"), in their order:
// only those the address takes; others (a messenger's own, as fbclid) are passed over.
std::vector<std::string> alsArgumente(const std::vector<Angabe>& angaben);

extern const char* const hilfetext;  // the usage text that --help prints
