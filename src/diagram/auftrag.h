// One picture asked of the drawing body, and the room the drawing keeps between redraws.
#pragma once
#include <vector>

#include "diagram/ansicht.h"
#include "diagram/kreis.h"
#include "diagram/leinwand.h"

// The diagram's views and switches, all off by default.
struct Ansichten {
    bool drehen = false;  // "Zeiger drehen": the phasors turn, one turn per umlaufzeit
    double zeit = 0;      // seconds since they began to turn
    // What stands right of the value axis: the time curves, the resonance curves I, UC, UL,
    // UR against f, or u, i and p = u·i against t.
    Ansichtsart art = Ansichtsart::zeit;
    int fMax = 1000;        // where the frequency axis ends: the frequency track bar's maximum
    bool effektiv = false;  // "Effektivwerte": the table's voltages and currents as Û/√2
    bool achsen = false;    // "Achsen beschriften": a ruler of ms under the curves, T marked
    bool fLog = false;      // "Frequenzachse logarithmisch": the resonance view in decades
    bool umF0 = false;      // "Ausschnitt um f0": the resonance view's band, widened
    double fVon = -1, fBis = -1;  // a range of the resonance view's own [Hz], where given
    double cursor =
        -1;  // the measuring cursor at this time [ms] (resonance view: f [Hz]); < 0: none
};

// How the numbers behind a view are written: for a German spreadsheet (semicolons,
// decimal comma, UTF-8 with its byte order mark) or for programs (commas, decimal point).
enum class Csvform { deutsch, international };

// The design and least sizes of the drawing, the panel's width and the header's height.
#define MASS(name, wert) inline constexpr int name = wert;
#include "diagram/masse.def"
#undef MASS
// The circuit picture's field, square, in logical pixels.
inline constexpr int schaltbildFeld = 105;

struct Groesse {
    int breite = 0, hoehe = 0;
    bool operator==(const Groesse& g) const { return breite == g.breite && hoehe == g.hoehe; }
};
// The size an area is drawn at: its own, or, below the smallest size at which the layout
// holds, enlarged in its proportions until it reaches that size; a pixel face then
// scales the picture down smoothly to the area, a vector face shows it smaller.
Groesse zeichengroesse(Groesse flaeche);

// What one picture shows, made whole and then only read: the circuit, the views at their
// moment, the area and the device's pixels per logical pixel. The picture, its table's
// text, the screen reader's text and the numbers behind it all come from one of these.
struct Zeichenauftrag {
    Zeichenauftrag(const Schaltung& s = {}, const Ansichten& a = {},
                   Groesse f = {entwurfsBreite, entwurfsHoehe}, double k = 1)
        : schaltung(s), ansichten(a), flaeche(f), skala(k) {}
    Schaltung schaltung;
    Ansichten ansichten;
    Groesse flaeche{entwurfsBreite, entwurfsHoehe};  // logical pixels
    double skala = 1;
    Bild schaltbild;  // the circuit picture at the device's resolution, for a pixel surface

    Groesse zeichnung() const { return zeichengroesse(flaeche); }
};

// The room a drawing reuses from one redraw to the next, so that a redraw allocates
// nothing once the first has run: kept by whoever redraws (the window, the export).
struct Zeichenvorrat {
    // The sines of each device column of one period, for the ratio they were made for.
    double skala = 0;
    std::vector<double> sinus, kosinus;
    // The power view's u, i and p at each device column, and the energy's lobes.
    struct Wert {
        double u, i, p;
    };
    std::vector<Wert> werte;
    std::vector<Punkt> keule;
};
