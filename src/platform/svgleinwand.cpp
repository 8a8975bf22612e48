/*
 * Turns drawing calls into SVG elements appended to inhalt in call order, because later elements
 * cover earlier ones. Line segments are held back in zug and merged while they connect in one pen;
 * the other shapes call zugBeenden first, so the held line is written before them. Colours and
 * widths are taken from Pen, Brush and Font at the call, while a held line keeps the pen it began
 * with.
 */
#include "platform/svgleinwand.h"

#include <QFontMetrics>

#include "platform/schrift.h"

namespace {
// Drops the top byte and pads to six digits, so 0x80 becomes #000080.
QString farbe(Farbe f) { return QStringLiteral("#%1").arg(f & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

// A pixel's centre for a pen of width w, which covers w × w pixels from the point on;
// a point between pixels keeps its fraction.
QString mitte(double v, int w) { return QString::number(v + w / 2.0, 'g', 8); }

QString maskiert(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toHtmlEscaped();
}
}  // namespace

SvgLeinwand::SvgLeinwand(int b, int h, QSize z) : breite(b), hoehe(h), zeichnung(z) {}

QString SvgLeinwand::stift() const {
    return QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
        .arg(farbe(Pen.Color))
        .arg(Pen.Width);
}

QString SvgLeinwand::pinsel() const {
    return Brush.Style == Pinselstil::solid ? QStringLiteral(" fill=\"%1\"").arg(farbe(Brush.Color))
                                            : QStringLiteral(" fill=\"none\"");
}

void SvgLeinwand::LineTo(int x, int y) { LineToF(x, y); }

void SvgLeinwand::LineToF(double x, double y) {
    // A segment joins the open polyline only if it starts exactly where the last one ended, in the
    // same colour and width. (0,0) to (5,0) to (5,5) in one pen is one element; a move elsewhere
    // in between starts a second.
    const bool weiter = !zug.isEmpty() && genau.x == zugEndeX && genau.y == zugEndeY &&
                        Pen.Color == zugStift.Color && Pen.Width == zugStift.Width;
    if (!weiter) {
        zugBeenden();
        zugStift = Pen;
        zug = mitte(genau.x, Pen.Width) + ',' + mitte(genau.y, Pen.Width);
    }
    zug += ' ' + mitte(x, Pen.Width) + ',' + mitte(y, Pen.Width);
    MoveToF(x, y);
    zugEndeX = x;
    zugEndeY = y;
}

// One line with a dash pattern instead of a segment per dash.
void SvgLeinwand::Strichlinie(int x1, int y1, int x2, int y2, int strich, int schritt) {
    zugBeenden();
    if (x1 == x2 && y1 == y2) return;
    // SVG wants dash and gap, while schritt is the whole period: strich 3 and schritt 5 give "3
    // 2".
    inhalt += QStringLiteral(
                  "<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" "
                  "stroke-dasharray=\"%5 %6\"%7/>\n")
                  .arg(mitte(x1, Pen.Width), mitte(y1, Pen.Width), mitte(x2, Pen.Width),
                       mitte(y2, Pen.Width))
                  .arg(strich)
                  .arg(schritt - strich)
                  .arg(stift());
    MoveTo(x2, y2);
}

void SvgLeinwand::zugBeenden() {
    if (zug.isEmpty()) return;
    // stift() reads Pen, which may have changed since the line began, so the line's own pen stands
    // in during the call.
    const Stift jetzt = Pen;
    Pen = zugStift;
    inhalt += QStringLiteral("<polyline points=\"%1\" fill=\"none\"%2/>\n").arg(zug, stift());
    Pen = jetzt;
    zug.clear();
}

void SvgLeinwand::Rectangle(int x1, int y1, int x2, int y2) {
    zugBeenden();
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // x2 and y2 lie just past the figure: 0 to 10 gives x 0.5 and width 9, whose outline at pen
    // width 1 fills pixels 0 to 9.
    inhalt += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5%6/>\n")
                  .arg(x1 + 0.5)
                  .arg(y1 + 0.5)
                  .arg(x2 - x1 - 1)
                  .arg(y2 - y1 - 1)
                  .arg(pinsel(), stift());
}

void SvgLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
    zugBeenden();
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // Half the pen comes off each radius to keep the outline inside the box: 0 to 10 with pen 2
    // gives centre 5 and radius 4.
    inhalt += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5%6/>\n")
                  .arg((x1 + x2) / 2.0)
                  .arg((y1 + y2) / 2.0)
                  .arg((x2 - x1 - Pen.Width) / 2.0)
                  .arg((y2 - y1 - Pen.Width) / 2.0)
                  .arg(pinsel(), stift());
}

void SvgLeinwand::Polygon(const Punkt* p, int n) {
    zugBeenden();
    QString punkte;
    for (int i = 0; i < n; ++i)
        punkte += (i ? QStringLiteral(" ") : QString()) + QString::number(p[i].x + 0.5) + ',' +
                  QString::number(p[i].y + 0.5);
    const Stift jetzt = Pen;
    Pen.Width = 1;  // a head's outline, as on the image
    inhalt += QStringLiteral("<polygon points=\"%1\"%2%3/>\n").arg(punkte, pinsel(), stift());
    Pen = jetzt;
    if (n > 0) MoveTo(p[0].x, p[0].y);
}

// The text's top-left corner as given; SVG places the baseline, one ascent lower.
int SvgLeinwand::TextWidth(std::string_view text) {
    const QFontMetricsF m(schrift(punktZuPixel(Font.Size), Font.Style & fett, Font.Style & kursiv));
    return int(
        std::lround(m.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())))));
}

