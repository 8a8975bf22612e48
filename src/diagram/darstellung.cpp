// The one redraw of the program: the whole diagram into puffer, then shown at once.
#include "app/uphasenlauf.h"
#include "diagram/diagramm.h"

namespace {
Bild bildVon(const QImage& b) {
    return {b.width(), b.height(), int(b.bytesPerLine() / 4),
            reinterpret_cast<const std::uint32_t*>(b.constBits())};
}

// The value table as a screen reader reads it: "Spannung Ug: 10 V", a row a line. The
// buffer keeps its capacity from one redraw to the next.
struct Vorlesetext : Tabellenleser {
    std::string& text;
    explicit Vorlesetext(std::string& t) : text(t) { text.clear(); }
    void zeile(std::string_view t, std::string_view wert) override {
        if (!text.empty()) text += '\n';
        text.append(t).append(": ").append(wert);
    }
};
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
    Vorlesetext vorlesen(PaintBox1->vorlesetext);
    zeichneDiagramm(canvas, P12->width(), P12->height(), s, bildVon(i2->Picture()), bildX,
                    &vorlesen);
    PaintBox1->vorgelesen();
}
