// The diagram taken out: SVG, PNG, the table's text, the file written whole or not at
// all, the context menu and its shortcuts, and the way back to the start values.
#include "app/ausgabe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

#include "sitzung/befehlszeile.h"
#include "app/speicherdialog.h"
#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "fenster_hilfe.h"
#include "testuhr.h"

namespace {
const Zeichenauftrag start{{100, 50, 60, 50, true, true, true}};

QImage startbild() {
    return QImage(QStringLiteral(PHASEN_TESTDATEN "/startbild.png"))
        .convertToFormat(QImage::Format_RGB32);
}

// The SVG's texts in document order.
QStringList texte(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    QStringList t;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            t << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return t;
}

TEST(Ausgabe, SvgIstXmlMitDerTabelleAlsText) {
    const QByteArray svg = alsSvg(start);
    const QStringList t = texte(svg);
    const QStringList tabelle{"Spannung Ug",    "10 V",        "Widerstand R",   "100 V/A",
                              "Kapazität C",    "50 µF",       "Induktivität L", "60 mH",
                              "Frequenz",       "50 Hz",       "Widerstand XC",  "63,662 V/A",
                              "Widerstand XL",  "18,85 V/A",   "Spannung UC",    "5,81 V",
                              "Spannung UL",    "1,72 V",      "Spannung UR",    "9,126 V",
                              "Stromstärke I",  "0,091 A",     "Phasenwinkel",   "-24,138 °",
                              "Scheinwiderst.", "109,582 V/A", "Blindwiderst.",  "-44,812 V/A"};
    const int anfang = int(t.indexOf("Spannung Ug"));
    ASSERT_GE(anfang, 0);
    EXPECT_EQ(t.mid(anfang, tabelle.size()), tabelle);
    for (const char* legende : {"Ug", "Ur", "Uk", "Us", "t"}) EXPECT_TRUE(t.contains(legende));
    for (const char* farbe : {"#ff0000", "#008000", "#ff00ff", "#0000ff"})
        EXPECT_TRUE(svg.contains(QByteArray("stroke=\"") + farbe)) << farbe;
    EXPECT_TRUE(svg.contains("<polyline"));
}

// An independent renderer draws the SVG where the image surface draws the PNG: at every
// arrow tip and along the curves, the same colour within a pixel.
// The SVG as librsvg draws it.
QImage gerastert(const QByteArray& daten) {
    QTemporaryDir ordner;
    const QString svg = ordner.filePath("bild.svg"), png = ordner.filePath("svg.png");
    QString fehler;
    EXPECT_TRUE(schreiben(QFile::encodeName(svg), daten, fehler)) << fehler.toStdString();
    QProcess rsvg;
    rsvg.start("rsvg-convert", {svg, "-o", png});
    EXPECT_TRUE(rsvg.waitForFinished(20000)) << "rsvg-convert (librsvg2-bin) is needed";
    EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

TEST(Ausgabe, SvgGerastertWieDasPng) {
    const QImage gerastert = ::gerastert(alsSvg(start));
    ASSERT_EQ(gerastert.size(), QSize(826, 672));
    const QImage bild = alsBild(start);

    // Anti-aliasing blends a line into the white paper, and a curve between two pixel
    // rows covers both in part: the colour at a third of its strength or more.
    auto nahe = [](QRgb a, QRgb b) {
        double kleinste = 1, groesste = 0;
        for (auto [ist, soll] :
             {std::pair{qRed(a), qRed(b)}, {qGreen(a), qGreen(b)}, {qBlue(a), qBlue(b)}}) {
            if (soll == 255) {
                if (ist < 170) return false;
                continue;
            }
            const double deckung = (255.0 - ist) / (255.0 - soll);
            kleinste = std::min(kleinste, deckung);
            groesste = std::max(groesste, deckung);
        }
        return kleinste >= 0.33 && groesste - kleinste < 0.3;
    };
    auto getroffen = [&](QPoint p) {
        const QRgb soll = bild.pixel(p);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (nahe(gerastert.pixel(p + QPoint(dx, dy)), soll)) return true;
        return false;
    };
    Aufzeichnung a;
    zeichneDiagramm(a, start);
    int geprueft = 0;
    for (const auto& [farbe, spitzen] : a.spitzen())
        for (Punkt s : spitzen) {
            EXPECT_TRUE(getroffen({s.x, s.y})) << std::hex << farbe << " " << s.x << "," << s.y;
            ++geprueft;
        }
    for (Farbe f : {clRed, clGreen, clFuchsia, clBlue})
        for (int x = 290; x < 800; x += 23)
            for (int y : a.kurvenBei(f, x)) {
                if (bild.pixel(x, y) != (0xFF000000 | f)) continue;  // under another curve
                EXPECT_TRUE(getroffen({x, y})) << std::hex << f << " " << x << "," << y;
                ++geprueft;
            }
    EXPECT_GT(geprueft, 50);
    // The circuit picture's wires, plates and the resistor's outline, drawn as lines.
    for (auto [x, y] : {std::pair{20, 16},
                        {70, 16},
                        {6, 22},
                        {6, 55},
                        {88, 22},
                        {88, 62},
                        {10, 66},
                        {80, 66},
                        {39, 12},
                        {53, 20},
                        {82, 45},
                        {93, 45}}) {
        const QPoint p(705 + x, 16 + y);
        EXPECT_EQ(bild.pixel(p), 0xFF000000u) << x << "," << y;
        EXPECT_TRUE(getroffen(p)) << x << "," << y;
    }
}

TEST(Ausgabe, PngIstDieZeichenflaecheDesFensters) {
    auto f = neuesFenster();
    EXPECT_EQ(alsBild(f->auftrag()), f->bild());
    QTemporaryDir ordner;
    QString fehler;
    ASSERT_TRUE(f->bildSpeichernUnter(ordner.filePath("bild.png"), fehler));
    EXPECT_EQ(QImage(ordner.filePath("bild.png")).convertToFormat(QImage::Format_RGB32), f->bild());
    ASSERT_TRUE(f->bildSpeichernUnter(ordner.filePath("bild.SVG"), fehler));
    QFile svg(ordner.filePath("bild.SVG"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll(), alsSvg(start));
    // Label, number and unit in cells of their own, the number with the table's comma,
    // under a line that says what the numbers are.
    EXPECT_EQ(alsTabelle(f->auftrag()).section('\n', 0, 0), "Scheitelwerte");
    EXPECT_EQ(alsTabelle(f->auftrag()).section('\n', 1, 1), "Spannung Ug\t10\tV");
    EXPECT_EQ(alsTabelle(f->auftrag()).section('\n', 6, 6), "Widerstand XC\t63,662\tV/A");
    EXPECT_EQ(alsTabelle(f->auftrag()).count('\n'), 15);
}

// A file that cannot be written leaves nothing behind and says why, in German.
TEST(Ausgabe, MisslungenesSchreibenHinterlaesstNichts) {
    QTemporaryDir ordner;
    QString fehler;
    EXPECT_FALSE(schreiben(QFile::encodeName(ordner.filePath("fehlt/bild.png")), "x", fehler));
    EXPECT_TRUE(fehler.contains("konnte nicht gespeichert werden")) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains("Ordner fehlt")) << fehler.toStdString();
    // The name is taken by a folder: the finished temporary file cannot take its place.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("besetzt.png"));
    EXPECT_FALSE(schreiben(QFile::encodeName(ordner.filePath("besetzt.png")), "x", fehler));
    EXPECT_TRUE(fehler.contains("Das ist ein Ordner.")) << fehler.toStdString();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"besetzt.png"});
    auto f = neuesFenster();
    EXPECT_FALSE(f->bildSpeichernUnter(ordner.filePath("bild.bmp"), fehler));
}

