// The teacher's lessons in the window: saved and opened again to the same controls and
// picture, bad files refused with the window untouched, variants under "Aufgabe", the
// example lessons, a dropped file, and --lesson for the export.
#include "app/lektionen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <random>

#include "sitzung/befehlszeile.h"
#include "fenster_hilfe.h"

namespace {
const QString beispiel =
    QStringLiteral(PHASEN_QUELLE "/lektionen/kondensator-und-spule-einzeln.lektion");

// Everything a lesson can say about the window, and what the window shows.
struct Stand {
    std::string lektion;
    QStringList beschreibung;
    QString kopf;
    QImage bild;
    bool operator==(const Stand& s) const {
        return lektion == s.lektion && beschreibung == s.beschreibung && kopf == s.kopf &&
               bild == s.bild;
    }
};
Stand stand(TFInter& f) {
    return {lektionSchreiben(f.lektionsstand()), f.M2->Lines(), f.P14->Caption(), f.bild()};
}

QString schreibe(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt) {
    QFile d(ordner.filePath(name));
    EXPECT_TRUE(d.open(QIODevice::WriteOnly));
    d.write(inhalt);
    return d.fileName();
}

TEST(Lektionen, GespeichertUndGeoeffnetIstDasselbeFenster) {
    struct Fall {
        const char* name;
        std::function<void(TFInter&)> einstellen;
    } const faelle[] = {
        {"the start", [](TFInter&) {}},
        {"positions, R out, L swept",
         [](TFInter& f) {
             f.TB1->setPosition(250);
             f.TB4->setPosition(700);
             f.CB1->setChecked(false);
             f.R3->setChecked(true);
         }},
        {"capacitor and coil out, f swept",
         [](TFInter& f) {
             f.CB2->setChecked(false);
             f.CB3->setChecked(false);
             f.R4->setChecked(true);
         }},
        {"an example's second variant, moved",
         [](TFInter& f) {
             QString fehler;
             ASSERT_TRUE(f.lektionOeffnen(beispiel, fehler)) << fehler.toStdString();
             f.varianteWaehlen(1);
             f.TB3->setPosition(400);
         }},
        {"hidden groups, own ranges and description",
         [](TFInter& f) {
             std::vector<std::string> z{"[",          "Eigene Aufgabe",
                                        "[5",         "0100000111110",
                                        "#1",         "300",
                                        "10",         "30",
                                        "40",         "Widerstand =",
                                        "#4",         "1",
                                        "200",        "20",
                                        "20",         "60",
                                        "Frequenz =", "#C1a",
                                        "#R2",        "[",
                                        "Zeile eins", "",
                                        "Zeile drei", "[#]"};
             f.lektionAnwenden(z, variantenVon(z));
         }},
    };
    QTemporaryDir ordner;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto a = neuesFenster();
        fall.einstellen(*a);
        const QString datei = ordner.filePath(QString::fromUtf8(fall.name) + ".lektion");
        QString fehler;
        ASSERT_TRUE(a->lektionSpeichernUnter(datei, fehler)) << fehler.toStdString();
        auto b = neuesFenster();
        ASSERT_TRUE(b->lektionOeffnen(datei, fehler)) << fehler.toStdString();
        EXPECT_EQ(stand(*b), stand(*a));
        auto gruppen = [](TFInter& f) {
            std::vector<bool> g;
            for (Panel* p : {f.P23, f.P24, f.P21, f.P20, f.P28, f.P13, f.P19})
                g.push_back(p->isHidden());
            return g;
        };
        EXPECT_EQ(gruppen(*b), gruppen(*a));
        // And over the lesson it came from, in the same window.
        ASSERT_TRUE(a->lektionOeffnen(datei, fehler));
        EXPECT_EQ(stand(*a), stand(*b));
    }
}

