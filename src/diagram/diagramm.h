// The drawing body: circle and phasors, time axis and sine curves, legend, value
// table and the circuit picture, for one redraw onto one surface.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "diagram/ansicht.h"
#include "diagram/auftrag.h"
#include "diagram/festliste.h"
#include "diagram/frequenzachse.h"
#include "diagram/kreis.h"
#include "diagram/leinwand.h"
#include "diagram/messgroesse.h"
#include "diagram/texte.h"

// Reads the value table as it is printed, row by row: the label, the number text and
// its unit.
class Tabellenleser {
  public:
    virtual ~Tabellenleser() = default;
    virtual void zeile(std::string_view text, std::string_view zahl, std::string_view einheit) = 0;
};

struct Bauteilbild;  // where a component sits in the circuit picture
struct Cursorbereich;

// The power curve and the energy under it: flowing to the circuit (p > 0) and back to
// the source (p < 0). The resonance view's band between f1 and f2.
constexpr Farbe leistungsfarbe = 0xE07000, zumKreis = 0xFFE2C2, zurQuelle = 0xCFE3FF,
                bandfarbe = 0xE4ECFF;
inline constexpr double umlaufzeit = 4;  // seconds of real time for one turn: slow motion

class Diagramm {
  public:
    // All coordinates derive from the drawing's size W × H, here and nowhere else. They
    // are logical pixels; the surface has `skala` device pixels for each of them.
    Diagramm(Leinwand& leinwand, int W, int H, double skala = 1);
    // To draw what the request asks, reusing the room in vorrat.
    Diagramm(Leinwand& leinwand, const Zeichenauftrag& auftrag, Zeichenvorrat& vorrat);

    const int W, H;
    const int a;         // width of the phasor area; x of the value axis and of every curve's start
    const int cx;        // centre of the circle, where every phasor starts
    const int cy;        // and the height of the time axis
    const int r;         // radius of the circle: length of the voltage phasor at scale 1 : 1
    const double skala;  // device pixels per logical pixel
    // The circuit picture keeps this margin from the top and the right edge.
    static constexpr int bildRand = 16;

    static constexpr int zeilenabstand = 16;  // from one row of text to the next
    // The legend's rows, a + 8 right of the value axis: Ug (or U), Ur (or I), Uk, Us, then
    // the scale and, turning, the slow motion.
    static constexpr int legendeX = 8;
    static constexpr int legendeU = 25, legendeI = 40, legendeC = 55, legendeL = 70, massstabY = 85;
    static constexpr int luft = 2;  // between a text box and the nearest drawn pixel

    int g(double logisch) const { return rundeGesaettigt(logisch * skala); }  // on the device

    // The whole picture but the background; the circuit picture's left edge is `bildX`.
    void diagramm(const Schaltung& s, const Bild& schaltbild, int bildX);

    void linie(int x1, int y1, int x2, int y2);
    void pfeil(double x1, double y1, double x2, double y2, bool gestrichelt = false);
    void kreis(int x, int y, int radius);
    void sinuskurve(double phase, double amplitude, bool gestrichelt = false);
    void zeile(std::string_view text, std::string_view einheit, Farbe farbe, double wert);

    int zeilenpos = 0;               // y of the next table row
    Tabellenleser* leser = nullptr;  // told each row as it is printed, if set
    const Ansichten ansichten;
    const Ansichtsstueck& stueck;  // the view's own drawing, cursor and CSV

    // One row of the value table, and a block of them printed one below the other.
    struct Tabellenzeile {
        std::string_view text, einheit;
        Farbe farbe;
        double wert;
        bool wechselgroesse;  // a voltage or a current: shown as Û/√2 where effective values are
        int rand;             // how far right its text reaches, once measured
    };
    struct Block {
        Festliste<Tabellenzeile, 16> zeilen;  // the tallest has nine
        // A row of a quantity without an effective value; one of a voltage or a current.
        void operator()(std::string_view text, std::string_view einheit, Farbe farbe, double wert);
        void operator()(std::string_view text, Groessenart art, Farbe farbe, double wert);
    };

    // The measuring cursor's rows: the time (or the frequency), then a row for each curve.
    struct Cursorzeile {
        std::string name, zahl;
        std::string_view einheit;
        Farbe farbe;
    };
    using Cursorzeilen = Festliste<Cursorzeile, 9>;

  private:
    void messen(Block& b);
    void drucke(const Block& b, int y);
    double angezeigt(const Tabellenzeile& z) const;

