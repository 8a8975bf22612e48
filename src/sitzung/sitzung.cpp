/*
 * Holds a session's state and changes it from two sides. A face's intents change fields and then
 * report through melden. A lesson's calls arrive through the private overrides while skript.laden
 * runs and report nothing themselves, so laden reports once the script is done or has failed.
 * lektionNehmen has to come before laden, which otherwise finds no title and raises. Start values
 * come from loading the variant into a second session and copying from it. The sweep has no timer
 * here: it moves on when laufen or takt is called.
 */
#include "sitzung/sitzung.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::int64_t ms = 1'000'000;  // [ns]
// The tallest a group of the panel can be; a lesson's taller one is cut to it.
constexpr std::int64_t hoechsteGruppe = (1 << 24) - 1;

// Compares byte by byte without regard to case. The cast keeps tolower defined for bytes above
// 127, which a signed char would pass on as negative numbers.
bool davor(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}
bool gleich(const std::string& a, const std::string& b) { return !davor(a, b) && !davor(b, a); }

int index(Teil t, Teil erster, int anzahl) {
    const int i = int(t) - int(erster);
    return i >= 0 && i < anzahl ? i : -1;
}
}  // namespace

Sitzung::Sitzung(std::function<std::int64_t()> uhr) : uhr(std::move(uhr)) {}

// Compares with the value taken over, not with the bar's old position: where a lesson wrote a
// value apart from the bar, setting the bar to where it already stands still takes the position
// over.
void Sitzung::setzen(int p, std::int32_t position) {
    regler[std::size_t(p)].setPosition(position);
    const std::int32_t neu = regler[std::size_t(p)].position;
    if (wert(p) == neu) return;
    wert(p) = neu;
    melden(Aenderung::wert);
}

void Sitzung::ankreuzen(int kasten, bool an) {
    angekreuzt[std::size_t(kasten)] = an;
    melden(Aenderung::alles);
}

void Sitzung::setParallel(bool an) {
    if (parallel == an) return;
    parallel = an;
    melden(Aenderung::alles);
}

Schaltung Sitzung::schaltung() const {
    return {wertR, wertC, wertL, wertF, angekreuzt[0], angekreuzt[1], angekreuzt[2], parallel};
}

void Sitzung::ansichtUmschalten(Ansichtsart a) {
    ansicht = ansicht == a ? Ansichtsart::zeit : a;
    cursor = -1;
    melden(Aenderung::alles);
}

void Sitzung::drehenUmschalten() {
    drehen = !drehen;
    if (drehen) drehbeginn = uhr();
    melden(Aenderung::alles);
}

void Sitzung::cursorSetzen(double wert) {
    // Written this way round, the test also turns NaN into -1.
    cursor = wert >= 0 ? wert : -1;
    melden(Aenderung::alles);
}

void Sitzung::umschalten(Schalter s) {
    schalter[std::size_t(s)] = !an(s);
    melden(Aenderung::alles);
}

Ansichten Sitzung::ansichten() const {
    Ansichten a;
    a.drehen = drehen;
    a.effektiv = an(Schalter::effektiv);
    a.achsen = an(Schalter::achsen);
    a.fLog = an(Schalter::fLog);
    a.umF0 = an(Schalter::umF0);
    a.cursor = cursor;
    a.zeit = drehen ? double(uhr() - drehbeginn) / 1e9 : 0;
    a.art = ansicht;
    a.fMax = regler[F].max;  // the frequency axis ends where the track bar does
    return a;
}

void Sitzung::waehlen(int knopf) {
    auswahl = knopf;
    melden(Aenderung::alles);
}

void Sitzung::simulation() {
    simlauf = !simlauf;
    faellig = uhr() + intervall * ms;
    melden(Aenderung::alles);
}

void Sitzung::setIntervall(std::int32_t neu) {
    neu = std::clamp(neu, verzoegerung.min, verzoegerung.max);
    if (neu == intervall) return;
    intervall = neu;
    faellig = uhr() + intervall * ms;  // a new pace starts from now
    melden(Aenderung::alles);
}

void Sitzung::setSchritt(std::int32_t einheiten) {
    schritt = std::clamp(einheiten, schrittweite.min, schrittweite.max);
}

