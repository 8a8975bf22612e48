// The diagram's surface on a 32-bit image. Lines are aliased and as wide as the pen, so
// every pixel lands where the diagram puts it; text comes from a glyph cache filled
// once per font, so a redraw lays out nothing and allocates nothing.
#pragma once
#include <QImage>
#include <array>
#include <memory>
#include <vector>

#include "diagram/leinwand.h"

// A view of a 32-bit image as the drawing body takes pictures.
Bild bildVon(const QImage& b);

class BildLeinwand : public Leinwand {
  public:
    BildLeinwand();
    ~BildLeinwand() override;

    // Draw into this image (Format_RGB32) from now on; call again after it was resized.
    void ziel(QImage& bild);

    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(const Punkt* punkte, int anzahl) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    void Draw(int x, int y, const Bild& bild) override;

  private:
    struct Glyphen;
    Glyphen& glyphen();
    void punkt(int x, int y, Farbe farbe);
    void strecke(int x1, int y1, int x2, int y2, int w);  // without its end point
    void ellipse(int x1, int y1, int x2, int y2, bool fuellen);
    void waagerecht(int y, int xa, int xb, Farbe farbe);

    QImage* bild = nullptr;
    std::uint32_t* pixel = nullptr;
    int breite = 0, hoehe = 0, zeilenlaenge = 0;
    std::vector<std::unique_ptr<Glyphen>> schriften;
    // The last figures' ends of rows and columns: the circle stands where it stood.
    struct Ellipsenraender {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::vector<int> links, oben;  // each row's left end, each column's top end
    };
    std::array<Ellipsenraender, 4> ellipsen;
    std::size_t naechsteEllipse = 0;
    const Ellipsenraender& raender(int x1, int y1, int x2, int y2);
    // A figure's edges by their top row, kept from one figure to the next: each row looks
    // only at the edges that cross it.
    struct Kante {
        Punkt a, b;  // as the figure gives them
        int oben, unten;  // the rows it crosses, [oben, unten)
    };
    std::vector<Kante> kanten;
    // The font colour blended onto white at every coverage: most text stands on white.
    Farbe weissFarbe = 0xFFFFFFFF;  // no colour yet
    std::array<std::uint32_t, 256> aufWeiss{};
};
