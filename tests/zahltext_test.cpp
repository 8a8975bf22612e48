#include "diagram/zahltext.h"

#include <gtest/gtest.h>

namespace {
TEST(Zahltext, DreiStellenOhneEndnullenMitKomma) {
    struct Fall {
        double wert;
        const char* text;
    } faelle[] = {{10, "10"},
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
                  {109.58189, "109,582"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(zahltext(1, 3, f.wert), f.text);
    }
}

TEST(Zahltext, BreiteUndStellen) {
    EXPECT_EQ(zahltext(1, 0, 100), "100");    // no decimals: nothing is cut
    EXPECT_EQ(zahltext(1, 0, -0.4), "0");     // rounds to -0, shown as 0
    EXPECT_EQ(zahltext(6, 2, 1.5), "  1,5");  // "  1.50" right-aligned, then cut
    EXPECT_EQ(zahltext(1, 3, 1e300).size(), 301u);
}
}  // namespace
