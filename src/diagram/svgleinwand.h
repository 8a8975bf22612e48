// The diagram as an SVG picture: the same drawing body as on the screen, written as
// shapes and text, so that a worksheet can take it, scale it and edit its numbers.
// Lines and figures lie on the pixel centres the image surface fills; a run of line
// segments in one pen is one polyline; the circuit picture is its runs of colour. Text is
// measured with the glyphs the pixel surface draws (the desktop's font, or baked), so the
// vector picture lays out as the pixel one does, on every face.
#pragma once
#include <string>

#include "diagram/auftrag.h"
#include "diagram/pixelleinwand.h"

class SvgLeinwand : public Leinwand {
  public:
    // A picture drawn at `zeichnung`'s size and shown at breite × hoehe.
    SvgLeinwand(int breite, int hoehe, Groesse zeichnung, Glyphenquelle& schrift);

    void LineTo(int x, int y) override;
    void LineToF(double x, double y) override;
    void Strichlinie(int x1, int y1, int x2, int y2, int strich, int schritt) override;
    bool vektoriell() const override { return true; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(const Punkt* punkte, int anzahl) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    void Draw(int x, int y, const Bild& bild) override;

    std::string dokument();  // the finished SVG, UTF-8

  private:
    void zugBeenden();
    std::string stift() const;   // stroke attributes of the pen
    std::string pinsel() const;  // fill attribute of the brush

    int breite, hoehe;
    Groesse zeichnung;
    Glyphenquelle& schrift;
    Pixelleinwand mass;  // measures with the pixel surface's glyphs, each asked once
    std::string inhalt;
    std::string zug;  // the open polyline's points
    double zugEndeX = 0, zugEndeY = 0;
    Stift zugStift;
};
