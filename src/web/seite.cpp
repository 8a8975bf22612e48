// The web page's face of the model: one Sitzung on the built-in lesson, the page's
// intents as plain calls, and the diagram drawn by the pixel surface with the letters
// baked from the desktop's font into a buffer the page puts on its canvas.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "diagram/diagramm.h"
#include "diagram/gebackene_glyphen.h"
#include "diagram/tabellentext.h"
#include "script/eingebautes_skript.h"
#include "script/lektionsdatei.h"
#include "sitzung/sitzung.h"
#include "web/gebacken.h"

namespace {
std::int64_t jetzt() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Seite {
    Sitzung sitzung{jetzt};
    GebackeneGlyphen glyphen;
    Pixelleinwand leinwand{glyphen};
    Zeichenvorrat vorrat;
    std::vector<std::uint32_t> pixel;
    std::string text;
    unsigned stand = 0;
    Bild schaltbild(double skala) const { return gebackenesSchaltbild(skala); }
};

Seite* seite = nullptr;
}  // namespace

extern "C" {
// Returns 0 where the baked letters do not load.
EMSCRIPTEN_KEEPALIVE int pl_start() {
    seite = new Seite;
    seite->sitzung.geaendert = [](Aenderung) { ++seite->stand; };
    if (!seite->glyphen.laden(glyphenDaten(), glyphenLaenge())) return 0;
    std::vector<std::string> zeilen = eingebauteLektion();
    auto varianten = variantenVon(zeilen);
    seite->sitzung.lektionNehmen(std::move(zeilen), std::move(varianten));
    seite->sitzung.aufgabeWaehlen(0);
    return 1;
}

EMSCRIPTEN_KEEPALIVE int pl_wert(int p) { return seite->sitzung.wert(p); }
EMSCRIPTEN_KEEPALIVE int pl_min(int p) { return seite->sitzung.regler[std::size_t(p)].min; }
EMSCRIPTEN_KEEPALIVE int pl_max(int p) { return seite->sitzung.regler[std::size_t(p)].max; }
EMSCRIPTEN_KEEPALIVE void pl_setzen(int p, int wert) { seite->sitzung.setzen(p, wert); }
EMSCRIPTEN_KEEPALIVE int pl_kasten(int k) { return seite->sitzung.angekreuzt[std::size_t(k)]; }
EMSCRIPTEN_KEEPALIVE void pl_ankreuzen(int k, int an) { seite->sitzung.ankreuzen(k, an != 0); }
EMSCRIPTEN_KEEPALIVE int pl_parallel() { return seite->sitzung.parallel; }
EMSCRIPTEN_KEEPALIVE void pl_setParallel(int an) { seite->sitzung.setParallel(an != 0); }
// 0 the time curves, 1 the resonance curve, 2 the power.
EMSCRIPTEN_KEEPALIVE int pl_ansicht() { return int(seite->sitzung.ansicht); }
EMSCRIPTEN_KEEPALIVE void pl_ansichtUmschalten(int a) {
    seite->sitzung.ansichtUmschalten(Ansichtsart(a));
}
EMSCRIPTEN_KEEPALIVE int pl_drehen() { return seite->sitzung.drehen; }
EMSCRIPTEN_KEEPALIVE void pl_drehenUmschalten() { seite->sitzung.drehenUmschalten(); }
EMSCRIPTEN_KEEPALIVE void pl_aufStartwerte() { seite->sitzung.aufStartwerte(); }
EMSCRIPTEN_KEEPALIVE int pl_schalter(int i) { return seite->sitzung.an(Schalter(i)); }
EMSCRIPTEN_KEEPALIVE void pl_umschalten(int i) { seite->sitzung.umschalten(Schalter(i)); }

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
// Counts every change of the model: the page draws when it moved.
EMSCRIPTEN_KEEPALIVE unsigned pl_stand() { return seite->stand; }

// The diagram of this moment for an area of that many logical pixels at that ratio: the
// address of its pixels, RGBA bytes row by row, as a canvas' ImageData holds them.
EMSCRIPTEN_KEEPALIVE std::uint8_t* pl_zeichnen(int breite, int hoehe, double skala) {
    Seite& s = *seite;
    Zeichenauftrag a = s.sitzung.auftrag({breite, hoehe}, skala);
    a.schaltbild = s.schaltbild(skala);
    const int w = int(breite * skala), h = int(hoehe * skala);
    s.pixel.resize(std::size_t(w) * std::size_t(h));
    s.leinwand.ziel({w, h, w, s.pixel.data()});
    zeichneDiagramm(s.leinwand, a, s.vorrat);
    for (std::uint32_t& p : s.pixel)  // 0xAARRGGBB → the bytes R, G, B, A
        p = 0xFF000000u | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
    return reinterpret_cast<std::uint8_t*>(s.pixel.data());
}

// The value table as text, one row a line, as the desktop copies it.
EMSCRIPTEN_KEEPALIVE const char* pl_tabelle(int breite, int hoehe) {
    seite->text = tabellentext(seite->sitzung.auftrag({breite, hoehe}));
    return seite->text.c_str();
}
}