// A bad file leaves the window exactly as it was, and the message names file and line.
TEST(Lektionen, SchlechteDateiLaesstDasFensterUnberuehrt) {
    QTemporaryDir ordner;
    QFile quelle(beispiel);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray gut = quelle.readAll();
    QByteArray crlf = gut;
    crlf.replace("\n", "\r\n");
    mkfifo(ordner.filePath("rohr.lektion").toLocal8Bit().constData(), 0600);  // would block a read
    QFile::link(ordner.filePath("kreis.lektion"), ordner.filePath("kreis.lektion"));
    struct Fall {
        QString datei;
        const char* meldung;
    } const faelle[] = {
        {schreibe(ordner, "leer.lektion", ""), "„leer.lektion“: die Datei ist leer."},
        {schreibe(ordner, "binaer.lektion", QByteArray("[\nA\n[1\n\0\1\2", 11)),
         "„binaer.lektion“, Zeile 4: die Datei enthält Steuerzeichen"},
        {schreibe(ordner, "gross.lektion", QByteArray(10 << 20, 'a')),
         "„gross.lektion“: die Datei ist größer als 1 MiB"},
        {schreibe(ordner, "ohneklammer.lektion", gut.mid(2)),
         "„ohneklammer.lektion“, Zeile 1: eine Lektion beginnt mit"},
        {schreibe(ordner, "zahl.lektion", QByteArray(gut).replace("\n1000\n5\n", "\ntausend\n5\n")),
         "„zahl.lektion“, Zeile 7: erwartet wird eine ganze Zahl, nicht „tausend“."},
        {schreibe(ordner, "latin1.lektion", QByteArray(gut).replace("\xC2\xB5", "\xB5")),
         "„latin1.lektion“, Zeile 17: die Zeile ist kein UTF-8-Text (etwa Latin-1 oder "
         "Windows-1252): die Datei im Editor als UTF-8 speichern."},
        {ordner.filePath("fehlt.lektion"), "„fehlt.lektion“: die Datei gibt es nicht."},
        {ordner.filePath("kreis.lektion"),
         "„kreis.lektion“: die Verknüpfung führt zu keiner Datei (ins Leere oder im Kreis)."},
        {ordner.path(), "das ist keine gewöhnliche Datei"},
        {ordner.filePath("rohr.lektion"), "„rohr.lektion“: das ist keine gewöhnliche Datei."},
    };
    auto f = neuesFenster();
    QString fehler;
    ASSERT_TRUE(f->lektionOeffnen(schreibe(ordner, "crlf.lektion", crlf), fehler))
        << fehler.toStdString();
    f->varianteWaehlen(1);
    f->TB4->setPosition(321);
    const Stand vorher = stand(*f);
    const QStringList zeilen = f->ListBox1->Items.alle();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        EXPECT_FALSE(f->lektionOeffnen(fall.datei, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(fall.meldung))) << fehler.toStdString();
        EXPECT_EQ(stand(*f), vorher);
        EXPECT_EQ(f->ListBox1->Items.alle(), zeilen);
        EXPECT_EQ(f->sitzung.variante, 2);
    }
}

// Mutated files through the window's own path: opened, or refused with the window as it
// was; never a crash.
TEST(Lektionen, VeraenderteDateienImFenster) {
    QFile quelle(beispiel);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray gut = quelle.readAll();
    QTemporaryDir ordner;
    auto f = neuesFenster();
    std::mt19937 zufall(14122026);
    int geoeffnet = 0;
    for (int n = 0; n < 300; ++n) {
        QByteArray t = gut;
        for (int k = 0; k < 3; ++k) {
            const int i = int(zufall() % std::uint32_t(t.size()));
            if (zufall() % 2)
                t[i] = "[#\n07\xC3 "[zufall() % 7];
            else
                t.remove(i, int(zufall() % 20));
        }
        const Stand vorher = stand(*f);
        QString fehler;
        if (f->lektionOeffnen(schreibe(ordner, "x.lektion", t), fehler)) {
            ++geoeffnet;
        } else {
            ASSERT_TRUE(fehler.startsWith("„x.lektion“")) << fehler.toStdString();
            ASSERT_EQ(stand(*f), vorher);
        }
    }
    EXPECT_GT(geoeffnet, 0);
}

