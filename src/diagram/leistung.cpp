// The power view: right of the circle, instead of the time curves, the source voltage
// u(t), the current i(t) and the power p(t) = u(t)·i(t) on an axis of its own, with the
// mean power P dashed and the energy under p(t) tinted by where it flows; under the
// legend the rows of P, Q, S and cos φ.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "diagram/achse.h"
#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"
#include "diagram/zahltext.h"

namespace {
constexpr int zeilenAbstand = 150;  // from a row's label to its number

// Outside 0,01 W to 1000 W the power axis takes a unit that keeps its numbers short (the
// room right of it holds six characters), and the rows P, Q and S take the same.
struct Einheit {
    double faktor;
    const char *achse, *P, *Q, *S;
};
constexpr Einheit einheiten[] = {
    {1e-6, "P in µW", "µW", "µvar", "µVA"}, {1e-3, "P in mW", "mW", "mvar", "mVA"},
    {1, "P in W", "W", "var", "VA"},        {1e3, "P in kW", "kW", "kvar", "kVA"},
    {1e6, "P in MW", "MW", "Mvar", "MVA"},  {1e9, "P in GW", "GW", "Gvar", "GVA"},
    {1e12, "P in TW", "TW", "Tvar", "TVA"}};
const Einheit& einheitFuer(double achse) {
    int e = 2;
    while (e > 0 && achse < 0.01 * einheiten[e].faktor) --e;
    while (e < 6 && achse >= 1000 * einheiten[e].faktor) ++e;
    return einheiten[e];
}
}  // namespace

// The key names the energy's ways that were drawn; with neither, that the source and the
// circuit exchange next to nothing, rather than a tint nobody can find.
void Diagramm::energieSchluessel(bool berechnet, bool zumKreisGezeigt, bool zurQuelleGezeigt) {
    const int x = a + legendeX + 30;
    c.Font.Color = clBlack;
    if (zumKreisGezeigt || zurQuelleGezeigt) {
        c.Brush.setColor(zumKreis);
        if (zumKreisGezeigt) c.TextOut(g(x), g(legendeU), text(Text::energieZumKreis));
        c.Brush.setColor(zurQuelle);
        if (zurQuelleGezeigt) c.TextOut(g(x), g(legendeI), text(Text::energieZurQuelle));
    } else if (berechnet) {
        c.TextOut(g(x), g(legendeU), text(Text::kaumEnergie));
        c.TextOut(g(x), g(legendeI), text(Text::kaumEnergieWo));
    }
    c.Brush.Style = Pinselstil::klar;
}

// u, i and p, and the energy's way.
void Diagramm::leistungSchluessel(const Schaltung&, const Zeigerbild& bild) {
    legende("u", clBlue, legendeU);
    legende("i", bild.kurve(Messgroesse::i).farbe, legendeI);
    legende("p", leistungsfarbe, legendeC);
}

void Diagramm::leistungskurven(const Schaltung& s, const Zeigerbild& bild) {
    zeitleiste(s, leistungsansicht(leistungBei(s, s.f), bild));
}

const Ansichtsstueck leistungsStueck = {
    true,   // against t
    false,  // u, i and p drawn by the view
    60,     // room right of the power axis for its numbers
    14,     // the "t" clear of the power axis
    &Diagramm::leistungSchluessel,
    &Diagramm::leistungskurven,
    &Diagramm::zeitSpalte,
    &Diagramm::zeitWert,
    &Diagramm::zeitbereich,
    &Diagramm::leistungCursor,
    &Diagramm::leistungCsv,
};

