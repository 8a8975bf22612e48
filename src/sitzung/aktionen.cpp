/*
 * Holds the table of a teacher's actions and what is derived from it: running an action, writing
 * its key and label, and building the key lists for the guides. An entry carries function pointers
 * where the session can do the work itself, and none where a face must; ausfuehren tells the two
 * apart. Each face reads the same entries through its own Auftritt, so a key changed in the table
 * changes in the generated lists too. The table must keep the order of Aktion, because entries are
 * found by index.
 */
#include "sitzung/aktionen.h"

namespace {
constexpr Taste strg(const char* name, bool umschalt = false) { return {true, umschalt, name}; }
constexpr Taste taste(const char* name, bool umschalt = false) { return {false, umschalt, name}; }
// The four ways a face can offer an action: shown, shown with a dialog first, by key alone, or not
// at all. gezeigt() without a key is allowed, and the key list then prints a dash.
constexpr Auftritt gezeigt(Taste t = {}, Taste auch = {}) { return {true, false, t, auch}; }
constexpr Auftritt fragend(Taste t) { return {true, true, t, {}}; }
constexpr Auftritt nurTaste(Taste t) { return {false, false, t, {}}; }
constexpr Auftritt nicht{};

// The switch is a template argument because the table stores plain function pointers, which cannot
// carry a value along: each switch needs a function of its own.
template <Schalter S>
bool schalterAn(const Sitzung& s) {
    return s.an(S);
}
template <Schalter S>
void schalterUm(Sitzung& s) {
    s.umschalten(S);
}
// The resonance curve and the power view take the same place: one goes off for the other.
template <Ansichtsart A>
bool ansichtAn(const Sitzung& s) {
    return s.ansicht == A;
}
template <Ansichtsart A>
void ansichtUm(Sitzung& s) {
    s.ansichtUmschalten(A);
}
bool drehtSich(const Sitzung& s) { return s.drehen; }
void drehenUm(Sitzung& s) { s.drehenUmschalten(); }
bool istParallel(const Sitzung& s) { return s.parallel; }
void parallelUm(Sitzung& s) { s.setParallel(!s.parallel); }
void startwerte(Sitzung& s) { s.aufStartwerte(); }

// Leaves an and tun null, which is how ausfuehren recognises an action the face has to do.
constexpr Aktionseintrag ohneKern(Aktion a, const char* name, Text text, Text wirkung,
                                  Auftritt desktop, Auftritt seite) {
    return {a, name, text, wirkung, desktop, seite};
}
}  // namespace

// The page leaves the browser its own keys (Ctrl+T, Ctrl+S, Ctrl+L, …): its keys are plain
// letters, taken only where no field takes typing (seite.js), and F1 and F11.
constexpr std::array<Aktionseintrag, aktionAnzahl> aktionen = {{
    ohneKern(Aktion::kopieren, "kopieren", Text::kopieren, Text::tutKopieren, gezeigt(strg("C")),
             nicht),
    ohneKern(Aktion::bildSpeichern, "bildSpeichern", Text::bildSpeichern, Text::tutBildSpeichern,
             fragend(strg("S")), nicht),
    {Aktion::startwerte, "startwerte", Text::startwerte, Text::tutStartwerte, gezeigt(strg("R")),
     gezeigt(taste("R")), nullptr, startwerte},
    ohneKern(Aktion::vollbild, "vollbild", Text::vollbild, Text::tutVollbild, gezeigt(taste("F11")),
             nurTaste(taste("F11"))),
    // The browser zooms a page itself.
    ohneKern(Aktion::vergroessern, "vergroessern", Text::vergroessern, Text::tutVergroessern,
             gezeigt(strg("+"), strg("=")), nicht),
    ohneKern(Aktion::verkleinern, "verkleinern", Text::verkleinern, Text::tutVerkleinern,
             gezeigt(strg("-")), nicht),
    ohneKern(Aktion::originalgroesse, "originalgroesse", Text::originalgroesse,
             Text::tutOriginalgroesse, gezeigt(strg("0")), nicht),
    {Aktion::drehen, "drehen", Text::zeigerDrehen, Text::tutDrehen, gezeigt(strg("T")),
     gezeigt(taste("T")), drehtSich, drehenUm},
    {Aktion::resonanz, "resonanz", Text::resonanzkurve, Text::tutResonanz, gezeigt(strg("K")),
     gezeigt(taste("K")), ansichtAn<Ansichtsart::resonanz>, ansichtUm<Ansichtsart::resonanz>},
    {Aktion::leistung, "leistung", Text::leistung, Text::tutLeistung, gezeigt(strg("L")),
     gezeigt(taste("L")), ansichtAn<Ansichtsart::leistung>, ansichtUm<Ansichtsart::leistung>},
    {Aktion::effektiv, "effektiv", Text::effektivwerte, Text::tutEffektiv, gezeigt(strg("E")),
     gezeigt(taste("E")), schalterAn<Schalter::effektiv>, schalterUm<Schalter::effektiv>},
    {Aktion::achsen, "achsen", Text::achsenBeschriften, Text::tutAchsen, gezeigt(),
     gezeigt(taste("A")), schalterAn<Schalter::achsen>, schalterUm<Schalter::achsen>},
    {Aktion::fLog, "fLog", Text::frequenzachseLog, Text::tutFLog, gezeigt(), gezeigt(taste("D")),
     schalterAn<Schalter::fLog>, schalterUm<Schalter::fLog>},
    {Aktion::umF0, "umF0", Text::ausschnittUmF0, Text::tutUmF0, gezeigt(), gezeigt(taste("F")),
     schalterAn<Schalter::umF0>, schalterUm<Schalter::umF0>},
    // The page's panel has its own radio buttons for the connection.
    {Aktion::parallel, "parallel", Text::parallelschaltung, Text::tutParallel, gezeigt(),
     nurTaste(taste("P")), istParallel, parallelUm},
    ohneKern(Aktion::lektionOeffnen, "lektionOeffnen", Text::lektionOeffnen,
             Text::tutLektionOeffnen, fragend(strg("O")), fragend(taste("O"))),
    // The page downloads the lesson at once; the desktop asks where to.
    ohneKern(Aktion::lektionSpeichern, "lektionSpeichern", Text::alsLektionSpeichern,
             Text::tutLektionSpeichern, fragend(strg("S", true)), gezeigt(taste("S", true))),
    ohneKern(Aktion::hilfe, "hilfe", Text::hilfe, Text::tutHilfe, gezeigt(taste("F1")),
             gezeigt(taste("F1"))),
    ohneKern(Aktion::bildPng, "bildPng", Text::bildPng, Text::tutBildPng, nicht,
             gezeigt(taste("S"))),
    ohneKern(Aktion::bildSvg, "bildSvg", Text::bildSvg, Text::tutBildSvg, nicht,
             gezeigt(taste("V"))),
    ohneKern(Aktion::csv, "csv", Text::zahlenCsv, Text::tutCsv, nicht, gezeigt(taste("Z"))),
    ohneKern(Aktion::csvPunkt, "csvPunkt", Text::csvPunkt, Text::tutCsvPunkt, nicht,
             gezeigt(taste("Z", true))),
    ohneKern(Aktion::tabelleKopieren, "tabelleKopieren", Text::tabelleKopieren,
             Text::tutTabelleKopieren, nicht, gezeigt(taste("C"))),
}};

