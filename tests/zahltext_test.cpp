#include "diagram/zahltext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "diagram/diagramm.h"
#include "diagram/zahlzeichen.h"

namespace {
// Switches the whole C library to a locale for one scope, as the application object
// does with the desktop's locale at start-up.
class Gebietsschema {
  public:
    explicit Gebietsschema(const char* name) : vorher(std::setlocale(LC_ALL, nullptr)) {
        gesetzt = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~Gebietsschema() { std::setlocale(LC_ALL, vorher.c_str()); }
    bool gesetzt;

  private:
    std::string vorher;
};

// C, two comma locales and one with a dotless i: the text must not change.
const char* const gebietsschemata[] = {"C", "de_DE.UTF-8", "en_US.UTF-8", "tr_TR.UTF-8"};

TEST(Zahltext, DreiStellenOhneEndnullenMitKommaInJedemGebietsschema) {
    struct Fall {
        double wert;
        const char* text;
    } faelle[] = {
        {10, "10"},
        {100, "100"},
        {63.6619772, "63,662"},
        {18.8495559, "18,85"},
        {0.0912561, "0,091"},
        {0.1, "0,1"},
        {-24.1383, "-24,138"},
        {0.0004, "0"},
        {-0.0004, "0"},
        {1000000, "1000000"},
        {-0.0, "0"},
        {0.0005001, "0,001"},
        {109.58189, "109,582"},
        // Exact halves round away from zero: I at R = 32 and R = 160.
        {0.3125, "0,313"},
        {0.0625, "0,063"},
        {-0.0625, "-0,063"},
        {-0.0005, "-0,001"},
        // Not a half in binary: 1.0005 is stored as 1.000499999..., 0.0005 as 0.00050000...01.
        {1.0005, "1"},
        {0.0005, "0,001"}};
    for (const char* schema : gebietsschemata) {
        SCOPED_TRACE(schema);
        const Gebietsschema g(schema);
        ASSERT_TRUE(g.gesetzt) << "locale missing: the test build makes it under LOCPATH";
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.wert);
            EXPECT_EQ(zahltext(1, 3, f.wert), f.text);
        }
        EXPECT_EQ(zahltext(6, 2, 1.5), "  1,5");
        EXPECT_EQ(zahltext(1, 0, 2.5), "3");
        EXPECT_EQ(zahltext(1, 0, -2.5), "-3");
    }
}

// The rows as the diagram prints them, in every locale: capacitor and coil without the
// resistor, nothing, and the three single displays' phase angles.
TEST(Zahltext, TabellenzeilenInJedemGebietsschema) {
    struct Zeilen : Tabellenleser {
        std::vector<std::string> z;
        void zeile(std::string_view t, std::string_view zahl, std::string_view einheit) override {
            z.push_back(std::string(t) + ": " + std::string(zahl) + " " + std::string(einheit));
        }
    };
    auto zeilen = [](const Schaltung& s) {
        Zeilen z;
        leseTabelle({s}, z);
        return z.z;
    };
    for (const char* schema : gebietsschemata) {
        SCOPED_TRACE(schema);
        const Gebietsschema g(schema);
        ASSERT_TRUE(g.gesetzt);
        const auto cl = zeilen({100, 50, 60, 50, false, true, true});
        EXPECT_EQ(cl, (std::vector<std::string>{
                          "Spannung Ug: 10 V", "Kapazität C: 50 µF", "Induktivität L: 60 mH",
                          "Frequenz: 50 Hz", "Widerstand XC: 63,662 V/A",
                          "Widerstand XL: 18,85 V/A", "Spannung UC: 14,206 V",
                          "Spannung UL: 4,206 V", "Stromstärke I: 0,223 A", "Phasenwinkel: -90 °",
                          "Scheinwiderst.: 44,812 V/A", "Blindwiderst.: -44,812 V/A"}));
        EXPECT_EQ(zeilen({100, 50, 600, 50, false, true, true})[9], "Phasenwinkel: 90 °");
        EXPECT_EQ(zeilen({100, 50, 60, 50, false, false, false}),
                  (std::vector<std::string>{"Spannung Ug: 10 V", "Frequenz: 50 Hz"}));
        EXPECT_EQ(zeilen({100, 50, 60, 50, true, false, false})[3], "Phasenwinkel: 0 °");
        EXPECT_EQ(zeilen({100, 50, 60, 50, false, true, false})[4], "Phasenwinkel: -90 °");
        EXPECT_EQ(zeilen({100, 50, 60, 50, false, false, true})[4], "Phasenwinkel: 90 °");
        EXPECT_EQ(zeilen({32, 50, 60, 50, true, false, false})[2], "Stromstärke: 0,313 A");
        EXPECT_EQ(zeilen({160, 50, 60, 50, true, false, false})[2], "Stromstärke: 0,063 A");
    }
}

TEST(Zahltext, BreiteUndStellen) {
    EXPECT_EQ(zahltext(1, 0, 100), "100");    // no decimals: nothing is cut
    EXPECT_EQ(zahltext(1, 0, -0.4), "0");     // rounds to -0, shown as 0
    EXPECT_EQ(zahltext(6, 2, 1.5), "  1,5");  // "  1.50" right-aligned, then cut
    EXPECT_EQ(zahltext(1, 3, 1e300).size(), 301u);
}
}  // namespace

namespace {
// Where the library lacks floating-point to_chars, printf writes the numbers: the same
// bytes as to_chars over a million values (random bit patterns, values of the
// diagram's sizes, halves and powers of ten), in the C locale and a comma locale.
TEST(Zahlzeichen, ErsatzGleichToChars) {
#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
    GTEST_SKIP() << "no floating-point to_chars here: the printf forms would be held against "
                    "themselves (Wasm.ZahltextWieNativ holds this build's texts against the "
                    "desktop's)";
#endif
    std::mt19937_64 zufall(20261214);
    std::vector<double> werte{0.0,
                              -0.0,
                              1e22,
                              1e21,
                              1e-7,
                              5e-324,
                              1.7976931348623157e308,
                              0.1,
                              0.3,
                              2.5,
                              123456789012345678.0};
    for (int i = 0; i < 500'000; ++i) {
        double w;
        const std::uint64_t bits = zufall();
        std::memcpy(&w, &bits, sizeof w);
        if (std::isfinite(w)) werte.push_back(w);
        const double klein =
            std::ldexp(double(zufall() % 2'000'000) - 1'000'000.0, int(zufall() % 40) - 30);
        werte.push_back(klein);
    }
    for (const char* schema : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(schema);
        const Gebietsschema g(schema);
        ASSERT_TRUE(g.gesetzt);
        int abweichungen = 0;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const double w = werte[i];
            if (kuerzeste(w) != ersatz::kuerzeste(w) && ++abweichungen < 5)
                ADD_FAILURE() << w << ": " << kuerzeste(w) << " / " << ersatz::kuerzeste(w);
            const int stellen = int(i % 7);
            if (std::abs(w) < 1e15 && festkomma(w, stellen) != ersatz::festkomma(w, stellen) &&
                ++abweichungen < 5)
                ADD_FAILURE() << w << " mit " << stellen << ": " << festkomma(w, stellen);
        }
        EXPECT_EQ(abweichungen, 0);
    }
}
}  // namespace
