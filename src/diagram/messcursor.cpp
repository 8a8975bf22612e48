// The measuring cursor: a vertical line where the teacher clicked in the curves' area, and
// beside it a box with the time (or, in the resonance view, the frequency) and the value
// of each drawn curve there, in its colour. Its rows go to the table's reader too.
#include <algorithm>
#include <cmath>
#include <string>

#include "diagram/diagramm.h"
#include "diagram/frequenzachse.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahltext.h"

namespace {
constexpr Farbe cursorfarbe = 0x006060;

void dazu(Diagramm::Cursorzeilen& zeilen, std::string_view name, std::string_view einheit,
          Farbe farbe, double wert) {
    zeilen.push_back({std::string(name), wertText(wert), einheit, farbe});
}
}  // namespace

// The place of the cursor's value across the curves [logical px], and back; negative
// where the view has no such place (no period at f = 0, beyond the curves).
double Diagramm::cursorSpalte(const Schaltung& s, double wert) const {
    if (!(wert >= 0)) return -1;
    return (this->*stueck.spalte)(s, wert);
}
double Diagramm::cursorWert(const Schaltung& s, double x) const {
    return (this->*stueck.wert)(s, x);
}

double Diagramm::frequenzSpalte(const Schaltung& s, double wert) const {
    const Frequenzachse achse = frequenzachse(s, ansichten);
    if (!achse.zeigt(wert)) return -1;
    const int links = resonanzLinks(), rechts = resonanzRechts();
    return links + achse.spalte(wert, rechts - links);
}
double Diagramm::zeitSpalte(const Schaltung& s, double wert) const {
    if (!(s.f > 0)) return -1;
    const double x = a + wert * s.f / 1000 * 200;  // a period is 200 columns
    return x <= kurvenEnde() ? x : -1;
}
double Diagramm::frequenzWert(const Schaltung& s, double x) const {
    const int links = resonanzLinks(), rechts = resonanzRechts();
    if (x < links || x > rechts) return -1;
    return frequenzachse(s, ansichten).frequenz(x - links, rechts - links);
}
double Diagramm::zeitWert(const Schaltung& s, double x) const {
    if (!(s.f > 0) || x < a || x > kurvenEnde()) return -1;
    return (x - a) / 200 * 1000 / s.f;
}
Cursorbereich Diagramm::frequenzbereich(const Schaltung& s) const {
    const Frequenzachse achse = frequenzachse(s, ansichten);
    return {achse.von, achse.bis};
}
Cursorbereich Diagramm::zeitbereich(const Schaltung& s) const {
    if (!(s.f > 0)) return {};
    return {0, zeitWert(s, kurvenEnde())};
}

// The resonance curves as they show them at f = w.
void Diagramm::resonanzCursor(const Schaltung& s, const Zeigerbild&, double w,
                              Cursorzeilen& z) const {
    const bool stroeme = nebeneinander(s);
    const Resonanzwerte r = resonanzwerte(s, w);
    dazu(z, "f", "Hz", clBlack, w);
    dazu(z, "I", "A", clBlack, r.I);
    if (s.widerstand) dazu(z, stroeme ? "IR" : "UR", stroeme ? "A" : "V", clRed, r.UR);
    if (s.kondensator) dazu(z, stroeme ? "IC" : "UC", stroeme ? "A" : "V", clGreen, r.UC);
    if (s.spule) dazu(z, stroeme ? "IL" : "UL", stroeme ? "A" : "V", clFuchsia, r.UL);
}

