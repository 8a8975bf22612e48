/*
 * Turns drawing calls into SVG elements appended to one growing string, which dokument() wraps in
 * the header and the closing tag. Line segments take a detour: they gather in an open polyline,
 * written out when a segment does not continue it or something else is drawn. SVG paints later
 * elements over earlier ones, so the other drawing methods close that polyline before they append.
 * Pen, brush and font are read at the time of the call.
 */
#include "diagram/svgleinwand.h"

#include <cmath>
#include <cstdio>

#include "diagram/texte.h"
#include "diagram/zahlzeichen.h"

namespace {
std::string farbe(Farbe f) {
    char text[8];
    // Seven characters and the terminator fill the buffer exactly; the mask keeps a set top byte
    // from needing more.
    std::snprintf(text, sizeof text, "#%06x", unsigned(f & 0xFFFFFF));
    return text;
}

// At most `ziffern` significant digits, without trailing zeros, with a decimal point in
// every locale: the coordinates' "%g".
std::string zahl(double v, int ziffern = 6) {
    // log10 of zero is minus infinity, which has no int value.
    if (v == 0 || !std::isfinite(v)) return "0";
    // Digits before the point: 12.5 gives 2, leaving 4 decimals of 6 digits, "12.5000", cut to
    // "12.5". For 0.05 it is -1, so 7 decimals keep the leading zeros from using up digits.
    const int vorne = int(std::floor(std::log10(std::abs(v)))) + 1;
    std::string t = festkomma(v, std::max(0, ziffern - vorne));
    // Without a point the zeros count: "100" must not become "1".
    if (t.find('.') != std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
    }
    return t == "-0" ? "0" : t;
}

// A pixel's centre for a pen of width w, which covers w × w pixels from the point on;
// a point between pixels keeps its fraction.
std::string mitte(double v, int w) { return zahl(v + w / 2.0, 8); }

// Works byte by byte; UTF-8 stays whole because the bytes of its longer sequences never equal an
// ASCII character.
std::string maskiert(std::string_view text) {
    std::string m;
    for (const char c : text) switch (c) {
            case '<':
                m += "&lt;";
                break;
            case '>':
                m += "&gt;";
                break;
            case '&':
                m += "&amp;";
                break;
            case '"':
                m += "&quot;";
                break;
            default:
                m += c;
        }
    return m;
}
}  // namespace

// The glyph source is kept by reference and must outlive this object.
SvgLeinwand::SvgLeinwand(int b, int h, Groesse z, Glyphenquelle& s)
    : breite(b), hoehe(h), zeichnung(z), schrift(s), mass(s) {}

std::string SvgLeinwand::stift() const {
    return " stroke=\"" + farbe(Pen.Color) + "\" stroke-width=\"" + std::to_string(Pen.Width) +
           "\"";
}

std::string SvgLeinwand::pinsel() const {
    return Brush.Style == Pinselstil::solid ? " fill=\"" + farbe(Brush.Color) + "\""
                                            : std::string(" fill=\"none\"");
}

void SvgLeinwand::LineTo(int x, int y) { LineToF(x, y); }

void SvgLeinwand::LineToF(double x, double y) {
    // The current point must be exactly the polyline's end, in the same colour and width. With a
    // pen of width 1, from 10,10 to 20,10 and on to 20,20 gives "10.5,10.5 20.5,10.5 20.5,20.5".
    const bool weiter = !zug.empty() && genau.x == zugEndeX && genau.y == zugEndeY &&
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
    // SVG wants dash and gap, the caller gives dash and period: 3 and 5 become "3 2".
    inhalt += "<line x1=\"" + mitte(x1, Pen.Width) + "\" y1=\"" + mitte(y1, Pen.Width) +
              "\" x2=\"" + mitte(x2, Pen.Width) + "\" y2=\"" + mitte(y2, Pen.Width) +
              "\" stroke-dasharray=\"" + std::to_string(strich) + ' ' +
              std::to_string(schritt - strich) + "\"" + stift() + "/>\n";
    MoveTo(x2, y2);
}

void SvgLeinwand::zugBeenden() {
    if (zug.empty()) return;
    // stift() reads Pen, which may have changed since the polyline began, so the polyline's own
    // pen is put in for the call.
    const Stift jetzt = Pen;
    Pen = zugStift;
    inhalt += "<polyline points=\"" + zug + "\" fill=\"none\"" + stift() + "/>\n";
    Pen = jetzt;
    zug.clear();
}

