// The window on a screen with two device pixels per logical pixel: the diagram is drawn
// at the device's resolution, not enlarged.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "fenster_hilfe.h"

namespace {
TEST(DoppelteDichte, DiagrammInGeraetepixeln) {
    auto f = neuesFenster();
    ASSERT_EQ(f->devicePixelRatioF(), 2);
    EXPECT_EQ(f->P12->size(), QSize(826, 672));  // the layout keeps its logical size
    EXPECT_EQ(f->bild().size(), QSize(2 * 826, 2 * 672));
    EXPECT_EQ(f->bild().devicePixelRatio(), 2);
    // The paint box shows the picture one to one on the device.
    const QImage gezeigt = f->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(gezeigt.size(), f->bild().size());
    EXPECT_EQ(gezeigt, f->bild());
    // The red curve passes every device column within a pixel of the exact curve
    // (amplitude 115.895 logical pixels at the start values).
    const QImage& b = f->bild();
    for (int x = 551; x < 1500; ++x) {
        const double genau = 2 * (336 - 115.895 * std::sin(3.14159265358979 * (x - 550) / 200.0));
        bool getroffen = false;
        for (int y = int(std::floor(genau - 1)); y <= int(std::ceil(genau + 1)); ++y)
            getroffen = getroffen || b.pixel(x, y) == 0xFFFF0000;
        const bool verdeckt =
            b.pixel(x, int(std::lround(genau))) != 0xFFFFFFFF;  // by another curve
        EXPECT_TRUE(getroffen || verdeckt) << x;
    }
    // The circuit picture, smoothly scaled, keeps its black wire at (705 + 6, 16 + 50).
    EXPECT_LT(qGray(b.pixel(2 * 711, 2 * 66)), 100);
    EXPECT_LT(qGray(b.pixel(2 * 711 + 1, 2 * 66 + 1)), 100);
    // The export at --scale 2 is this picture, pixel for pixel.
    Zeichenauftrag a = f->auftrag();
    a.skala = 2;
    EXPECT_EQ(alsBild(a).convertToFormat(QImage::Format_RGB32), b);
}
}  // namespace
