// The presentation zoom: Ctrl+Plus, Ctrl+Minus and Ctrl+0 scale the whole window in steps;
// full screen takes the largest step that fits the screen, and leaving it the step before.
// The step chosen is kept in the user's settings file for the next start.
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "app/katalog.h"
#include "app/uphasenlauf.h"
#include "platform/datei.h"
#include "sitzung/vergroesserung.h"

QString TFInter::einstellungsdateiDesNutzers() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/phasenlauf/einstellungen");
}

// A file that is missing is the first start; a damaged one, one too large to be ours, or
// a name that is no ordinary file (a pipe would block the start, a device fill the
// memory) is left as it is and said on stderr, and the window starts at 100 %.
void TFInter::einstellungenLaden(const QString& datei) {
    einstellungsdatei = datei;
    QByteArray text;
    QString grund;
    std::string fehler;
    std::optional<int> stufe;
    switch (dateiLesen(QFile::encodeName(datei), 4096, text, grund)) {
        case Gelesen::fehlt:
            return;
        case Gelesen::ja:
            stufe = vergroesserung::lesen(
                std::string_view(text.constData(), std::size_t(text.size())), fehler);
            break;
        case Gelesen::nein:
            fehler = grund.toStdString();
            break;
    }
    if (stufe)
        zoomen(gewaehlt = *stufe);
    else
        std::fprintf(stderr, "phasenlauf: %s\n",
                     qsatz(Text::einstellungenUebergangen, datei, QString::fromStdString(fehler))
                         .toUtf8()
                         .constData());
}

void TFInter::zoomen(int prozent) {
    if (prozent == zoom) return;
    zoom = prozent;
    groessenuhr.start();  // a new size for the eyes, not for the circuit
    vergroessern(prozent / 100.0);
    zoomAktionenStellen();
}

// A step the teacher chose: kept for the next start (full screen's own step is not).
void TFInter::zoomWaehlen(int prozent) {
    gewaehlt = prozent;
    zoomen(prozent);
    if (einstellungsdatei.isEmpty()) return;
    QString grund;
    const QByteArray pfad = QFile::encodeName(einstellungsdatei);
    if (!ordnerAnlegen(QFile::encodeName(QFileInfo(einstellungsdatei).absolutePath()), grund) ||
        !dateiSchreiben(pfad, QByteArray::fromStdString(vergroesserung::einstellungen(prozent)),
                        grund))
        std::fprintf(stderr, "phasenlauf: %s\n",
                     qsatz(Text::einstellungenNichtGespeichert, grund).toUtf8().constData());
}

void TFInter::zoomGroesser() { zoomWaehlen(vergroesserung::groesser(zoom)); }
void TFInter::zoomKleiner() { zoomWaehlen(vergroesserung::kleiner(zoom)); }
void TFInter::zoomOriginal() { zoomWaehlen(vergroesserung::kleinste); }

void TFInter::zoomAktionenStellen() {
    aktion(Aktion::vergroessern)->setEnabled(zoom < vergroesserung::groesste);
    aktion(Aktion::verkleinern)->setEnabled(zoom > vergroesserung::kleinste);
}

// The largest step at which the window's design size, in the screen's device pixels,
// fits the whole screen.
int TFInter::vollbildStufe() const {
    const QSize e = (QSizeF(entwurfsflaeche()) * grundskala()).toSize();
    const QSize s = schirmGeraetepixel();
    return vergroesserung::passend({e.width(), e.height()}, {s.width(), s.height()});
}
