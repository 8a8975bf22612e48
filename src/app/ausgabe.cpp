/*
 * Turns one drawing request into an image, an SVG, table text, PNG bytes or CSV, and writes such
 * bytes to a file. The image and the SVG share one drawing step and differ in surface and scale.
 * exportansicht builds the request from command line options by way of a temporary session;
 * alsFormat then picks the conversion, and schreiben stores the result.
 */
#include "app/ausgabe.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "sitzung/befehlszeile.h"
#include "app/bilder.h"
#include "app/katalog.h"
#include "app/lektionen.h"
#include "diagram/diagramm.h"
#include "diagram/svgleinwand.h"
#include "diagram/tabellentext.h"
#include "diagram/zahltext.h"
#include "platform/bildleinwand.h"
#include "platform/datei.h"
#include "script/eingebautes_skript.h"
#include "sitzung/optionen.h"
#include "sitzung/sitzung.h"

namespace {
// Draws the request onto a surface as the window would, with the circuit picture's pixels
// at the request's ratio.
void zeichnen(Leinwand& c, Zeichenauftrag a) {
    // The request came by value, so the picture set here does not reach the caller's copy.
    const QImage bild = schaltbildBei(a.skala);
    a.schaltbild = bildVon(bild);
    zeichneDiagramm(c, a);
}

}  // namespace

void verkleinern(const QImage& gross, QImage& flaeche) {
    // A painter cannot begin on a null image, so an area without pixels is left alone.
    if (flaeche.isNull()) return;
    QPainter p(&flaeche);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is in logical pixels because the painter already applies the image's own ratio.
    p.drawImage(QRectF(QPointF(0, 0), flaeche.deviceIndependentSize()), gross);
}

// In the request's device pixels, as a screen of that ratio shows it.
QImage alsBild(const Zeichenauftrag& a) {
    auto geraetebild = [&](Groesse g) {
        // An area of 826 × 672 at scale 1.5 becomes 1239 × 1008 device pixels.
        QImage b((QSizeF(qGroesse(g)) * a.skala).toSize(), QImage::Format_RGB32);
        b.setDevicePixelRatio(a.skala);
        return b;
    };
    QImage bild = geraetebild(a.zeichnung());
    BildLeinwand c;
    c.ziel(bild);
    zeichnen(c, a);
    // The two sizes differ when the area is too small to draw in; the larger drawing is then
    // scaled down onto it.
    if (a.zeichnung() == a.flaeche) return bild;
    QImage flaeche = geraetebild(a.flaeche);
    verkleinern(bild, flaeche);
    return flaeche;
}

// Below the smallest size the vector picture keeps its drawing and only shows smaller.
QByteArray alsSvg(const Zeichenauftrag& a) {
    QtGlyphen schrift;
    SvgLeinwand c(a.flaeche.breite, a.flaeche.hoehe, a.zeichnung(), schrift);
    Zeichenauftrag vektor = a;
    vektor.skala = 1;  // logical pixels: the vector picture has no device
    zeichnen(c, vektor);
    return QByteArray::fromStdString(c.dokument());
}

QString alsTabelle(const Zeichenauftrag& a) { return QString::fromStdString(tabellentext(a)); }

QByteArray alsPng(const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

QByteArray alsCsv(const Zeichenauftrag& a, Csvform form) {
    return QByteArray::fromStdString(messreihe(a, form));
}

std::optional<Bildformat> formatVon(const QString& datei) {
    // The suffix is what follows the last dot, so "a.b.svg" gives "svg"; the file need not exist.
    const Dateiformat* f = formatZurEndung(QFileInfo(datei).suffix().toStdString());
    if (!f) return std::nullopt;
    return f->format;
}

// Only PNG uses the finished image; the other formats are produced anew from the request, so both
// should show the same state.
QByteArray alsFormat(Bildformat format, const Zeichenauftrag& a, const QImage& bild) {
    switch (format) {
        case Bildformat::png:
            return alsPng(bild);
        case Bildformat::svg:
            return alsSvg(a);
        case Bildformat::csv:
            return alsCsv(a);
        case Bildformat::csvPunkt:
            return alsCsv(a, Csvform::international);
    }
    return {};
}

bool exportansicht(const Befehlszeile& b, Zeichenauftrag& a, QString& fehler) {
    // The built-in lesson applies unless the options name a lesson file.
    Lektion lektion{eingebauteLektion(), {}};
    lektion.varianten = variantenVon(lektion.zeilen);
    if (!b.lektion.empty() &&
        !lektionsdateiLesen(QFile::decodeName(b.lektion.c_str()), lektion, fehler))
        return false;
    Sitzung s;
    s.lektionNehmen(std::move(lektion.zeilen), std::move(lektion.varianten));
    if (!b.aufgabe) s.aufgabeWaehlen(0);  // a task the options name is loaded there, once
    const std::string falsch = optionenAnwenden(b, s);
    if (!falsch.empty()) {
        fehler = QString::fromStdString(falsch);
        return false;
    }
    // This replaces the whole request, so the options' moment, scale and frequency limits have to
    // follow it, and the cursor check comes last because it examines the completed request.
    a = s.auftrag({b.breite, b.hoehe});
    if (b.ansichten) a.ansichten.zeit = b.ansichten->zeit;  // the turning view's moment
    a.skala = b.skala;
    a.ansichten.fVon = b.fVon;
    a.ansichten.fBis = b.fBis;
    // A negative cursor means none was asked for.
    if (b.cursor >= 0) {  // on the axis the picture draws, as a click can set it
        const Cursorbereich bereich = cursorbereich(a);
        const char* einheit = a.ansichten.art == Ansichtsart::resonanz ? "Hz" : "ms";
        // A negative start marks a view without an axis for the cursor.
        if (bereich.von < 0) {
            fehler = qtext(Text::cursorOhneZeitachse);
            return false;
        }
        if (!bereich.enthaelt(b.cursor)) {
            fehler = qsatz(Text::cursorAusserhalb, QString::fromStdString(zahltext(1, 3, b.cursor)),
                           QString::fromStdString(zahltext(1, 3, bereich.von)),
                           QString::fromStdString(zahltext(1, 3, bereich.bis)),
                           QString::fromLatin1(einheit));
            return false;
        }
    }
    return true;
}

bool schreiben(const QByteArray& datei, const QByteArray& daten, QString& fehler) {
    QString grund;
    if (dateiSchreiben(datei, daten, grund)) return true;
    // The name is decoded for the message only; writing uses the original bytes.
    fehler = qsatz(Text::nichtGespeichert, QDir::toNativeSeparators(QFile::decodeName(datei)),
                   grund);
    return false;
}
