// Phasenlauf: the phasor diagram of a series circuit of R, C and L.
#include "app/bilder.h"
#include "app/uphasenlauf.h"
#include "platform/anwendung.h"

int main(int argc, char** argv) {
    Anwendung anwendung(argc, argv);
    anwendung.setTitle(QStringLiteral("Phasenlauf"));
    anwendung.setWindowIcon(programmsymbol());
    FInter = new TFInter;
    FInter->show();
    const int ergebnis = anwendung.exec();
    delete FInter;
    FInter = nullptr;
    return ergebnis;
}