// The target is formed in 64 bits, as position plus step could leave 32 near the limits. With max
// 10, position 9 and step 3 upwards it is 12: the direction turns, the bar stops at 10, and the
// next step goes down to 7.
void Sitzung::takt() {
    if (auswahl < 0 || auswahl >= int(parameterAnzahl)) return;  // the buttons after move nothing
    const Regler& r = regler[std::size_t(auswahl)];
    const std::int64_t p = r.position;
    const std::int64_t ziel = richtung ? p + schritt : p - schritt;
    if (ziel >= r.max || ziel <= r.min) richtung = !richtung;
    setzen(auswahl, std::int32_t(std::clamp<std::int64_t>(ziel, r.min, r.max)));
}

void Sitzung::laufen() {
    if (!simlauf) return;
    // At least 1 ms, since the loop below would never end with a distance of 0, and intervall is a
    // public field that can be set past setIntervall.
    const std::int64_t jetzt = uhr(), abstand = std::max(1, intervall) * ms;
    // With 20 ms between steps and 60 ms behind, the limit is 50 ms: the missed steps are dropped
    // and one is made now.
    if (jetzt - faellig > std::max(50 * ms, abstand)) faellig = jetzt;
    // With 1 ms between steps, faellig at 10 ms and the clock at 26 ms, this makes 17 steps and
    // leaves faellig at 27 ms.
    for (; faellig <= jetzt; faellig += abstand) takt();
}

void Sitzung::lektionNehmen(std::vector<std::string> zeilen, std::vector<Variante> neu) {
    skript = Lektionsleser(std::move(zeilen));
    varianten = std::move(neu);
    titelliste.clear();
    // upper_bound keeps the list sorted while it grows. Of titles that differ only in case the
    // first stays, so one index stands for them all.
    for (const std::string& t : skript.titel()) {
        const bool bekannt = std::any_of(titelliste.begin(), titelliste.end(),
                                         [&](const std::string& da) { return gleich(da, t); });
        if (!bekannt)
            titelliste.insert(std::upper_bound(titelliste.begin(), titelliste.end(), t, davor), t);
    }
    titelnr = 0;
    aufgabe = 0;
}

void Sitzung::laden() {
    simlauf = false;
    // The header before the load: a broken lesson still shows which one it is.
    if (titelnr >= titelliste.size()) throw listenindexFehler(std::int32_t(titelnr));
    ueberschrift = titelliste[titelnr];
    try {
        skript.laden(std::to_string(variante), *this);
    } catch (...) {
        // What the script set before it failed stays in place, so the faces are told before the
        // error goes on.
        melden(Aenderung::alles);
        throw;
    }
    melden(Aenderung::alles);
}

// A number past the list is ignored. laden has to run before aufStartwerte, as it sets the ranges
// the start positions are clamped to; if it raises, aufStartwerte is not reached.
void Sitzung::aufgabeWaehlen(std::size_t i) {
    if (i >= varianten.size()) return;
    aufgabe = i;
    variante = varianten[i].nummer;
    const auto t = std::find_if(titelliste.begin(), titelliste.end(), [&](const std::string& da) {
        return gleich(da, varianten[i].titel);
    });
    titelnr = t == titelliste.end() ? 0 : std::size_t(t - titelliste.begin());
    laden();
    aufStartwerte();
}

// The callers' second session has no `geaendert`, so its loading is reported to nobody, and an
// error in the lesson leaves this session as it was.
void Sitzung::frischLaden(Sitzung& frisch) const {
    frisch.lektionNehmen(skript.zeilen(), varianten);
    frisch.variante = variante;
    frisch.skript.laden(std::to_string(variante), frisch);
}

std::array<bool, schalterAnzahl> Sitzung::startschalter() const {
    Sitzung frisch;
    frischLaden(frisch);
    return frisch.schalter;
}

void Sitzung::aufStartwerte() {
    Sitzung frisch;
    frischLaden(frisch);
    simlauf = false;
    drehen = frisch.drehen;
    if (drehen) drehbeginn = uhr();
    ansicht = frisch.ansicht;
    schalter = frisch.schalter;
    cursor = -1;
    parallel = frisch.parallel;
    for (int p = 0; p < int(parameterAnzahl); ++p) {
        // Clamped to this session's ranges, which are not copied from the fresh one; the value
        // then follows the bar, even where the lesson wrote another.
        regler[std::size_t(p)].setPosition(frisch.regler[std::size_t(p)].position);
        wert(p) = regler[std::size_t(p)].position;
    }
    angekreuzt = frisch.angekreuzt;
    if (frisch.auswahl >= 0) auswahl = frisch.auswahl;
    intervall = 1;
    schritt = 1;
    richtung = true;
    melden(Aenderung::alles);
}

