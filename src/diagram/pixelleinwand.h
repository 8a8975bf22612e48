// The diagram's surface on a plain 32-bit pixel buffer. Lines are aliased and as wide as
// the pen, so every pixel lands where the diagram puts it; text comes from a glyph cache
// filled once per font from a glyph source, so a redraw lays out nothing and allocates
// nothing. The desktop passes its font's glyphs; a face without that font passes baked
// ones, and draws the same pixels.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "diagram/leinwand.h"

// A 32-bit picture to draw into, pixels 0xAARRGGBB row by row; or, for a canvas' image
// data, the bytes R, G, B, A in memory (0xAABBGGRR on every face: wasm is little-endian).
struct Pixelbild {
    int breite = 0, hoehe = 0;
    int zeilenlaenge = 0;  // pixels from one row to the next
    std::uint32_t* pixel = nullptr;
    bool rgba = false;
};

// Where the pixel surface gets its letters: a font's line and each glyph's coverage.
class Glyphenquelle {
  public:
    virtual ~Glyphenquelle() = default;
    // The column of a glyph's mask where the pen stands: room for overhangs on the left.
    static constexpr int luecke = 2;
    struct Zeile {
        int hoehe = 0;       // of a line of text [px]
        int oberlaenge = 0;  // from the line's top to the baseline [px]
    };
    virtual Zeile zeile(const Schrift& s) = 0;
    // The glyph of one code point: how far it moves the pen, and its coverage (0 to 255)
    // over `breite` columns and the line's height, the pen at (luecke, oberlaenge).
    struct Glyphe {
        double vorschub = 0;
        int breite = 0;
        std::vector<std::uint8_t> deckung;
    };
    virtual void glyphe(const Schrift& s, char32_t code, Glyphe& g) = 0;
};

class Pixelleinwand : public Leinwand {
  public:
    explicit Pixelleinwand(Glyphenquelle& quelle);
    ~Pixelleinwand() override;

    // Draw into this buffer from now on; call again after it moved or was resized.
    void ziel(const Pixelbild& bild);

    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(const Punkt* punkte, int anzahl) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    void Freistellen(int x, int y, std::string_view text, int rand) override;
    void Draw(int x, int y, const Bild& bild) override;

  private:
    struct Glyphen;
    Glyphen& glyphen();
    // A colour as this target's opaque pixel. Mixing treats the three channels alike, so
    // the other byte order needs nothing else but the pictures drawn in.
    std::uint32_t wert(Farbe f) const {
        return deckend | (rgba ? (f & 0xFF) << 16 | (f & 0xFF00) | (f >> 16 & 0xFF) : f);
    }
    static constexpr std::uint32_t deckend = 0xFF000000u;
    void punkt(int x, int y, Farbe farbe);
    void strecke(int x1, int y1, int x2, int y2, int w);  // without its end point
    void ellipse(int x1, int y1, int x2, int y2, bool fuellen);
    void waagerecht(int y, int xa, int xb, Farbe farbe);

    Glyphenquelle& quelle;
    std::uint32_t* pixel = nullptr;
    int breite = 0, hoehe = 0, zeilenlaenge = 0;
    bool rgba = false;
    std::vector<std::unique_ptr<Glyphen>> schriften;
    // The last figures' ends of rows and columns: the circle stands where it stood.
    struct Ellipsenraender {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::vector<int> links, oben;  // each row's left end, each column's top end
    };
    std::array<Ellipsenraender, 4> ellipsen;
    std::size_t naechsteEllipse = 0;
    const Ellipsenraender& raender(int x1, int y1, int x2, int y2);
    // A figure's edges by their top row, kept from one figure to the next: each row looks
    // only at the edges that cross it.
    struct Kante {
        Punkt a, b;       // as the figure gives them
        int oben, unten;  // the rows it crosses, [oben, unten)
    };
    std::vector<Kante> kanten;
    // The font colour blended onto white at every coverage: most text stands on white.
    Farbe weissFarbe = 0xFFFFFFFF;  // no colour yet
    std::array<std::uint32_t, 256> aufWeiss{};
};
