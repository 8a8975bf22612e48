// One run of the program, one window or one export: the parameters with their ranges,
// the components, the connection, the view, the sweep, the panel's groups and captions,
// the description and the lesson with its chosen task. Every face (the window, the
// export, the lesson reader and writer) reads and changes this state, and nothing else
// keeps a copy of it. A face sends intents ("set R", "start the sweep", "the power
// view") and is told of each change once.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "diagram/diagramm.h"
#include "script/lektion.h"
#include "script/lektionsdatei.h"
#include "sitzung/regler.h"
#include "sitzung/tafel.h"

constexpr std::int32_t ersteVariante = 11;  // the variant the program starts with

// The sweep's pace as its controls offer it: the delay between two steps [ms] and a
// step [track-bar units]. The model keeps to them whatever a face sends.
struct Grenzen {
    std::int32_t min, max;
};
inline constexpr Grenzen verzoegerung{1, 50}, schrittweite{0, 20};

enum class Aenderung {
    wert,  // a parameter's value and its track bar's position, nothing else
    alles  // anything: ranges, boxes, views, the sweep, the panel, the lesson
};

class Sitzung : private Lektionsziel {
  public:
    // The clock [ns] that turns the phasors and paces the sweep; the program passes the
    // system's, a test one it steps.
    explicit Sitzung(std::function<std::int64_t()> uhr = [] { return std::int64_t(0); });
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    std::function<void(Aenderung)> geaendert;  // told after every change

    // --- The parameters, one for each row of parameterliste, each on a track bar; the
    // rows the code names.
    enum Parameter { R, C, L, F };
    std::array<Regler, parameterAnzahl> regler;
    // The values the diagram shows: a track bar's position once taken over, or a lesson's
    // start as written; under their own names too.
    std::array<std::int32_t, parameterAnzahl> werte{};
    std::int32_t &wertR = werte[R], &wertC = werte[C], &wertL = werte[L], &wertF = werte[F];
    std::int32_t& wert(int p) { return werte[std::size_t(p)]; }
    std::int32_t wert(int p) const { return werte[std::size_t(p)]; }
    // The learner moved a track bar: its position, and the value taken over.
    void setzen(int p, std::int32_t position);

    // --- The components and the connection.
    std::array<bool, 6> angekreuzt{};  // resistor, capacitor, coil, three spare boxes
    void ankreuzen(int kasten, bool an);
    bool parallel = false;  // side by side, not in a row
    void setParallel(bool an);
    Schaltung schaltung() const;

    // --- The views.
    Ansichtsart ansicht = Ansichtsart::zeit;
    bool drehen = false;  // "Zeiger drehen": the phasors turn, the marker runs
    // Choosing the view shown goes back to the time curves.
    void ansichtUmschalten(Ansichtsart a);
    void drehenUmschalten();
    // "Effektivwerte", "Achsen beschriften", "Frequenzachse logarithmisch", "Ausschnitt um f0".
    std::array<bool, schalterAnzahl> schalter{};
    bool an(Schalter s) const { return schalter[std::size_t(s)]; }
    void umschalten(Schalter s);
    // The measuring cursor: a time [ms], in the resonance view a frequency [Hz]; below 0
    // none. A change of the view takes it away, its unit being another.
    double cursor = -1;
    void cursorSetzen(double wert);
    Ansichten ansichten() const;  // as the drawing takes them, at the clock's now
    // The picture of this moment for a drawing area of that size and device ratio.
    Zeichenauftrag auftrag(Groesse flaeche, double skala = 1) const {
        return Zeichenauftrag(schaltung(), ansichten(), flaeche, skala);
    }

    // --- The sweep: which parameter, which way, how far per step, how often.
    int auswahl = -1;  // the chosen radio button r1 … r7, -1 none; the first move the parameters
    void waehlen(int knopf);
    bool simlauf = false;
    bool richtung = true;                     // towards the maximum
    std::int32_t schritt = 1;                 // in track-bar units
    std::int32_t intervall = 1;               // [ms] between two steps
    void simulation();                        // start or stop
    void setIntervall(std::int32_t ms);       // within verzoegerung
    void setSchritt(std::int32_t einheiten);  // within schrittweite
    void takt();  // one step; the turn is decided on the unclamped target
    // Every step due by the clock's now, from the start of the run: a face that is
    // called once per screen frame still makes a thousand steps a second at 1 ms. More
    // than 50 ms (or an interval) behind, the schedule starts anew rather than catch up.
    void laufen();

