// The controls' event rules: how many events each action raises.
#include "platform/steuerelemente.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>

#include "platform/spinbutton.h"
#include "platform/trackbar.h"
#include "platform/zeitgeber.h"
#include "testuhr.h"

namespace {
struct Zaehler {
    int n = 0;
    Ereignis ereignis() {
        return [this](QObject*) { ++n; };
    }
};

struct Regler : testing::Test {
    QWidget fenster;
    TrackBar* tb = new TrackBar(&fenster);
    Zaehler z;
    void SetUp() override {
        tb->setGeometry(0, 0, 128, 30);
        tb->setMax(1000);
        tb->setMin(5);
        tb->setPosition(100);
        tb->OnChange = z.ereignis();
        fenster.show();
        tb->setFocus();
    }
};

TEST_F(Regler, AenderungenVomCodeMeldenNurEchteBewegung) {
    struct Fall {
        const char* name;
        std::function<void(TrackBar*)> tun;
        int position, min, max, ereignisse;
    } faelle[] = {
        {"gleiche Position", [](TrackBar* t) { t->setPosition(100); }, 100, 5, 1000, 0},
        {"neue Position", [](TrackBar* t) { t->setPosition(101); }, 101, 5, 1000, 1},
        {"ueber dem Maximum", [](TrackBar* t) { t->setPosition(5000); }, 1000, 5, 1000, 1},
        {"unter dem Minimum", [](TrackBar* t) { t->setPosition(-3); }, 5, 5, 1000, 1},
        {"Minimum ueber Maximum", [](TrackBar* t) { t->setMin(2000); }, 100, 5, 1000, 0},
        {"Maximum unter Minimum", [](TrackBar* t) { t->setMax(-1); }, 100, 5, 1000, 0},
        {"Minimum schiebt", [](TrackBar* t) { t->setMin(200); }, 200, 200, 1000, 1},
        {"Maximum schiebt", [](TrackBar* t) { t->setMax(50); }, 50, 5, 50, 1},
        {"Maximum ohne Folgen", [](TrackBar* t) { t->setMax(500); }, 100, 5, 500, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tb->OnChange = nullptr;
        tb->setMin(0);
        tb->setMax(1000);
        tb->setMin(5);
        tb->setPosition(100);
        z.n = 0;
        tb->OnChange = z.ereignis();
        f.tun(tb);
        EXPECT_EQ(tb->Position(), f.position);
        EXPECT_EQ(tb->Min(), f.min);
        EXPECT_EQ(tb->Max(), f.max);
        EXPECT_EQ(z.n, f.ereignisse);
    }
}

// On the frame clock a move from code is reported at once but painted with the frame.
TEST_F(Regler, ImTaktGemaltMitDemBild) {
    struct Malzaehler : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } gemalt;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QCoreApplication::processEvents();
    tb->installEventFilter(&gemalt);
    tb->setImTakt(true);
    for (int p = 101; p <= 140; ++p) {
        tb->setPosition(p);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(z.n, 40);
    EXPECT_EQ(gemalt.n, 0);
    tb->nachmalen();
    QCoreApplication::processEvents();
    EXPECT_EQ(gemalt.n, 1);
    const QImage bei140 = tb->grab().toImage();
    tb->setPosition(100);
    tb->setImTakt(false);  // off the clock, what is left is painted at once
    QCoreApplication::processEvents();
    EXPECT_EQ(gemalt.n, 3);  // the grab, and the last position
    EXPECT_NE(tb->grab().toImage(), bei140);
    tb->setPosition(101);  // and every move on its own again
    QCoreApplication::processEvents();
    EXPECT_EQ(gemalt.n, 5);
}

TEST_F(Regler, JedeBewegungDesLernendenMeldetSich) {
    struct Fall {
        const char* name;
        int start;
        Qt::Key taste;
        int position;
    } faelle[] = {{"Pfeil", 100, Qt::Key_Right, 101},
                  {"Pfeil am Maximum", 1000, Qt::Key_Right, 1000},
                  {"Bild auf", 100, Qt::Key_PageUp, 105},
                  {"Pfeil links am Minimum", 5, Qt::Key_Left, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tb->setPosition(f.start);
        z.n = 0;
        QTest::keyClick(tb, f.taste);
        EXPECT_EQ(tb->Position(), f.position);
        EXPECT_EQ(z.n, 1);
    }
    // A press on the thumb and its release without a move: the end notification.
    tb->setPosition(5);
    z.n = 0;
    const QPoint griff(9, 8);  // the 18-pixel thumb at the minimum
    QTest::mousePress(tb, Qt::LeftButton, {}, griff);
    QTest::mouseRelease(tb, Qt::LeftButton, {}, griff);
    EXPECT_EQ(tb->Position(), 5);
    EXPECT_GE(z.n, 1);
}

TEST(Kontrollkaestchen, JedeAenderungDesHakens) {
    QWidget w;
    auto* cb = new CheckBox(&w, QRect(0, 0, 100, 17));
    Zaehler z;
    cb->OnClick = z.ereignis();
    w.show();
    cb->setChecked(true);
    cb->setChecked(true);
    EXPECT_EQ(z.n, 1);
    QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(z.n, 2);
}

TEST(Optionsfeld, NurDasNeuGewaehlteMeldetSich) {
    QWidget w;
    auto* a = new RadioButton(&w, QRect(0, 0, 100, 17));
    auto* b = new RadioButton(&w, QRect(0, 20, 100, 17));
    Zaehler za, zb;
    a->OnClick = za.ereignis();
    b->OnClick = zb.ereignis();
    w.show();
    a->setChecked(true);
    EXPECT_EQ(za.n, 1);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(za.n, 1);
    EXPECT_EQ(zb.n, 1);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(zb.n, 1);
}

TEST(Drehknopf, DiagonaleTeiltDieHaelften) {
    QWidget w;
    SpinButton s(&w, QPoint(0, 0), Uhr::echt());
    struct Fall {
        int x, y;
        SpinButton::Haelfte h;
    } faelle[] = {
        {5, 5, SpinButton::oben},  {15, 15, SpinButton::unten}, {10, 10, SpinButton::oben},
        {19, 0, SpinButton::oben}, {19, 2, SpinButton::unten},  {2, 19, SpinButton::unten},
        {0, 19, SpinButton::oben}, {19, 19, SpinButton::unten}, {25, 5, SpinButton::keine}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        EXPECT_EQ(s.haelfteBei({f.x, f.y}), f.h);
    }
}

TEST(Drehknopf, WiederholungNach400UndAlle100ms) {
    QWidget w;
    Testuhr uhr;
    auto* s = new SpinButton(&w, QPoint(0, 0), uhr);
    std::vector<SpinButton::Haelfte> klicks;
    s->OnClick = [&](QObject*) { klicks.push_back(s->gedrueckt()); };
    w.show();
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(klicks, std::vector{SpinButton::oben});
    EXPECT_TRUE(s->wiederholung().aktiv());
    EXPECT_EQ(s->wiederholung().abstand(), 400);
    s->wiederholen();
    EXPECT_EQ(s->wiederholung().abstand(), 100);
    EXPECT_EQ(klicks.size(), 2u);
    QTest::mouseMove(s, QPoint(16, 16));  // onto the other half: the repeat pauses
    s->wiederholen();
    EXPECT_EQ(klicks.size(), 2u);
    EXPECT_EQ(s->gedrueckt(), SpinButton::keine);
    QTest::mouseMove(s, QPoint(3, 3));
    s->wiederholen();
    EXPECT_EQ(klicks.size(), 3u);
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(s->wiederholung().aktiv());
    EXPECT_EQ(klicks.back(), SpinButton::oben);

    // The repeat is the clock's: at once, after 400 ms, every 100 ms, none once released.
    klicks.clear();
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(15, 17));
    uhr.weiter(399);
    EXPECT_EQ(klicks.size(), 1u);
    uhr.weiter(1);
    EXPECT_EQ(klicks.size(), 2u);
    uhr.weiter(250);
    EXPECT_EQ(klicks.size(), 4u);
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(15, 17));
    uhr.weiter(1000);
    EXPECT_EQ(klicks, std::vector(4, SpinButton::unten));
    EXPECT_FALSE(s->wiederholung().aktiv());
}

TEST(Zahlenfeld, NurPfeileUndTastenAendern) {
    QWidget w;
    auto* e = new SpinEdit(&w, QRect(0, 0, 40, 19), 1, 3, 2);
    Zaehler z;
    e->OnChange = z.ereignis();
    w.show();
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Up);
    EXPECT_EQ(e->Value(), 3);
    QTest::keyClick(e, Qt::Key_Up);  // at the bound
    EXPECT_EQ(z.n, 1);
    QTest::keyClicks(e, "1");  // typing is refused
    EXPECT_EQ(e->Value(), 3);
    QTest::keyClick(e, Qt::Key_Down);
    EXPECT_EQ(e->Value(), 2);
    EXPECT_EQ(z.n, 2);
}

