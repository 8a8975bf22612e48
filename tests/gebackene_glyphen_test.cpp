// Baked letters: read back as baked, drawn as the source draws them, and bytes that are not
// a bake of ours refused whole.
#include "diagram/gebackene_glyphen.h"

#include <gtest/gtest.h>

#include "diagram/diagramm.h"

namespace {
// A glyph source of the test's own, different for every code and size: a diagonal of
// coverage whose slope and shade follow the code, over a line as high as the size.
struct Muster : Glyphenquelle {
    Zeile zeile(const Schrift& s) override {
        const int px = GebackeneGlyphen::pixelVon(s);
        return {px + 3, px};
    }
    void glyphe(const Schrift& s, char32_t code, Glyphe& g) override {
        const int hoehe = zeile(s).hoehe;
        g.vorschub = 4 + double(code % 7) * 0.37 + (s.Style ? 1 : 0);
        g.breite = 6 + int(code % 5);
        g.deckung.assign(std::size_t(g.breite) * hoehe, 0);
        for (int y = 0; y < hoehe; ++y)
            g.deckung[std::size_t(y * g.breite + (y * int(code % 3 + 1)) % g.breite)] =
                std::uint8_t(40 + code % 200);
    }
};

// Every size and letter the diagram at 100 % asks of the source, baked.
std::vector<GebackeneGlyphen::Schnitt> gebackenVon(Glyphenquelle& quelle) {
    std::vector<GebackeneGlyphen::Schnitt> schnitte;
    for (const int pixel : {12, 13})
        for (const unsigned stil : {0u, unsigned(fett)}) {  // bold: the circuit's letters
            GebackeneGlyphen::Schnitt t;
            t.pixel = pixel;
            t.stil = stil;
            Schrift s;
            s.Size = pixel * 72.0 / 96.0;
            s.Style = stil;
            t.zeile = quelle.zeile(s);
            for (char32_t c = 32; c < 127; ++c) {
                Glyphenquelle::Glyphe g;
                quelle.glyphe(s, c, g);
                t.glyphen.emplace_back(c, std::move(g));
            }
            for (char32_t c : std::u32string(U"äöüßµ°·≈√φΩ–…Û")) {
                Glyphenquelle::Glyphe g;
                quelle.glyphe(s, c, g);
                t.glyphen.emplace_back(c, std::move(g));
            }
            std::sort(t.glyphen.begin(), t.glyphen.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            schnitte.push_back(std::move(t));
        }
    return schnitte;
}

std::vector<std::uint32_t> bild(Glyphenquelle& quelle, const Zeichenauftrag& a) {
    std::vector<std::uint32_t> pixel(std::size_t(a.flaeche.breite) * a.flaeche.hoehe);
    Pixelleinwand c(quelle);
    c.ziel({a.flaeche.breite, a.flaeche.hoehe, a.flaeche.breite, pixel.data()});
    zeichneDiagramm(c, a);
    return pixel;
}

TEST(GebackeneGlyphen, ZeichnenWieDieQuelle) {
    Muster quelle;
    const auto bytes = GebackeneGlyphen::backen(gebackenVon(quelle));
    GebackeneGlyphen gebacken;
    ASSERT_TRUE(gebacken.laden(bytes.data(), bytes.size()));
    Ansichten leistung, achsen;
    leistung.art = Ansichtsart::leistung;
    leistung.effektiv = true;
    achsen.achsen = true;
    const Zeichenauftrag auftraege[] = {
        {{100, 50, 60, 50, true, true, true}, {}},
        {{5, 10, 300, 92, true, true, true, true}, leistung},
        {{100, 50, 60, 50, false, true, false}, achsen},
    };
    for (const Zeichenauftrag& a : auftraege) EXPECT_TRUE(bild(gebacken, a) == bild(quelle, a));
}

TEST(GebackeneGlyphen, UngebackenesBleibtLeer) {
    Muster quelle;
    const auto bytes = GebackeneGlyphen::backen(gebackenVon(quelle));
    GebackeneGlyphen gebacken;
    ASSERT_TRUE(gebacken.laden(bytes.data(), bytes.size()));
    Schrift gross;
    gross.Size = 30;  // 40 px: not baked
    EXPECT_EQ(gebacken.zeile(gross).hoehe, 0);
    Schrift klein;
    klein.Size = 9;
    Glyphenquelle::Glyphe g;
    gebacken.glyphe(klein, U'€', g);  // not among the letters
    EXPECT_EQ(g.breite, 0);
    EXPECT_EQ(g.vorschub, 0);
    gebacken.glyphe(klein, U'µ', g);
    Glyphenquelle::Glyphe erwartet;
    quelle.glyphe(klein, U'µ', erwartet);
    EXPECT_EQ(g.deckung, erwartet.deckung);
    EXPECT_EQ(g.vorschub, erwartet.vorschub);
}

// One cut of one glyph with that coverage, on a line of that height.
std::vector<GebackeneGlyphen::Schnitt> einGlyph(int breite, int hoehe,
                                                std::vector<std::uint8_t> deckung) {
    GebackeneGlyphen::Schnitt t;
    t.pixel = 12;
    t.zeile = {hoehe, hoehe - 2};
    Glyphenquelle::Glyphe g;
    g.vorschub = breite;
    g.breite = breite;
    g.deckung = std::move(deckung);
    t.glyphen.emplace_back(U'x', std::move(g));
    return {t};
}

// Blank runs are packed; every length, at the start, the end and past 255, comes back.
TEST(GebackeneGlyphen, LeereStreckenKommenZurueck) {
    const std::pair<int, int> faelle[] = {{1, 1}, {1, 255}, {1, 256}, {20, 30}, {40, 40}};
    for (const auto& [breite, hoehe] : faelle) {
        std::vector<std::uint8_t> deckung(std::size_t(breite) * hoehe, 0);
        deckung[deckung.size() / 2] = 200;
        if (deckung.size() > 3) deckung[1] = 1;
        const auto bytes = GebackeneGlyphen::backen(einGlyph(breite, hoehe, deckung));
        GebackeneGlyphen g;
        ASSERT_TRUE(g.laden(bytes.data(), bytes.size())) << breite << "x" << hoehe;
        Schrift s;
        s.Size = 9;
        Glyphenquelle::Glyphe gelesen;
        g.glyphe(s, U'x', gelesen);
        EXPECT_EQ(gelesen.deckung, deckung) << breite << "x" << hoehe;
    }
}

TEST(GebackeneGlyphen, FremdeBytesWerdenAbgelehnt) {
    Muster quelle;
    const auto gut = GebackeneGlyphen::backen(gebackenVon(quelle));
    auto falscheKennung = gut;
    falscheKennung[0] = 'X';
    auto mehr = gut;
    mehr.push_back(0);
    auto zuVieleSchnitte = gut;
    zuVieleSchnitte[4] = 0xFF;  // the count of cuts runs past the end
    // A glyph that ends in 3 blank bytes ends in the run (0, 3): a run of none, a run without its
    // length, a run longer than the glyph.
    const auto leer = GebackeneGlyphen::backen(einGlyph(1, 4, {5, 0, 0, 0}));
    ASSERT_EQ(leer.back(), 3);
    auto keinLauf = leer, ohneLaenge = leer, ueberDasGlyph = leer;
    keinLauf.back() = 0;
    ohneLaenge.pop_back();
    ueberDasGlyph.back() = 4;
    const std::pair<const char*, std::vector<std::uint8_t>> faelle[] = {
        {"empty", {}},
        {"other mark", falscheKennung},
        {"cut short", {gut.begin(), gut.begin() + std::ptrdiff_t(gut.size() / 2)}},
        {"one byte more", mehr},
        {"count past the end", zuVieleSchnitte},
        {"a blank run of none", keinLauf},
        {"a blank run without its length", ohneLaenge},
        {"a blank run past its glyph", ueberDasGlyph},
    };
    for (const auto& [was, bytes] : faelle) {
        GebackeneGlyphen g;
        ASSERT_TRUE(g.laden(gut.data(), gut.size()));
        EXPECT_FALSE(g.laden(bytes.data(), bytes.size())) << was;
        Schrift s;
        s.Size = 9;
        EXPECT_EQ(g.zeile(s).hoehe, 15) << was << ": the letters loaded before stay";
    }
}
}  // namespace