    // --- The panel as a lesson sets it up.
    std::array<std::string, parameterAnzahl> beschriftung;  // the track bars' captions
    std::array<std::string, 6> kaesten;                     // the boxes' captions
    std::array<std::string, 7> knoepfe;                     // the radio buttons' captions
    std::string frequenzText1, frequenzText2;               // the frequency group's extra rows
    // The groups, in the order of flaggenGruppen: shown (all but the sweep's choice), and
    // how high.
    std::array<bool, gruppenAnzahl> sichtbar = [] {
        std::array<bool, gruppenAnzahl> a{};
        a.fill(true);
        a[gruppeAuswahl] = false;
        return a;
    }();
    std::array<std::int64_t, gruppenAnzahl> hoehe = gruppenhoehen;
    // Whether the panel shows that control: its group is shown and high enough for it.
    bool gezeigt(const Tafelelement& e) const {
        return sichtbar[e.gruppe] && e.platz.passt(hoehe[e.gruppe]);
    }
    std::int32_t hilfe = 101;  // the window's help-context number
    std::vector<std::string> beschreibung;
    std::string ueberschrift;  // the header: the title the lesson shows

    // --- The lesson and its task.
    // Takes lines known to be a lesson; nothing is applied yet.
    void lektionNehmen(std::vector<std::string> zeilen, std::vector<Variante> varianten);
    const std::vector<std::string>& lektion() const { return skript.zeilen(); }
    const Lektionsleser& leser() const { return skript; }  // with the variant applied last
    const std::vector<Variante>& aufgaben() const { return varianten; }
    const std::vector<std::string>& titel() const { return titelliste; }  // sorted
    std::int32_t variante = 0;                                            // the variant to load
    std::size_t aufgabe = 0;  // the chosen task, an index into aufgaben()
    // How a link finds the lesson again, as the face that took it knows: the built-in one
    // needs nothing, an example goes by the name `--lesson` takes (lektionsname), a
    // teacher's own file by its lines, which go along.
    enum class Herkunft { eingebaut, beispiel, eigene };
    Herkunft herkunft = Herkunft::eingebaut;
    std::string lektionsname;
    // Applies the variant (only once: a second time it is looked up): the sweep stops,
    // the header shows its title. Raises Fehler where the lesson is broken.
    void laden();
    // Task i of the lesson: its variant loaded and its start values.
    void aufgabeWaehlen(std::size_t i);
    // The start values of the variant, as a fresh session that loaded it has them: the
    // positions, values, boxes, the sweep's choice, connection and view; the sweep stops.
    void aufStartwerte();
    // The state as a lesson of one variant.
    Lektionsstand lektionsstand() const;
    // The picture's switches as the variant starts.
    std::array<bool, schalterAnzahl> startschalter() const;

  private:
    // Loads the variant into a session of its own, as a fresh one would have it.
    void frischLaden(Sitzung& frisch) const;
    void melden(Aenderung a) {
        if (geaendert) geaendert(a);
    }

    // The lesson's calls, each the one assignment it names.
    void setMin(Teil t, std::int32_t w) override;
    void setMax(Teil t, std::int32_t w) override;
    void setFrequency(Teil t, std::int32_t w) override;
    void setPosition(Teil t, std::int32_t w) override;
    void setWert(Teil t, std::int32_t w) override;
    void setCaption(Teil t, std::string_view text) override;
    void setVisible(Teil gruppe, bool an) override;
    void setHeight(Teil gruppe, std::int64_t h) override;
    void setChecked(Teil t, bool an) override;
    void setHelpContext(std::int32_t n) override { hilfe = n; }
    void setSchaltart(bool nebeneinander) override { parallel = nebeneinander; }
    void setSchalter(Schalter s, bool ein) override { schalter[std::size_t(s)] = ein; }
    void setAnsicht(Ansichtsart a, bool drehend) override;
    void beschreibungLeeren() override { beschreibung.clear(); }
    void beschreibungZeile(std::string_view z) override { beschreibung.emplace_back(z); }
    void beschaeftigt() override {}

    std::function<std::int64_t()> uhr;
    std::int64_t drehbeginn = 0;  // [ns] when the phasors began to turn
    std::int64_t faellig = 0;     // [ns] when the sweep's next step is due
    Lektionsleser skript{{}};
    std::vector<Variante> varianten;
    std::vector<std::string> titelliste;
    std::size_t titelnr = 0;
};