// u and i show their form and their phase at heights of their own (the table gives their
// values, "Achsen beschriften" their scale), p its watts. One period of u is 200 columns,
// as on the time curves, so p(t) with twice the frequency has one every 100. Where a
// branch carries more than the source (C and L in parallel near resonance), i is drawn
// against that branch's current and p's axis against that branch's power, as the phasors
// are: a small exchange with the source then looks small.
int Diagramm::leistungsansicht(const Leistung& l, const Zeigerbild& bild) {
    const Zeigerbild::Kurve kurveU = bild.kurve(Messgroesse::u),
                            kurveI = bild.kurve(Messgroesse::i);
    const double phaseU = kurveU.phase, phaseI = kurveI.phase;
    const double groessterStrom = std::max(l.I, bild.groessterStrom());
    int y = legendeEnde();
    const double achse = reihenwert(l.P + Ug / 2 * groessterStrom);  // p(t): P − S to P + S
    const Einheit& einheit = einheitFuer(achse);
    if (l.berechnet) {
        const int x = a + legendeX;
        const double f = einheit.faktor;
        ansichtszeile(x, zeilenAbstand, y, text(Text::wirkleistung), einheit.P, leistungsfarbe,
                      l.P / f);
        ansichtszeile(x, zeilenAbstand, y += zeilenabstand, text(Text::blindleistung), einheit.Q,
                      clBlack, l.Q / f);
        ansichtszeile(x, zeilenAbstand, y += zeilenabstand, text(Text::scheinleistung), einheit.S,
                      clBlack, l.S / f);
        ansichtszeile(x, zeilenAbstand, y += zeilenabstand, text(Text::leistungsfaktor), "",
                      clBlack, l.cosPhi);
        y += zeilenabstand;
        if (ansichten.effektiv) {  // the same P from the effective values the table shows
            c.Font.Color = clBlack;
            c.TextOut(g(x), g(y), "P = Ueff · Ieff · cos φ");
            y += zeilenabstand;
        }
    }
    // Room above and below the time axis; the axis' name takes the top line of it.
    const int raum = std::min(cy - y - luft, H - 1 - cy), hoehe = raum - 24;
    const int ende = kurvenEnde();
    if (hoehe < 20) return y;
    const int X0 = g(a), X1 = g(ende), Ym = g(cy);
    const bool strom = l.berechnet && l.I > 0;
    const double proWatt = hoehe * skala / achse;
    const double hoeheU = 0.85 * hoehe * skala;
    const double hoeheI = strom ? 0.55 * hoehe * skala * (l.I / groessterStrom) : 0;
    const double sinU = std::sin(phaseU), cosU = std::cos(phaseU);
    const double sinI = std::sin(phaseI), cosI = std::cos(phaseI);
    // The three values at each device column, u and i as fractions of their amplitudes;
    // the room for them is kept from one redraw to the next.
    using Wert = Zeichenvorrat::Wert;
    std::vector<Wert>& werte = vorrat->werte;
    if (werte.size() < std::size_t(X1 - X0 + 1)) werte.resize(std::size_t(X1 - X0 + 1));
    for (int X = X0; X <= X1; ++X) {
        const double t = pi * (X - X0) / (100 * skala), s = std::sin(t), k = std::cos(t);
        const double u = s * cosU + k * sinU, i = s * cosI + k * sinI;
        werte[std::size_t(X - X0)] = {u, i, Ug * u * l.I * i};
    }
    auto bei = [&](int X) { return werte[std::size_t(X - X0)]; };
    auto hoeheP = [&](double p) { return Ym - p * proWatt; };

    // The energy first, each lobe between two zeros one shape, then the curves over it.
    const Stift stift = c.Pen;
    bool zumKreisGezeigt = false, zurQuelleGezeigt = false;
    if (strom) {
        std::vector<Punkt>& keule = vorrat->keule;
        auto schliessen = [&](int X, bool positiv) {
            const bool flach =
                std::all_of(keule.begin(), keule.end(), [Ym](const Punkt& q) { return q.y == Ym; });
            if (!flach) {
                keule.push_back({X, Ym});
                c.Brush.setColor(positiv ? zumKreis : zurQuelle);
                c.Pen.Color = c.Brush.Color;
                c.Polygon(keule.data(), int(keule.size()));
                (positiv ? zumKreisGezeigt : zurQuelleGezeigt) = true;
            }
            keule.assign(1, Punkt{X, Ym});
        };
        bool positiv = bei(X0).p >= 0;
        keule.assign(1, Punkt{X0, Ym});
        for (int X = X0; X <= X1; ++X) {
            const double p = bei(X).p;
            if ((p >= 0) != positiv) {
                schliessen(X, positiv);
                positiv = p >= 0;
            }
            keule.push_back({X, rundeGesaettigt(hoeheP(p))});
        }
        schliessen(X1, positiv);
        c.Brush.Style = Pinselstil::klar;
    }
    energieSchluessel(l.berechnet, zumKreisGezeigt, zurQuelleGezeigt);
    c.Pen = stift;
    c.Pen.Color = clBlack;  // the axes again, where the energy covered them
    pfeil(a - 5, cy, ende, cy);
    pfeil(a, H - 20, a, 20);

    // The power axis at the curves' end: ticks and numbers right of it, its name on top.
    c.Pen.Color = leistungsfarbe;
    c.Font.Color = leistungsfarbe;
    linie(ende, cy - hoehe, ende, cy + hoehe);
    const double faktor = einheit.faktor, schritt = achse / faktor / teileFuer(achse);
    const int teile = teileFuer(achse);
    for (int j = -teile; j <= teile; ++j) {
        const int Y = rundeGesaettigt(hoeheP(achse * j / teile));
        c.MoveTo(X1, Y);
        c.LineTo(g(ende + 4), Y);
        c.TextOut(g(ende + 6), Y - g(7), zahltext(1, stellenFuer(schritt), schritt * j));
    }
    c.TextOut(g(ende - 20), g(cy - raum), einheit.achse);

    // The mean power, dashed: with the resistor alone p(t) touches 0 and reaches 2·P.
    if (strom) {
        const int Y = rundeGesaettigt(hoeheP(l.P)), schritt = std::max(1, g(7));
        c.Strichlinie(X0, Y, X1, Y, schritt * 4 / 7, schritt);
    }
    struct Kurve {
        Farbe farbe;
        double Wert::*wert;
        double hoehe;
    } const kurven[] = {{clBlue, &Wert::u, hoeheU},
                        {kurveI.farbe, &Wert::i, hoeheI},
                        {leistungsfarbe, &Wert::p, proWatt}};
    for (const Kurve& k : kurven) {
        if (k.farbe != clBlue && !strom) continue;
        c.Pen.Color = k.farbe;
        c.MoveToF(X0, Ym - bei(X0).*k.wert * k.hoehe);
        for (int X = X0 + 1; X <= X1; ++X) c.LineToF(X, Ym - bei(X).*k.wert * k.hoehe);
    }
    // u's volts and i's amperes at the heights they are drawn at here, not the phasors'.
    if (ansichten.achsen) {
        Kurvenskala& k = kurvenskala;
        k.proVolt = hoeheU / skala / Ug;
        k.hoechstV = hoeheU / skala;
        k.spannungsfarbe = clBlue;
        k.proAmpere = strom ? hoeheI / skala / l.I : 0;
        k.hoechstA = hoeheI / skala;
        k.stromfarbe = kurveI.farbe;
        werteachse();
    }
    return y;
}
