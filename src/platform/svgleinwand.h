// The diagram as an SVG picture: the same drawing body as on the screen, written as
// shapes and text, so that a worksheet can take it, scale it and edit its numbers.
// Lines and figures lie on the pixel centres the image surface fills; a run of line
// segments in one pen is one polyline; the circuit picture is its runs of colour.
#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>

#include "diagram/leinwand.h"

class SvgLeinwand : public Leinwand {
  public:
    // A picture drawn at `zeichnung`'s size and shown at breite × hoehe.
    SvgLeinwand(int breite, int hoehe, QSize zeichnung);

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

    QByteArray dokument();  // the finished SVG, UTF-8

  private:
    void zugBeenden();
    QString stift() const;   // stroke attributes of the pen
    QString pinsel() const;  // fill attribute of the brush

    int breite, hoehe;
    QSize zeichnung;
    QString inhalt;
    QString zug;  // the open polyline's points
    double zugEndeX = 0, zugEndeY = 0;
    Stift zugStift;
};
