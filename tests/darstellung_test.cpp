// The redraw on the pixels of the finished image.
#include <gtest/gtest.h>

#include <QTest>
#include <clocale>
#include <string>

#include "app/ausgabe.h"
#include "app/bilder.h"
#include "fenster_hilfe.h"

namespace {
constexpr QRgb weiss = 0xFFFFFFFF, schwarz = 0xFF000000, rot = 0xFFFF0000, gruen = 0xFF008000,
               fuchsia = 0xFFFF00FF, blau = 0xFF0000FF;

// Whether a colour lies within one pixel of (x, y).
bool nahe(const QImage& b, int x, int y, QRgb farbe) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (b.pixel(x + dx, y + dy) == farbe) return true;
    return false;
}

int anzahl(const QImage& b, QRect bereich, QRgb farbe) {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) n += b.pixel(x, y) == farbe;
    return n;
}

TEST(Darstellung, StartbildAufDenPixeln) {
    auto f = neuesFenster();
    const QImage& b = f->bild();
    ASSERT_EQ(b.size(), QSize(826, 672));
    EXPECT_EQ(b.pixel(0, 0), weiss);
    EXPECT_EQ(b.pixel(600, 660), weiss);
    // The circle: r = 127 around (137, 336), white inside.
    for (auto [x, y] : {std::pair{10, 336}, {227, 246}, {137, 209}, {137, 463}})
        EXPECT_TRUE(nahe(b, x, y, schwarz)) << x << "," << y;
    EXPECT_EQ(b.pixel(60, 280), weiss);
    EXPECT_EQ(b.pixel(9, 300), weiss);
    // The phasors along their shafts, over the cross.
    EXPECT_EQ(b.pixel(200, 336), rot);
    EXPECT_EQ(b.pixel(137, 380), gruen);
    EXPECT_EQ(b.pixel(137, 322), fuchsia);
    EXPECT_TRUE(nahe(b, 195, 362, blau));
    // Filled heads at the corrected tips: inside each triangle.
    EXPECT_EQ(b.pixel(245, 384), blau);
    EXPECT_EQ(b.pixel(248, 336), rot);
    EXPECT_EQ(b.pixel(137, 405), gruen);
    EXPECT_EQ(b.pixel(137, 318), fuchsia);
    EXPECT_EQ(b.pixel(800, 336), schwarz);  // time axis head
    EXPECT_EQ(b.pixel(275, 25), schwarz);   // value axis head
    // The circuit picture, opaque, at (705, 16) and at its own size.
    const QImage bild = schaltbild();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_EQ(b.pixel(705 + x, 16 + y), bild.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(f->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), b);
}

// The start picture at the design size is fixed: every later view or correction must
// leave it pixel for pixel as it was first drawn.
TEST(Darstellung, StartbildUnveraendert) {
    auto f = neuesFenster();
    const QImage soll(QStringLiteral(PHASEN_TESTDATEN "/startbild.png"));
    ASSERT_FALSE(soll.isNull());
    EXPECT_EQ(f->bild().convertToFormat(QImage::Format_RGB32),
              soll.convertToFormat(QImage::Format_RGB32));
}

// The application object takes over the desktop's locale; a German one has a decimal
// comma of its own, which the table must not double ("10, V").
TEST(Darstellung, StartbildAufDeutschemDesktop) {
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale missing: the test build makes it under LOCPATH";
    auto f = neuesFenster();
    std::setlocale(LC_ALL, vorher.c_str());
    EXPECT_EQ(f->bild().convertToFormat(QImage::Format_RGB32),
              QImage(QStringLiteral(PHASEN_TESTDATEN "/startbild.png"))
                  .convertToFormat(QImage::Format_RGB32));
}

TEST(Darstellung, KondensatorAbgewaehlt) {
    auto f = neuesFenster();
    const QRect kreis(10, 209, 255, 255);
    EXPECT_GT(anzahl(f->bild(), kreis, gruen), 70);
    const Neuzeichnungen neu(*f);
    f->CB2->click();
    EXPECT_EQ(neu.n, 1);
    EXPECT_EQ(anzahl(f->bild(), kreis, gruen), 0);
    EXPECT_EQ(anzahl(f->bild(), QRect(0, 0, 826, 672), gruen), 0);  // nor its curve or row
}

