#include "script/lektion.h"

#include <algorithm>
#include <cctype>

#include "diagram/texte.h"
#include "script/fehler.h"
#include "script/textzahl.h"

namespace {
constexpr std::int64_t auswahlhoehe = 90;  // "#R" sets the radio group to this height
const Teil auswahlKnoepfe[] = {Teil::r1, Teil::R2, Teil::R3, Teil::R4, Teil::R5};  // "#RX"

bool beginntMitKlammer(const std::string& z) { return !z.empty() && z.front() == '['; }

bool gleichOhneGross(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A teacher's range: the smallest value first below the largest, and none that makes no
// sense for its quantity (a negative resistance or frequency, no capacitor or coil).
void bereichPruefen(const Parameterzeile& g, std::int32_t minimum, std::int32_t maximum) {
    if (minimum < g.grenze.kleinste)
        throw Fehler(satz(Text::kleinsterUnterGrenze,
                          {g.name, std::to_string(minimum), text(g.grenze.warum)}));
    if (minimum > maximum)
        throw Fehler(satz(Text::kleinsterUeberGroesstem,
                          {g.name, std::to_string(minimum), std::to_string(maximum)}));
}

// What a tag does, with the controls its row names.
using Wirkung = void (*)(Lektionsleser&, Lektionsziel&, Teil, Teil);

// A track bar from its four number operands and its caption: the range is opened from 0
// first, so that any new maximum and minimum take; the value takes the start as written.
void regler(Lektionsleser& l, Lektionsziel& z, Teil tb, Teil caption) {
    const int p = parameterVon(&Parameterzeile::Teile::regler, tb);
    const std::int32_t maximum = l.zahl(), minimum = l.zahl();
    if (l.streng) bereichPruefen(parameterliste[p], minimum, maximum);
    const std::int32_t takt = l.zahl(), start = l.zahl();
    if (l.streng && (start < minimum || start > maximum))
        throw Fehler(satz(Text::startwertAusserhalb, {std::to_string(start),
                                                      std::to_string(minimum),
                                                      std::to_string(maximum)}));
    l.regler |= 1u << p;
    z.setMin(tb, 0);
    z.setMax(tb, maximum);
    z.setMin(tb, minimum);
    z.setFrequency(tb, takt);
    z.setPosition(tb, start);
    z.setWert(tb, start);
    z.setCaption(caption, l.text());
}
void reglerMitZeilen(Lektionsleser& l, Lektionsziel& z, Teil tb, Teil caption) {
    const Teil gruppe =
        parameterliste[parameterVon(&Parameterzeile::Teile::regler, tb)].gruppe.teil;
    l.hoeheSetzen(z, gruppe, std::int64_t(l.zahl()) * zeilenhoehe, zeilenhoehe);
    regler(l, z, tb, caption);
}
void auswahlBeschriften(Lektionsleser& l, Lektionsziel& z) {
    for (Teil r : auswahlKnoepfe) z.setCaption(r, l.text());
}
void auswahl(Lektionsleser& l, Lektionsziel& z, Teil gruppe, Teil) {
    z.beschaeftigt();
    l.hoeheSetzen(z, gruppe, l.zahl(), 1);
    auswahlBeschriften(l, z);
}
void auswahlFest(Lektionsleser& l, Lektionsziel& z, Teil gruppe, Teil) {
    z.beschaeftigt();
    z.setHeight(gruppe, auswahlhoehe);
    auswahlBeschriften(l, z);
}
void beschriften(Lektionsleser& l, Lektionsziel& z, Teil teil, Teil) {
    z.setCaption(teil, l.text());
}
void beschriftenUndHoehe(Lektionsleser& l, Lektionsziel& z, Teil teil, Teil gruppe) {
    z.setCaption(teil, l.text());
    l.hoeheSetzen(z, gruppe, l.zahl(), 1);
}
void ueberspringen(Lektionsleser& l, Lektionsziel&, Teil, Teil) { l.zahl(); }
void nichts(Lektionsleser&, Lektionsziel&, Teil, Teil) {}
void hilfe(Lektionsleser& l, Lektionsziel& z, Teil, Teil) { z.setHelpContext(l.zahl()); }
void ankreuzen(Lektionsleser&, Lektionsziel& z, Teil teil, Teil) { z.setChecked(teil, true); }
void abwaehlen(Lektionsleser&, Lektionsziel& z, Teil teil, Teil) { z.setChecked(teil, false); }
void amEndeAbwaehlen(Lektionsleser& l, Lektionsziel&, Teil teil, Teil) {
    l.abwahlAmEnde.push_back(teil);
}
void nebeneinander(Lektionsleser&, Lektionsziel& z, Teil, Teil) { z.setSchaltart(true); }
template <Schalter schalter>
void einschalten(Lektionsleser&, Lektionsziel& z, Teil, Teil) {
    z.setSchalter(schalter, true);
}
// The view a task starts in; each tag adds to what the ones before it chose.
void resonanzkurve(Lektionsleser& l, Lektionsziel& z, Teil, Teil) {
    l.ansicht = Ansichtsart::resonanz;
    z.setAnsicht(l.ansicht, l.drehen);
}
void leistungsansicht(Lektionsleser& l, Lektionsziel& z, Teil, Teil) {
    l.ansicht = Ansichtsart::leistung;
    z.setAnsicht(l.ansicht, l.drehen);
}
void drehend(Lektionsleser& l, Lektionsziel& z, Teil, Teil) {
    l.drehen = true;
    z.setAnsicht(l.ansicht, l.drehen);
}
void waehlen(Lektionsleser&, Lektionsziel& z, Teil teil, Teil) {
    z.beschaeftigt();
    z.setChecked(teil, true);
}

// The tags, tested in this order against the current line as it stands after the rows
// before: a number operand that happens to be a later tag is performed too. A row
// without a tag is done in every pass.
struct Tag {
    const char* name;  // nullptr: always
    Wirkung wirkung;
    Teil teil, zweiter;
};
// The parameters' rows come from their table: each its track bar, its choice for the
// sweep and its value label, in blocks where the tags of R, C, L and f have stood.
std::vector<Tag> tagsBauen() {
    std::vector<Tag> t{{tag::hilfe, hilfe, {}, {}}};
    for (const Parameterzeile& p : parameterliste)
        t.push_back({p.tags.regler, p.tags.zeilen ? reglerMitZeilen : regler, p.teile.regler,
                     p.teile.text});
    t.insert(t.end(), {
                          {tag::knoepfe, auswahl, Teil::P13, {}},
                          {tag::knopf6, beschriften, Teil::R6, {}},
                          {tag::kasten[0], beschriftenUndHoehe, Teil::CB1, Teil::P19},
                          {"#12S", beschriften, Teil::L18, {}},
                          {"#1S", ueberspringen, {}, {}},
                          {tag::kasten[1], beschriften, Teil::CB2, {}},
                          {tag::kasten[2], beschriften, Teil::CB3, {}},
                          {tag::kasten[3], beschriften, Teil::CB4, {}},
                          {tag::kasten[4], beschriften, Teil::CB5, {}},
                          {tag::kasten[5], beschriften, Teil::CB6, {}},
                          {tag::an[0], ankreuzen, Teil::CB1, {}},
                          {tag::aus[0], abwaehlen, Teil::CB1, {}},
                          // capacitor and coil are in every loaded circuit
                          {nullptr, ankreuzen, Teil::CB2, {}},
                          {nullptr, ankreuzen, Teil::CB3, {}},
                          {tag::an[3], ankreuzen, Teil::CB4, {}},
                          {tag::aus[3], abwaehlen, Teil::CB4, {}},
                          {"#C4", ankreuzen, Teil::CB4, {}},
                          {"#C4", ankreuzen, Teil::CB5, {}},
                          {tag::an[4], ankreuzen, Teil::CB5, {}},
                          {tag::an[5], ankreuzen, Teil::CB6, {}},
                          // out of the circuit: capacitor, coil
                          {tag::aus[1], amEndeAbwaehlen, Teil::CB2, {}},
                          {tag::aus[2], amEndeAbwaehlen, Teil::CB3, {}},
                          {tag::aus[4], abwaehlen, Teil::CB5, {}},
                          {tag::aus[5], abwaehlen, Teil::CB6, {}},
                      });
    for (const Parameterzeile& p : parameterliste)
        t.push_back({p.tags.wahl, waehlen, p.teile.knopf, {}});
    t.push_back({tag::frequenzText[0], beschriften, Teil::L15, {}});
    t.push_back({tag::frequenzText[1], beschriften, Teil::L18, {}});
    for (std::size_t p = parameterAnzahl; p-- > 0;)
        t.push_back({parameterliste[p].tags.wert, beschriften, parameterliste[p].teile.wert, {}});
    t.insert(t.end(), {
                          {"#R", auswahlFest, Teil::P13, {}},
                          // the connection and the view a task starts in
                          {tag::parallel, nebeneinander, {}, {}},
                          {tag::resonanzkurve, resonanzkurve, {}, {}},
                          {tag::leistung, leistungsansicht, {}, {}},
                          {tag::drehen, drehend, {}, {}},
                          {tag::schalter[0], einschalten<Schalter::effektiv>, {}, {}},
                          {tag::schalter[1], einschalten<Schalter::achsen>, {}, {}},
                          {tag::schalter[2], einschalten<Schalter::fLog>, {}, {}},
                          {tag::schalter[3], einschalten<Schalter::umF0>, {}, {}},
                          // in the built-in lesson and lessons made from it: known, no effect
                          {"#U", nichts, {}, {}},
                          {"#Sb", nichts, {}, {}},
                      });
    return t;
}
// Built on first use: a lesson read while the program's statics are made finds it too.
const std::vector<Tag>& tags() {
    static const std::vector<Tag> t = tagsBauen();
    return t;
}
}  // namespace

namespace {
// "es fehlt #2: jede Aufgabe gibt die vier Schieberegler R, C, L und f mit #1 bis #4 an"
std::string reglerFehlen(const std::string& fehlen) {
    static constexpr Text zahlwoerter[] = {Text::zahlwortZwei, Text::zahlwortDrei,
                                           Text::zahlwortVier, Text::zahlwortFuenf,
                                           Text::zahlwortSechs};
    static_assert(parameterAnzahl >= 2 && parameterAnzahl - 2 < std::size(zahlwoerter));
    std::string namen = parameterliste[0].name;
    for (std::size_t p = 1; p < parameterAnzahl; ++p)
        namen = satz(p + 1 == parameterAnzahl ? Text::aufzaehlungUnd : Text::aufzaehlung,
                     {namen, parameterliste[p].name});
    return satz(Text::reglerFehlen,
                {fehlen, text(zahlwoerter[parameterAnzahl - 2]), namen,
                 parameterliste[0].tags.regler, parameterliste[parameterAnzahl - 1].tags.regler});
}

bool istTag(std::string_view z) {
    return std::any_of(tags().begin(), tags().end(),
                       [&](const Tag& t) { return t.name && z == t.name; });
}

// "unbekanntes Tag „#C2A“", and the tag it most likely means: the same letters in
// another case or without blanks.
std::string unbekanntesTag(const std::string& z) {
    std::string gemeint;
    std::string ohneBlanks;
    for (char c : z)
        if (c != ' ') ohneBlanks += c;
    for (const Tag& t : tags())
        if (t.name && (gleichOhneGross(z, t.name) || ohneBlanks == t.name)) gemeint = t.name;
    if (!z.empty() && z.back() == ' ' && istTag(ohneBlanks))
        return satz(Text::tagUnbekanntLeerzeichen, {zitat(z)});
    if (!gemeint.empty()) return satz(Text::tagUnbekanntGemeint, {zitat(z), gemeint});
    return satz(Text::tagUnbekannt, {zitat(z)});
}
}  // namespace

Lektionsleser::Lektionsleser(std::vector<std::string> zeilen) : liste(std::move(zeilen)) {}

const std::string& Lektionsleser::an(std::int32_t index) const {
    if (index < 0 || std::size_t(index) >= liste.size()) throw listenindexFehler(index);
    return liste[std::size_t(index)];
}

std::int32_t Lektionsleser::zahl() {
    zeile = an(position);
    ++position;
    if (streng && !istTextzahl(zeile)) {
        const std::size_t ende = zeile.find_last_not_of(' ');
        if (ende != std::string::npos && ende + 1 < zeile.size() &&
            istTextzahl(zeile.substr(0, ende + 1)))
            throw Fehler(satz(Text::leerzeichenAmEnde, {zitat(zeile)}));
        // Blanks, one sign and decimal digits only: a number, just outside the range.
        const std::size_t anfang = zeile.find_first_not_of(' ');
        const bool vorzeichen =
            anfang != std::string::npos && (zeile[anfang] == '+' || zeile[anfang] == '-');
        const std::size_t ziffern = anfang == std::string::npos ? anfang : anfang + vorzeichen;
        if (ziffern < zeile.size() &&
            zeile.find_first_not_of("0123456789", ziffern) == std::string::npos)
            throw Fehler(satz(zeile[anfang] == '-' ? Text::zahlZuKlein : Text::zahlZuGross,
                              {zitat(zeile.substr(anfang))}));
        if (istTag(zeile)) throw Fehler(satz(Text::zahlStattTag, {zitat(zeile)}));
        throw Fehler(satz(Text::zahlErwartet, {zitat(zeile)}));
    }
    return textzahl(zeile);
}

std::string Lektionsleser::text() {
    const std::string& z = an(position);
    ++position;
    if (streng && istTag(z))
        throw Fehler(satz(Text::beschriftungStattTag, {z}));
    return z;
}

template <class Nimm>
void Lektionsleser::bisKlammer(Nimm nimm) {
    std::string z;
    do {
        z = text();
        if (z.empty()) z = " ";
        if (!beginntMitKlammer(z)) nimm(z);
    } while (!beginntMitKlammer(z));
}

std::vector<std::string> Lektionsleser::titel() {
    std::vector<std::string> t;
    position = 1;
    bisKlammer([&](const std::string& z) { t.push_back(z); });
    return t;
}

bool Lektionsleser::tagTesten(Lektionsziel& ziel) {
    bool bekannt = false;
    for (const Tag& t : tags())
        if (!t.name || zeile == std::string_view(t.name)) {
            bekannt = bekannt || t.name;
            t.wirkung(*this, ziel, t.teil, t.zweiter);
        }
    return bekannt;
}

void Lektionsleser::hoeheSetzen(Lektionsziel& ziel, Teil gruppe, std::int64_t hoehe,
                                std::int64_t einheit) {
    const std::size_t g = gruppeVon(gruppe);
    hoehen[g] = hoehe;
    einheiten[g] = einheit;
    hoeheZeile[g] = position;  // the operand's line, from 1
    if (streng && hoehe < 0) throw Fehler(satz(Text::hoeheNegativ, {hoeheText(g)}));
    ziel.setHeight(gruppe, hoehe);
}

std::string Lektionsleser::hoeheText(std::size_t g) const {
    return einheiten[g] == 1
               ? satz(Text::hoehePixel, {std::to_string(hoehen[g])})
               : satz(Text::hoeheZeilen, {std::to_string(hoehen[g] / einheiten[g])});
}

// Once the tags are read: the groups shown fit their room, or the message names the
// height that grew most beyond the window's own, at its line.
void Lektionsleser::hoehenPruefen() {
    std::int64_t zusammen = 0;
    std::size_t groesste = gruppenAnzahl;
    for (std::size_t g = 0; g < gruppenAnzahl; ++g) {
        if (!sichtbar[g]) continue;
        zusammen += hoehen[g];
        if (hoeheZeile[g] > 0 &&
            (groesste == gruppenAnzahl ||
             hoehen[g] - gruppenhoehen[g] > hoehen[groesste] - gruppenhoehen[groesste]))
            groesste = g;
    }
    if (zusammen <= gruppenraum || groesste == gruppenAnzahl) return;
    const std::int64_t einheit = einheiten[groesste];
    const std::int64_t hoechstens = (hoehen[groesste] - (zusammen - gruppenraum)) / einheit;
    position = hoeheZeile[groesste];
    throw Fehler(satz(einheit == 1 ? Text::hoeheZuGrossPixel : Text::hoeheZuGrossZeilen,
                      {hoeheText(groesste), std::to_string(zusammen),
                       std::to_string(gruppenraum), std::to_string(hoechstens)}));
}

void Lektionsleser::laden(const std::string& key, Lektionsziel& ziel) {
    const std::string abschnitt = "[" + key;
    const auto gefunden = std::find_if(liste.begin(), liste.end(), [&](const std::string& z) {
        return gleichOhneGross(z, abschnitt);
    });
    if (gefunden == liste.end())
        throw Fehler(satz(Text::abschnittszeileFehlt, {abschnitt}));
    position = std::int32_t(gefunden - liste.begin()) + 1;
    if (streng && istTag(an(position))) {
        ++position;
        throw Fehler(
            satz(Text::flaggenzeileStattTag, {zitat(liste[std::size_t(position) - 1])}));
    }
    const std::string flags = text();
    if (key == geladen) return;

    // A flag beyond the line's end is not '1'.
    for (std::size_t g = 0; g < gruppenAnzahl; ++g) {
        sichtbar[g] = flags.size() >= flaggenStellen[g] && flags[flaggenStellen[g] - 1] == '1';
        hoehen[g] = gruppenhoehen[g];
        einheiten[g] = 1;
        hoeheZeile[g] = 0;
        ziel.setVisible(flaggenGruppen[g], sichtbar[g]);
    }
    geladen = key;

    abwahlAmEnde.clear();
    ansicht = Ansichtsart::zeit;
    drehen = false;
    regler = 0;
    inBeschreibung = false;
    do {
        zeile = an(position);
        ++position;
        if (streng && zeile != "[" && zeile.find_first_not_of(' ') != std::string::npos &&
            zeile.front() != '#')
            throw Fehler(satz(Text::tagErwartet, {zitat(zeile)}));
        ziel.tagzeile(zeile);
        const bool bekannt = tagTesten(ziel);
        if (streng && !bekannt && !zeile.empty() && zeile.front() == '#' &&
            zeile.rfind("# ", 0) != 0)  // "# …": a note between the tags
            throw Fehler(unbekanntesTag(zeile));
    } while (zeile != "[");
    if (streng) hoehenPruefen();
    if (streng && regler != (1u << parameterAnzahl) - 1) {
        std::string fehlen;
        for (std::size_t r = 0; r < parameterAnzahl; ++r)
            if (!(regler & 1u << r))
                fehlen = fehlen.empty()
                             ? std::string(parameterliste[r].tags.regler)
                             : satz(Text::aufzaehlung, {fehlen, parameterliste[r].tags.regler});
        throw Fehler(reglerFehlen(fehlen));
    }
    for (Teil t : abwahlAmEnde) ziel.setChecked(t, false);

    ziel.beschreibungLeeren();
    inBeschreibung = true;
    bisKlammer([&](const std::string& z) { ziel.beschreibungZeile(z); });
    // The description ends with "[#]" or the next task's section line; any other line
    // that begins with "[" is one of its own, written with a blank before it.
    const std::string& ende = liste[std::size_t(position) - 1];
    if (streng && ende != "[#]" &&
        !(ende.size() > 1 && ende.find_first_not_of("0123456789", 1) == std::string::npos))
        throw Fehler(std::string(::text(Text::beschreibungKlammer)));
}