// Only the arrows and Up/Down step, by 1: the Page keys, the wheel and a repeated
// Return change nothing and raise nothing, and there is no (English) context menu.
TEST(Zahlenfeld, TastentabelleUndRad) {
    QWidget w;
    auto* e = new SpinEdit(&w, QRect(0, 0, 40, 19), 0, 20, 10);
    Zaehler z;
    e->OnChange = z.ereignis();
    w.show();
    e->setFocus();
    struct Fall {
        Qt::Key taste;
        double wert;
        int meldungen;
    } faelle[] = {{Qt::Key_Up, 11, 1},     {Qt::Key_PageUp, 11, 1}, {Qt::Key_PageDown, 11, 1},
                  {Qt::Key_Return, 11, 1}, {Qt::Key_Enter, 11, 1},  {Qt::Key_Down, 10, 2},
                  {Qt::Key_Down, 9, 3},    {Qt::Key_Home, 9, 3},    {Qt::Key_End, 9, 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString());
        QTest::keyClick(e, f.taste);
        EXPECT_EQ(e->Value(), f.wert);
        EXPECT_EQ(z.n, f.meldungen);
    }
    QWheelEvent rad(QPointF(20, 9), e->mapToGlobal(QPointF(20, 9)), {}, QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(e, &rad);
    EXPECT_EQ(e->Value(), 9);
    EXPECT_EQ(e->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(e->findChild<QLineEdit*>()->contextMenuPolicy(), Qt::NoContextMenu);
}

// The focused push button is pressed by Space, Return and Enter, once per key.
TEST(Knopf, LeertasteEingabeUndEnter) {
    QWidget w;
    auto* b = new Button(&w, QRect(0, 0, 105, 25), QStringLiteral("Simulation"));
    Zaehler z;
    b->OnClick = z.ereignis();
    w.show();
    b->setFocus();
    int erwartet = 0;
    for (Qt::Key taste : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(b, taste);
        EXPECT_EQ(z.n, ++erwartet) << QKeySequence(taste).toString().toStdString();
    }
    QTest::keyClick(b, Qt::Key_A);
    EXPECT_EQ(z.n, erwartet);
}

// Ticks at both ends, whatever the interval; none between where they would crowd.
TEST(Schieberegler, StricheAnBeidenEnden) {
    struct Fall {
        int min, max, abstand;
        bool einzelne;  // ticks between the ends
    } faelle[] = {{5, 1000, 100, true},    {1, 1000, 100, true},
                  {10, 1000, 100, true},   {0, 10, 1, true},
                  {0, 10000000, 1, false}, {-2147483647 - 1, 2147483647, 1, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.min << ".." << f.max << " / " << f.abstand);
        QWidget w;
        w.setPalette(QPalette(QColor(240, 240, 240)));
        auto* tb = new TrackBar(&w);
        tb->setGeometry(0, 0, 128, 30);
        tb->setMax(f.max);
        tb->setMin(f.min);
        tb->setFrequency(f.abstand);
        tb->setPosition(f.min);
        const QImage bild = tb->grab().toImage();
        const QRgb strich = QColor(240, 240, 240).darker(140).rgb();
        // The tick row just above the bottom edge, right of the thumb (18 px) at the minimum.
        std::vector<int> xs;
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, bild.height() - 4) == strich) xs.push_back(x);
        ASSERT_GE(xs.size(), 2u);
        EXPECT_EQ(xs.front(), 9);            // the minimum, below the thumb's middle
        EXPECT_EQ(xs.back(), 128 - 18 + 9);  // the maximum
        EXPECT_EQ(xs.size() > 2, f.einzelne);
    }
}

