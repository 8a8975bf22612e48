// Start-up, shared state, the busy flag, the error box and the window's end.
#include <gtest/gtest.h>

#include <QTest>

#include "fenster_hilfe.h"
#include "platform/anwendung.h"
#include "script/fehler.h"
#include "testuhr.h"

namespace {
TEST(Rahmen, ZustandNachDemStart) {
    fehlerboxen().clear();
    auto f = neuesFenster();
    EXPECT_TRUE(fehlerboxen().empty());
    EXPECT_FALSE(f->sperre);
    EXPECT_EQ(f->sitzung.variante, 11);
    EXPECT_EQ(f->sitzung.leser().geladen, "11");
    EXPECT_EQ(f->sitzung.schritt, 1);
    EXPECT_TRUE(f->sitzung.richtung);
    EXPECT_FALSE(f->sitzung.simlauf);
    EXPECT_EQ(f->sitzung.titel(), std::vector<std::string>{"Phasenlauf"});
    EXPECT_EQ(f->P14->Caption(), "Phasenlauf");
    EXPECT_EQ(f->windowTitle(), "Phasenlauf");
    ASSERT_EQ(int(f->sitzung.leser().zeilen().size()), f->ListBox1->Items.Count());
    for (int i = 0; i < f->ListBox1->Items.Count(); ++i)
        EXPECT_EQ(QString::fromStdString(f->sitzung.leser().zeilen()[i]), f->ListBox1->Items[i]);
    EXPECT_EQ(f->bild().size(), QSize(826, 672));
    EXPECT_EQ(f->bild().depth(), 32);
    EXPECT_EQ(f->Timer1->Interval(), 0);
}

// The title block never closes: listeerstellen reads past the end, FormCreate stops
// with sperre still set, the error box shows it, and the first show frees the controls.
TEST(Rahmen, FehlerImFormCreateUndFormShowGibtFrei) {
    fehlerboxen().clear();
    auto f = neuesFenster({"[", "Titel"}, false);
    ASSERT_EQ(fehlerboxen().size(), 1u);
    EXPECT_EQ(fehlerboxen()[0].first, "Phasenlauf");
    EXPECT_EQ(fehlerboxen()[0].second, "Listenindex überschreitet das Maximum (2)");
    EXPECT_TRUE(f->sperre);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_FALSE(f->sperre);
    EXPECT_TRUE(f->isVisible());
}

TEST(Rahmen, Fehlertext) {
    struct Fall {
        const char* meldung;
        const char* text;
    } faelle[] = {{"Kaputt", "Kaputt."},          {"Wert 9", "Wert 9."}, {"Ende.", "Ende."},
                  {"Maximum (3)", "Maximum (3)"}, {"Halt!", "Halt!"},    {"", ""},
                  {"Größe ß", "Größe ß."}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        EXPECT_EQ(Anwendung::fehlertext(QString::fromUtf8(f.meldung)), QString::fromUtf8(f.text));
    }
}

TEST(Rahmen, FehlerImHandlerErreichtDieBoxUndEsGehtWeiter) {
    fehlerboxen().clear();
    QWidget w;
    auto* kaputt = new Button(&w, QRect(0, 0, 80, 25), "kaputt");
    auto* heil = new Button(&w, QRect(0, 30, 80, 25), "heil");
    kaputt->OnClick = [](QObject*) { throw Fehler("Etwas ging schief"); };
    int geklickt = 0;
    heil->OnClick = [&](QObject*) { ++geklickt; };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(kaputt, Qt::LeftButton);
    ASSERT_EQ(fehlerboxen().size(), 1u);
    EXPECT_EQ(fehlerboxen()[0],
              std::make_pair(QString("Phasenlauf"), QString("Etwas ging schief.")));
    QTest::mouseClick(heil, Qt::LeftButton);
    EXPECT_EQ(geklickt, 1);
}

TEST(Rahmen, FormDestroyGibtFreiUndLeert) {
    auto f = neuesFenster();
    f->FormDestroy(f.get());
    EXPECT_EQ(f->i2, nullptr);
    EXPECT_EQ(f->puffer, nullptr);
}

// Closing during a running sweep: the window goes away and no tick follows.
TEST(Rahmen, SchliessenWaehrendDerSimulation) {
    Testuhr uhr;
    auto f = neuesFenster(uhr);
    f->D2->click();
    ASSERT_TRUE(f->sitzung.simlauf);
    uhr.weiter(5);
    EXPECT_EQ(f->sitzung.wertR, 105);
    f->close();
    f.reset();
    uhr.weiter(50);  // fifty intervals of the sweep: a tick now would touch freed memory
}
}  // namespace