Lektionsstand Sitzung::lektionsstand() const {
    Lektionsstand s;
    s.titel = ueberschrift;
    s.gruppen = sichtbar;
    for (std::size_t r = 0; r < parameterAnzahl; ++r) {
        s.regler[r] = {regler[r].max, regler[r].min, regler[r].takt, regler[r].position,
                       beschriftung[r]};
        if (parameterliste[r].tags.zeilen) s.frequenzZeilen = std::int32_t(hoehe[r] / zeilenhoehe);
    }
    s.kaesten = kaesten;
    s.angekreuzt = angekreuzt;
    s.kastenHoehe = std::int32_t(hoehe[gruppeKaesten]);
    for (std::size_t k = 0; k < 6; ++k) s.knoepfe[k] = knoepfe[k];
    // The buttons after the parameters' move nothing.
    s.gewaehlt = auswahl >= 0 && auswahl < int(parameterAnzahl) ? auswahl : -1;
    s.knopfHoehe = std::int32_t(hoehe[gruppeAuswahl]);
    s.frequenzText1 = frequenzText1;
    s.frequenzText2 = frequenzText2;
    s.hilfe = hilfe;
    s.parallel = parallel;
    s.ansicht = ansicht;
    s.drehen = drehen;
    s.schalter = schalter;
    s.beschreibung = beschreibung;
    return s;
}

// The lesson's calls.
void Sitzung::setMin(Teil t, std::int32_t w) {
    // Regler refuses a minimum above its maximum, so the order of a lesson's calls counts: on a
    // bar from 0 to 10, min 20 followed by max 100 leaves 0 to 100.
    regler[std::size_t(parameterVon(&Parameterzeile::Teile::regler, t))].setMin(w);
}
void Sitzung::setMax(Teil t, std::int32_t w) {
    regler[std::size_t(parameterVon(&Parameterzeile::Teile::regler, t))].setMax(w);
}
void Sitzung::setFrequency(Teil t, std::int32_t w) {
    regler[std::size_t(parameterVon(&Parameterzeile::Teile::regler, t))].takt = w;
}
void Sitzung::setPosition(Teil t, std::int32_t w) {
    regler[std::size_t(parameterVon(&Parameterzeile::Teile::regler, t))].setPosition(w);
}
// Leaves the bar alone, so value and position can differ until setzen or aufStartwerte brings them
// together.
void Sitzung::setWert(Teil t, std::int32_t w) {
    wert(parameterVon(&Parameterzeile::Teile::regler, t)) = w;
}

// The value labels show the value from the next frame on, whatever a lesson
// writes into them.
void Sitzung::setCaption(Teil t, std::string_view text) {
    if (const int i = parameterVon(&Parameterzeile::Teile::text, t); i >= 0)
        beschriftung[std::size_t(i)] = text;
    if (const int i = index(t, Teil::CB1, 6); i >= 0) kaesten[std::size_t(i)] = text;
    if (const int i = index(t, Teil::r1, 6); i >= 0) knoepfe[std::size_t(i)] = text;
    if (t == Teil::L15) frequenzText1 = text;
    if (t == Teil::L18) frequenzText2 = text;
}

void Sitzung::setVisible(Teil gruppe, bool an) { sichtbar[gruppeVon(gruppe)] = an; }
void Sitzung::setHeight(Teil gruppe, std::int64_t h) {
    hoehe[gruppeVon(gruppe)] = std::clamp<std::int64_t>(h, 0, hoechsteGruppe);
}

void Sitzung::setChecked(Teil t, bool an) {
    if (const int k = index(t, Teil::CB1, 6); k >= 0) angekreuzt[std::size_t(k)] = an;
    // Unchecking a radio button is ignored; the choice passes on when another is checked.
    if (const int r = index(t, Teil::r1, 6); r >= 0 && an) auswahl = r;
}

void Sitzung::setAnsicht(Ansichtsart a, bool drehend) {
    ansicht = a;
    drehen = drehend;
}
