// The save dialog on its widgets: German whatever the locale, a name that says what the
// picture shows, the extension settled before the question whether to replace a file,
// and no look into a file that could block the window.
#include "app/speicherdialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "fenster_hilfe.h"

namespace {
const Zeichenauftrag start{{100, 50, 60, 50, true, true, true}};

// Presses "Speichern" and returns the text of the message box that it raises, answered
// with "Nein" (or closed), or an empty text when none comes.
QString speichernUndAntwort(Speicherdialog& d) {
    QString text;
    QTimer::singleShot(200, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            if (box->button(QMessageBox::No)) {
                EXPECT_EQ(box->button(QMessageBox::No)->text().remove('&'), "Nein");
                box->button(QMessageBox::No)->click();
            } else {
                box->close();
            }
        }
    });
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    QTest::qWait(300);
    return text;
}

// Qt's warnings while a dialog is open: a file dialog must not print any on the terminal
// (but for the offscreen platform's own about what it cannot do).
QStringList qtWarnungen;
void warnungMerken(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art != QtDebugMsg && art != QtInfoMsg && !text.startsWith("This plugin does not support"))
        qtWarnungen << text;
}

TEST(Speicherdialog, DeutschMitSprechendemNamen) {
    qtWarnungen.clear();
    const QtMessageHandler vorher = qInstallMessageHandler(warnungMerken);
    Speicherdialog d(nullptr, start);
    d.show();
    QTest::qWait(200);  // the folder listed, its icons drawn
    qInstallMessageHandler(vorher);
    EXPECT_EQ(qtWarnungen, QStringList{});
    auto* box = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->button(QDialogButtonBox::Save)->text().remove('&'), "Speichern");
    EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
    EXPECT_EQ(d.findChild<QLabel*>("fileNameLabel")->text().remove('&'), "Dateiname:");
    EXPECT_EQ(d.findChild<QLineEdit*>("fileNameEdit")->text(),
              "Zeigerdiagramm Reihenschaltung R100 C50 L60 f50.png");
}

// A folder typed into the name field with the name is where the next dialog opens.
TEST(Speicherdialog, GetippterOrdnerBleibt) {
    QTemporaryDir hier, dort;
    {
        Speicherdialog d(nullptr, start);
        d.setDirectory(hier.path());
        d.show();
        d.findChild<QLineEdit*>("fileNameEdit")->setText(dort.filePath("bild.png"));
        EXPECT_EQ(speichernUndAntwort(d), "");
        ASSERT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.datei(), dort.filePath("bild.png"));
    }
    Speicherdialog naechster(nullptr, start);
    EXPECT_EQ(naechster.directory().absolutePath(), QDir(dort.path()).absolutePath());
}

TEST(Speicherdialog, EndungVorDerFrageNachDemErsetzen) {
    QTemporaryDir ordner;
    QFile vorhanden(ordner.filePath("a.png"));
    ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    vorhanden.write("alt");
    vorhanden.close();
    Speicherdialog d(nullptr, start);
    d.setDirectory(ordner.path());
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* name = d.findChild<QLineEdit*>("fileNameEdit");
    auto tippe = [&](const QString& text) {  // as the teacher types it
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, text);
    };
    tippe("a");  // a.png exists: asked first, in German
    const QString frage = speichernUndAntwort(d);
    EXPECT_TRUE(frage.contains("a.png")) << frage.toStdString();
    EXPECT_TRUE(frage.contains("existiert bereits")) << frage.toStdString();
    EXPECT_TRUE(d.isVisible());
    tippe("bild.jpg");  // not a format the program writes: said, and the dialog stays
    const QString nein = speichernUndAntwort(d);
    EXPECT_TRUE(nein.contains("nur PNG-Bilder")) << nein.toStdString();
    EXPECT_TRUE(d.isVisible());
    tippe("neu");
    EXPECT_EQ(speichernUndAntwort(d), "");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.datei(), ordner.filePath("neu.png"));
}

// Beside the pictures, the numbers of the view as CSV, for a German spreadsheet or with
// decimal points: chosen as a type, a bare name gets its extension and the file its form.
TEST(Speicherdialog, CsvInZweiFormen) {
    const struct {
        int art;
        const char* text;
        Bildformat format;
    } faelle[] = {{2, "CSV für Tabellenkalkulation (*.csv)", Bildformat::csv},
                  {3, "CSV mit Dezimalpunkt (*.csv)", Bildformat::csvPunkt}};
    for (const auto& f : faelle) {
        QTemporaryDir ordner;
        Speicherdialog d(nullptr, start);
        d.setDirectory(ordner.path());
        d.show();
        auto* arten = d.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(arten, nullptr);
        ASSERT_EQ(arten->count(), 4);
        EXPECT_EQ(arten->itemText(f.art), f.text);
        d.selectNameFilter(arten->itemText(f.art));
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        name->setText("zahlen");
        EXPECT_EQ(speichernUndAntwort(d), "");
        EXPECT_EQ(d.datei(), ordner.filePath("zahlen.csv"));
        EXPECT_EQ(d.format(), f.format);
    }
}

// /proc holds files that block whoever reads them (kmsg): browsing there keeps the window
// answering, as a timer that fires on time shows.
TEST(Speicherdialog, ProcBlockiertNicht) {
    Speicherdialog d(nullptr, start);
    d.show();
    d.findChild<QLineEdit*>("fileNameEdit")->setText("/proc/");
    d.setDirectory("/proc");
    QElapsedTimer uhr;
    uhr.start();
    bool gefeuert = false;
    QTimer::singleShot(100, [&] { gefeuert = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return gefeuert; }, 2000));
    EXPECT_LT(uhr.elapsed(), 2000);
    QTest::qWait(500);  // the folder's entries listed meanwhile
}
}  // namespace

namespace {
// While the phasors turn, Ctrl+S saves the picture of the moment the key was pressed,
// however long the teacher takes in the dialog.
TEST(Speicherdialog, BildDesAugenblicksDerTaste) {
    auto f = neuesFenster();
    f->sitzung.drehenUmschalten();
    QTest::qWait(100);
    QTemporaryDir ordner;
    bool gespeichert = false;
    QTimer::singleShot(500, [&] {  // the phasors have turned on meanwhile
        auto* d = dynamic_cast<Speicherdialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->setDirectory(ordner.path());
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        gespeichert = true;
    });
    const QImage beimDruecken = f->bild();
    f->bildSpeichern();
    ASSERT_TRUE(gespeichert);
    const QImage datei =
        QImage(ordner.filePath("Zeigerdiagramm Reihenschaltung R100 C50 L60 f50.png"))
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(datei, beimDruecken);
    EXPECT_NE(f->bild(), beimDruecken);  // the window has moved on
}
}  // namespace
