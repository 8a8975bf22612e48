// The pixel surface on a Qt image, with the glyphs of the desktop's font.
#pragma once
#include <QImage>

#include "diagram/pixelleinwand.h"

// A view of a 32-bit image as the drawing body takes pictures.
Bild bildVon(const QImage& b);

// The glyphs Qt draws in the program's font (Verdana, or DejaVu Sans where it is missing).
class QtGlyphen : public Glyphenquelle {
  public:
    Zeile zeile(const Schrift& s) override;
    void glyphe(const Schrift& s, char32_t code, Glyphe& g) override;
};

class BildLeinwand : public Pixelleinwand {
  public:
    BildLeinwand() : Pixelleinwand(glyphen) {}
    // Draw into this image (Format_RGB32) from now on; call again after it was resized.
    void ziel(QImage& bild);

  private:
    QtGlyphen glyphen;
};