// The time axis' "t" stands a pixel clear of every curve: no coloured pixel left, right,
// above or below one of its own (at R 999 Ω, C 2 µF, 11 Hz a curve once touched its
// crossbar). Its pixels are the grey ones in its box at (801, 346).
TEST(Darstellung, KurvenBleibenEinenPixelVomT) {
    const Schaltung faelle[] = {{999, 2, 60, 11, true, true, false},
                                {100, 2, 999, 50, false, true, true},
                                {100, 50, 60, 50, true, true, true}};
    for (const Schaltung& s : faelle) {
        SCOPED_TRACE(testing::Message() << s.R << " " << s.C << " " << s.L << " " << s.f);
        const QImage b = alsBild({s, {}, {826, 672}});
        auto grau = [&](int x, int y) {
            const QRgb p = b.pixel(x, y);
            return p != weiss && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
        };
        int glyphe = 0;
        for (int y = 346; y < 362; ++y)
            for (int x = 800; x < 808; ++x) {
                if (!grau(x, y)) continue;
                ++glyphe;
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const QRgb n = b.pixel(x + dx, y + dy);
                    EXPECT_TRUE(n == weiss || grau(x + dx, y + dy))
                        << x + dx << "," << y + dy << " " << std::hex << n;
                }
            }
        EXPECT_GT(glyphe, 8);
    }
}

// The circuit picture shows the circuit that is computed: an absent component is a wire.
TEST(Darstellung, SchaltbildZeigtAbwesendeBauteileAlsDraht) {
    const QImage bild = schaltbild();
    struct Fall {
        const char* name;
        CheckBox* TFInter::*box;
        QPoint draht, symbol,
            buchstabe;  // in the picture: on the wire, where the symbol and its letter were
    } faelle[] = {
        {"Widerstand", &TFInter::CB1, {88, 40}, {85, 40}, {100, 40}},
        {"Kondensator", &TFInter::CB2, {46, 16}, {39, 10}, {60, 4}},
        {"Spule", &TFInter::CB3, {44, 66}, {20, 56}, {44, 70}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto f = neuesFenster();
        auto am = [&](QPoint p) { return f->bild().pixel(705 + p.x(), 16 + p.y()); };
        ASSERT_NE(am(fall.symbol), weiss);  // drawn while the component is in
        (f.get()->*fall.box)->click();
        f->Darstellung(nullptr);  // the resistor's box shows at the next redraw
        EXPECT_EQ(am(fall.draht), schwarz);
        EXPECT_EQ(am(fall.symbol), weiss);
        EXPECT_EQ(am(fall.buchstabe), weiss);
        // The rest of the picture is as drawn: the source and the corners.
        for (QPoint p : {QPoint(6, 40), QPoint(0, 0), QPoint(107, 71)})
            EXPECT_EQ(am(p), bild.pixel(p));
    }
}

// Below 660 × 540 the diagram is drawn at that size, enlarged in the area's proportions,
// and scaled down smoothly: 400 × 300 and 640 × 480 are drawn at 720 × 540, 800 × 600 and
// 1024 × 600 at their own size.
TEST(Darstellung, KleineFlaechenVerkleinertGezeichnet) {
    auto f = neuesFenster();
    struct Fall {
        QSize flaeche, zeichnung;
    } const faelle[] = {{{400, 300}, {720, 540}},
                        {{640, 480}, {720, 540}},
                        {{800, 600}, {800, 600}},
                        {{1024, 600}, {1024, 600}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.flaeche.width());
        f->P12->resize(fall.flaeche);
        ASSERT_EQ(f->bild().size(), fall.flaeche);
        Zeichenauftrag gross = f->auftrag();
        gross.flaeche = groesse(fall.zeichnung);
        const QImage soll =
            alsBild(gross).scaled(fall.flaeche, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long abweichung = 0;
        for (int y = 0; y < soll.height(); ++y)
            for (int x = 0; x < soll.width(); ++x) {
                const QRgb a = soll.pixel(x, y), b = f->bild().pixel(x, y);
                abweichung += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
            }
        EXPECT_LT(double(abweichung) / (3.0 * soll.width() * soll.height()), 2.0);
    }
    // At 400 × 300 the circle, r = 102 around (120, 270) in the drawing, lands at 1 / 1.8.
    f->P12->resize(400, 300);
    EXPECT_LT(qGray(f->bild().pixel(10, 150)), 160);
    EXPECT_EQ(f->bild().pixel(40, 120), weiss);  // inside it, left of the cross
}

TEST(Darstellung, GrosseUndWinzigeFlaechen) {
    auto f = neuesFenster();
    for (QSize groesse : {QSize(1920, 1080), QSize(3, 2), QSize(0, 0), QSize(826, 672)}) {
        SCOPED_TRACE(groesse.width());
        f->P12->resize(groesse);  // runs the loader's early exit, which redraws
        EXPECT_EQ(f->bild().size(), groesse);
    }
    f->P12->resize(1920, 1080);
    // a = 640, cx = 320, cy = 540, r = 310; the picture keeps its margin of 16.
    EXPECT_TRUE(nahe(f->bild(), 10, 540, schwarz));
    EXPECT_EQ(f->bild().pixel(9, 540), weiss);
    EXPECT_EQ(f->bild().pixel(1920 - 105 - 16 + 6, 16 + 20), schwarz);
}
}  // namespace
