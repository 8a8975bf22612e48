// The web page's face of the model: one Sitzung on the built-in lesson, the page's
// intents as plain calls, and the diagram drawn by the pixel surface with the letters
// baked from the desktop's font into a buffer the page puts on its canvas.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/dateiformate.h"
#include "diagram/diagramm.h"
#include "diagram/svgleinwand.h"
#include "diagram/tabellentext.h"
#include "script/eingebautes_skript.h"
#include "script/lektionsdatei.h"
#include "sitzung/aktionen.h"
#include "sitzung/optionen.h"
#include "sitzung/sitzung.h"
#include "diagram/texte.h"
#include "web/gebacken.h"
#include "web/seitenglyphen.h"

namespace {
std::int64_t jetzt() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Seite {
    Sitzung sitzung{jetzt};
    Seitenglyphen glyphen;
    Pixelleinwand leinwand{glyphen};
    Zeichenvorrat vorrat;
    std::vector<std::uint32_t> pixel;
    std::string text, fehler;
    std::vector<Angabe> angaben;  // the address' options
    std::string linklektion;      // the lesson its fragment carries, as bytes; "" none
    Groesse bild;                 // the last picture's device pixels
    unsigned stand = 0;
    Bild schaltbild(double skala) const { return gebackenesSchaltbild(skala); }
};

Seite* seite = nullptr;

// The largest picture a side, in device pixels: an 8K screen's width, 256 MiB of pixels.
constexpr int groessteSeite = 8192;

// A string in JSON's quotes; the table's texts have no control characters.
std::string jsonText(std::string_view s) {
    std::string aus = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') aus += '\\';
        aus += c;
    }
    return aus + "\"";
}

std::string zahl(double n) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", n);
    return text;
}

// The built-in lesson at its first task: the page's start.
void eingebauteNehmen(Sitzung& s) {
    std::vector<std::string> zeilen = eingebauteLektion();
    auto varianten = variantenVon(zeilen);
    s.lektionNehmen(std::move(zeilen), std::move(varianten));
    s.herkunft = Sitzung::Herkunft::eingebaut;
    s.aufgabeWaehlen(0);
}

// A teacher's own lesson, unless it is an example of that name.
std::string lektionOeffnen(const std::uint8_t* bytes, std::size_t laenge, const char* name,
                           const char* beispiel = nullptr) {
    try {
        Lektion l = lektionLesen(std::string_view(reinterpret_cast<const char*>(bytes), laenge));
        Sitzung& s = seite->sitzung;
        s.lektionNehmen(std::move(l.zeilen), std::move(l.varianten));
        s.herkunft = beispiel ? Sitzung::Herkunft::beispiel : Sitzung::Herkunft::eigene;
        s.lektionsname = beispiel ? beispiel : "";
        s.aufgabeWaehlen(0);
        return {};
    } catch (const Lektionsfehler& e) {
        return lektionsmeldung(name, e);
    }
}

// The address' options, read as `phasenlauf --export` reads its own, applied as the export
// applies them, with its messages: "" and the state they name, or what is wrong first.
// `lesson` names one of the examples, the fragment carries a lesson of the teacher's own;
// of --f-range the page has only the band around f0.
std::string adresseNehmen(const std::vector<Angabe>& angaben, const std::string& linklektion) {
    std::vector<std::string> argumente{"--export", "adresse.png"};
    const std::vector<std::string> worte = alsArgumente(angaben);
    argumente.insert(argumente.end(), worte.begin(), worte.end());
    const Befehlszeile b = leseBefehlszeile(argumente);
    if (b.auftrag != Befehlszeile::ausgabe) return b.meldung;
    if (b.fVon >= 0) {
        const auto f = std::find(worte.begin(), worte.end(), "--f-range");
        return "f-range=" + *(f + 1) + ": im Browser nur f0, der Ausschnitt um f0";
    }
    Sitzung& s = seite->sitzung;
    if (!b.lektion.empty() && !linklektion.empty())
        return "lesson=" + b.lektion + ": der Link enthält schon eine Lektion";
    if (!b.lektion.empty()) {
        const auto& liste = beispiele();
        const auto e = std::find_if(liste.begin(), liste.end(),
                                    [&](const Beispiel& x) { return b.lektion == x.datei; });
        if (e == liste.end()) return "lesson=" + b.lektion + ": keine der Beispiellektionen";
        std::string fehler = lektionOeffnen(e->bytes, e->laenge, e->datei, e->datei);
        if (!fehler.empty()) return fehler;
    }
    if (!linklektion.empty()) {
        std::string fehler =
            lektionOeffnen(reinterpret_cast<const std::uint8_t*>(linklektion.data()),
                           linklektion.size(), text(Text::lektionImLink).data());
        if (!fehler.empty()) return fehler;
    }
    return optionenAnwenden(b, s);
}
}  // namespace