// Several titles: "Aufgabe" lists them; a choice changes the header and the panel, and
// Startwerte goes back to the start of that variant.
TEST(Lektionen, AufgabeWaehltDieVariante) {
    auto f = neuesFenster();
    QString fehler;
    ASSERT_TRUE(f->lektionOeffnen(beispiel, fehler));
    ASSERT_TRUE(f->aufgabeMenue->menuAction()->isVisible());
    const QList<QAction*> aufgaben = f->aufgabeMenue->actions();
    ASSERT_EQ(aufgaben.size(), 2);
    EXPECT_EQ(aufgaben[0]->text(), "Kondensator allein");
    EXPECT_TRUE(aufgaben[0]->isChecked());
    EXPECT_EQ(f->P14->Caption(), "Kondensator allein");
    EXPECT_TRUE(f->CB2->Checked());
    EXPECT_FALSE(f->CB1->Checked() || f->CB3->Checked());
    EXPECT_TRUE(f->P21->isHidden());
    aufgaben[1]->trigger();
    EXPECT_EQ(f->P14->Caption(), "Spule allein");
    EXPECT_TRUE(aufgaben[1]->isChecked());
    EXPECT_TRUE(f->CB3->Checked());
    EXPECT_FALSE(f->CB1->Checked() || f->CB2->Checked());
    EXPECT_TRUE(f->P24->isHidden());
    EXPECT_FALSE(f->P21->isHidden());
    EXPECT_TRUE(f->M2->Lines().front().startsWith("Die Spule allein"));
    f->TB4->setPosition(700);
    f->CB1->setChecked(true);
    f->sitzung.aufStartwerte();
    EXPECT_EQ(f->TB4->Position(), 50);
    EXPECT_FALSE(f->CB1->Checked());
    EXPECT_EQ(f->P14->Caption(), "Spule allein");
    // The next lesson brings its own entries: one variant, nothing to choose.
    ASSERT_TRUE(
        f->lektionOeffnen(QStringLiteral(PHASEN_QUELLE "/lektionen/rc-glied.lektion"), fehler));
    EXPECT_EQ(f->aufgabeMenue->actions().size(), 1);
    EXPECT_EQ(f->aufgabeMenue->findChildren<QActionGroup*>().size(), 1);
    EXPECT_FALSE(f->aufgabeMenue->menuAction()->isVisible());
}

// A lesson reads the same whatever was open before: its ranges, values, boxes and picture
// are its own, as when it is opened first (and as the export draws it).
TEST(Lektionen, GleichGleichWasVorherOffenWar) {
    const QStringList dateien = beispiellektionen();
    ASSERT_GE(dateien.size(), 3);
    for (const QString& b : dateien) {
        auto frisch = neuesFenster();
        QString fehler;
        ASSERT_TRUE(frisch->lektionOeffnen(b, fehler)) << fehler.toStdString();
        const Stand soll = stand(*frisch);
        for (const QString& a : dateien) {
            SCOPED_TRACE((a + " → " + b).toStdString());
            auto f = neuesFenster();
            ASSERT_TRUE(f->lektionOeffnen(a, fehler));
            f->varianteWaehlen(f->sitzung.aufgaben().size() - 1);
            f->TB1->setPosition(f->TB1->Max());
            ASSERT_TRUE(f->lektionOeffnen(b, fehler));
            EXPECT_EQ(stand(*f), soll);
        }
    }
}

// Every task of every example lesson has its menu entry; each opens the lesson at that
// task without an error, its title in the header.
TEST(Lektionen, BeispiellektionenOeffnenSich) {
    auto f = neuesFenster();
    ASSERT_GE(beispiellektionen().size(), 3);
    std::size_t aufgaben = 0;
    for (const QString& datei : beispiellektionen()) {
        Lektion l;
        QString fehler;
        ASSERT_TRUE(lektionsdateiLesen(datei, l, fehler)) << fehler.toStdString();
        aufgaben += l.varianten.size();
    }
    QList<QAction*> eintraege;
    for (QAction* a : f->beispielMenue->actions())
        if (!a->isSeparator()) eintraege << a;
    ASSERT_EQ(std::size_t(eintraege.size()), aufgaben);
    ASSERT_GT(aufgaben, beispiellektionen().size());  // one example has two tasks
    fehlerboxen().clear();
    for (QAction* a : eintraege) {
        a->trigger();
        EXPECT_TRUE(fehlerboxen().empty()) << a->text().toStdString();
        EXPECT_EQ(f->P14->Caption(), a->text());
    }
}

