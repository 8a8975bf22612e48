// The measuring cursor: a vertical line where the teacher clicked in the curves' area, and
// beside it a box with the time (or, in the resonance view, the frequency) and the value
// of each drawn curve there, in its colour. Its rows go to the table's reader too.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "diagram/diagramm.h"
#include "diagram/frequenzachse.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahltext.h"

namespace {
constexpr Farbe cursorfarbe = 0x006060;

// "uR in V" → "uR" and "V".
std::string_view namensteil(std::string_view kurve) { return kurve.substr(0, kurve.find(" in ")); }
std::string_view einheitsteil(std::string_view kurve) {
    const auto in = kurve.find(" in ");
    return in == std::string_view::npos ? std::string_view() : kurve.substr(in + 4);
}
}  // namespace

// The place of the cursor's value across the curves [logical px], and back; negative
// where the view has no such place (no period at f = 0, beyond the curves).
double Diagramm::cursorSpalte(const Schaltung& s, double wert) const {
    if (!(wert >= 0)) return -1;
    if (ansichten.resonanz) {
        const Frequenzachse achse = frequenzachse(s, ansichten);
        if (!achse.zeigt(wert)) return -1;
        const int links = resonanzLinks(), rechts = resonanzRechts();
        return links + achse.spalte(wert, rechts - links);
    }
    if (!(s.f > 0)) return -1;
    const double x = a + wert * s.f / 1000 * 200;  // a period is 200 columns
    return x <= kurvenEnde() ? x : -1;
}
double Diagramm::cursorWert(const Schaltung& s, double x) const {
    if (ansichten.resonanz) {
        const int links = resonanzLinks(), rechts = resonanzRechts();
        if (x < links || x > rechts) return -1;
        return frequenzachse(s, ansichten).frequenz(x - links, rechts - links);
    }
    if (!(s.f > 0) || x < a || x > kurvenEnde()) return -1;
    return (x - a) / 200 * 1000 / s.f;
}

void Diagramm::messcursor(const Schaltung& s, const Zeigerbild& bild) {
    const double x = cursorSpalte(s, ansichten.cursor);
    if (x < 0) return;
    struct Zeile {
        std::string name, zahl;
        std::string_view einheit;
        Farbe farbe;
    } zeilen[1 + std::size(Zeigerbild{}.zeiger)];  // the time, and a row for each phasor
    int n = 0;
    const double w = ansichten.cursor;
    auto dazu = [&](std::string_view name, std::string_view einheit, Farbe farbe, double wert) {
        if (n < int(std::size(zeilen)))
            zeilen[n++] = {std::string(name), wertText(wert), einheit, farbe};
    };
    if (ansichten.resonanz) {
        const bool stroeme = nebeneinander(s);
        const Resonanzwerte r = resonanzwerte(s, w);  // as the curves show them
        dazu("f", "Hz", clBlack, w);
        dazu("I", "A", clBlack, r.I);
        if (s.widerstand) dazu(stroeme ? "IR" : "UR", stroeme ? "A" : "V", clRed, r.UR);
        if (s.kondensator) dazu(stroeme ? "IC" : "UC", stroeme ? "A" : "V", clGreen, r.UC);
        if (s.spule) dazu(stroeme ? "IL" : "UL", stroeme ? "A" : "V", clFuchsia, r.UL);
    } else {
        const double winkel = 2 * pi * w * s.f / 1000;
        dazu("t", "ms", clBlack, w);
        auto wert = [&](const Zeigerbild::Kurve& k) { return k.wert * std::sin(winkel + k.phase); };
        if (ansichten.leistung) {
            const Zeigerbild::Kurve u = bild.kurve("u in V"), i = bild.kurve("i in A");
            dazu("u", "V", clBlue, wert(u));
            dazu("i", "A", i.farbe, wert(i));
            dazu("p", "W", leistungsfarbe, wert(u) * wert(i));
        } else {
            for (int z = 0; z < bild.zeiger_n; ++z) {  // the curves drawn: each phasor's
                const Zeigerbild::Kurve& k = bild.kurven[bild.zeiger[z].kurve];
                dazu(namensteil(k.name), einheitsteil(k.name), k.farbe, wert(k));
            }
        }
    }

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
        const Zeile& z = zeilen[i];
        c.Font.Color = z.farbe;
        c.TextOut(
            links + rand, oben + g(2 + i * zeilenabstand),
            z.name + " = " + z.zahl + (z.einheit.empty() ? "" : " " + std::string(z.einheit)));
        if (leser) leser->zeile("Cursor " + z.name, z.zahl, z.einheit);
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
    const Schaltung& s = auftrag.schaltung;
    if (auftrag.ansichten.resonanz) {
        const Frequenzachse achse = frequenzachse(s, auftrag.ansichten);
        return {achse.von, achse.bis};
    }
    if (!(s.f > 0)) return {};
    return {0, d.cursorWert(s, d.kurvenEnde())};
}
