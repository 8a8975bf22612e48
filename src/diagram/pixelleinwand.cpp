/*
 * Draws lines, shapes, text and images in software, straight into a 32-bit pixel buffer that ziel
 * points it at, clipping everything to that buffer's width and height. Lines and outlines come
 * down to strecke, punkt and waagerecht, while text blends coverage masks fetched from the
 * Glyphenquelle. Three caches outlive a change of target: glyphs by font, ellipse margins by
 * corner points, and a table of the text colour blended onto white. Pen, Brush, Font and pos are
 * shared state, read at the moment of each call.
 */
#include "diagram/pixelleinwand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {
// Masks begin this many columns left of the pen, so TextOut and Freistellen subtract it from the
// pen's place.
constexpr int luecke = Glyphenquelle::luecke;

// (hinten·(255 − a) + vorne·a) / 255, rounded, without a division.
inline int mische(int hinten, int vorne, int a) {
    // The 128 rounds, and adding t >> 8 turns the shift by 8 into a division by 255. Black on
    // white at a = 128: t = 255·127 + 128 = 32513, plus 127 is 32640, and >> 8 gives 127. At a = 0
    // the background comes back unchanged.
    const int t = hinten * (255 - a) + vorne * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Next code point of UTF-8 text; malformed bytes pass as themselves.
char32_t naechstes(std::string_view t, std::size_t& i) {
    // i moves on by at least one byte in every case, which is what ends the callers' loops.
    const unsigned char c = t[i++];
    if (c < 0x80 || i >= t.size()) return c;
    // φ is CF 86: 0x0F << 6 | 0x06 = 0x3C6.
    if ((c & 0xE0) == 0xC0) return char32_t((c & 0x1F) << 6 | (t[i++] & 0x3F));
    if ((c & 0xF0) == 0xE0 && i + 1 < t.size()) {
        const char32_t z = (c & 0x0F) << 12 | (t[i] & 0x3F) << 6 | (t[i + 1] & 0x3F);
        i += 2;
        return z;
    }
    // Stray continuation bytes end here, as does a three-byte lead with only one byte after it.
    return c;
}
}  // namespace

// One font's glyphs: coverage masks, asked for on first use; the Latin-1 range at hand,
// the few others (φ) kept aside.
struct Pixelleinwand::Glyphen {
    // Only the pointer is kept, so the name's text must live as long as this entry.
    const char* name;
    double groesse;
    unsigned stil;
    // A copy of the whole font: glyphs are fetched later, when the canvas's Font may have changed.
    Schrift schrift;
    int hoehe;
    struct Glyphe {
        bool fertig = false;
        int breite = 0;
        double vorschub = 0;
        int oben = 0, unten = 0, links = 0, rechts = 0;  // the inked box, rows and columns [ , )
        std::vector<std::uint8_t> deckung;               // breite × hoehe
        std::vector<std::int16_t> von, bis;              // each row's inked columns [ , )
    };
    std::array<Glyphe, 256> zeichen;
    // A map's nodes stay where they are, so a reference returned by zu survives later insertions.
    std::map<char32_t, Glyphe> weitere;