// A file dropped on the window opens; a bad one says why in the error box.
TEST(Lektionen, FallengelasseneDateiOeffnetSich) {
    auto f = neuesFenster();
    QTemporaryDir ordner;
    auto fallenLassen = [&](const QString& datei) {
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(datei)});
        // As a drag arrives: entering first, which the window must accept, then the drop.
        QDragEnterEvent kommt(QPoint(400, 300), Qt::CopyAction, &daten, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(f.get(), &kommt);
        EXPECT_TRUE(kommt.isAccepted());
        QDropEvent e(QPointF(400, 300), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.get(), &e);
    };
    fehlerboxen().clear();
    fallenLassen(QStringLiteral(PHASEN_QUELLE "/lektionen/rc-glied.lektion"));
    EXPECT_EQ(f->P14->Caption(), "RC-Glied");
    EXPECT_FALSE(f->CB3->Checked());
    fallenLassen(schreibe(ordner, "kaputt.lektion", "[\nA\n"));
    ASSERT_EQ(fehlerboxen().size(), 1u);
    EXPECT_TRUE(fehlerboxen()[0].second.contains(
        "„kaputt.lektion“, Zeile 2: hier fehlt der Abschnitt zum Titel „A“"))
        << fehlerboxen()[0].second.toStdString();
    EXPECT_EQ(f->P14->Caption(), "RC-Glied");
}

// --export --lesson draws what the window shows with that lesson.
TEST(Lektionen, ExportMitLektionWieImFenster) {
    const QString rc = QStringLiteral(PHASEN_QUELLE "/lektionen/rc-glied.lektion");
    const Befehlszeile b = leseBefehlszeile({"--export", "x.png", "--lesson", rc.toStdString()});
    ASSERT_EQ(b.auftrag, Befehlszeile::ausgabe) << b.meldung;
    Zeichenauftrag a;
    QString fehler;
    ASSERT_TRUE(exportansicht(b, a, fehler)) << fehler.toStdString();
    auto f = neuesFenster();
    ASSERT_TRUE(f->lektionOeffnen(rc, fehler));
    EXPECT_EQ(alsBild(a), f->bild());
    const Befehlszeile schlecht =
        leseBefehlszeile({"--export", "x.png", "--lesson", "/gibt/es/nicht.lektion"});
    EXPECT_FALSE(exportansicht(schlecht, a, fehler));
    EXPECT_TRUE(fehler.contains("„nicht.lektion“: die Datei gibt es nicht."))
        << fehler.toStdString();
    EXPECT_EQ(leseBefehlszeile({"eine.lektion"}).lektion, "eine.lektion");
    EXPECT_EQ(leseBefehlszeile({"eine.lektion"}).auftrag, Befehlszeile::fenster);
}
}  // namespace

namespace {
// The file dialog the window opens, once it is up: its title, its types, and a name typed
// into it before "Öffnen"/"Speichern".
void imDialog(const QString& titel, const QString& name, QStringList& arten) {
    QTimer::singleShot(100, [=, &arten] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), titel);
        arten = d->nameFilters();
        d->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        QMetaObject::invokeMethod(d, "accept");
    });
}

// A lesson opened without the dialog (dropped, from the command line) is where the dialog
// opens next; a long description opens at its beginning and can be scrolled.
TEST(Lektionen, OrdnerDerLetztenLektionUndBeschreibungVonAnfangAn) {
    QTemporaryDir ordner;
    QFile quelle(beispiel);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    QByteArray lang;
    for (int i = 1; i <= 60; ++i) lang += "Zeile " + QByteArray::number(i) + "\n";
    const QString datei = schreibe(
        ordner, "lang.lektion",
        quelle.readAll().replace("Der Kondensator allein", lang + "Der Kondensator allein"));
    auto f = neuesFenster();
    QString fehler;
    ASSERT_TRUE(f->lektionOeffnen(datei, fehler)) << fehler.toStdString();
    QTest::qWait(50);
    EXPECT_EQ(f->M2->Lines().value(0), "Zeile 1");
    EXPECT_GT(f->M2->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(f->M2->verticalScrollBar()->value(), 0);
    QString offen;
    QTimer::singleShot(100, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        offen = d->directory().absolutePath();
        d->reject();
    });
    f->lektionOeffnenDialog();
    EXPECT_EQ(offen, QDir(ordner.path()).absolutePath());
}