TEST(Zeitgeber, IntervallSteuertDieTicks) {
    Testuhr uhr;
    Timer t(nullptr, uhr);
    Zaehler z;
    t.OnTimer = z.ereignis();
    t.setInterval(5);
    uhr.weiter(21);
    EXPECT_EQ(z.n, 4);
    t.setInterval(5);  // the same value: the schedule goes on
    uhr.weiter(4);
    EXPECT_EQ(z.n, 5);
    t.setInterval(2);  // a new one starts from now
    uhr.weiter(1.5);
    EXPECT_EQ(z.n, 5);
    uhr.weiter(0.5);
    EXPECT_EQ(z.n, 6);
    t.setInterval(0);
    uhr.weiter(100);
    EXPECT_EQ(z.n, 6);
    EXPECT_EQ(t.Interval(), 0);
}

// The program's own clock rings its alarms on Qt's event loop.
TEST(Zeitgeber, AufDerSystemuhr) {
    Timer t(nullptr, Uhr::echt());
    Zaehler z;
    t.OnTimer = z.ereignis();
    const std::int64_t anfang = Uhr::echt().jetzt();
    t.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return z.n > 3; }));
    t.setInterval(0);
    EXPECT_GE(Uhr::echt().jetzt() - anfang, 4 * 5'000'000);  // not before their time
    const int gestoppt = z.n;
    QTest::qWait(15);  // three intervals
    EXPECT_EQ(z.n, gestoppt);
}