TEST(Ausgabe, KontextmenueAufDeutschMitTasten) {
    auto f = neuesFenster();
    QStringList eintraege;
    for (QAction* a : f->Kontextmenue->actions()) eintraege << a->text();
    EXPECT_EQ(eintraege,
              (QStringList{"Kopieren\tStrg+C", "Bild speichern …\tStrg+S", "Startwerte\tStrg+R",
                           "Vollbild\tF11", "Vergrößern\tStrg++", "Verkleinern\tStrg+-",
                           "Originalgröße\tStrg+0", "Zeiger drehen\tStrg+T", "Resonanzkurve\tStrg+K",
                           "Leistung\tStrg+L", "Effektivwerte\tStrg+E", "Achsen beschriften",
                           "Frequenzachse logarithmisch", "Ausschnitt um f0", "Parallelschaltung",
                           "Lektion öffnen …\tStrg+O", "Als Lektion speichern …\tStrg+Umschalt+S",
                           "Hilfe\tF1", "", "Aufgabe", "Beispiellektionen"}));
    EXPECT_EQ(f->PaintBox1->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(f->PaintBox1->toolTip().contains("rechte Maustaste"));
    for (QAction* a : f->Kontextmenue->actions())
        EXPECT_TRUE(f->actions().contains(a) || a->isSeparator() || a->menu())
            << a->text().toStdString();
    // The built-in lesson has one variant: nothing to choose.
    EXPECT_FALSE(f->aufgabeMenue->menuAction()->isVisible());
}

// After a sweep and changed boxes, Startwerte (Ctrl+R, from anywhere) gives back the
// start picture, drawn once.
TEST(Ausgabe, StartwerteNachSweepUndKaestchen) {
    auto f = neuesFenster();
    f->activateWindow();
    f->R3->setChecked(true);
    f->D2->click();
    for (int i = 0; i < 30; ++i) f->Timer1Timer(f->Timer1);
    f->CB1->setChecked(false);
    f->CB2->click();
    f->CB5->setChecked(true);
    QTest::keyClick(f->rx2, Qt::Key_Up);
    f->TB4->setPosition(700);
    f->anzeigen();
    ASSERT_EQ(f->L12->Caption(), "700");
    ASSERT_NE(f->bild(), startbild());
    const Neuzeichnungen neu(*f);
    f->TB2->setFocus();
    QTest::keyClick(f->TB2, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(neu.n, 1);
    EXPECT_FALSE(f->sitzung.simlauf);
    EXPECT_EQ(f->D2->Caption(), "Simulation");
    EXPECT_EQ(f->Timer1->Interval(), 0);
    EXPECT_EQ(f->bild(), startbild());
    EXPECT_TRUE(f->r1->Checked());
    EXPECT_FALSE(f->CB5->Checked());
    EXPECT_EQ(f->sitzung.schritt, 1);
    f->anzeigen();
    EXPECT_EQ(f->L12->Caption(), "50");
    EXPECT_EQ(f->sitzung.wertF, 50);
}

// Side by side and back: the picture, the table and the export follow the switch, the
// menu's mark with it; in a row again, the start picture is back. Startwerte chooses the
// series circuit.
TEST(Ausgabe, ParallelschaltungUndZurueck) {
    auto f = neuesFenster();
    const Neuzeichnungen neu(*f);
    QTest::mouseClick(f->Parallel, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(f->sitzung.parallel);
    EXPECT_TRUE(f->aktion(Aktion::parallel)->isChecked());
    EXPECT_EQ(neu.n, 1);
    EXPECT_NE(f->bild(), startbild());
    EXPECT_TRUE(alsTabelle(f->auftrag()).contains(QStringLiteral("Stromstärke IR\t0,1\tA")));
    EXPECT_EQ(alsBild(f->auftrag()), f->bild());  // what --export --circuit parallel writes
    QTest::mouseClick(f->Reihe, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(f->sitzung.parallel);
    EXPECT_EQ(f->bild(), startbild());
    f->aktion(Aktion::parallel)->trigger();  // the context menu's entry
    EXPECT_TRUE(f->Parallel->Checked());
    f->sitzung.aufStartwerte();
    EXPECT_TRUE(f->Reihe->Checked());
    EXPECT_FALSE(f->aktion(Aktion::parallel)->isChecked());
    EXPECT_EQ(f->bild(), startbild());
}

// Both views are switched on and off by shortcut; off, the start picture is back.
TEST(Ausgabe, AnsichtenAnUndAus) {
    Testuhr uhr;
    auto f = neuesFenster(uhr);
    f->activateWindow();
    f->TB1->setFocus();
    for (Qt::Key taste : {Qt::Key_T, Qt::Key_K, Qt::Key_L}) {
        QTest::keyClick(f->TB1, taste, Qt::ControlModifier);
        EXPECT_NE(f->bild(), startbild());
        QTest::keyClick(f->TB1, taste, Qt::ControlModifier);
        EXPECT_EQ(f->bild(), startbild());
    }
    // The resonance curve and the power take the same place: one goes off for the other.
    QTest::keyClick(f->TB1, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(f->TB1, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE((f->sitzung.ansicht == Ansichtsart::resonanz) && f->aktion(Aktion::resonanz)->isChecked());
    EXPECT_FALSE((f->sitzung.ansicht == Ansichtsart::leistung) || f->aktion(Aktion::leistung)->isChecked());
    QTest::keyClick(f->TB1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE((f->sitzung.ansicht == Ansichtsart::resonanz) || f->aktion(Aktion::resonanz)->isChecked());
    EXPECT_TRUE((f->sitzung.ansicht == Ansichtsart::leistung) && f->aktion(Aktion::leistung)->isChecked());
    f->sitzung.aufStartwerte();
    EXPECT_FALSE((f->sitzung.ansicht == Ansichtsart::leistung) || f->aktion(Aktion::leistung)->isChecked());
    EXPECT_EQ(f->bild(), startbild());
    // Turning, the picture follows the clock, not the redraws; still, no frame timer runs.
    QTest::keyClick(f->TB1, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(f->sitzung.drehen);
    const QImage vorher = f->bild();
    uhr.weiter(100);
    EXPECT_NE(f->bild(), vorher);
    QTest::keyClick(f->TB1, Qt::Key_T, Qt::ControlModifier);
    const QImage ruhig = f->bild();
    uhr.weiter(100);
    EXPECT_EQ(f->bild(), ruhig);
}

// --export with --view gives the window's drawing area with that view on; the turning
// view at the moment --time names, on the window's clock that long after Ctrl+T. Ctrl+S
// writes the numbers behind the view as CSV.
TEST(Ausgabe, JedeAnsichtWieImFenster) {
    struct Fall {
        std::vector<std::string> argumente;
        Qt::Key taste;
        double sekunden;
    } const faelle[] = {
        {{"--view", "zeit"}, Qt::Key_unknown, 0},
        {{"--view", "drehen", "--time", "1.3"}, Qt::Key_T, 1.3},
        {{"--view", "drehen"}, Qt::Key_T, 0},
        {{"--view", "resonanz"}, Qt::Key_K, 0},
        {{"--view", "leistung"}, Qt::Key_L, 0},
        {{"--view", "leistung", "--circuit", "parallel"}, Qt::Key_L, 0},
    };
    for (const Fall& fall : faelle) {
        std::vector<std::string> argumente{"--export", "x.png"};
        argumente.insert(argumente.end(), fall.argumente.begin(), fall.argumente.end());
        SCOPED_TRACE(argumente[3]);
        const Befehlszeile b = leseBefehlszeile(argumente);
        ASSERT_EQ(b.auftrag, Befehlszeile::ausgabe) << b.meldung;
        Zeichenauftrag a;
        QString fehler;
        ASSERT_TRUE(exportansicht(b, a, fehler));

        Testuhr uhr;
        auto f = neuesFenster(uhr);
        if (b.parallel.value_or(false)) f->Parallel->setChecked(true);
        if (fall.taste != Qt::Key_unknown)
            QTest::keyClick(f.get(), fall.taste, Qt::ControlModifier);
        uhr.weiter(fall.sekunden * 1000);
        EXPECT_EQ(alsBild(a), f->bild());

        QTemporaryDir ordner;
        ASSERT_TRUE(f->bildSpeichernUnter(ordner.filePath("zahlen.csv"), fehler));
        QFile csv(ordner.filePath("zahlen.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        EXPECT_EQ(csv.readAll(), alsCsv(a));
    }
}

TEST(Ausgabe, VollbildUndZurueck) {
    auto f = neuesFenster();
    f->vollbildUmschalten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isFullScreen(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->P12->width() > 826; }));
    // At the zoom that fits 1920 × 1080, the diagram in its device pixels.
    EXPECT_EQ(f->bild().size(), (QSizeF(f->P12->size()) * 1.5).toSize());
    f->vollbildUmschalten();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->size() == QSize(1001, 701); }));
    EXPECT_EQ(f->P12->size(), QSize(826, 672));
    EXPECT_EQ(f->bild().size(), QSize(826, 672));
}
}  // namespace

namespace {
// The points of the SVG's polylines in one stroke colour, as numbers.
std::vector<double> punkteIn(const QByteArray& svg, const char* farbe) {
    std::vector<double> zahlen;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"polyline" &&
            xml.attributes().value("stroke") == QLatin1String(farbe))
            for (const QString& paar : xml.attributes().value("points").toString().split(' '))
                for (const QString& zahl : paar.split(',')) zahlen.push_back(zahl.toDouble());
    return zahlen;
}

// A worksheet scales and edits the SVG: the curves keep the drawing's precision, the
// circuit picture is lines and letters, a dotted line is one line with a dash pattern.
TEST(Ausgabe, SvgBleibtVektor) {
    const QByteArray svg = alsSvg(start);
    const auto rot = punkteIn(svg, "#ff0000");
    ASSERT_GT(rot.size(), 1000u);
    int zwischen = 0;  // points that lie between the pixel centres
    for (double v : rot) zwischen += std::abs(v - std::floor(v) - 0.5) > 1e-6;
    EXPECT_GT(zwischen, int(rot.size()) / 4);
    const QStringList t = texte(svg);
    for (const char* buchstabe : {"U", "C", "R", "L"}) EXPECT_TRUE(t.contains(buchstabe));
    EXPECT_FALSE(svg.contains("height=\"1\""));  // no picture as rows of pixels

    const QByteArray drehend = alsSvg({start.schaltung, {true, 1.3, Ansichtsart::zeit, 1000}});
    EXPECT_EQ(drehend.count("stroke-dasharray"), 4);  // a dotted line per phasor
    EXPECT_LT(drehend.count("<polyline"), 40);
}

// Nothing in the circuit: the source stands with open terminals, no short circuit round
// the loop, in the PNG and in the SVG alike.
TEST(Ausgabe, OhneBauteilOffeneKlemmen) {
    const Zeichenauftrag leer{{100, 50, 60, 50, false, false, false}};
    const QImage png = alsBild(leer), svg = gerastert(alsSvg(leer));
    for (const QImage* b : {&png, &svg}) {
        SCOPED_TRACE(b == &png ? "PNG" : "SVG");
        for (auto [x, y] : {std::pair{6, 20}, {6, 60}, {50, 16}, {88, 40}, {50, 66}})
            EXPECT_GT(qGray(b->pixel(705 + x, 16 + y)), 200) << x << "," << y;
        for (auto [x, y] : {std::pair{4, 33}, {8, 40}, {6, 28}, {6, 45}})  // terminals, ends
            EXPECT_LT(qGray(b->pixel(705 + x, 16 + y)), 128) << x << "," << y;
    }
}
}  // namespace

namespace {
// What a name may lead to. Only an ordinary file we may write is replaced; a pipe, a
// device, a folder, a link (to a file, a pipe, nothing or in a circle) and a read-only
// file stay untouched, with a German reason; a name that is not UTF-8 is written under
// exactly its bytes, and the longest name a file system takes is written.
TEST(Ausgabe, NurGewoehnlicheDateienWerdenErsetzt) {
    QTemporaryDir ordner;
    const QByteArray o = QFile::encodeName(ordner.path()) + '/';
    ASSERT_EQ(::mkfifo(o + "pipe", 0600), 0);
    const bool geraet = ::mknod(o + "null", S_IFCHR | 0666, makedev(1, 3)) == 0;  // as root
    ASSERT_TRUE(QFile::link(ordner.filePath("pipe"), ordner.filePath("zur_pipe.png")));
    {
        QFile alt(ordner.filePath("alt.png"));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    ASSERT_TRUE(QFile::link(ordner.filePath("alt.png"), ordner.filePath("zur_datei.png")));
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.png"));
    ASSERT_EQ(::symlink("gibt-es-nicht.png", o + "ins_leere.png"), 0);
    ASSERT_EQ(::symlink("kreis.png", o + "kreis.png"), 0);
    {
        QFile fest(ordner.filePath("fest.png"));
        ASSERT_TRUE(fest.open(QIODevice::WriteOnly));
        fest.write("alt");
    }
    ASSERT_EQ(::chmod(o + "fest.png", 0444), 0);
    const std::string lang = std::string(251, 'a') + ".png";  // 255 bytes, the most a name has
    struct Fall {
        const char* name;
        bool gelingt;
        const char* grund;
    } const faelle[] = {
        {"pipe", false, "keine gewöhnliche Datei"},
        {"zur_pipe.png", false, "Das ist eine Verknüpfung; sie und ihr Ziel bleiben unberührt."},
        {"null", false, "keine gewöhnliche Datei"},
        {"ordner.png", false, "Das ist ein Ordner."},
        {"zur_datei.png", false, "Das ist eine Verknüpfung; sie und ihr Ziel bleiben unberührt."},
        {"neu\xff\xfe.png", true, ""},
        {"ins_leere.png", false, "Die Verknüpfung zeigt auf nichts"},
        {"kreis.png", false, "zu viele Verknüpfungen"},
        {"fest.png", false, "Keine Berechtigung."},
        {lang.c_str(), true, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (std::string(f.name) == "null" && !geraet) continue;  // mknod needs root
        QString fehler;
        EXPECT_EQ(schreiben(o + f.name, "neu", fehler), f.gelingt);
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << fehler.toStdString();
    }
    struct stat s {};
    ASSERT_EQ(::lstat(o + "pipe", &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    if (geraet) {
        ASSERT_EQ(::lstat(o + "null", &s), 0);
        EXPECT_TRUE(S_ISCHR(s.st_mode));
    }
    for (const char* verknuepfung :
         {"zur_datei.png", "zur_pipe.png", "ins_leere.png", "kreis.png"}) {
        ASSERT_EQ(::lstat(o + verknuepfung, &s), 0);
        EXPECT_TRUE(S_ISLNK(s.st_mode)) << verknuepfung;
    }
    ASSERT_EQ(::stat(o + "fest.png", &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0444u);
    QFile fest(ordner.filePath("fest.png"));
    ASSERT_TRUE(fest.open(QIODevice::ReadOnly));
    EXPECT_EQ(fest.readAll(), "alt");
    QFile alt(ordner.filePath("alt.png"));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "alt");                  // not written through the link
    ASSERT_EQ(::stat(o + "neu\xff\xfe.png", &s), 0);  // the very bytes
    EXPECT_EQ(QDir(ordner.path()).entryList(QStringList{".*"}, QDir::Hidden | QDir::Files),
              QStringList{});  // no temporary file left
}
}  // namespace

namespace {
// A link another user planted in a shared folder, klasse/blatt.png to the teacher's
// lehrer/noten.csv: the export, the save dialog's choice and a lesson saved under that
// name write nothing and say why in German; the marks and the link stay as they were.
TEST(Ausgabe, GepflanzteVerknuepfungWirdNichtDurchschrieben) {
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("lehrer"));
    QDir(ordner.path()).mkpath(QStringLiteral("klasse"));
    const QString noten = ordner.filePath(QStringLiteral("lehrer/noten.csv"));
    {
        QFile d(noten);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("Name;Note\nAnna;1\n");
    }
    const QString blatt = ordner.filePath(QStringLiteral("klasse/blatt.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../lehrer/noten.csv"), blatt));
    auto f = neuesFenster();
    struct Weg {
        const char* name;
        std::function<bool(QString& fehler)> schreiben;
    } const wege[] = {
        {"--export",
         [&](QString& fehler) {
             const Befehlszeile b = leseBefehlszeile({"--export", blatt.toStdString()});
             Zeichenauftrag a;
             EXPECT_TRUE(exportansicht(b, a, fehler)) << fehler.toStdString();
             return schreiben(QByteArray(b.datei.c_str()), alsPng(alsBild(a)), fehler);
         }},
        {"Bild speichern",
         [&](QString& fehler) {
             Speicherdialog d(f.get(), f->auftrag());
             d.setDirectory(QFileInfo(blatt).absolutePath());
             d.selectFile(QStringLiteral("blatt.png"));
             EXPECT_EQ(QFileInfo(d.datei()).fileName(), "blatt.png");  // the link's own name
             return f->bildSpeichernUnter(d.datei(), d.format(), f->bild(), f->auftrag(), fehler);
         }},
        {"Als Lektion speichern",
         [&](QString& fehler) { return f->lektionSpeichernUnter(blatt, fehler); }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        QString fehler;
        EXPECT_FALSE(w.schreiben(fehler));
        EXPECT_TRUE(fehler.endsWith(
            QStringLiteral("Das ist eine Verknüpfung; sie und ihr Ziel bleiben unberührt.")))
            << fehler.toStdString();
        QFile d(noten);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_EQ(d.readAll(), "Name;Note\nAnna;1\n");
        EXPECT_EQ(QFileInfo(blatt).symLinkTarget(), QFileInfo(noten).canonicalFilePath());
    }
    EXPECT_EQ(QDir(ordner.filePath(QStringLiteral("klasse")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"blatt.png"});  // no temporary file left
}
}  // namespace

namespace {
// Ctrl+R gives the start picture exactly, with the moving views switched off; Shift+F10
// opens the diagram's menu like the menu key; Ctrl+C in a number field that cannot be
// typed into copies the diagram, not the number.
TEST(Ausgabe, TastenFuerStartwerteMenueUndKopieren) {
    auto f = neuesFenster();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->TB1->setFocus();
    QTest::keyClick(f->TB1, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(f->TB1, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(f->aktion(Aktion::drehen)->isChecked());
    QTest::keyClick(f->TB1, Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(f->sitzung.drehen);
    EXPECT_FALSE((f->sitzung.ansicht == Ansichtsart::resonanz));
    EXPECT_FALSE(f->aktion(Aktion::drehen)->isChecked());
    EXPECT_FALSE(f->aktion(Aktion::resonanz)->isChecked());
    EXPECT_EQ(f->bild(), startbild());

    QTest::keyClick(f->TB1, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Kontextmenue->isVisible(); }, 1000));
    f->Kontextmenue->close();

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(f->TB1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "TB1";
    QGuiApplication::clipboard()->clear();
    auto* feld = f->Rx1->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    f->Rx1->setFocus();
    feld->selectAll();
    QTest::keyClick(f->Rx1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              f->bild());
    EXPECT_TRUE(
        QGuiApplication::clipboard()->text().startsWith("Scheitelwerte\nSpannung Ug\t10\tV"));
}
}  // namespace

namespace {
// The parallel circuit picture: "R", the capacitor's plates and "C" stand apart, at least
// two white columns between a letter and a plate, so they do not read as "R = C".
TEST(Ausgabe, ParallelbildBuchstabenNebenDenPlattenFrei) {
    const QImage b = alsBild(Zeichenauftrag({100, 50, 60, 50, true, true, true, true}));
    const int bildX = 826 - 105 - 16, y = 16, zweigC = bildX + 66;
    auto blau = [&](int x, int yy) {  // any ink of the blue letters, their soft edges too
        const QRgb p = b.pixel(x, yy);
        return qBlue(p) > qRed(p) + 20;
    };
    auto weiss = [&](int x, int yy) { return b.pixel(x, yy) == 0xFFFFFFFFu; };
    int plattenLinks = zweigC, plattenRechts = zweigC;
    while (!weiss(plattenLinks - 1, y + 35)) --plattenLinks;
    while (!weiss(plattenRechts + 1, y + 35)) ++plattenRechts;
    int rRechts = -1, cLinks = 10000;  // the letters' inked columns nearest the plates
    for (int yy = y + 28; yy < y + 48; ++yy)
        for (int x = bildX + 44; x < bildX + 90; ++x)
            if (blau(x, yy)) {
                if (x < zweigC) rRechts = std::max(rRechts, x);
                if (x > zweigC) cLinks = std::min(cLinks, x);
            }
    ASSERT_GT(rRechts, 0);
    ASSERT_LT(cLinks, 10000);
    EXPECT_GE(plattenLinks - rRechts, 3)
        << "R ends at " << rRechts << ", the plates begin at " << plattenLinks;
    EXPECT_GE(cLinks - plattenRechts, 3)
        << "the plates end at " << plattenRechts << ", C begins at " << cLinks;
}
}  // namespace