    // Builds the glyph on first use and returns the stored one afterwards. The ink bounds are
    // worked out once here, so that drawing can skip blank rows and margins.
    const Glyphe& zu(char32_t code, Glyphenquelle& quelle) {
        if (code > 0xFFFF) code = '?';
        Glyphe& g = code < 256 ? zeichen[code] : weitere[code];
        if (g.fertig) return g;
        Glyphenquelle::Glyphe maske;
        quelle.glyphe(schrift, code, maske);
        g.vorschub = maske.vorschub;
        g.breite = maske.breite;
        g.deckung = std::move(maske.deckung);
        g.deckung.resize(std::size_t(g.breite) * hoehe);  // a source's short mask: blank
        // The bounds start inverted (oben = hoehe with unten = 0, von = breite with bis = 0), so a
        // blank glyph such as a space gives empty loops when drawn.
        g.oben = hoehe;
        g.links = g.breite;
        g.von.assign(std::size_t(hoehe), std::int16_t(g.breite));
        g.bis.assign(std::size_t(hoehe), 0);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < g.breite; ++x)
                if (g.deckung[y * g.breite + x]) {
                    g.oben = std::min(g.oben, y);
                    g.unten = y + 1;
                    g.links = std::min(g.links, x);
                    g.rechts = std::max(g.rechts, x + 1);
                    g.von[y] = std::min<std::int16_t>(g.von[y], std::int16_t(x));
                    // x rises, so the last inked column to be written stays.
                    g.bis[y] = std::int16_t(x + 1);
                }
        g.fertig = true;
        return g;
    }
};

Pixelleinwand::Pixelleinwand(Glyphenquelle& q) : quelle(q) {}
// Defined here because destroying the cached fonts needs the complete Glyphen type.
Pixelleinwand::~Pixelleinwand() = default;

// Borrows the buffer, which must stay valid while drawing goes on. zeilenlaenge counts pixels, not
// bytes, and may exceed breite.
void Pixelleinwand::ziel(const Pixelbild& b) {
    pixel = b.pixel;
    breite = b.breite;
    hoehe = b.hoehe;
    zeilenlaenge = b.zeilenlaenge;
    rgba = b.rgba;
}

void Pixelleinwand::punkt(int x, int y, Farbe farbe) {
    if (x >= 0 && y >= 0 && x < breite && y < hoehe) pixel[y * zeilenlaenge + x] = wert(farbe);
}

// Both ends are inclusive; a span with xa > xb draws nothing, which callers use for empty
// interiors.
void Pixelleinwand::waagerecht(int y, int xa, int xb, Farbe farbe) {
    if (y < 0 || y >= hoehe) return;
    xa = std::max(xa, 0);
    xb = std::min(xb, breite - 1);
    if (xa <= xb) std::fill_n(pixel + y * zeilenlaenge + xa, xb - xa + 1, wert(farbe));
}

