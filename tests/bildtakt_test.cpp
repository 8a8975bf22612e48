// The screen is painted once per frame: changes between two frames, however many,
// are drawn once, from the latest state, and nothing of them is lost.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QTest>

#include "fenster_hilfe.h"
#include "testuhr.h"

namespace {
struct Bildtakt : testing::Test {
    Testuhr uhr;
    std::unique_ptr<TFInter> f = neuesFenster(uhr);
    int gezeichnet = 0;

    void SetUp() override {
        f->r1->setChecked(true);
        uhr.weiter(100);  // long after the first frame
        QCoreApplication::processEvents();
        f->nachZeichnung = [this] { ++gezeichnet; };
    }
    // A tick of the sweep and the events it posts, as on the event loop.
    void tick() {
        f->Timer1Timer(f->Timer1);
        QCoreApplication::processEvents();
    }
    // What the screen shows of the drawing area: that part of the window's own image.
    QImage bildschirm() const {
        const QPaintDevice* geraet = f->backingStore()->paintDevice();
        EXPECT_EQ(geraet->devType(), QInternal::Image);
        const QImage& fenster = *static_cast<const QImage*>(geraet);
        const qreal dpr = fenster.devicePixelRatio();
        const QPoint ort = f->PaintBox1->mapTo(f.get(), QPoint(0, 0)) * dpr;
        return fenster.copy(QRect(ort, f->PaintBox1->size() * dpr))
            .convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(Bildtakt, VieleTickeZwischenZweiBildernEinmalGezeichnet) {
    const QImage vorher = f->puffer->copy();
    for (int i = 0; i < 40; ++i) tick();
    // The first tick's frame came at once; the other 39 wait for the next.
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_EQ(f->L7->Caption(), "101");
    EXPECT_EQ(f->sitzung.wertR, 140);  // every tick happened
    uhr.weiter(f->bildabstandMs());
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_EQ(f->L7->Caption(), "140");
    // Drawn straight onto the screen: the off-screen picture is only drawn when read.
    EXPECT_EQ(*f->puffer, vorher);
    // The frame showed the latest state, as the picture of it drawn for a reader.
    EXPECT_EQ(bildschirm(), f->bild());
    EXPECT_EQ(gezeichnet, 3);
    // Nothing changed since: no more drawing.
    uhr.weiter(1000);
    f->bild();
    EXPECT_EQ(gezeichnet, 3);
}

// Whoever reads the picture between two frames gets the state as it is, drawn then.
TEST_F(Bildtakt, LeserBekommenDenStandVonJetzt) {
    tick();
    const QImage bei101 = bildschirm();
    tick();
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_EQ(bildschirm(), bei101);  // the screen waits for its frame
    const QImage bei102 = f->bild().copy();
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_NE(bei102, bei101);
    EXPECT_NE(f->PaintBox1->vorlesetext.find("Widerstand R: 102"), std::string::npos)
        << f->PaintBox1->vorlesetext;
    uhr.weiter(f->bildabstandMs());
    EXPECT_EQ(bildschirm(), bei102);
}

// The sweep at 1 ms and the turning phasors: every tick happens, the picture is drawn
// once per frame, and when the sweep stops the screen shows its last state.
TEST_F(Bildtakt, SimulationUndDrehenJeBildEinmal) {
    int ticks = 0;
    f->Timer1->OnTimer = [this, &ticks, tick = f->Timer1->OnTimer](QObject* o) {
        ++ticks;
        tick(o);
    };
    f->sitzung.drehenUmschalten();
    f->S2C(f->D2);
    gezeichnet = 0;
    uhr.weiter(500);
    f->S2C(f->D2);
    EXPECT_EQ(ticks, 500);
    const int bilder = 500 / f->bildabstandMs();
    EXPECT_GE(gezeichnet, bilder - 1);
    EXPECT_LE(gezeichnet, bilder + 1);
    f->sitzung.drehenUmschalten();
    uhr.weiter(100);
    EXPECT_EQ(f->L7->Caption(), QString::number(f->sitzung.wertR));
    EXPECT_EQ(bildschirm(), f->bild());
}
}  // namespace