// The curves at t = w ms: each phasor's, or u, i and p = u·i.
void Diagramm::zeitCursor(const Schaltung& s, const Zeigerbild& bild, double w,
                          Cursorzeilen& z) const {
    const double winkel = 2 * pi * w * s.f / 1000;
    dazu(z, "t", "ms", clBlack, w);
    for (const Zeigerbild::Zeiger& zeiger : bild.zeiger) {
        const Zeigerbild::Kurve& k = bild.kurven[zeiger.kurve];
        const Groessenangabe g = angabe(k.groesse);
        dazu(z, g.name, g.einheit, k.farbe, k.wert * std::sin(winkel + k.phase));
    }
}
void Diagramm::leistungCursor(const Schaltung& s, const Zeigerbild& bild, double w,
                              Cursorzeilen& z) const {
    const double winkel = 2 * pi * w * s.f / 1000;
    const Zeigerbild::Kurve u = bild.kurve(Messgroesse::u), i = bild.kurve(Messgroesse::i);
    const double uw = u.wert * std::sin(winkel + u.phase), iw = i.wert * std::sin(winkel + i.phase);
    dazu(z, "t", "ms", clBlack, w);
    dazu(z, "u", "V", clBlue, uw);
    dazu(z, "i", "A", i.farbe, iw);
    dazu(z, "p", "W", leistungsfarbe, uw * iw);
}

void Diagramm::messcursor(const Schaltung& s, const Zeigerbild& bild) {
    const double x = cursorSpalte(s, ansichten.cursor);
    if (x < 0) return;
    Cursorzeilen zeilen;
    (this->*stueck.cursor)(s, bild, ansichten.cursor, zeilen);
    const int n = zeilen.size();

    // The line over the curves' height, the box right of it, or left near the edge.
    const int X = g(x);
    c.Pen.Color = cursorfarbe;
    c.MoveTo(X, g(legendeEnde()));
    c.LineTo(X, g(H - 20));
    int breite = 0;
    for (int i = 0; i < n; ++i)
        breite = std::max(breite, c.TextWidth(zeilen[i].name + " = " + zeilen[i].zahl + " " +
                                              std::string(zeilen[i].einheit)));
    const int rand = g(4), hoehe = g(n * zeilenabstand + 4);
    const int links =
        X + g(6) + breite + 2 * rand <= g(W - 2) ? X + g(6) : X - g(6) - breite - 2 * rand;
    const int oben = g(cy + 10);
    c.Brush.setColor(clWhite);
    c.Rectangle(links, oben, links + breite + 2 * rand, oben + hoehe);
    c.Brush.Style = Pinselstil::klar;
    for (int i = 0; i < n; ++i) {
        const Cursorzeile& z = zeilen[i];
        c.Font.Color = z.farbe;
        c.TextOut(
            links + rand, oben + g(2 + i * zeilenabstand),
            z.name + " = " + z.zahl + (z.einheit.empty() ? "" : " " + std::string(z.einheit)));
        if (leser) leser->zeile(satz(Text::cursorZeile, {z.name}), z.zahl, z.einheit);
    }
}

// A drawing of nothing, for its geometry: the same sizes as the picture the request makes.
double cursorBei(const Zeichenauftrag& auftrag, double x) {
    LeereLeinwand nichts;
    Zeichenvorrat vorrat;
    const Diagramm d(nichts, auftrag, vorrat);
    return d.cursorWert(auftrag.schaltung, x);
}
double cursorVerschoben(const Zeichenauftrag& auftrag, int spalten) {
    LeereLeinwand nichts;
    Zeichenvorrat vorrat;
    const Diagramm d(nichts, auftrag, vorrat);
    const double x = d.cursorSpalte(auftrag.schaltung, auftrag.ansichten.cursor);
    if (x < 0) return -1;
    const double neu = d.cursorWert(auftrag.schaltung, std::round(x) + spalten);
    return neu < 0 ? auftrag.ansichten.cursor : neu;  // at an end it stays
}

Cursorbereich cursorbereich(const Zeichenauftrag& auftrag) {
    LeereLeinwand nichts;
    Zeichenvorrat vorrat;
    const Diagramm d(nichts, auftrag, vorrat);
    return (d.*d.stueck.bereich)(auftrag.schaltung);
}
