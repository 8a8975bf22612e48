#include "diagram/geometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// Projection of p - (x1, y1) onto the shaft, in pixels from the start.
double entlang(int x1, int y1, int x2, int y2, Punkt p) {
    const double dx = x2 - x1, dy = y2 - y1;
    return ((p.x - x1) * dx + (p.y - y1) * dy) / std::hypot(dx, dy);
}

// A short arrow's head stays in the two thirds of the shaft at its tip, whatever the
// direction and after rounding, so it points the way of its arrow; from 21 pixels on the
// legs are the full 14; a one-pixel arrow is too short for any head.
TEST(Geometrie, KurzePfeileZeigenInIhreRichtung) {
    Punkt a, b;
    EXPECT_FALSE(pfeilkopf(137, 336, 138, 336, a, b));
    EXPECT_FALSE(pfeilkopf(137, 336, 137, 335, a, b));
    for (int laenge : {2, 3, 4, 5, 9, 14, 20, 21, 22, 40})
        for (auto [rx, ry] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, 4}, {-4, 3}}) {
            SCOPED_TRACE(testing::Message() << laenge << " " << rx << "," << ry);
            const int x2 = 137 + laenge * rx / std::max(std::abs(rx), std::abs(ry));
            const int y2 = 336 + laenge * ry / std::max(std::abs(rx), std::abs(ry));
            const double echt = std::hypot(x2 - 137, y2 - 336);
            Punkt a, b;
            ASSERT_TRUE(pfeilkopf(137, 336, x2, y2, a, b));
            for (Punkt p : {a, b}) {
                EXPECT_GE(entlang(137, 336, x2, y2, p), echt / 3 - 1);
                EXPECT_LE(std::hypot(p.x - x2, p.y - y2), std::min(15.0, echt * 2 / 3));
            }
            if (echt >= 21) {
                EXPECT_NEAR(std::hypot(a.x - x2, a.y - y2), 14, 1);
            }
        }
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
    EXPECT_EQ(rundeGesaettigt(409.5), 410);
    EXPECT_EQ(rundeGesaettigt(410.5), 410);
    EXPECT_EQ(rundeGesaettigt(-1e300), -(1 << 30));
}
}  // namespace
