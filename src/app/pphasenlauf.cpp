// Phasenlauf: the phasor diagram of a series circuit of R, C and L.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/befehlszeile.h"
#include "app/bilder.h"
#include "app/uphasenlauf.h"
#include "platform/anwendung.h"

namespace {
const char* const anzeigeFehlt =
    "phasenlauf: keine grafische Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY); "
    "bitte in einer Desktop-Sitzung starten.\n";

// While the application object connects to the display, Qt's own messages are held
// back: if it cannot connect, Qt would abort with advice about reinstalling. One clear
// line and exit code 1 say what is really missing.
void beimAnlauf(QtMsgType art, const QMessageLogContext&, const QString&) {
    if (art != QtFatalMsg) return;
    std::fputs(anzeigeFehlt, stderr);
    std::_Exit(1);
}

bool anzeigeMoeglich() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;  // chosen by the caller
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

int main(int argc, char** argv) {
    const Befehlszeile befehl = leseBefehlszeile(std::vector<std::string>(argv + 1, argv + argc));
    switch (befehl.aufgabe) {
        case Befehlszeile::hilfe:
            std::fputs(hilfetext, stdout);
            return 0;
        case Befehlszeile::version:
            std::printf("Phasenlauf %s\n", PHASEN_VERSION);
            return 0;
        case Befehlszeile::fehler:
            std::fprintf(stderr, "phasenlauf: %s; siehe phasenlauf --help\n",
                         befehl.meldung.c_str());
            return 2;
        case Befehlszeile::fenster:
            break;
    }
    if (!anzeigeMoeglich()) {
        std::fputs(anzeigeFehlt, stderr);
        return 1;
    }
    qInstallMessageHandler(beimAnlauf);
    Anwendung anwendung(argc, argv);
    qInstallMessageHandler(nullptr);
    anwendung.setTitle(QStringLiteral("Phasenlauf"));
    anwendung.setWindowIcon(programmsymbol());
    FInter = new TFInter;
    FInter->show();
    const int ergebnis = anwendung.exec();
    delete FInter;
    FInter = nullptr;
    return ergebnis;
}
