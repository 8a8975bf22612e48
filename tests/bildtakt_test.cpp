// The screen is painted once per frame: changes between two frames, however many,
// are drawn once, from the latest state, and nothing of them is lost.
#include <gtest/gtest.h>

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
    QImage bildschirm() const { return f->PaintBox1->grab().toImage(); }
};

TEST_F(Bildtakt, VieleTickeZwischenZweiBildernEinmalGezeichnet) {
    for (int i = 0; i < 40; ++i) tick();
    // The first tick's frame came at once; the other 39 wait for the next.
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_EQ(f->L7->Caption(), "101");
    EXPECT_EQ(f->wertR, 140);  // every tick happened
    uhr.weiter(f->bildabstandMs());
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_EQ(f->L7->Caption(), "140");
    // The frame showed the latest state: drawn anew now it would be the same.
    const QImage gezeigt = f->bild().copy();
    f->veraltet = true;
    EXPECT_EQ(f->bild(), gezeigt);
    // Nothing changed since: no more drawing.
    uhr.weiter(1000);
    EXPECT_EQ(gezeichnet, 3);  // the one just asked for
}

// Whoever reads the picture between two frames gets the state as it is, drawn then.
TEST_F(Bildtakt, LeserBekommenDenStandVonJetzt) {
    tick();
    tick();
    EXPECT_EQ(gezeichnet, 1);
    const QImage bei102 = f->bild().copy();
    EXPECT_EQ(gezeichnet, 2);
    f->veraltet = true;
    EXPECT_EQ(f->bild(), bei102);
    EXPECT_NE(f->PaintBox1->vorlesetext.find("Widerstand R: 102"), std::string::npos)
        << f->PaintBox1->vorlesetext;
}

// The sweep at 1 ms and the turning phasors: every tick happens, the picture is drawn
// once per frame, and when the sweep stops the screen shows its last state.
TEST_F(Bildtakt, SimulationUndDrehenJeBildEinmal) {
    int ticks = 0;
    f->Timer1->OnTimer = [this, &ticks, tick = f->Timer1->OnTimer](QObject* o) {
        ++ticks;
        tick(o);
    };
    f->drehenUmschalten();
    f->S2C(f->D2);
    gezeichnet = 0;
    uhr.weiter(500);
    f->S2C(f->D2);
    EXPECT_EQ(ticks, 500);
    const int bilder = 500 / f->bildabstandMs();
    EXPECT_GE(gezeichnet, bilder - 1);
    EXPECT_LE(gezeichnet, bilder + 1);
    f->drehenUmschalten();
    uhr.weiter(100);
    EXPECT_EQ(f->L7->Caption(), QString::number(f->wertR));
    const QImage gezeigt = bildschirm();
    f->veraltet = true;
    EXPECT_EQ(gezeigt, f->bild().convertToFormat(gezeigt.format()));
}
}  // namespace