TEST(Lektionen, DialogeZumOeffnenUndSpeichern) {
    auto f = neuesFenster();
    QStringList arten;
    imDialog("Lektion öffnen", QStringLiteral(PHASEN_QUELLE "/lektionen/rc-glied.lektion"), arten);
    f->lektionOeffnenDialog();
    EXPECT_EQ(arten.value(0), "Phasenlauf-Lektion (*.lektion)");
    EXPECT_EQ(f->P14->Caption(), "RC-Glied");
    // A bare name gets the extension; the file is the window's lesson.
    QTemporaryDir ordner;
    f->TB1->setPosition(400);
    imDialog("Als Lektion speichern", ordner.filePath("meine"), arten);
    f->lektionSpeichernDialog();
    auto g = neuesFenster();
    QString fehler;
    ASSERT_TRUE(g->lektionOeffnen(ordner.filePath("meine.lektion"), fehler))
        << fehler.toStdString();
    EXPECT_EQ(g->TB1->Position(), 400);
    EXPECT_EQ(stand(*g), stand(*f));
}
}  // namespace

namespace {
// A task may start side by side in the power view: the window and --export --lesson
// --task draw the same, and a task that is not there is named with those that are.
TEST(Lektionen, AufgabeMitSchaltungUndAnsichtWieImFenster) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("zwei.lektion");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[\nIn Reihe\nSeite an Seite\n"
        "[1\n1110010111110\n#1\n1000\n5\n100\n100\nR =\n#2\n1000\n1\n100\n50\nC =\n"
        "#3\n1000\n1\n100\n60\nL =\n#4\n1\n1000\n10\n100\n50\nf =\n[\nEins\n"
        "[2\n1110010111110\n#1\n1000\n5\n100\n157\nR =\n#2\n1000\n1\n100\n61\nC =\n"
        "#3\n1000\n1\n100\n866\nL =\n#4\n1\n1000\n10\n100\n440\nf =\n#C1\n"
        "#Parallel\n#Leistung\n[\nZwei\n[#]\n");
    f.close();
    QString fehler;
    auto fenster = neuesFenster();
    ASSERT_TRUE(fenster->lektionOeffnen(datei, fehler)) << fehler.toStdString();
    EXPECT_FALSE(fenster->aktion(Aktion::parallel)->isChecked());
    fenster->varianteWaehlen(1);
    EXPECT_TRUE(fenster->Parallel->Checked() && fenster->aktion(Aktion::parallel)->isChecked());
    EXPECT_TRUE(fenster->aktion(Aktion::leistung)->isChecked());
    EXPECT_EQ(fenster->P14->Caption(), "Seite an Seite");

    const std::string name = datei.toStdString();
    Zeichenauftrag a;
    ASSERT_TRUE(exportansicht(
        leseBefehlszeile({"--export", "x.png", "--lesson", name, "--task", "2"}), a, fehler));
    EXPECT_TRUE(a.schaltung.parallel && a.ansichten.art == Ansichtsart::leistung);
    EXPECT_EQ(alsBild(a), fenster->bild());
    // Startwerte goes back to the task's start: side by side, the power view.
    fenster->Reihe->setChecked(true);
    fenster->sitzung.ansichtUmschalten(Ansichtsart::leistung);
    fenster->sitzung.aufStartwerte();
    EXPECT_EQ(alsBild(a), fenster->bild());

    for (const char* n : {"0", "3"}) {
        SCOPED_TRACE(n);
        const Befehlszeile b =
            leseBefehlszeile({"--export", "x.png", "--lesson", name, "--task", n});
        ASSERT_EQ(b.auftrag, Befehlszeile::ausgabe) << b.meldung;
        EXPECT_FALSE(exportansicht(b, a, fehler));
        EXPECT_EQ(fehler, QStringLiteral("--task %1: die Lektion hat 2 Aufgaben (1 „In Reihe“, "
                                         "2 „Seite an Seite“)")
                              .arg(n));
    }
    EXPECT_EQ(leseBefehlszeile({"--export", "x.png", "--task", "zwei"}).auftrag,
              Befehlszeile::fehler);
}
}  // namespace
