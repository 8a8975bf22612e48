// The presentation zoom's steps, the step that fits a screen, and the settings file.
#include "sitzung/vergroesserung.h"

#include <gtest/gtest.h>

namespace {
using namespace vergroesserung;

TEST(Vergroesserung, StufenVon100Bis250) {
    EXPECT_EQ(groesser(100), 125);
    EXPECT_EQ(groesser(225), 250);
    EXPECT_EQ(groesser(250), 250);
    EXPECT_EQ(kleiner(125), 100);
    EXPECT_EQ(kleiner(100), 100);
    EXPECT_EQ(kleiner(250), 225);
}

// The window's client area at 100 % is 1001 × 701.
TEST(Vergroesserung, GroessteStufeDiePasst) {
    const struct {
        Groesse schirm;
        int stufe;
    } faelle[] = {
        {{1920, 1080}, 150},  // 701 · 1,5 = 1051,5; 701 · 1,75 is too high
        {{3840, 2160}, 250},  // 4K: the largest step, though more would fit
        {{1280, 720}, 100},   // 1,25 · 701 > 720
        {{1024, 768}, 100},   // smaller than the design: still 100 %
        {{2503, 1753}, 250},  // exactly 2,5 · 1001 × 2,5 · 701 (rounded up) fits
        {{2502, 1753}, 225},  // one pixel too narrow
    };
    for (const auto& f : faelle)
        EXPECT_EQ(passend({1001, 701}, f.schirm), f.stufe)
            << f.schirm.breite << "x" << f.schirm.hoehe;
}

TEST(Vergroesserung, EinstellungenHinUndZurueck) {
    for (int p = kleinste; p <= groesste; p += stufe) {
        std::string fehler;
        EXPECT_EQ(lesen(einstellungen(p), fehler), p) << fehler;
    }
    std::string fehler;
    EXPECT_EQ(lesen("\n# von Hand\n  Vergrößerung=175%  \r\n", fehler), 175) << fehler;
}

TEST(Vergroesserung, BeschaedigteDateiGibtNichtsUndSagtWarum) {
    const struct {
        const char* text;
        const char* fehler;
    } faelle[] = {
        {"", "keine Vergrößerung angegeben."},
        {"# nur Kommentar\n", "keine Vergrößerung angegeben."},
        {"Vergrößerung = 130 %\n", "Zeile 1: die Vergrößerung ist eine der Stufen"},
        {"Vergrößerung = 300 %\n", "Zeile 1: die Vergrößerung ist eine der Stufen"},
        {"Vergrößerung = 75 %\n", "Zeile 1: die Vergrößerung ist eine der Stufen"},
        {"Vergrößerung = 1a5 %\n", "Zeile 1: die Vergrößerung ist eine der Stufen"},
        {"#\nZoom = 150\n", "Zeile 2: erwartet wird „Vergrößerung = 100 %“."},
        {"\x89PNG\r\n\x1a\n", "Zeile 1: erwartet wird"},
    };
    for (const auto& f : faelle) {
        std::string fehler;
        EXPECT_FALSE(lesen(f.text, fehler)) << f.text;
        EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
    }
}
}  // namespace
