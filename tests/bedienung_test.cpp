// The learner's controls and the sweep, with the redraws counted.
#include <gtest/gtest.h>

#include <QTest>

#include "fenster_hilfe.h"
#include "testuhr.h"

namespace {
struct Bedienung : testing::Test {
    std::unique_ptr<TFInter> f = neuesFenster();
    Neuzeichnungen neu{*f};
    int redraws() const { return neu.n; }
    void tick() { f->Timer1Timer(f->Timer1); }
};

TEST_F(Bedienung, ReglerUebernimmtNurEchteAenderungen) {
    int vorher = redraws();
    f->TB1C(f->TB1);  // a change event with the position as it was
    EXPECT_EQ(redraws(), vorher);
    EXPECT_EQ(f->L7->Caption(), "100");

    f->TB4->setFocus();
    QTest::keyClick(f->TB4, Qt::Key_Right);  // the learner moves f from 50 to 51
    EXPECT_EQ(f->sitzung.wertF, 51);
    f->anzeigen();  // the value label follows with the next frame
    EXPECT_EQ(f->L12->Caption(), "51");
    EXPECT_EQ(redraws(), vorher + 1);

    // A drag: one redraw for every position it really passes, none for the rest.
    vorher = redraws();
    std::vector<int> positionen;
    f->TB4->OnChange = [&, alt = f->TB4->OnChange](QObject* s) {
        positionen.push_back(f->TB4->Position());
        alt(s);
    };
    const QPoint start(9 + (128 - 18) * (51 - 10) / 990, 8);
    QTest::mousePress(f->TB4, Qt::LeftButton, {}, start);
    for (int dx = 1; dx <= 20; ++dx) QTest::mouseMove(f->TB4, start + QPoint(dx, 0));
    QTest::mouseRelease(f->TB4, Qt::LeftButton, {}, start + QPoint(20, 0));
    ASSERT_FALSE(positionen.empty());
    int echte = 0;
    int letzte = 51;
    for (int p : positionen) echte += p != std::exchange(letzte, p);
    EXPECT_GT(f->sitzung.wertF, 51);
    EXPECT_EQ(redraws(), vorher + echte);
    f->anzeigen();
    EXPECT_EQ(f->L12->Caption(), QString::number(f->sitzung.wertF));
}

TEST_F(Bedienung, DrehknopfBewegtUmEinsUndNichtUeberDieGrenzen) {
    struct Fall {
        const char* name;
        SpinButton* knopf;
        TrackBar* regler;
        int start;
        QPoint druck;
        int danach, redraws;
    } faelle[] = {{"oben am Maximum", f->s13, f->TB1, 1000, {4, 4}, 1000, 0},
                  {"unten am Minimum", f->s13, f->TB1, 5, {16, 16}, 5, 0},
                  {"oben", f->Rx3, f->TB3, 60, {4, 4}, 61, 1},
                  {"unten", f->Rx4, f->TB4, 50, {16, 16}, 49, 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.regler->setPosition(fall.start);
        const int vorher = redraws();
        QTest::mousePress(fall.knopf, Qt::LeftButton, {}, fall.druck);
        QTest::mouseRelease(fall.knopf, Qt::LeftButton, {}, fall.druck);
        EXPECT_EQ(fall.regler->Position(), fall.danach);
        EXPECT_EQ(redraws(), vorher + fall.redraws);
    }
}

TEST_F(Bedienung, GehaltenerDrehknopf) {
    const int vorher = redraws();
    QTest::mousePress(f->s15, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(f->sitzung.wertC, 51);
    EXPECT_EQ(f->s15->wiederholung().abstand(), 400);
    f->s15->wiederholen();
    EXPECT_EQ(f->s15->wiederholung().abstand(), 100);
    f->s15->wiederholen();
    f->s15->wiederholen();
    QTest::mouseRelease(f->s15, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(f->sitzung.wertC, 54);
    f->anzeigen();
    EXPECT_EQ(f->L8->Caption(), "54");
    EXPECT_EQ(redraws(), vorher + 4);
}

TEST_F(Bedienung, SperreHaeltDieReglerAn) {
    const int vorher = redraws();
    f->sperre = true;
    f->TB3->setPosition(70);
    EXPECT_EQ(f->sitzung.wertL, 60);
    f->anzeigen();
    EXPECT_EQ(f->L10->Caption(), "60");
    EXPECT_EQ(redraws(), vorher);
    f->R2->setChecked(true);  // r1Click too
    EXPECT_EQ(redraws(), vorher);
    f->sperre = false;
    f->TB3->setPosition(71);
    EXPECT_EQ(f->sitzung.wertL, 71);
    f->anzeigen();
    EXPECT_EQ(f->L10->Caption(), "71");
    EXPECT_EQ(redraws(), vorher + 1);
}

TEST_F(Bedienung, OptionsfelderUndKontrollkaestchen) {
    int vorher = redraws();
    QTest::mouseClick(f->R2, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(f->R2->Checked());
    EXPECT_EQ(redraws(), vorher + 1);
    QTest::mouseClick(f->R2, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(redraws(), vorher + 1);
    // Every component box redraws at once, the resistor's as well.
    for (CheckBox* cb : {f->CB1, f->CB2, f->CB3, f->CB4}) {
        vorher = redraws();
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_EQ(redraws(), vorher + 1);
    }
    EXPECT_FALSE(f->CB1->Checked());
}

// Ticks at which the direction turned, and the positions after chosen ticks.
TEST_F(Bedienung, SimulationsLaeufe) {
    struct Fall {
        const char* name;
        int schritt;
        std::vector<int> wenden;
        std::vector<std::pair<int, int>> stellen;  // tick, position of TB1
    } faelle[] = {
        {"Schritt 1",
         1,
         {900, 1895, 2890},
         {{1, 101}, {900, 1000}, {901, 999}, {1895, 5}, {2890, 1000}}},
        {"Schritt 3",
         3,
         {300, 632, 964},
         {{1, 103}, {299, 997}, {300, 1000}, {631, 7}, {632, 5}, {633, 8}, {964, 1000}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        f->TB1->setPosition(100);
        f->sitzung.richtung = true;
        f->rx2->setValue(fall.schritt);
        EXPECT_EQ(f->sitzung.schritt, fall.schritt);
        std::vector<int> wenden;
        std::map<int, int> stellen;
        const int vorher = redraws();
        for (int t = 1; t <= fall.wenden.back(); ++t) {
            const bool r = f->sitzung.richtung;
            tick();
            if (f->sitzung.richtung != r) wenden.push_back(t);
            stellen[t] = f->TB1->Position();
        }
        EXPECT_EQ(wenden, fall.wenden);
        for (auto [t, p] : fall.stellen) EXPECT_EQ(stellen[t], p) << "tick " << t;
        EXPECT_EQ(f->sitzung.wertR, f->TB1->Position());
        f->anzeigen();
        EXPECT_EQ(f->L7->Caption(), QString::number(f->sitzung.wertR));
        EXPECT_EQ(redraws(), vorher + fall.wenden.back());  // every tick moved
    }
}

TEST_F(Bedienung, AnhaltenUndWeiterlaufen) {
    f->TB1->setPosition(1000);
    f->sitzung.richtung = false;
    f->D2->click();
    EXPECT_EQ(f->D2->Caption(), "Stopp");
    EXPECT_EQ(f->Timer1->Interval(), 1);
    while (f->TB1->Position() > 700) tick();
    f->D2->click();
    EXPECT_EQ(f->D2->Caption(), "Simulation");
    EXPECT_EQ(f->Timer1->Interval(), 0);
    EXPECT_FALSE(f->sitzung.richtung);
    EXPECT_EQ(f->sitzung.schritt, 1);
    f->D2->click();
    tick();
    EXPECT_EQ(f->TB1->Position(), 699);
}

TEST_F(Bedienung, UmschaltenWaehrendDesLaufs) {
    f->D2->click();
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(f->TB1->Position(), 110);
    f->R4->setChecked(true);
    tick();
    EXPECT_EQ(f->TB4->Position(), 51);
    EXPECT_EQ(f->TB1->Position(), 110);
    EXPECT_EQ(f->sitzung.wertF, 51);

    // At its maximum while moving up: the first tick only turns, the second moves down.
    f->TB4->setPosition(1000);
    int vorher = redraws();
    tick();
    EXPECT_FALSE(f->sitzung.richtung);
    EXPECT_EQ(f->TB4->Position(), 1000);
    EXPECT_EQ(redraws(), vorher);
    tick();
    EXPECT_EQ(f->TB4->Position(), 999);

    for (RadioButton* r : {f->R5, f->R6, f->r7}) {
        r->setChecked(true);
        vorher = redraws();
        tick();
        EXPECT_EQ(redraws(), vorher);
    }
    EXPECT_EQ(f->TB4->Position(), 999);
}

TEST_F(Bedienung, SchrittNullUndZuGrosserSchritt) {
    f->rx2->setValue(0);
    int vorher = redraws();
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(f->TB1->Position(), 100);
    EXPECT_EQ(redraws(), vorher);
    f->TB1->setPosition(1000);
    std::vector<bool> richtungen;
    for (int i = 0; i < 3; ++i) {
        tick();
        richtungen.push_back(f->sitzung.richtung);
    }
    EXPECT_EQ(richtungen, (std::vector<bool>{false, true, false}));

    for (int grenze : {1, 10}) {  // the model's range, and the track bar's that shows it
        (grenze == 1 ? f->sitzung.regler[0].setMin(grenze) : f->sitzung.regler[0].setMax(grenze));
        (grenze == 1 ? f->TB1->setMin(grenze) : f->TB1->setMax(grenze));
    }
    f->rx2->setValue(20);
    std::vector<int> stellen;
    for (int i = 0; i < 4; ++i) {
        tick();
        stellen.push_back(f->TB1->Position());
    }
    EXPECT_TRUE(stellen == (std::vector<int>{10, 1, 10, 1}) ||
                stellen == (std::vector<int>{1, 10, 1, 10}));
}

TEST(Simulation, VerzoegerungUndGroessenaenderung) {
    Testuhr uhr;
    auto f = neuesFenster(uhr);
    f->Rx1->setFocus();
    QTest::keyClick(f->Rx1, Qt::Key_Up);  // while stopped: the interval stays 0
    EXPECT_EQ(f->Timer1->Interval(), 0);
    f->D2->click();
    EXPECT_EQ(f->Timer1->Interval(), 2);
    QTest::keyClick(f->Rx1, Qt::Key_Up);  // while running: at once
    EXPECT_EQ(f->Timer1->Interval(), 3);
    EXPECT_TRUE(f->sitzung.simlauf);

    // The timer ticks on the clock and the picture follows.
    uhr.weiter(30);
    EXPECT_EQ(f->sitzung.wertR, 110);
    f->anzeigen();
    EXPECT_EQ(f->L7->Caption(), "110");

    f->showMaximized();  // a new size of the drawing area stops the run
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->sitzung.simlauf; }));
    EXPECT_EQ(f->Timer1->Interval(), 0);
    EXPECT_EQ(f->D2->Caption(), "Simulation");
    EXPECT_EQ(f->bild().size(), f->P12->size());
}
// The measuring cursor in the window: a click in the curves puts it there (50 columns on
// from the value axis at 275 are 5 ms of 20), the arrow keys move it a column, Esc takes
// it away; a click beside the curves does nothing, and the screen reader's text has its box.
TEST_F(Bedienung, MesscursorMitMausUndTasten) {
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(100, 336));  // in the circle
    EXPECT_LT(f->sitzung.cursor, 0);
    const int vorher = redraws();
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(275 + 50, 336));
    EXPECT_DOUBLE_EQ(f->sitzung.cursor, 5);
    EXPECT_GT(redraws(), vorher);
    EXPECT_TRUE(f->PaintBox1->hasFocus());
    f->bild();  // drawn, and read
    EXPECT_NE(f->PaintBox1->vorlesetext.find("Cursor t: 5 ms"), std::string::npos)
        << f->PaintBox1->vorlesetext;
    QTest::keyClick(f->PaintBox1, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(f->sitzung.cursor, 5.1);
    QTest::keyClick(f->PaintBox1, Qt::Key_Left);
    QTest::keyClick(f->PaintBox1, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(f->sitzung.cursor, 4.9);
    QTest::keyClick(f->PaintBox1, Qt::Key_Escape);
    EXPECT_LT(f->sitzung.cursor, 0);
}
}  // namespace