extern "C" {
// Returns 0 where the baked letters do not load.
EMSCRIPTEN_KEEPALIVE int pl_start() {
    seite = new Seite;
    seite->sitzung.geaendert = [](Aenderung) { ++seite->stand; };
    if (!seite->glyphen.gebacken.laden(glyphenDaten(), glyphenLaenge())) return 0;
    eingebauteNehmen(seite->sitzung);
    return 1;
}

// The address: its options one at a time (name and value, as "R" and "5") and the lesson
// its fragment carries, then taken whole; on an error what is wrong, and the page at its
// start.
EMSCRIPTEN_KEEPALIVE void pl_angabe(const char* name, const char* wert) {
    seite->angaben.push_back({name, wert});
}
EMSCRIPTEN_KEEPALIVE void pl_linklektion(const std::uint8_t* bytes, std::size_t laenge) {
    seite->linklektion.assign(reinterpret_cast<const char*>(bytes), laenge);
}
EMSCRIPTEN_KEEPALIVE const char* pl_adresseNehmen() {
    Seite& s = *seite;
    s.text = adresseNehmen(s.angaben, s.linklektion);
    s.angaben.clear();
    s.linklektion = {};
    if (!s.text.empty()) eingebauteNehmen(s.sitzung);
    return s.text.c_str();
}
// The address to write: the options of the state (a name and a value a line each), and
// the lines of a teacher's own lesson, which go into its fragment ("" for another).
EMSCRIPTEN_KEEPALIVE const char* pl_optionen() {
    seite->text.clear();
    for (const Angabe& a : optionenSchreiben(seite->sitzung))
        seite->text += a.name + "\n" + a.wert + "\n";
    return seite->text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_eigeneLektion() {
    const Sitzung& s = seite->sitzung;
    seite->text = s.herkunft == Sitzung::Herkunft::eigene ? alsText(s.lektion()) : "";
    return seite->text.c_str();
}

// The parameters, each by its row of the table.
EMSCRIPTEN_KEEPALIVE int pl_wert(int p) { return seite->sitzung.wert(p); }
EMSCRIPTEN_KEEPALIVE int pl_min(int p) { return seite->sitzung.regler[std::size_t(p)].min; }
EMSCRIPTEN_KEEPALIVE int pl_max(int p) { return seite->sitzung.regler[std::size_t(p)].max; }
EMSCRIPTEN_KEEPALIVE int pl_position(int p) { return seite->sitzung.regler[std::size_t(p)].position; }
EMSCRIPTEN_KEEPALIVE void pl_setzen(int p, int wert) { seite->sitzung.setzen(p, wert); }
EMSCRIPTEN_KEEPALIVE int pl_kasten(int k) { return seite->sitzung.angekreuzt[std::size_t(k)]; }
EMSCRIPTEN_KEEPALIVE void pl_ankreuzen(int k, int an) { seite->sitzung.ankreuzen(k, an != 0); }
EMSCRIPTEN_KEEPALIVE int pl_parallel() { return seite->sitzung.parallel; }
EMSCRIPTEN_KEEPALIVE void pl_setParallel(int an) { seite->sitzung.setParallel(an != 0); }
// 0 the time curves, 1 the resonance curve, 2 the power.
EMSCRIPTEN_KEEPALIVE int pl_ansicht() { return int(seite->sitzung.ansicht); }
EMSCRIPTEN_KEEPALIVE int pl_drehen() { return seite->sitzung.drehen; }
EMSCRIPTEN_KEEPALIVE int pl_schalter(int i) { return seite->sitzung.an(Schalter(i)); }

// The table of actions as the page makes its buttons, keys and tooltips from it: a JSON
// array in the table's order, whose place is what pl_ausfuehren and pl_aktionAn take.
EMSCRIPTEN_KEEPALIVE const char* pl_aktionen() {
    std::string& t = seite->text;
    const auto ja = [](bool b) { return std::string(b ? "true" : "false"); };
    t = "[";
    for (const Aktionseintrag& e : aktionen) {
        const Auftritt& a = e.seite;
        if (t.size() > 1) t += ",";
        t += "{\"name\":" + jsonText(e.name) +
             ",\"text\":" + jsonText(anzeigetext(e, Gesicht::seite)) +
             ",\"taste\":" + jsonText(a.taste.name ? a.taste.name : "") +
             ",\"umschalt\":" + ja(a.taste.umschalt) +
             ",\"tastentext\":" + jsonText(tastentext(a.taste)) + ",\"knopf\":" + ja(a.zeigt) +
             ",\"schalter\":" + ja(e.an) + "}";
    }
    t += "]";
    return t.c_str();
}
// A guide of the help with its key lists from the table of actions.
EMSCRIPTEN_KEEPALIVE const char* pl_hilfetext(const char* markdown) {
    seite->text = mitTastenlisten(markdown);
    return seite->text.c_str();
}
// 0 where the model leaves the action to the page.
EMSCRIPTEN_KEEPALIVE int pl_ausfuehren(int i) { return ausfuehren(Aktion(i), seite->sitzung); }
EMSCRIPTEN_KEEPALIVE int pl_aktionAn(int i) {
    const Aktionseintrag& e = aktionen[std::size_t(i)];
    return e.an && e.an(seite->sitzung);
}

// The sweep: which parameter (0 … 3 for R … f), started and stopped, its pace; the page
// calls pl_laufen once per animation frame, which makes every step due since the last.
EMSCRIPTEN_KEEPALIVE int pl_auswahl() { return seite->sitzung.auswahl; }
EMSCRIPTEN_KEEPALIVE void pl_waehlen(int knopf) { seite->sitzung.waehlen(knopf); }
EMSCRIPTEN_KEEPALIVE int pl_simlauf() { return seite->sitzung.simlauf; }
EMSCRIPTEN_KEEPALIVE void pl_simulation() { seite->sitzung.simulation(); }
EMSCRIPTEN_KEEPALIVE void pl_laufen() { seite->sitzung.laufen(); }
EMSCRIPTEN_KEEPALIVE int pl_intervall() { return seite->sitzung.intervall; }
EMSCRIPTEN_KEEPALIVE void pl_setIntervall(int ms) { seite->sitzung.setIntervall(ms); }
EMSCRIPTEN_KEEPALIVE int pl_schritt() { return seite->sitzung.schritt; }
EMSCRIPTEN_KEEPALIVE void pl_setSchritt(int n) { seite->sitzung.setSchritt(n); }
// The bounds the model keeps the sweep's delay (0) and step (1) in: the least, the most.
EMSCRIPTEN_KEEPALIVE int pl_grenze(int welche, int oben) {
    const Grenzen g = welche == 0 ? verzoegerung : schrittweite;
    return oben ? g.max : g.min;
}
// The measuring cursor: a click or touch at x [logical px] in the curves sets it (false:
// outside them), the arrow keys move it a column, Esc (or -1) takes it away.
EMSCRIPTEN_KEEPALIVE int pl_cursorBei(int breite, int hoehe, double x) {
    const Zeichenauftrag a = seite->sitzung.auftrag({breite, hoehe});
    const double wert = cursorBei(a, x * a.zeichnung().breite / std::max(1, breite));
    if (wert < 0) return 0;
    seite->sitzung.cursorSetzen(wert);
    return 1;
}
EMSCRIPTEN_KEEPALIVE double pl_cursor() { return seite->sitzung.cursor; }  // < 0: none
EMSCRIPTEN_KEEPALIVE void pl_cursorSetzen(double wert) { seite->sitzung.cursorSetzen(wert); }
EMSCRIPTEN_KEEPALIVE void pl_cursorWeg() { seite->sitzung.cursorSetzen(-1); }
EMSCRIPTEN_KEEPALIVE void pl_cursorSchieben(int breite, int hoehe, int spalten) {
    seite->sitzung.cursorSetzen(cursorVerschoben(seite->sitzung.auftrag({breite, hoehe}), spalten));
}

// --- Lessons: a teacher's file, checked whole first; on an error its message, worded as
// on the desktop, and nothing changed; else "" and the lesson at its first task.
EMSCRIPTEN_KEEPALIVE const char* pl_lektion(const std::uint8_t* bytes, std::size_t laenge,
                                            const char* name) {
    seite->text = lektionOeffnen(bytes, laenge, name);
    return seite->text.c_str();
}

// The examples that come with the program: how many, one's tasks' titles
// (a line each), and one opened.
EMSCRIPTEN_KEEPALIVE int pl_beispiele() { return int(beispiele().size()); }
EMSCRIPTEN_KEEPALIVE const char* pl_beispieltitel(int i) {
    const Beispiel& b = beispiele()[std::size_t(i)];
    seite->text.clear();
    try {
        for (const Variante& v :
             lektionLesen({reinterpret_cast<const char*>(b.bytes), b.laenge}).varianten)
            seite->text += v.titel + "\n";
    } catch (const Lektionsfehler&) {  // the desktop's tests read every example
    }
    return seite->text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_beispiel(int i) {
    const Beispiel& b = beispiele()[std::size_t(i)];
    seite->text = lektionOeffnen(b.bytes, b.laenge, b.datei, b.datei);
    return seite->text.c_str();
}

// What the class sees now as a lesson file, as the desktop saves it, and the name the
// desktop proposes for it: the header's.
EMSCRIPTEN_KEEPALIVE const char* pl_lektionstext() {
    seite->text = lektionSchreiben(seite->sitzung.lektionsstand());
    return seite->text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_lektionsdateiname() {
    seite->text = dateinameAus(seite->sitzung.ueberschrift, "Lektion") + ".lektion";
    return seite->text.c_str();
}

// The lesson's tasks and the one chosen.
EMSCRIPTEN_KEEPALIVE int pl_aufgaben() { return int(seite->sitzung.aufgaben().size()); }
EMSCRIPTEN_KEEPALIVE const char* pl_aufgabentitel(int i) {
    return seite->sitzung.aufgaben()[std::size_t(i)].titel.c_str();
}
EMSCRIPTEN_KEEPALIVE int pl_aufgabe() { return int(seite->sitzung.aufgabe); }
EMSCRIPTEN_KEEPALIVE void pl_aufgabeWaehlen(int i) {
    seite->sitzung.aufgabeWaehlen(std::size_t(i));
}

// --- The panel as the lesson sets it up.
// The least drawing area's width (0) or height (1).
EMSCRIPTEN_KEEPALIVE int pl_kleinste(int hoch) { return hoch ? kleinsteHoehe : kleinsteBreite; }
// The catalogue's texts with their names, read once by the page (each a literal, so ended).
EMSCRIPTEN_KEEPALIVE int pl_texte() { return int(std::size(katalog)); }
EMSCRIPTEN_KEEPALIVE const char* pl_textname(int i) { return katalog[i].name.data(); }
EMSCRIPTEN_KEEPALIVE const char* pl_text(int i) { return katalog[i].text.data(); }
EMSCRIPTEN_KEEPALIVE const char* pl_ueberschrift() { return seite->sitzung.ueberschrift.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* pl_beschreibung() {
    seite->text.clear();
    for (const std::string& zeile : seite->sitzung.beschreibung) seite->text += zeile + "\n";
    return seite->text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_beschriftung(int p) {
    return seite->sitzung.beschriftung[std::size_t(p)].c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_kastentext(int k) {
    return seite->sitzung.kaesten[std::size_t(k)].c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_knopftext(int k) {
    return seite->sitzung.knoepfe[std::size_t(k)].c_str();
}
// The groups, in the order of flaggenGruppen: shown or not.
EMSCRIPTEN_KEEPALIVE int pl_sichtbar(int gruppe) {
    return seite->sitzung.sichtbar[std::size_t(gruppe)];
}

// The frequency group's extra rows (0, 1).
EMSCRIPTEN_KEEPALIVE const char* pl_frequenztext(int zeile) {
    return (zeile ? seite->sitzung.frequenzText2 : seite->sitzung.frequenzText1).c_str();
}
// The panel's controls a group's height can cut off: how many, one's name in the window's
// layout (the page marks its own with it), and whether the panel shows it now.
EMSCRIPTEN_KEEPALIVE int pl_elemente() { return int(tafelelementAnzahl); }
EMSCRIPTEN_KEEPALIVE const char* pl_elementname(int i) {
    return tafelelemente[std::size_t(i)].name;
}
EMSCRIPTEN_KEEPALIVE int pl_gezeigt(int i) {
    return seite->sitzung.gezeigt(tafelelemente[std::size_t(i)]);
}

// Counts every change of the model: the page draws when it moved.
EMSCRIPTEN_KEEPALIVE unsigned pl_stand() { return seite->stand; }

// The diagram of this moment for an area of that many logical pixels at that ratio: the
// address of its pixels, RGBA bytes row by row, as a canvas' ImageData holds them, of
// pl_bildBreite() × pl_bildHoehe() device pixels. On a failure null, and pl_fehler() says
// why in German; the next call draws anew.
EMSCRIPTEN_KEEPALIVE std::uint8_t* pl_zeichnen(int breite, int hoehe, double skala) {
    Seite& s = *seite;
    // Rounded as Qt rounds a size, so that 569 × 1.5 is 854 rows as in the export.
    const double wd = std::round(breite * skala), hd = std::round(hoehe * skala);
    const int w = wd >= 1 && wd <= groessteSeite ? int(wd) : 0;
    const int h = hd >= 1 && hd <= groessteSeite ? int(hd) : 0;
    std::size_t bytes = 0;
    if (!w || !h || __builtin_mul_overflow(std::size_t(w), std::size_t(h) * 4, &bytes)) {
        s.fehler = "Ein Diagramm von " + zahl(wd) + " × " + zahl(hd) +
                   " Bildpunkten zeichnet die Seite nicht, höchstens " + zahl(groessteSeite) +
                   " × " + zahl(groessteSeite) + ".";
        return nullptr;
    }
    try {
        Zeichenauftrag a = s.sitzung.auftrag({breite, hoehe}, skala);
        a.schaltbild = s.schaltbild(skala);
        s.pixel.resize(bytes / 4);
        s.leinwand.ziel({w, h, w, s.pixel.data(), true});  // the canvas' byte order
        zeichneDiagramm(s.leinwand, a, s.vorrat);
    } catch (const std::bad_alloc&) {
        s.pixel = {};
        s.fehler = "Für ein Diagramm von " + zahl(w) + " × " + zahl(h) +
                   " Bildpunkten reicht der Speicher nicht.";
        return nullptr;
    } catch (const std::exception& e) {
        s.fehler = std::string("Das Diagramm ließ sich nicht zeichnen: ") + e.what();
        return nullptr;
    }
    s.bild = {w, h};
    return reinterpret_cast<std::uint8_t*>(s.pixel.data());
}
EMSCRIPTEN_KEEPALIVE int pl_bildBreite() { return seite->bild.breite; }
EMSCRIPTEN_KEEPALIVE int pl_bildHoehe() { return seite->bild.hoehe; }
EMSCRIPTEN_KEEPALIVE const char* pl_fehler() { return seite->fehler.c_str(); }

// --- Saving: the vector picture, the numbers behind the view (0: for a German
// spreadsheet, 1: with decimal points) and the name the desktop proposes, as the page's
// downloads take them.
EMSCRIPTEN_KEEPALIVE const char* pl_svg(int breite, int hoehe) {
    Seite& s = *seite;
    Zeichenauftrag a = s.sitzung.auftrag({breite, hoehe});
    a.schaltbild = s.schaltbild(1);
    SvgLeinwand c(breite, hoehe, a.zeichnung(), s.glyphen);
    zeichneDiagramm(c, a);
    s.text = c.dokument();
    return s.text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_csv(int breite, int hoehe, int international) {
    seite->text = messreihe(seite->sitzung.auftrag({breite, hoehe}),
                            international ? Csvform::international : Csvform::deutsch);
    return seite->text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pl_dateiname(int breite, int hoehe) {
    seite->text = namensvorschlag(seite->sitzung.auftrag({breite, hoehe}));
    return seite->text.c_str();
}

// The value table as text, one row a line, as the desktop copies it.
EMSCRIPTEN_KEEPALIVE const char* pl_tabelle(int breite, int hoehe) {
    seite->text = tabellentext(seite->sitzung.auftrag({breite, hoehe}));
    return seite->text.c_str();
}
}
