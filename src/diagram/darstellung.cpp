// The one redraw of the program: the whole diagram into puffer, then shown at once.
#include "app/uphasenlauf.h"
#include "diagram/diagramm.h"

namespace {
Bild bildVon(const QImage& b) {
    return {b.width(), b.height(), int(b.bytesPerLine() / 4),
            reinterpret_cast<const std::uint32_t*>(b.constBits())};
}
}  // namespace

void TFInter::Darstellung(QObject*) {
    ++darstellungen;
    if (puffer->size() != P12->size()) *puffer = QImage(P12->size(), QImage::Format_RGB32);
    leinwand.ziel(*puffer);
    Darstellungx(leinwand);
    PaintBox1->update();
}

void TFInter::Darstellungx(Leinwand& canvas) {
    const Schaltung s{wertR, wertC, wertL, wertF, CB1->Checked(), CB2->Checked(), CB3->Checked()};
    // The picture keeps a margin of 16 from the right edge, by the width of its control.
    const int bildX = PaintBox1->width() - i2->width() - 16;
    zeichneDiagramm(canvas, P12->width(), P12->height(), s, bildVon(i2->Picture()), bildX);
}