    // What a circuit shows, as data its model makes: the key, the curves against t, the
    // phasors in the order they are drawn (each with its curve), the table's rows above
    // and below the circle, and how the phasors are scaled. The drawing lays out and draws
    // whatever it is given; the numbers behind the picture (messreihe) are its curves.
    struct Zeigerbild {
        struct Schluessel {
            const char* text;
            Farbe farbe;
            int y;
            int dx = 0;  // right of the key's column [px], for a second key on a row
        };
        // u, then the components' voltages or currents, then i: value·sin(ωt + phase).
        struct Kurve {
            Messgroesse groesse;
            Farbe farbe;   // the curve's, its phasor's and its key's
            double wert;   // amplitude in its unit [V or A]
            double phase;  // [rad]
        };
        struct Zeiger {
            double x, y;    // the tip from the centre [px at 1 : 1], y upwards
            double betrag;  // its curve's amplitude [px at 1 : 1]
            int kurve;      // which: colour and phase
            bool fest;      // drawn at its length whatever the scale
        };
        static constexpr int platz = 8;  // more than any circuit has
        Festliste<Schluessel, platz> schluessel;
        Festliste<Kurve, platz> kurven;
        Festliste<Zeiger, platz> zeiger;
        int summe = -1;  // the phasor that is the others' sum (Ug, or the total I), if any
        void schluesselDazu(const char* text, Farbe farbe, int y, int dx = 0) {
            schluessel.push_back({text, farbe, y, dx});
        }
        int kurveDazu(Messgroesse groesse, Farbe farbe, double wert, double phase) {
            kurven.push_back({groesse, farbe, wert, phase});
            return kurven.size() - 1;
        }
        void zeigerDazu(double x, double y, double betrag, int kurve, bool fest = false) {
            zeiger.push_back({x, y, betrag, kurve, fest});
        }
        // That quantity's curve; one in black with phase 0 where there is none.
        Kurve kurve(Messgroesse groesse) const {
            for (const Kurve& k : kurven)
                if (k.groesse == groesse) return k;
            return {groesse, clBlack, 0, 0};
        }
        // The largest amplitude of a current, the total's or a branch's [A].
        double groessterStrom() const {
            double groesster = 0;
            for (const Kurve& k : kurven)
                if (angabe(k.groesse).art == Groessenart::strom)
                    groesster = std::max(groesster, k.wert);
            return groesster;
        }
        Block oben, unten;
        // The scale's steps of 1, 2, 5: smaller until everything fits, and, for a
        // current's own scale, larger until the longest reaches 40 % of the radius.
        bool vergroessern = false;
        const char* massstabName = text(Text::massstabZeile).data();
    };

  public:
    // The views' own parts, each named by its Ansichtsstueck. Their key in the legend's rows.
    void zeitSchluessel(const Schaltung& s, const Zeigerbild& bild);
    void resonanzSchluessel(const Schaltung& s, const Zeigerbild& bild);
    void leistungSchluessel(const Schaltung& s, const Zeigerbild& bild);
    // What they draw after the phasors and before the cursor.
    void zeitkurven(const Schaltung& s, const Zeigerbild& bild);
    void resonanzkurve(const Schaltung& s, const Zeigerbild&);
    void leistungskurven(const Schaltung& s, const Zeigerbild& bild);
    // Where a cursor's value w ≥ 0 stands across the curves [logical px], -1 for none; the
    // value at x, -1 for none; the values the cursor can take. Against t or against f.
    double zeitSpalte(const Schaltung& s, double w) const;
    double frequenzSpalte(const Schaltung& s, double w) const;
    double zeitWert(const Schaltung& s, double x) const;
    double frequenzWert(const Schaltung& s, double x) const;
    Cursorbereich zeitbereich(const Schaltung& s) const;
    Cursorbereich frequenzbereich(const Schaltung& s) const;
    // The cursor's rows at w, after its time or frequency.
    void zeitCursor(const Schaltung& s, const Zeigerbild& bild, double w, Cursorzeilen& z) const;
    void resonanzCursor(const Schaltung& s, const Zeigerbild&, double w, Cursorzeilen& z) const;
    void leistungCursor(const Schaltung& s, const Zeigerbild& bild, double w,
                        Cursorzeilen& z) const;
    // The CSV's header and rows, with decimal points and commas between the cells.
    std::string zeitCsv(const Schaltung& s) const;
    std::string resonanzCsv(const Schaltung& s) const;
    std::string leistungCsv(const Schaltung& s) const;