// Steps along the longer axis; the other coordinate is the exact one rounded, kept as
// a quotient and remainder so that no step divides. Only the steps that fall inside the
// image are visited, so far-off points cost nothing. A pen of width w puts a w × w
// block on every point, right and down of it: on a finer device a line of width w
// covers the w × w device pixels of each logical pixel it passes.
void Pixelleinwand::strecke(int x1, int y1, int x2, int y2, int w) {
    // In 64 bits, so the difference of two far-apart ints can't overflow.
    const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
    // Steps run over t = 0 .. n - 1, so the end point itself isn't painted and a line of length
    // zero paints nothing.
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) return;
    const bool xLaeuft = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t haupt0 = xLaeuft ? x1 : y1, neben0 = xLaeuft ? y1 : x1;
    const std::int64_t schritt = (xLaeuft ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t d = xLaeuft ? dy : dx;
    const std::int64_t grenze = xLaeuft ? breite : hoehe, nebenGrenze = xLaeuft ? hoehe : breite;
    // t with 1 - w <= haupt0 + schritt·t < grenze
    std::int64_t t0 = schritt > 0 ? 1 - w - haupt0 : haupt0 - (grenze - 1);
    // Going backwards the limit comes from the near edge: from haupt0 = 5 with w = 1, t1 = 6, and
    // t = 5 reaches pixel 0.
    std::int64_t t1 = schritt > 0 ? grenze - haupt0 : haupt0 + w;
    t0 = std::max<std::int64_t>(t0, 0);
    t1 = std::min(t1, n);
    if (t0 >= t1) return;
    // neben = neben0 + round(t·d / n) = neben0 + q with 2·t·d + n = q·2n + rest, 0 <= rest < 2n
    const std::int64_t zwei_n = 2 * n;
    std::int64_t q = 0, rest = n;  // at t = 0, the common case
    if (t0 > 0) {
        const std::int64_t zaehler = 2 * t0 * d + n;
        // Division must round down, while C++ rounds towards zero. With n = 4, d = -3, t0 = 2:
        // zaehler = -8, q = -1, rest = 0. Truncating other negative values would leave a negative
        // rest and shift the clipped line.
        q = zaehler >= 0 ? zaehler / zwei_n : -((-zaehler + zwei_n - 1) / zwei_n);
        rest = zaehler - q * zwei_n;
    }
    const std::uint32_t farbe = wert(Pen.Color);
    if (d == 0 && w == 1) {  // along a row or a column: no steps aside to follow
        if (neben0 < 0 || neben0 >= nebenGrenze) return;
        // One pixel along a row, or a whole row's length along a column.
        const std::int64_t weiter = xLaeuft ? schritt : schritt * zeilenlaenge;
        std::uint32_t* p =
            pixel + (xLaeuft ? haupt0 + neben0 * zeilenlaenge : haupt0 * zeilenlaenge + neben0) +
            t0 * weiter;
        for (std::int64_t t = t0; t < t1; ++t, p += weiter) *p = farbe;
        return;
    }
    const std::int64_t nebenSchritt = xLaeuft ? zeilenlaenge : 1;
    for (std::int64_t t = t0; t < t1; ++t) {
        const std::int64_t neben = neben0 + q;
        const std::int64_t h = haupt0 + schritt * t;
        if (w == 1) {
            if (neben >= 0 && neben < nebenGrenze)  // h is inside by the clipping
                pixel[(xLaeuft ? h : h * zeilenlaenge) + neben * nebenSchritt] = farbe;
        } else {
            // Back to real x and y, so the pen's block can be clipped on each side; a block
            // starting left of or above the image still shows its visible part.
            const std::int64_t x = xLaeuft ? h : neben, y = xLaeuft ? neben : h;
            const std::int64_t xa = std::max<std::int64_t>(x, 0),
                               xb = std::min<std::int64_t>(x + w, breite);
            const std::int64_t ya = std::max<std::int64_t>(y, 0),
                               yb = std::min<std::int64_t>(y + w, hoehe);
            for (std::int64_t py = ya; py < yb; ++py)
                for (std::int64_t px = xa; px < xb; ++px) pixel[py * zeilenlaenge + px] = farbe;
        }
        // |d| <= n, so one correction per step is enough. With n = 4, d = 3, rest runs 4, 2, 0, 6
        // and q runs 0, 1, 2, 2: the rounded values of 0, 0.75, 1.5, 2.25.
        rest += 2 * d;
        if (rest >= zwei_n) {
            rest -= zwei_n;
            ++q;
        } else if (rest < 0) {
            rest += zwei_n;
            --q;
        }
    }
}

// The pen moves even when its width is 0 and nothing is drawn. The unpainted end point is where
// the next LineTo starts.
void Pixelleinwand::LineTo(int x, int y) {
    if (Pen.Width > 0) strecke(pos.x, pos.y, x, y, Pen.Width);
    pos = {x, y};
}

// Covers x1..x2-1 and y1..y2-1; the outline is one pixel wide whatever Pen.Width says.
void Pixelleinwand::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    if (Brush.Style == Pinselstil::solid) {
        // A single fill is right only if the whole outline falls outside the image and rows follow
        // each other without a gap; otherwise it would overwrite the border or the space between
        // rows.
        if (x1 < 0 && y1 < 0 && x2 > breite && y2 > hoehe && zeilenlaenge == breite)
            std::fill_n(pixel, std::size_t(breite) * hoehe, wert(Brush.Color));  // background
        else
            for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, hoehe); ++y)
                waagerecht(y, x1 + 1, x2 - 2, Brush.Color);
    }
    waagerecht(y1, x1, x2 - 1, Pen.Color);
    waagerecht(y2 - 1, x1, x2 - 1, Pen.Color);
    for (int y = y1; y < y2; ++y) {
        punkt(x1, y, Pen.Color);
        punkt(x2 - 1, y, Pen.Color);
    }
}