// While the event loop was held up (a frame being painted), the ticks that fell due
// follow at once; after a long hold-up the schedule starts anew instead. Qt's timer
// wakes the alarm; the time it reads stands still unless the test moves it.
TEST(Zeitgeber, HoltNachWasEinBildAufhielt) {
    std::int64_t ns = 0;
    Systemuhr uhr([&] { return ns; });
    Timer t(nullptr, uhr);
    Zaehler z;
    t.OnTimer = z.ereignis();
    t.setInterval(1);  // due at 1, 2, 3, ... ms
    auto nachEinemStau = [&](double ms, int erwartet) {
        const int vorher = z.n;
        ns += std::int64_t(ms * 1e6);
        EXPECT_TRUE(QTest::qWaitFor([&] { return z.n > vorher; }));
        QTest::qWait(5);  // more wake-ups: nothing more has fallen due
        EXPECT_EQ(z.n - vorher, erwartet) << "after " << ms << " ms";
    };
    nachEinemStau(10.5, 10);  // 1 ... 10 ms, in one wake-up
    nachEinemStau(300, 1);    // far behind: one now, and a new schedule from here
    nachEinemStau(2, 2);
    t.setInterval(0);
}
}  // namespace

namespace {
// The code units of the blocks Qt has laid out: its cost, which rises with the square of
// a word's length within a block.
qsizetype ausgelegt(const QPlainTextEdit& m) {
    qsizetype n = 0;
    for (QTextBlock b = m.document()->begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 0) n += b.length();
    return n;
}

// A description line of one long word: the memo shows its beginning broken into rows
// that fit, and Qt lays out what is shown, however long the line, which the memo keeps
// whole. A line of ordinary words is Qt's, wrapped as before.
TEST(Memo, LangesWortInZeilenDieQtNurZeigt) {
    struct Fall {
        const char* name;
        QString zeile;
        int bloecke;  // 0: more than a screen's rows
    } const faelle[] = {
        {"ein Wort von 16 KiB", QString(1 << 14, 'x'), 0},
        {"ein Wort von 64 KiB", QString(1 << 16, 'x'), 0},
        {"Wörter", QStringLiteral("Die Spule allein an 10 V Wechselspannung. ").repeated(4), 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget fenster;
        fenster.resize(175, 281);
        auto* m = new Memo(&fenster, QRect(7, 24, 160, 257));
        m->Add(QStringLiteral("Erste Zeile"));
        m->Add(f.zeile);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        const QImage bild = m->viewport()->grab().toImage();  // painted: laid out as shown
        EXPECT_EQ(m->Lines(), (QStringList{"Erste Zeile", f.zeile}));
        if (f.bloecke) {
            EXPECT_EQ(m->document()->blockCount(), 1 + f.bloecke);
            continue;
        }
        EXPECT_GT(m->document()->blockCount(), 100);
        EXPECT_LT(ausgelegt(*m), 4096);
        // Each row shown fits: one line of the layout per block.
        for (QTextBlock b = m->document()->begin().next(); b.isValid(); b = b.next())
            if (b.layout()->lineCount() > 0) {
                ASSERT_EQ(b.layout()->lineCount(), 1);
            }
        // The rows drawn below the first line, up to the right edge and not beyond.
        QRect tinte;
        for (int y = 20; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != bild.pixel(0, 0)) tinte |= QRect(x, y, 1, 1);
        EXPECT_GT(tinte.height(), 200);
        EXPECT_GT(tinte.right(), bild.width() - 30);
        EXPECT_LT(tinte.right(), bild.width() - 1);
    }
}
}  // namespace