void SvgLeinwand::TextOut(int x, int y, std::string_view text) {
    zugBeenden();
    const int pixel = punktZuPixel(Font.Size);
    const QFontMetrics m(schrift(pixel, Font.Style & fett, Font.Style & kursiv));
    // A solid brush also fills the text's background; it is written first so that the letters lie
    // on top.
    if (Brush.Style == Pinselstil::solid)
        inhalt += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5/>\n")
                      .arg(x)
                      .arg(y)
                      .arg(TextWidth(text))
                      .arg(m.height())
                      .arg(pinsel());
    // The text goes in with the last arg call, which does not search its own replacements, so a
    // "%1" in it stays as written.
    inhalt += QStringLiteral(
                  "<text x=\"%1\" y=\"%2\" font-family=\"Verdana, 'DejaVu Sans', sans-serif\" "
                  "font-size=\"%3\" fill=\"%4\"%5>%6</text>\n")
                  .arg(x)
                  .arg(y + m.ascent())
                  .arg(pixel)
                  .arg(farbe(Font.Color),
                       Font.Style & fett ? QStringLiteral(" font-weight=\"bold\"") : QString(),
                       maskiert(text));
}

// A picture as its runs of one colour, row by row; white is the paper.
void SvgLeinwand::Draw(int x, int y, const Bild& bild) {
    zugBeenden();
    inhalt += QStringLiteral("<g shape-rendering=\"crispEdges\">\n");
    for (int by = 0; by < bild.hoehe; ++by) {
        const std::uint32_t* zeile = bild.pixel + std::size_t(by) * bild.zeilenlaenge;
        for (int bx = 0; bx < bild.breite;) {
            // The top byte does not count in the comparison. A row of white, red, red, white gives
            // one rectangle at x + 1 of width 2.
            const std::uint32_t f = zeile[bx] & 0xFFFFFF;
            int ende = bx + 1;
            while (ende < bild.breite && (zeile[ende] & 0xFFFFFF) == f) ++ende;
            if (f != 0xFFFFFF)
                inhalt += QStringLiteral(
                              "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" "
                              "fill=\"%4\"/>\n")
                              .arg(x + bx)
                              .arg(y + by)
                              .arg(ende - bx)
                              .arg(farbe(f));
            bx = ende;
        }
    }
    inhalt += QStringLiteral("</g>\n");
}

// inhalt is inserted last, so percent signs in drawn text are not taken for placeholders. It is
// not cleared, so a later call returns everything drawn up to then. The viewBox does the scaling:
// 400 × 300 shown at 800 × 600 doubles every length.
QByteArray SvgLeinwand::dokument() {
    zugBeenden();
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
               "viewBox=\"0 0 %3 %4\">\n<title>Phasenlauf: Zeigerdiagramm</title>\n%5</svg>\n")
        .arg(breite)
        .arg(hoehe)
        .arg(zeichnung.width())
        .arg(zeichnung.height())
        .arg(inhalt)
        .toUtf8();
}
