// The presentation zoom: Ctrl+Plus, Ctrl+Minus and Ctrl+0 scale the whole window in steps;
// full screen takes the largest step that fits the screen, and leaving it the step before.
// The step chosen is kept in the user's settings file for the next start.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "app/uphasenlauf.h"
#include "platform/datei.h"
#include "sitzung/vergroesserung.h"

QString TFInter::einstellungsdateiDesNutzers() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/phasenlauf/einstellungen");
}

// A file that is missing is the first start; a damaged one is left as it is and said on
// stderr, and the window starts at 100 %.
void TFInter::einstellungenLaden(const QString& datei) {
    einstellungsdatei = datei;
    QFile f(datei);
    if (!f.exists()) return;
    std::string fehler;
    std::optional<int> stufe;
    if (f.open(QIODevice::ReadOnly) && f.size() <= 4096)
        stufe = vergroesserung::lesen(f.readAll().toStdString(), fehler);
    else
        fehler = "die Datei lässt sich nicht lesen.";
    if (stufe)
        zoomen(gewaehlt = *stufe);
    else
        std::fprintf(stderr, "phasenlauf: Einstellungen in %s übergangen: %s\n",
                     QFile::encodeName(datei).constData(), fehler.c_str());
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
    if (!QDir().mkpath(QFileInfo(einstellungsdatei).absolutePath()) ||
        !dateiSchreiben(pfad, QByteArray::fromStdString(vergroesserung::einstellungen(prozent)),
                        grund))
        std::fprintf(stderr, "phasenlauf: Einstellungen nicht gespeichert: %s\n",
                     grund.toUtf8().constData());
}

void TFInter::zoomGroesser() { zoomWaehlen(vergroesserung::groesser(zoom)); }
void TFInter::zoomKleiner() { zoomWaehlen(vergroesserung::kleiner(zoom)); }
void TFInter::zoomOriginal() { zoomWaehlen(vergroesserung::kleinste); }

void TFInter::zoomAktionenStellen() {
    groesserAktion->setEnabled(zoom < vergroesserung::groesste);
    kleinerAktion->setEnabled(zoom > vergroesserung::kleinste);
}

// The largest step at which the window's design size, in the screen's device pixels,
// fits the whole screen.
int TFInter::vollbildStufe() const {
    const QSize e = (QSizeF(entwurfsflaeche()) * grundskala()).toSize();
    const QSize s = schirmGeraetepixel();
    return vergroesserung::passend({e.width(), e.height()}, {s.width(), s.height()});
}
