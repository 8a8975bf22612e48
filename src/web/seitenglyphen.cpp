#include "web/seitenglyphen.h"

#include <emscripten/emscripten.h>

#include <cmath>

// The letters' JavaScript, which the C++ formatter would break.
// clang-format off
// The browser's font on a canvas of its own, the face's first choice as on the desktop.
EM_JS(void, schriftWaehlen, (int pixel, int fett), {
    if (!Module.schriftflaeche) {
        const flaeche = typeof OffscreenCanvas != "undefined" ? new OffscreenCanvas(64, 64)
                                                              : document.createElement("canvas");
        Module.schriftflaeche = flaeche.getContext("2d", {willReadFrequently : true});
    }
    Module.schrift = (fett ? "bold " : "") + pixel + 'px Verdana, "DejaVu Sans", sans-serif';
    Module.schriftflaeche.font = Module.schrift;
});

// The line's height and ascent, as whole pixels: height · 4096 + ascent.
EM_JS(int, browserzeile, (), {
    const m = Module.schriftflaeche.measureText("Hg");
    const font = m.fontBoundingBoxAscent != undefined;  // older browsers: the letters' own
    const oben = Math.round(font ? m.fontBoundingBoxAscent : 1.2 * m.actualBoundingBoxAscent);
    const unten = Math.round(font ? m.fontBoundingBoxDescent : 1.2 * m.actualBoundingBoxDescent);
    return (oben + unten) * 4096 + oben;
});

EM_JS(double, browservorschub, (int code),
      { return Module.schriftflaeche.measureText(String.fromCodePoint(code)).width; });

// The letter's coverage, pen at (links, oben), into breite · hoehe bytes at ziel.
EM_JS(void, browserdeckung,
      (int code, int links, int oben, int breite, int hoehe, std::uint8_t* ziel),
      {
          const c = Module.schriftflaeche;
          if (c.canvas.width < breite || c.canvas.height < hoehe) {
              c.canvas.width = Math.max(c.canvas.width, breite);  // which forgets the font
              c.canvas.height = Math.max(c.canvas.height, hoehe);
              c.font = Module.schrift;
          }
          c.clearRect(0, 0, breite, hoehe);
          c.fillStyle = "#000";
          c.textBaseline = "alphabetic";
          c.fillText(String.fromCodePoint(code), links, oben);
          const d = c.getImageData(0, 0, breite, hoehe).data;
          for (let i = 0; i < breite * hoehe; i++) HEAPU8[ziel + i] = d[4 * i + 3];
      });
// clang-format on

namespace {
int istFett(const Schrift& s) { return (s.Style & fett) != 0; }
}  // namespace

Glyphenquelle::Zeile Seitenglyphen::zeile(const Schrift& s) {
    const Zeile z = gebacken.zeile(s);
    if (z.hoehe > 0) return z;
    schriftWaehlen(GebackeneGlyphen::pixelVon(s), istFett(s));
    const int m = browserzeile();
    return {m / 4096, m % 4096};
}

void Seitenglyphen::glyphe(const Schrift& s, char32_t code, Glyphe& g) {
    gebacken.glyphe(s, code, g);
    if (g.breite > 0 || g.vorschub > 0) return;
    const Zeile z = zeile(s);
    schriftWaehlen(GebackeneGlyphen::pixelVon(s), istFett(s));
    g.vorschub = browservorschub(int(code));
    g.breite = int(std::ceil(g.vorschub)) + 2 * luecke;
    g.deckung.assign(std::size_t(g.breite) * std::size_t(z.hoehe), 0);
    browserdeckung(int(code), luecke, z.oberlaenge, g.breite, z.hoehe, g.deckung.data());
}