// The figure fills x1..x2-1 and y1..y2-1 and is mirror-symmetric in both axes; a wider
// pen's outline grows inwards.
void Pixelleinwand::Ellipse(int x1, int y1, int x2, int y2) {
    ellipse(x1, y1, x2, y2, Brush.Style == Pinselstil::solid);
    for (int i = 1; i < Pen.Width; ++i) ellipse(x1 + i, y1 + i, x2 - i, y2 - i, false);
}

// Looks up or computes the left margin of each row and the top margin of each column; the opposite
// sides are mirrored by the caller. Entries are replaced in turn, so the reference holds only
// until a later call reuses its slot. The test for empty links keeps an unused slot from matching.
const Pixelleinwand::Ellipsenraender& Pixelleinwand::raender(int x1, int y1, int x2, int y2) {
    for (const auto& e : ellipsen)
        if (e.x1 == x1 && e.y1 == y1 && e.x2 == x2 && e.y2 == y2 && !e.links.empty()) return e;
    Ellipsenraender& e = ellipsen[naechsteEllipse];
    naechsteEllipse = (naechsteEllipse + 1) % ellipsen.size();
    // Moving the old vectors back in keeps their memory for the new sizes.
    e = {x1, y1, x2, y2, std::move(e.links), std::move(e.oben)};
    // For an even width the centre lies between two pixels: x1 = 0, x2 = 10 gives xm = 4.5 and ra
    // = 4.5.
    const double xm = (x1 + x2 - 1) / 2.0, ym = (y1 + y2 - 1) / 2.0;
    const double ra = (x2 - x1 - 1) / 2.0, rb = (y2 - y1 - 1) / 2.0;
    // End of the span at offset d from the centre along the other axis.
    auto ende = [](double mitte, double radius, double d, double r2) {
        // A figure one pixel high or wide has radius 0 here, and q = 0 avoids dividing by it.
        const double q = r2 > 0 ? d / r2 : 0;
        return int(std::floor(mitte - radius * std::sqrt(std::max(0.0, 1 - q * q)) + 0.5));
    };
    e.links.resize(std::size_t(y2 - y1));
    e.oben.resize(std::size_t(x2 - x1));
    for (int y = y1; y < y2; ++y) e.links[y - y1] = ende(xm, ra, y - ym, rb);
    for (int x = x1; x < x2; ++x) e.oben[x - x1] = ende(ym, rb, x - xm, ra);
    return e;
}

void Pixelleinwand::ellipse(int x1, int y1, int x2, int y2, bool fuellen) {
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    const Ellipsenraender& e = raender(x1, y1, x2, y2);
    for (int y = y1; y < y2; ++y) {
        const int xl = e.links[y - y1], xr = x1 + x2 - 1 - xl;
        if (fuellen) waagerecht(y, xl + 1, xr - 1, Brush.Color);
        punkt(xl, y, Pen.Color);
        punkt(xr, y, Pen.Color);
    }
    // Where the outline runs flat, one pixel per side and row leaves gaps; this second pass by
    // columns closes them.
    for (int x = x1; x < x2; ++x) {
        const int yo = e.oben[x - x1], yu = y1 + y2 - 1 - yo;
        punkt(x, yo, Pen.Color);
        punkt(x, yu, Pen.Color);
    }
}

