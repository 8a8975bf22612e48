#include "diagram/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
TEST(Geometrie, PfeilkoepfeDerBeispiele) {
    struct Fall {
        const char* name;
        int x1, y1, x2, y2;
        Punkt erster, dritter;
    } faelle[] = {
        {"Zeitachse", 270, 336, 806, 336, {792, 332}, {792, 340}},
        {"Werteachse", 275, 652, 275, 20, {271, 34}, {279, 34}},
        {"nach links", 137, 336, 87, 336, {101, 340}, {101, 332}},
        {"nach unten", 137, 336, 137, 386, {141, 372}, {133, 372}},
        // The worked head (239, 286) (242, 293) of the arrow to (253, 284), mirrored
        // about the time axis y = 336 for the arrow to (253, 388).
        {"Ug bei den Startwerten", 137, 336, 253, 388, {242, 379}, {239, 386}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Punkt a, b;
        ASSERT_TRUE(pfeilkopf(f.x1, f.y1, f.x2, f.y2, a, b));
        EXPECT_EQ(a, f.erster);
        EXPECT_EQ(b, f.dritter);
        // Both legs are about 14 pixels long.
        EXPECT_NEAR(std::hypot(a.x - f.x2, a.y - f.y2), 14, 1);
        EXPECT_NEAR(std::hypot(b.x - f.x2, b.y - f.y2), 14, 1);
    }
    Punkt a, b;
    EXPECT_FALSE(pfeilkopf(137, 336, 137, 336, a, b));
}

TEST(Geometrie, RundenGeradeUndBegrenzt) {
    struct Fall {
        double wert;
        int ganz;
    } faelle[] = {{0.5, 0},
                  {1.5, 2},
                  {2.5, 2},
                  {-0.5, 0},
                  {-1.5, -2},
                  {13.51, 14},
                  {-3.66, -4},
                  {1e6, 100000},
                  {-1e6, -100000},
                  {100000.4, 100000},
                  {std::numeric_limits<double>::quiet_NaN(), -100000},
                  {std::numeric_limits<double>::infinity(), 100000}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(runden(f.wert), f.ganz);
    }
    EXPECT_EQ(rundeGanz(409.5), 410);
    EXPECT_EQ(rundeGanz(410.5), 410);
    EXPECT_EQ(rundeGanz(-1e300), -(1 << 30));
}
}  // namespace
