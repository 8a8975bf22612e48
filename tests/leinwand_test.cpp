/*
 * Draws with BildLeinwand into a picture of 40 × 30 pixels and checks the result pixel by pixel.
 * The fixture gives each test a white picture and a clear brush; a test then sets pen, brush or
 * font, calls a drawing method and reads the picture itself. Lines, shapes and copied pictures are
 * held to exact pixels, text mostly to counts, since its edges are blended.
 */
#include <gtest/gtest.h>

#include "platform/bildleinwand.h"

namespace {
constexpr QRgb weiss = 0xFFFFFFFF, schwarz = 0xFF000000, rot = 0xFFFF0000;

struct Flaeche : testing::Test {
    QImage bild{40, 30, QImage::Format_RGB32};
    BildLeinwand c;
    void SetUp() override {
        bild.fill(Qt::white);
        // The tests read bild directly, so the canvas has to draw into this very image and not
        // into a copy.
        c.ziel(bild);
        c.Brush.Style = Pinselstil::klar;
    }
    QRgb at(int x, int y) const { return bild.pixel(x, y); }
    int gezaehlt(QRgb farbe) const {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) == farbe;
        return n;
    }
};

TEST_F(Flaeche, LinieOhneEndpunkt) {
    struct Fall {
        int x1, y1, x2, y2, pixel;
    } faelle[] = {{2, 2, 12, 2, 10}, {5, 20, 5, 3, 17}, {1, 1, 9, 5, 8}, {30, 4, 30, 4, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2);
        bild.fill(Qt::white);
        c.MoveTo(f.x1, f.y1);
        c.LineTo(f.x2, f.y2);
        EXPECT_EQ(gezaehlt(schwarz), f.pixel);
        if (f.pixel) {
            EXPECT_EQ(at(f.x1, f.y1), schwarz);
        }
        EXPECT_EQ(at(f.x2, f.y2), weiss);
    }
}

// Only the steps inside the picture are taken, so a line two billion pixels long draws
// at once; the test checks what is drawn, not how long it took.
TEST_F(Flaeche, WeitEntfernteLinienWerdenGeschnitten) {
    c.MoveTo(-100000, 15);
    c.LineTo(100000, 15);
    // The distance of 2,000,000,000 still fits a 32-bit int, which ends at 2,147,483,647.
    c.MoveTo(10, -1000000000);
    c.LineTo(12, 1000000000);
    EXPECT_EQ(at(0, 15), schwarz);
    EXPECT_EQ(at(39, 15), schwarz);
    // One pixel in each of 40 columns and 30 rows, less the one where the lines cross.
    EXPECT_EQ(gezaehlt(schwarz), 40 + 30 - 1);
}

TEST_F(Flaeche, KreisSymmetrischMitRadiusBisEinschliesslich) {
    // Setting a colour also ends the clear style from SetUp, as the red centre shows.
    c.Brush.setColor(0xFF0000);
    c.Ellipse(20 - 8, 15 - 8, 20 + 8 + 1, 15 + 8 + 1);
    for (auto [x, y] : {std::pair{12, 15}, {28, 15}, {20, 7}, {20, 23}})
        EXPECT_EQ(at(x, y), schwarz);
    EXPECT_EQ(at(11, 15), weiss);
    EXPECT_EQ(at(29, 15), weiss);
    EXPECT_EQ(at(20, 6), weiss);
    EXPECT_EQ(at(20, 24), weiss);
    EXPECT_EQ(at(20, 15), rot);  // filled with the brush
    // Column x mirrors to 40 - x about the centre 20. Column 0 is left out, as its partner 40 lies
    // outside the picture.
    for (int y = 0; y < 30; ++y)
        for (int x = 1; x < 40; ++x) ASSERT_EQ(at(x, y), at(40 - x, y)) << x << "," << y;
}

TEST_F(Flaeche, RechteckUndVieleck) {
    c.Brush.setColor(0xFF0000);
    c.Rectangle(2, 2, 10, 8);  // outline 2..9 × 2..7
    EXPECT_EQ(at(2, 2), schwarz);
    EXPECT_EQ(at(9, 7), schwarz);
    EXPECT_EQ(at(10, 8), weiss);
    EXPECT_EQ(at(5, 5), rot);

    bild.fill(Qt::white);
    c.Pen.Color = 0x0000FF;
    c.Brush.setColor(0x0000FF);
    const Punkt kopf[] = {{12, 20}, {26, 24}, {12, 28}};
    c.Polygon(kopf, 3);
    for (const Punkt& p : kopf) EXPECT_EQ(at(p.x, p.y), 0xFF0000FF);
    EXPECT_EQ(at(16, 24), 0xFF0000FF);  // inside
    EXPECT_EQ(at(27, 24), weiss);
}

TEST_F(Flaeche, TextDurchsichtigOderMitHintergrund) {
    c.Font.Size = 9;
    c.Font.Color = 0xFF0000;
    bild.fill(Qt::blue);
    c.TextOut(2, 2, "Ug");
    int rotePixel = 0, blauePixel = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = at(x, y);
            // The limits leave room for blended edges of letters, which are neither pure red nor
            // pure blue.
            rotePixel += qRed(p) > 200 && qBlue(p) < 60;
            blauePixel += p == 0xFF0000FF;
        }
    EXPECT_GT(rotePixel, 10);
    EXPECT_GT(blauePixel, 40 * 30 - 150);  // no background drawn
    EXPECT_EQ(at(2, 2), 0xFF0000FF);

    c.Brush.setColor(0x00FF00);
    c.TextOut(2, 15, "Ug");
    EXPECT_EQ(at(2, 15), 0xFF00FF00);  // the cell is filled with the brush
}

TEST_F(Flaeche, BildWirdDeckendKopiertUndBeschnitten) {
    // The top byte is 0 in the source, yet the copy must come out opaque, with FF there.
    const std::uint32_t pixel[] = {0x00112233, 0x00445566, 0x00778899, 0x00AABBCC};
    const Bild b{2, 2, 2, pixel};
    c.Draw(38, 28, b);
    EXPECT_EQ(at(38, 28), 0xFF112233);
    EXPECT_EQ(at(39, 29), 0xFFAABBCC);
    // Only the source's lower right pixel falls inside the picture, at (0, 0).
    c.Draw(-1, -1, b);
    EXPECT_EQ(at(0, 0), 0xFFAABBCC);
}
}  // namespace