// eintrag() takes the action's number as the index, so an entry out of place would run another
// action. A forgotten entry fails here as well: the array ends in a zeroed element whose aktion is
// the first one, not the one its index stands for.
static_assert(
    [] {
        for (std::size_t i = 0; i < aktionAnzahl; ++i)
            if (aktionen[i].aktion != Aktion(i)) return false;
        return true;
    }(),
    "the table lists the actions in the order of Aktion");

bool ausfuehren(Aktion a, Sitzung& s) {
    const Aktionseintrag& e = eintrag(a);
    // Nothing has been changed in the session when false is returned, so the caller can go on with
    // its own handling.
    if (!e.tun) return false;
    e.tun(s);
    return true;
}

std::string tastentext(const Taste& t) {
    if (!t.name) return {};
    std::string aus;
    if (t.strg) (aus += text(Text::strg)) += '+';
    if (t.umschalt) (aus += text(Text::umschalt)) += '+';
    return aus + t.name;
}

std::string anzeigetext(const Aktionseintrag& e, Gesicht g) {
    return e.bei(g).fragt ? satz(Text::fragtErst, {text(e.text)}) : std::string(text(e.text));
}

std::string tastenliste(Gesicht g) {
    std::string liste = "|";
    for (Text spalte : {Text::spalteAktion, Text::spalteTaste, Text::spalteWirkung})
        ((liste += ' ') += text(spalte)) += " |";
    liste += "\n|---|---|---|\n";
    for (const Aktionseintrag& e : aktionen) {
        const Auftritt& a = e.bei(g);
        // An entry needs only one of the two to be listed: parallel has just a key on the page and
        // still gets a row, achsen has no key on the desktop and gets a dash. The second key in
        // auch is not listed.
        if (!a.zeigt && !a.taste.name) continue;
        liste += "| " + anzeigetext(e, g) + " | " + (a.taste.name ? tastentext(a.taste) : "–") +
                 " | " + std::string(text(e.wirkung)) + " |\n";
    }
    return liste;
}

// Works line by line. A mark counts only if it is the whole line, and it is not written out again,
// so the result cannot be fed back in to renew its lists. The old table must follow its mark
// directly: an empty line between them ends the skipping, and the old table stays.
std::string mitTastenlisten(std::string_view markdown) {
    constexpr std::string_view marken[] = {"<!-- tasten:desktop -->", "<!-- tasten:seite -->"};
    std::string aus;
    bool inListe = false;  // the old table below a mark, which the new one replaces
    while (!markdown.empty()) {
        const std::size_t ende = markdown.find('\n');
        const std::string_view zeile = markdown.substr(0, ende);
        // The last line may lack its newline; npos + 1 would then wrap to 0, nothing would be
        // removed and the loop would never end.
        markdown.remove_prefix(ende == markdown.npos ? markdown.size() : ende + 1);
        if (inListe && zeile.substr(0, 1) == "|") continue;
        inListe = false;
        if (zeile == marken[0] || zeile == marken[1]) {
            aus += tastenliste(zeile == marken[0] ? Gesicht::desktop : Gesicht::seite);
            inListe = true;
            continue;
        }
        aus += zeile;
        // Keeps a text without a final newline without one.
        if (ende != std::string_view::npos) aus += '\n';
    }
    return aus;
}
