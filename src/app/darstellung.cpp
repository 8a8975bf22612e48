// The picture of the program: a change marks it out of date and asks for a frame; the
// whole diagram is drawn into puffer once for that frame, or when someone reads it.
#include "app/bilder.h"
#include "app/uphasenlauf.h"
#include "diagram/tabellentext.h"

void TFInter::Darstellung(QObject*) {
    ++stand;
    if (!bildtakt.aktiv()) PaintBox1->update();  // else the frame clock asks for it
    if (nachDarstellung) nachDarstellung();
}

// While the sweep runs or the phasors turn, the frame clock asks for every frame: a
// tick only changes the state, and the frame paints what changed meanwhile.
void TFInter::bildtaktStellen() {
    const bool an = sitzung.simlauf || sitzung.drehen;
    if (an && !bildtakt.aktiv()) bildtakt.alle(bildabstandMs());
    if (!an) bildtakt.aus();
    for (const Parameterfeld& f : parameterfelder) f.regler->setImTakt(an);
    if (!an && schirmStand != stand) PaintBox1->update();  // the state the last tick left
}

void TFInter::bildSchlag() {
    if (sitzung.drehen) ++stand;  // the clock turns the phasors
    for (const Parameterfeld& f : parameterfelder) f.regler->nachmalen();
    if (schirmStand != stand) PaintBox1->update();
}

const QImage& TFInter::bild() {
    const QSize geraet = (QSizeF(P12->size()) * PaintBox1->devicePixelRatioF()).toSize();
    if (pufferStand != stand || puffer->size() != geraet) zeichnen();
    return *puffer;
}

bool TFInter::zeichnenIn(QImage& ziel) {
    if (zeichengroesse(P12->size()) != P12->size()) return false;  // drawn larger, scaled down
    leinwand.ziel(ziel);
    Darstellungx(leinwand);
    schirmStand = stand;
    if (nachZeichnung) nachZeichnung();
    return true;
}

// Once per frame, however many ticks came between; the picture follows as the frame
// is painted.
void TFInter::anzeigen() {
    for (std::size_t p = 0; p < parameterAnzahl; ++p) {
        const QString wert = QString::number(sitzung.werte[p]);
        if (parameterfelder[p].wert->Caption() != wert) parameterfelder[p].wert->setCaption(wert);
    }
}

// puffer holds device pixels: on a 150 % or 200 % desktop the diagram is drawn finer,
// not enlarged.
void TFInter::zeichnen() {
    const qreal skala = PaintBox1->devicePixelRatioF();
    const QSize geraet = (QSizeF(P12->size()) * skala).toSize();
    if (puffer->size() != geraet || puffer->devicePixelRatio() != skala) {
        *puffer = QImage(geraet, QImage::Format_RGB32);
        puffer->setDevicePixelRatio(skala);
    }
    // A drawing area below the smallest size is drawn at that size and scaled down.
    const QSize gross = zeichengroesse(P12->size());
    if (gross == P12->size()) {
        leinwand.ziel(*puffer);
        Darstellungx(leinwand);
    } else {
        const QSize g = (QSizeF(gross) * skala).toSize();
        if (zwischenbild.size() != g || zwischenbild.devicePixelRatio() != skala) {
            zwischenbild = QImage(g, QImage::Format_RGB32);
            zwischenbild.setDevicePixelRatio(skala);
        }
        leinwand.ziel(zwischenbild);
        Darstellungx(leinwand);
        verkleinern(zwischenbild, *puffer);
    }
    pufferStand = stand;
    if (nachZeichnung) nachZeichnung();
}

void TFInter::Darstellungx(Leinwand& canvas) {
    const qreal skala = PaintBox1->devicePixelRatioF();
    Zeichenauftrag a = sitzung.auftrag(groesse(P12->size()), skala);
    // The circuit picture at the device's resolution, scaled smoothly once per ratio.
    if (schaltbildGeraet.isNull() || schaltbildGeraet.devicePixelRatio() != skala)
        schaltbildGeraet = schaltbildBei(skala);
    Vorlesetext vorlesen(PaintBox1->vorlesetext, a.ansichten.effektiv);
    a.schaltbild = bildVon(schaltbildGeraet);
    zeichneDiagramm(canvas, a, vorrat, &vorlesen);
    PaintBox1->vorgelesen();
}