void Pixelleinwand::Polygon(const Punkt* p, int n) {
    if (n < 2) return;
    if (Brush.Style == Pinselstil::solid && n >= 3) {
        kanten.clear();
        for (int i = 0; i < n; ++i) {
            const Punkt& a = p[i];
            const Punkt& b = p[(i + 1) % n];
            // Level edges add no crossing, and would divide by zero below.
            if (a.y != b.y) kanten.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
        }
        std::sort(kanten.begin(), kanten.end(),
                  [](const Kante& k, const Kante& l) { return k.oben < l.oben; });
        const int ymin = kanten.empty() ? 0 : std::max(kanten.front().oben, 0);
        int ymax = 0;
        for (const Kante& k : kanten) ymax = std::max(ymax, k.unten);
        ymax = std::min(ymax, hoehe);
        constexpr int maxSchnitte = 64;
        double schnitte[maxSchnitte];
        // Sorted by upper end, edges enter the window in order; it leaves out finished ones only
        // at its front.
        std::size_t erste = 0, naechste = 0;  // the edges begun: [erste, naechste)
        for (int y = ymin; y < ymax; ++y) {
            while (naechste < kanten.size() && kanten[naechste].oben <= y) ++naechste;
            while (erste < naechste && kanten[erste].unten <= y) ++erste;
            int k = 0;
            for (std::size_t i = erste; i < naechste && k < maxSchnitte; ++i) {
                const Kante& e = kanten[i];
                // Finished edges behind a longer one are still in the window. Leaving out the
                // lower end also counts a vertex between two descending edges once, which keeps
                // the crossings paired.
                if (y >= e.unten) continue;
                // Works whichever end is higher: from (0,0) to (10,4), row 1 is crossed at 2.5.
                schnitte[k++] = e.a.x + double(y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
            }
            // Sorted crossings pair up as enter and leave, so overlapping parts of a polygon
            // follow the even-odd rule.
            std::sort(schnitte, schnitte + k);
            for (int i = 0; i + 1 < k; i += 2)
                waagerecht(y, int(std::ceil(schnitte[i])), int(std::floor(schnitte[i + 1])),
                           Brush.Color);
        }
    }
    // Each edge omits its end point, which the next edge starts with; the modulo closes the
    // figure.
    for (int i = 0; i < n; ++i) strecke(p[i].x, p[i].y, p[(i + 1) % n].x, p[(i + 1) % n].y, 1);
    pos = p[0];
}

// Finds the current font's cache by name, size and style, or adds one. Entries are held by
// pointer, so references stay valid when the list grows.
Pixelleinwand::Glyphen& Pixelleinwand::glyphen() {
    for (auto& g : schriften)
        if (std::strcmp(g->name, Font.Name) == 0 && g->groesse == Font.Size &&
            g->stil == Font.Style)
            return *g;
    auto g = std::make_unique<Glyphen>();
    g->name = Font.Name;
    g->groesse = Font.Size;
    g->stil = Font.Style;
    g->schrift = Font;
    g->hoehe = quelle.zeile(Font).hoehe;
    schriften.push_back(std::move(g));
    return *schriften.back();
}

// Adds the fractional advances and rounds once: three of 6.4 make 19, not 18.
int Pixelleinwand::TextWidth(std::string_view text) {
    Glyphen& s = glyphen();
    double laenge = 0;
    for (std::size_t i = 0; i < text.size();) laenge += s.zu(naechstes(text, i), quelle).vorschub;
    return int(std::lround(laenge));
}

void Pixelleinwand::TextOut(int x, int y, std::string_view text) {
    Glyphen& s = glyphen();
    if (Brush.Style == Pinselstil::solid) {
        const int laenge = TextWidth(text);
        for (int zy = y; zy < y + s.hoehe; ++zy) waagerecht(zy, x, x + laenge - 1, Brush.Color);
    }
    // fr, fg and fb are the bytes in the target's order, so they match the bytes taken from its
    // pixels below without asking for rgba.
    const Farbe f = wert(Font.Color) & 0xFFFFFF;  // in this target's order
    const int fr = (f >> 16) & 0xFF, fg = (f >> 8) & 0xFF, fb = f & 0xFF;
    if (weissFarbe != f) {
        for (int a = 0; a < 256; ++a)
            aufWeiss[a] = deckend | std::uint32_t(mische(255, fr, a)) << 16 |
                          std::uint32_t(mische(255, fg, a)) << 8 |
                          std::uint32_t(mische(255, fb, a));
        weissFarbe = f;
    }
    double stift = x;
    for (std::size_t i = 0; i < text.size();) {
        const auto& g = s.zu(naechstes(text, i), quelle);
        // Rounded from the running fractional sum for each glyph, so errors don't build up along
        // the text.
        const int gx = int(std::lround(stift)) - luecke;
        for (int gy = std::max(g.oben, -y); gy < std::min(g.unten, hoehe - y); ++gy) {
            const std::uint8_t* deckung = &g.deckung[gy * g.breite];
            std::uint32_t* zeile = pixel + (y + gy) * zeilenlaenge + gx;
            const int bis = std::min<int>(g.bis[gy], breite - gx);
            // Starting at -gx and stopping at breite - gx keeps zeile[k] within the row when a
            // glyph sticks out at either side.
            for (int k = std::max<int>(g.von[gy], -gx); k < bis; ++k) {
                const int a = deckung[k];
                if (a == 0) continue;
                const std::uint32_t d = zeile[k];
                // On opaque white the table replaces three blends per pixel.
                if (d == 0xFFFFFFFFu) {
                    zeile[k] = aufWeiss[a];
                    continue;
                }
                const int r = mische(d >> 16 & 0xFF, fr, a);
                const int gg = mische(d >> 8 & 0xFF, fg, a);
                const int b = mische(d & 0xFF, fb, a);
                zeile[k] = deckend | std::uint32_t(r) << 16 | std::uint32_t(gg) << 8 | b;
            }
        }
        stift += g.vorschub;
    }
}

// Paints a margin of rand pixels in the brush's colour around the glyphs' ink, along rows and
// columns but not diagonally. Neighbouring ink gets painted over too, so the text itself has to be
// drawn afterwards.
void Pixelleinwand::Freistellen(int x, int y, std::string_view text, int rand) {
    Glyphen& s = glyphen();
    double stift = x;
    for (std::size_t i = 0; i < text.size();) {
        const auto& g = s.zu(naechstes(text, i), quelle);
        const int gx = int(std::lround(stift)) - luecke;
        for (int gy = g.oben; gy < g.unten; ++gy)
            for (int k = g.von[gy]; k < g.bis[gy]; ++k) {
                if (g.deckung[gy * g.breite + k] == 0) continue;
                for (int d = 1; d <= rand; ++d) {
                    punkt(gx + k - d, y + gy, Brush.Color);
                    punkt(gx + k + d, y + gy, Brush.Color);
                    punkt(gx + k, y + gy - d, Brush.Color);
                    punkt(gx + k, y + gy + d, Brush.Color);
                }
            }
        stift += g.vorschub;
    }
}

void Pixelleinwand::Draw(int x, int y, const Bild& bild) {
    // Clipped in the image's own columns: at x = -3 copying starts with column 3, which lands on
    // target column 0.
    const int xa = std::max(0, -x), xb = std::min(bild.breite, breite - x);
    for (int by = std::max(0, -y); by < std::min(bild.hoehe, hoehe - y); ++by) {
        // __restrict promises that source and target don't overlap; an image sharing memory with
        // the target would break that.
        const std::uint32_t* __restrict von = bild.pixel + by * bild.zeilenlaenge;
        std::uint32_t* __restrict nach = pixel + (y + by) * zeilenlaenge + x;
        // An rgba target needs each pixel converted by wert; otherwise the colour bits are copied
        // as they are and only the opaque bits added. Neither way blends.
        if (rgba)
            for (int bx = xa; bx < xb; ++bx) nach[bx] = wert(von[bx] & 0xFFFFFF);
        else
            for (int bx = xa; bx < xb; ++bx) nach[bx] = deckend | von[bx];
    }
}