void SvgLeinwand::Rectangle(int x1, int y1, int x2, int y2) {
    zugBeenden();
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // The right and bottom edges are exclusive: 0,0,10,5 gives x 0.5 and width 9, so a pen of
    // width 1 covers columns 0 to 9.
    inhalt += "<rect x=\"" + zahl(x1 + 0.5) + "\" y=\"" + zahl(y1 + 0.5) + "\" width=\"" +
              std::to_string(x2 - x1 - 1) + "\" height=\"" + std::to_string(y2 - y1 - 1) + "\"" +
              pinsel() + stift() + "/>\n";
}

void SvgLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
    zugBeenden();
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // The stroke straddles the outline, so half the pen comes off each radius: a box of 10 with a
    // pen of 1 gets radius 4.5 and touches its edges.
    inhalt += "<ellipse cx=\"" + zahl((x1 + x2) / 2.0) + "\" cy=\"" + zahl((y1 + y2) / 2.0) +
              "\" rx=\"" + zahl((x2 - x1 - Pen.Width) / 2.0) + "\" ry=\"" +
              zahl((y2 - y1 - Pen.Width) / 2.0) + "\"" + pinsel() + stift() + "/>\n";
}

void SvgLeinwand::Polygon(const Punkt* p, int n) {
    zugBeenden();
    std::string punkte;
    for (int i = 0; i < n; ++i)
        punkte += (i ? " " : "") + zahl(p[i].x + 0.5) + ',' + zahl(p[i].y + 0.5);
    const Stift jetzt = Pen;
    Pen.Width = 1;  // a head's outline, as on the image
    inhalt += "<polygon points=\"" + punkte + "\"" + pinsel() + stift() + "/>\n";
    Pen = jetzt;
    if (n > 0) MoveTo(p[0].x, p[0].y);
}

int SvgLeinwand::TextWidth(std::string_view text) {
    // The measuring surface has a font of its own, which must follow this one before each
    // measurement.
    mass.Font = Font;
    return mass.TextWidth(text);
}

// The text's top-left corner as given; SVG places the baseline, one ascent lower.
void SvgLeinwand::TextOut(int x, int y, std::string_view text) {
    zugBeenden();
    // Points to pixels at 96 per inch: 9 becomes 12, 10 becomes 13.
    const int pixel = int(std::nearbyint(Font.Size * 96.0 / 72.0));
    const Glyphenquelle::Zeile zeile = schrift.zeile(Font);
    // A solid brush lays a ground behind the text, as wide as the measured text and one line high;
    // it goes first so that the text lies on it.
    if (Brush.Style == Pinselstil::solid)
        inhalt += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                  std::to_string(TextWidth(text)) + "\" height=\"" + std::to_string(zeile.hoehe) +
                  "\"" + pinsel() + "/>\n";
    inhalt += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + zeile.oberlaenge) +
              "\" font-family=\"Verdana, 'DejaVu Sans', sans-serif\" font-size=\"" +
              std::to_string(pixel) + "\" fill=\"" + farbe(Font.Color) + "\"" +
              (Font.Style & fett ? " font-weight=\"bold\"" : "") + ">" + maskiert(text) +
              "</text>\n";
}

// A picture as its runs of one colour, row by row; white is the paper.
void SvgLeinwand::Draw(int x, int y, const Bild& bild) {
    zugBeenden();
    // Without crispEdges, smoothing could show seams between the one-pixel rows when the picture
    // is scaled.
    inhalt += "<g shape-rendering=\"crispEdges\">\n";
    for (int by = 0; by < bild.hoehe; ++by) {
        const std::uint32_t* zeile = bild.pixel + std::size_t(by) * bild.zeilenlaenge;
        for (int bx = 0; bx < bild.breite;) {
            const std::uint32_t f = zeile[bx] & 0xFFFFFF;
            // One past the run's last pixel: white, red, red, white gives a single rectangle at
            // column 1, 2 wide.
            int ende = bx + 1;
            while (ende < bild.breite && (zeile[ende] & 0xFFFFFF) == f) ++ende;
            if (f != 0xFFFFFF)
                inhalt += "<rect x=\"" + std::to_string(x + bx) + "\" y=\"" +
                          std::to_string(y + by) + "\" width=\"" + std::to_string(ende - bx) +
                          "\" height=\"1\" fill=\"" + farbe(f) + "\"/>\n";
            bx = ende;
        }
    }
    inhalt += "</g>\n";
}

std::string SvgLeinwand::dokument() {
    // A polyline still open would be missing from the result. The content is kept, so a second
    // call returns the same document.
    zugBeenden();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           std::to_string(breite) + "\" height=\"" + std::to_string(hoehe) + "\" viewBox=\"0 0 " +
           std::to_string(zeichnung.breite) + ' ' + std::to_string(zeichnung.hoehe) +
           "\">\n<title>" +
           maskiert(satz(Text::svgTitel, {text(Text::programm), text(Text::zeigerdiagramm)})) +
           "</title>\n" + inhalt + "</svg>\n";
}
