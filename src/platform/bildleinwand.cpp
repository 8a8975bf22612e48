/*
 * Connects the pixel surface to Qt: images are passed as views of their memory, and Qt's text
 * drawing supplies line measures and glyph coverage.
 */
#include "platform/bildleinwand.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "platform/schrift.h"

namespace {
QFont qtSchrift(const Schrift& s) {
    QFont f = schrift(punktZuPixel(s.Size), s.Style & fett, s.Style & kursiv);
    f.setUnderline(s.Style & unterstrichen);
    f.setStrikeOut(s.Style & durchgestrichen);
    return f;
}
}  // namespace

Bild bildVon(const QImage& b) {
    // The row length is in pixels, not bytes, hence the division by 4. Nothing is copied, so the
    // view holds only while the image keeps its memory.
    return {b.width(), b.height(), int(b.bytesPerLine() / 4),
            reinterpret_cast<const std::uint32_t*>(b.constBits())};
}

Glyphenquelle::Zeile QtGlyphen::zeile(const Schrift& s) {
    const QFontMetrics m(qtSchrift(s));
    return {m.height(), m.ascent()};
}

void QtGlyphen::glyphe(const Schrift& s, char32_t code, Glyphe& g) {
    const QFont font = qtSchrift(s);
    const QFontMetrics m(font);
    const QChar qc{char16_t(code)};
    g.vorschub = QFontMetricsF(font).horizontalAdvance(qc);
    // The advance stays fractional, the mask rounds up: 7.3 needs 8 columns, plus the margin on
    // both sides.
    g.breite = int(std::ceil(g.vorschub)) + 2 * luecke;
    QImage maske(g.breite, m.height(), QImage::Format_ARGB32_Premultiplied);
    maske.fill(Qt::transparent);
    QPainter p(&maske);
    p.setFont(font);
    // White on transparent leaves each pixel's coverage in its alpha, which is all that is kept
    // below.
    p.setPen(Qt::white);
    p.drawText(QPointF(luecke, m.ascent()), QString(qc));
    p.end();
    g.deckung.resize(std::size_t(g.breite) * m.height());
    for (int y = 0; y < m.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(maske.constScanLine(y));
        for (int x = 0; x < g.breite; ++x) g.deckung[y * g.breite + x] = qAlpha(zeile[x]);
    }
}

void BildLeinwand::ziel(QImage& b) {
    Pixelleinwand::ziel({b.width(), b.height(), int(b.bytesPerLine() / 4),
                         reinterpret_cast<std::uint32_t*>(b.bits())});
}
