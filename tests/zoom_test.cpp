// The presentation zoom on the window: its texts that much larger in device pixels, the
// circuit untouched, full screen at the step that fits, the step kept for the next start.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "fenster_hilfe.h"
#include "platform/farben.h"
#include "sitzung/vergroesserung.h"

namespace {
// The box around whatever differs from the ground in a part of an image.
QRect tinte(const QImage& b, QRect teil, QColor grund) {
    QRect box;
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        for (int x = teil.left(); x <= teil.right(); ++x)
            if (QColor(b.pixel(x, y)) != grund) box |= QRect(x, y, 1, 1);
    return box;
}

QRect geraetepixel(QRect logisch, qreal s) {
    return QRect(QPoint(int(logisch.left() * s), int(logisch.top() * s)),
                 QSize(int(logisch.width() * s), int(logisch.height() * s)));
}

// The factor is the screen's: every test leaves it at 100 %.
struct Fenster {
    std::unique_ptr<TFInter> f = neuesFenster();
    ~Fenster() { f->vergroessern(1); }  // not remembered
};

struct Messung {
    QRect tabelle, beschriftung;  // the table's first row, R's caption in the panel
};

Messung messen(TFInter& f) {
    const qreal s = f.devicePixelRatioF();
    const QRect zeile = tinte(f.bild(), geraetepixel({0, 0, 300, 28}, s), Qt::white);
    const QImage fenster = f.grab().toImage();
    const QRect caption(f.L2->mapTo(&f, QPoint()), f.L2->size());
    return {zeile, tinte(fenster, geraetepixel(caption, s), hellgrau)};
}

void erwarteVergroessert(QRect gross, QRect klein, double s, const char* was) {
    SCOPED_TRACE(was);
    ASSERT_FALSE(klein.isEmpty());
    EXPECT_NEAR(gross.width(), s * klein.width(), std::max(2.0, 0.03 * s * klein.width()));
    EXPECT_NEAR(gross.height(), s * klein.height(), 2);
}

TEST(Zoom, TexteUmDieStufeGroesserUndDerKreisBleibt) {
    Fenster z;
    TFInter& f = *z.f;
    f.sitzung.setzen(0, 500);
    const Messung m100 = messen(f);
    for (const int stufe : {150, 200}) {
        SCOPED_TRACE(stufe);
        f.zoomen(stufe);
        const double s = stufe / 100.0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.devicePixelRatioF() == s; }));
        // Too large for the work area of 1920 × 1080 with a frame: maximised.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized(); }));
        EXPECT_EQ(f.bild().devicePixelRatio(), s);
        const Messung m = messen(f);
        erwarteVergroessert(m.tabelle, m100.tabelle, s, "table");
        erwarteVergroessert(m.beschriftung, m100.beschriftung, s, "caption");
        EXPECT_EQ(f.sitzung.wertR, 500);  // a new size for the eyes: the variant stays
        EXPECT_EQ(f.P17->width(), 175);
    }
    f.zoomen(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(1001, 701); }));
    EXPECT_FALSE(f.isMaximized());
    EXPECT_EQ(f.bild().size(), QSize(826, 672));
}

TEST(Zoom, TastenUndGrenzen) {
    Fenster z;
    TFInter& f = *z.f;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 125);
    for (int i = 0; i < 8; ++i) QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 250);
    EXPECT_FALSE(f.groesserAktion->isEnabled());
    QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 225);
    QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 100);
    EXPECT_FALSE(f.kleinerAktion->isEnabled());
}

// 1001 × 701 at 150 % is 1502 × 1052, at 175 % 1227 pixels high: 150 % fits 1920 × 1080.
TEST(Zoom, VollbildNimmtDieGroessteStufeDiePasst) {
    Fenster z;
    TFInter& f = *z.f;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("einstellungen"));
    f.einstellungenLaden(datei);
    f.zoomWaehlen(125);
    f.vollbildUmschalten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFullScreen(); }));
    EXPECT_EQ(f.zoom, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(1280, 720); }));
    EXPECT_EQ(f.P12->size(), QSize(1280 - 175, 720 - 29));
    EXPECT_EQ(f.bild().size(), QSize(1658, 1037));  // 1105 × 691 at 1,5, drawn at its size
    f.vollbildUmschalten();
    EXPECT_EQ(f.zoom, 125);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isFullScreen(); }));
    // Full screen's step was never the chosen one: the file keeps 125 %.
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(gespeichert.readAll().toStdString(), vergroesserung::einstellungen(125));
}

TEST(Zoom, StufeBleibtFuerDenNaechstenStart) {
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/phasenlauf/einstellungen");
    {
        Fenster z;
        z.f->einstellungenLaden(datei);  // none yet: 100 %
        EXPECT_EQ(z.f->zoom, 100);
        z.f->zoomGroesser();
        z.f->zoomGroesser();
        z.f->zoomGroesser();
    }
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), vergroesserung::einstellungen(175));
    Fenster z;
    z.f->einstellungenLaden(datei);
    EXPECT_EQ(z.f->zoom, 175);
}

TEST(Zoom, BeschaedigteEinstellungenWerdenUebergangen) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("einstellungen"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Vergrößerung = 400 %\n");
    f.close();
    Fenster z;
    testing::internal::CaptureStderr();
    z.f->einstellungenLaden(datei);
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_EQ(z.f->zoom, 100);
    EXPECT_NE(fehler.find("übergangen: Zeile 1: die Vergrößerung ist eine der Stufen"),
              std::string::npos)
        << fehler;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Vergrößerung = 400 %\n"));  // left as it was
}
}  // namespace
