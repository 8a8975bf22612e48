// The pixel surface in the core, on a plain buffer, with glyphs from a source of the
// test's own: what a face without Qt's fonts relies on.
#include "diagram/pixelleinwand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "diagram/diagramm.h"

namespace {
constexpr std::uint32_t weiss = 0xFFFFFFFF, schwarz = 0xFF000000;

// Every glyph a bar one column wide, rows 2 to 4 of a 6-row line, at the pen's column;
// '-' half covered. Counts what it was asked, so a redraw can be seen to ask nothing.
struct Balken : Glyphenquelle {
    int gefragt = 0;
    Zeile zeile(const Schrift&) override { return {6, 5}; }
    void glyphe(const Schrift&, char32_t code, Glyphe& g) override {
        ++gefragt;
        g.vorschub = code == 'i' ? 2.5 : 5.5;
        g.breite = 8 + 2 * luecke;
        g.deckung.assign(std::size_t(g.breite) * 6, 0);
        for (int y = 2; y <= 4; ++y) g.deckung[y * g.breite + luecke] = code == '-' ? 128 : 255;
    }
};

struct Puffer : testing::Test {
    std::vector<std::uint32_t> pixel = std::vector<std::uint32_t>(40 * 20, weiss);
    Balken quelle;
    Pixelleinwand c{quelle};
    void SetUp() override {
        c.ziel({40, 20, 40, pixel.data()});
        c.Brush.Style = Pinselstil::klar;
    }
    std::uint32_t at(int x, int y) const { return pixel[y * 40 + x]; }
};

// Each glyph's pen column lands at the text's x plus the advances so far, rounded; the
// width is the advances' sum, rounded.
TEST_F(Puffer, GlyphenAmStiftMitIhremVorschub) {
    c.TextOut(10, 3, "AiA");
    for (int x : {10, 16, 18})  // 10, 10 + 5,5 -> 16 (15,5 halves away), 10 + 8 = 18
        for (int y = 5; y <= 7; ++y) EXPECT_EQ(at(x, y), schwarz) << x << "," << y;
    EXPECT_EQ(at(10, 4), weiss);
    EXPECT_EQ(at(10, 8), weiss);
    EXPECT_EQ(at(11, 6), weiss);
    EXPECT_EQ(c.TextWidth("AiA"), 14);  // 13,5
}

// Coverage blends the font colour into what is there: half on white is mid-grey, half
// of red on a blue ground is their mean.
TEST_F(Puffer, DeckungMischtDieSchriftfarbe) {
    c.TextOut(0, 0, "-");
    EXPECT_EQ(at(0, 2), 0xFF7F7F7Fu);
    pixel[3 * 40 + 0] = 0xFF0000FF;
    c.Font.Color = clRed;
    c.TextOut(0, 0, "-");
    EXPECT_EQ(at(0, 3), 0xFF80007Fu);  // red 0 -> 128, blue 255 -> 127
}

// A solid brush fills the text's box, advances wide and a line high, before the glyphs.
TEST_F(Puffer, GrundUnterDemText) {
    c.Brush.setColor(0x00FF00);
    c.TextOut(20, 10, "AA");
    EXPECT_EQ(at(20, 10), 0xFF00FF00u);
    EXPECT_EQ(at(30, 15), 0xFF00FF00u);  // 11 wide, 6 high
    EXPECT_EQ(at(31, 10), weiss);
    EXPECT_EQ(at(20, 16), weiss);
    EXPECT_EQ(at(20, 13), schwarz);
}

// Clearing beside a text: every pixel up to `rand` left, right, above or below an inked
// one takes the brush's colour; what lies only diagonally beside it stays.
TEST_F(Puffer, FreistellenNebenDenGlyphen) {
    std::fill(pixel.begin(), pixel.end(), 0xFFFF0000u);  // red everywhere
    c.Brush.setColor(clWhite);
    c.Freistellen(10, 3, "A", 1);  // the bar: column 10, rows 5 to 7
    for (auto [x, y] : {std::pair{9, 5}, {11, 6}, {9, 7}, {10, 4}, {10, 8}})
        EXPECT_EQ(at(x, y), weiss) << x << "," << y;
    for (auto [x, y] : {std::pair{9, 4}, {11, 8}, {8, 6}, {10, 2}})
        EXPECT_EQ(at(x, y), 0xFFFF0000u) << x << "," << y;  // diagonals, 2 away
    c.Freistellen(20, 3, "A", 2);
    EXPECT_EQ(at(18, 6), weiss);
    EXPECT_EQ(at(20, 9), weiss);
    EXPECT_EQ(at(17, 6), 0xFFFF0000u);
}

// Glyphs are asked once per font and code point; a text partly outside the buffer draws
// what is inside.
TEST_F(Puffer, GlyphenEinmalJeSchriftUndAmRandGeschnitten) {
    c.TextOut(-3, 17, "AAA");
    c.TextOut(36, -3, "AAA");
    EXPECT_EQ(quelle.gefragt, 1);
    EXPECT_EQ(at(3, 19), schwarz);  // pens at -3, 2,5 -> 3 and 8; only row 19 inside
    EXPECT_EQ(at(8, 19), schwarz);
    EXPECT_EQ(at(2, 19), weiss);
    EXPECT_EQ(at(36, 0), schwarz);  // pens at 36 and beyond the edge; rows -1 to 1
    EXPECT_EQ(at(36, 1), schwarz);
    c.Font.Style = fett;
    c.TextOut(0, 0, "A");
    EXPECT_EQ(quelle.gefragt, 2);
}

// A canvas' byte order (R, G, B, A in memory) gives every pixel of a whole diagram, with
// text mixed on colours and a picture drawn in, with red and blue swapped, nothing else.
TEST(Byteordnung, RgbaIstArgbMitRotUndBlauGetauscht) {
    std::vector<std::uint32_t> bunt(30 * 12);
    for (std::size_t i = 0; i < bunt.size(); ++i)
        bunt[i] = 0xFF000000u | std::uint32_t(i * 0x10305);
    Ansichten leistung, achsen;
    leistung.art = Ansichtsart::leistung;
    leistung.effektiv = true;
    achsen.achsen = true;
    achsen.cursor = 4;
    Zeichenauftrag auftraege[] = {
        {{100, 50, 60, 50, true, true, true}, achsen},
        {{5, 10, 300, 92, true, true, true, true}, leistung},
    };
    for (Zeichenauftrag& a : auftraege) {
        a.schaltbild = {30, 12, 30, bunt.data()};
        const int w = a.flaeche.breite, h = a.flaeche.hoehe;
        std::vector<std::uint32_t> argb(std::size_t(w) * h), rgba(argb.size());
        Balken quelle;
        Pixelleinwand c(quelle);
        c.ziel({w, h, w, argb.data()});
        zeichneDiagramm(c, a);
        c.ziel({w, h, w, rgba.data(), true});
        zeichneDiagramm(c, a);
        std::size_t anders = 0;
        for (std::size_t i = 0; i < argb.size(); ++i) {
            const std::uint32_t p = argb[i];
            anders += rgba[i] != ((p & 0xFF00FF00u) | (p & 0xFF) << 16 | (p >> 16 & 0xFF));
        }
        EXPECT_EQ(anders, 0u);
        EXPECT_GT(std::count(argb.begin(), argb.end(), 0xFFFF0000u), 0);  // red there is
    }
}
}  // namespace
