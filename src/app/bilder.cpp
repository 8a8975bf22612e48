/*
 * Supplies the circuit picture, the button glyph and the program icon from data compiled into the
 * program.
 */
#include "app/bilder.h"

#include "app/glyphe.xpm"
#include "app/schaltbild.xpm"

QImage schaltbild() { return QImage(schaltbild_xpm).convertToFormat(QImage::Format_RGB32); }

QImage schaltbildBei(double skala) {
    // Converted once; setting the ratio below detaches the returned image, so this shared one
    // keeps ratio 1.
    static const QImage bild = schaltbild();
    QImage geraet = skala == 1 ? bild
                               : bild.scaled((QSizeF(bild.size()) * skala).toSize(),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    geraet.setDevicePixelRatio(skala);
    return geraet;
}

QImage glyphe() { return QImage(glyphe_xpm); }

QIcon programmsymbol() {
    Q_INIT_RESOURCE(bilder);  // the resource lives in a static library
    return QIcon(QStringLiteral(":/phasenlauf.png"));
}