  private:
    friend struct Ansichtsstueck;
    // A key's entry at the legend's column, dx right of it.
    void legende(const char* text, Farbe farbe, int y, int dx = 0);
    // The turning marker and the ruler of ms under curves against t whose room starts at `oben`.
    void zeitleiste(const Schaltung& s, int oben);
    // The time curves' CSV: t, then the curves as columns, and p = u·i where asked, up to
    // the column `ende`.
    std::string csvGegenT(const Schaltung& s,
                          const Festliste<const Zeigerbild::Kurve*, Zeigerbild::platz>& spalten,
                          bool mitP, int ende) const;
    // The inputs below the circle, in either connection: the source, then R, C, L, f.
    static void eingaben(Block& b, const Schaltung& s, std::string_view quelle);
    Zeigerbild zeigerbild(const Schaltung& s) const;  // either connection's
    Zeigerbild reihenschaltung(const Schaltung& s, const Kreisgroessen& k) const;
    Zeigerbild parallelschaltung(const Schaltung& s, const Zweigstroeme& z) const;
    void zeichne(Zeigerbild& b);

    // The room, in pixels from the centre or the time axis, that phasors and curves may
    // take without touching a table, the legend or the edge.
    struct Freiraum {
        int oben, unten, rechts;  // phasors from (cx, cy)
        int kurve;                // curves above and below the time axis
    };
    Freiraum freiraum(const Block& oben, const Block* unten, int legendeUnten);
    // Below the legend's last line; the resonance view always leaves room for the scale.
    int legendeEnde(bool mitMassstab = true, int letzteZeile = 0) const;

    // Dashed where it would cover another: the other shows between the dashes.
    void zeiger(Farbe farbe, double x, double y, double amplitude, double phase, bool gestrichelt,
                bool kurveGestrichelt);
    void drehungVorbereiten();
    void zeitmarke(int oben);
    void zeitskala(double f);  // at the bottom, below the curves' room
    // The curves' scale as they are drawn, for the value axis' numbers: pixels per volt
    // and per ampere (0: no such curve drawn), the largest amplitude of each [px], and
    // their colour (black for curves of several). The tables' rows the numbers keep clear
    // of: each block from its first row's y.
    struct Kurvenskala {
        double proVolt = 0, proAmpere = 0, hoechstV = 0, hoechstA = 0;
        Farbe spannungsfarbe = clBlack, stromfarbe = clBlack;
        const Block* tafel[2] = {};
        int tafelY[2] = {};
        void nehmen(Messgroesse groesse, Farbe farbe, double wert, double amplitude) {
            if (!(wert > 0) || !(amplitude > 0)) return;
            if (angabe(groesse).art == Groessenart::spannung) {
                spannungsfarbe = proVolt > 0 && farbe != spannungsfarbe ? clBlack : farbe;
                proVolt = amplitude / wert;
                hoechstV = std::max(hoechstV, amplitude);
            } else {
                stromfarbe = proAmpere > 0 && farbe != stromfarbe ? clBlack : farbe;  // several
                proAmpere = amplitude / wert;
                hoechstA = std::max(hoechstA, amplitude);
            }
        }
    } kurvenskala;
    // Left of the value axis, in the time curves and the power view: volts and, where a
    // current's curve is drawn, amperes, on both sides of 0; an ampere's number left of a
    // volt's that stands at its height.
    void werteachse();
    // The resonance curves' values at f as this picture shows them: effective values
    // where the table shows those.
    Resonanzwerte resonanzwerte(const Schaltung& s, double f) const;
    // A voltage's or a current's amplitude as this picture shows it: Û/√2 for effective
    // values, as the table has them to the last bit.
    double gezeigt(double amplitude) const {
        return ansichten.effektiv ? amplitude / std::sqrt(2.0) : amplitude;
    }
    // The resonance plot's frame, logical pixels: room for numbers around it.
    int resonanzLinks() const { return a + 50; }
    int resonanzRechts() const { return W - 60; }
    // The quality's rows, and its band from column `von` to `bis` (none for -1) with the
    // edges f1 and f2 where the axis shows them.
    void guete(const Resonanzguete& g, bool f1da, bool f2da, int von, int bis, int Y0, int Y1);
    void frequenzzahlen(const Frequenzachse& achse, int links, int rechts, int unten);
    // Where the marker's whole periods must end: the time axis' head, or in the power view
    // the power axis, which has its numbers right of it.
    int kurvenEnde() const;
    // u and i as the circuit's picture has them: their phases, i's colour, and i's height
    // against the largest current the picture draws.
    // The measuring cursor, last: its line and the box of the values there.
    void messcursor(const Schaltung& s, const Zeigerbild& bild);
    friend double cursorBei(const Zeichenauftrag& auftrag, double x);
    friend double cursorVerschoben(const Zeichenauftrag& auftrag, int spalten);
    double cursorSpalte(const Schaltung& s, double wert) const;
    double cursorWert(const Schaltung& s, double x) const;
    // Returns the top of its curves' room, below its rows.
    int leistungsansicht(const Leistung& l, const Zeigerbild& bild);
    void energieSchluessel(bool berechnet, bool zumKreisGezeigt, bool zurQuelleGezeigt);
    // A row of a view's own quantities: the label at x, the number and unit `abstand` right.
    void ansichtszeile(int x, int abstand, int y, std::string_view text, std::string_view einheit,
                       Farbe farbe, double wert);
    void punktiert(int x1, int y, int x2);    // device pixels
    void gestrichelt(int x, int y1, int y2);  // device pixels

