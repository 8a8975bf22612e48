// Phasenlauf: the phasor diagram of a series circuit of R, C and L.
#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ausgabe.h"
#include "sitzung/befehlszeile.h"
#include "app/bilder.h"
#include "app/katalog.h"
#include "app/uphasenlauf.h"
#include "platform/anwendung.h"

namespace {
// One line on the error output, under the program's name.
void melden(std::string_view meldung) {
    std::fprintf(stderr, "phasenlauf: %.*s\n", int(meldung.size()), meldung.data());
}

// While the application object connects to the display, Qt's own messages are held
// back: if it cannot connect, Qt would abort with advice about reinstalling. One clear
// German line and exit code 1 say what is really missing: the display, or the platform
// plugin (Qt names it in a message before it gives up).
bool modulNichtGefunden = false, anzeigeNichtErreicht = false;
void beimAnlauf(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (text.contains(QLatin1String("could not connect to display"))) anzeigeNichtErreicht = true;
    if (text.contains(QLatin1String("Qt platform plugin \""))) modulNichtGefunden = true;
    if (art != QtFatalMsg) return;
    melden(::text(modulNichtGefunden && !anzeigeNichtErreicht ? Text::modulFehlt
                                                              : Text::anzeigeFehlt));
    std::_Exit(1);
}

// A script's output stays clean: Qt's notes about the missing desktop are not for it.
void nurErnstes(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qFormatLogMessage(art, ort, text).toUtf8().constData());
}

int scheitern(const QString& meldung, int code) {
    melden(meldung.toUtf8().toStdString());
    return code;
}

// The diagram for the given values, written to a file without a window or a display.
int exportieren(const Befehlszeile& b, int argc, char** argv) {
    const QString datei = QString::fromLocal8Bit(b.datei.c_str());
    const auto format = formatVon(datei);
    if (!format)
        return scheitern(qsatz(Text::endungMuss, datei, QString::fromStdString(endungenText())),
                         2);
    Zeichenauftrag a;
    QString fehler;
    if (!exportansicht(b, a, fehler)) return scheitern(fehler, 2);
    qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts and images, no screen
    modulNichtGefunden = true;                // without a screen only the plugin can fail
    qInstallMessageHandler(beimAnlauf);
    QGuiApplication anwendung(argc, argv);
    qInstallMessageHandler(nurErnstes);
    const Bildformat art = *format == Bildformat::csv && b.csv == Csvform::international
                               ? Bildformat::csvPunkt
                               : *format;
    const QByteArray daten = alsFormat(art, a, art == Bildformat::png ? alsBild(a) : QImage());
    if (!schreiben(QByteArray(b.datei.c_str()), daten, fehler)) return scheitern(fehler, 1);
    return 0;
}

bool anzeigeMoeglich() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;  // chosen by the caller
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

int main(int argc, char** argv) {
    const Befehlszeile befehl = leseBefehlszeile(std::vector<std::string>(argv + 1, argv + argc));
    switch (befehl.auftrag) {
        case Befehlszeile::hilfe:
            std::fputs(hilfetext, stdout);
            return 0;
        case Befehlszeile::version:
            std::printf("Phasenlauf %s\n", PHASEN_VERSION);
            return 0;
        case Befehlszeile::fehler:
            melden(satz(Text::sieheHilfe, {befehl.meldung}));
            return 2;
        case Befehlszeile::ausgabe:
            return exportieren(befehl, argc, argv);
        case Befehlszeile::fenster:
            break;
    }
    if (!anzeigeMoeglich()) {
        melden(text(Text::anzeigeFehlt));
        return 1;
    }
    qInstallMessageHandler(beimAnlauf);
    Anwendung anwendung(argc, argv);
    qInstallMessageHandler(nullptr);
    anwendung.setTitle(qtext(Text::programm));
    // Docks link the window to its launcher: the desktop entry's name and window class.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.phasenlauf.Phasenlauf"));
    anwendung.setWindowIcon(programmsymbol());
    FInter = new TFInter;
    FInter->einstellungenLaden(TFInter::einstellungsdateiDesNutzers());
    FInter->show();
    // A lesson given (a double-click in the file manager): opened, or the reason shown
    // over the built-in lesson.
    QString fehler;
    if (!befehl.lektion.empty() &&
        !FInter->lektionOeffnen(QFile::decodeName(befehl.lektion.c_str()), fehler)) {
        melden(fehler.toUtf8().toStdString());
        Anwendung::fehlerbox(QCoreApplication::applicationName(), fehler);
    }
    const int ergebnis = anwendung.exec();
    delete FInter;
    FInter = nullptr;
    return ergebnis;
}