    int markerX = 0;        // the time marker's device column while the phasors turn
    double drehwinkel = 0;  // how far they have turned [rad], counter-clockwise
    // The circuit picture with its top-left corner at (x, bildRand): the picture with the
    // absent components as wire on a surface of pixels, lines and text on a vector one.
    void schaltbildZeichnen(const Schaltung& s, const Bild& bild, int x);
    void alsDraht(const Bauteilbild& b, int x, int y);
    void alsLinien(const Schaltung& s, int x, int y);
    void parallelLinien(const Schaltung& s, int x, int y);
    // "… gross : klein" below the legend, unless both are 1.
    void massstab(std::string_view wofuer, double gross, double klein);

    Leinwand& c;
    Zeichenvorrat* const vorrat = nullptr;  // where a drawing keeps its room; none for layout
};

// A view's part of the picture, its cursor and its CSV, as the drawing body calls them:
// the axes, the key, then after the phasors its curves, then the cursor and the time
// axis' name.
struct Ansichtsstueck {
    bool zeitachse;     // curves against t: the time and value axes, and the axis' "t"
    bool zeigerkurven;  // each phasor draws its curve
    int kurvenrand;     // where the curves end, this far left of the right edge [px]
    int zeitname;       // the "t", this far left of where the curves end [px]
    void (Diagramm::*schluessel)(const Schaltung&, const Diagramm::Zeigerbild&);
    void (Diagramm::*kurven)(const Schaltung&, const Diagramm::Zeigerbild&);
    double (Diagramm::*spalte)(const Schaltung&, double) const;
    double (Diagramm::*wert)(const Schaltung&, double) const;
    Cursorbereich (Diagramm::*bereich)(const Schaltung&) const;
    void (Diagramm::*cursor)(const Schaltung&, const Diagramm::Zeigerbild&, double,
                             Diagramm::Cursorzeilen&) const;
    std::string (Diagramm::*csv)(const Schaltung&) const;
};

// Background, fonts and pens as every redraw starts, then the drawing body: the picture
// the request asks for, at its drawing size (zeichnung()) times its ratio.
void zeichneDiagramm(Leinwand& c, const Zeichenauftrag& auftrag, Zeichenvorrat& vorrat,
                     Tabellenleser* leser = nullptr);
// The same for a picture drawn once: its room is made and let go.
void zeichneDiagramm(Leinwand& c, const Zeichenauftrag& auftrag, Tabellenleser* leser = nullptr);

// Where each resonance curve has its peak, when it has one: the current and UR at f0, UC
// below and UL above it while R < √(2L/C), the series circuit's textbook maxima. The
// resonance view samples them exactly, and the present f.
struct Resonanzgipfel {
    double I = -1, UC = -1, UL = -1;  // [Hz]; -1: none
};
Resonanzgipfel resonanzgipfel(const Schaltung& s);

// A table's number: three decimals at most, "unendlich" for one without a bound.
std::string wertText(double wert);

// The measuring cursor's value (ms, or Hz in the resonance view) at x logical pixels across
// the drawing the request makes, and moved by whole columns; below 0 where there is none.
double cursorBei(const Zeichenauftrag& auftrag, double x);
double cursorVerschoben(const Zeichenauftrag& auftrag, int spalten);
// The values the cursor can take in that drawing: from `von` to `bis` ms (Hz in the
// resonance view); none (-1, -1) where the curves have no period (f = 0).
struct Cursorbereich {
    double von = -1, bis = -1;
    bool enthaelt(double w) const { return w >= von && w <= bis && von >= 0; }
};
Cursorbereich cursorbereich(const Zeichenauftrag& auftrag);

// What the table's voltages and currents are, as the key (when effective) and the
// table's texts say it.
inline const char* wertart(bool effektiv) {
    return (effektiv ? text(Text::effektivwerteUeff) : text(Text::scheitelwerte)).data();
}

// The numbers behind the view, as CSV (a header row, a row per column of the drawing):
// against t in ms the curves of the time or the power view, against f in Hz the resonance
// curves, with rows of their own, in order, at the frequencies the picture samples
// exactly (the peaks, the present f). A value without a bound is an empty cell.
std::string messreihe(const Zeichenauftrag& auftrag, Csvform form = Csvform::deutsch);

// The value table's rows alone, as the picture prints them, and after them the rows of a
// view that has its own.
void leseTabelle(const Zeichenauftrag& auftrag, Tabellenleser& leser);
