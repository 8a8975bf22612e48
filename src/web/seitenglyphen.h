// The page's letters: the desktop's, baked, at the sizes they were baked for, so that the
// picture at 100 %, 150 % and 200 % is the desktop's to the pixel; at any other size (a
// browser zoomed to 110 % or 125 %, a phone at 300 %) the browser's own at that very size,
// so that the picture is as crisp there. A letter the bake lacks comes from the browser too.
#pragma once
#include "diagram/gebackene_glyphen.h"

class Seitenglyphen : public Glyphenquelle {
  public:
    GebackeneGlyphen gebacken;
    Zeile zeile(const Schrift& s) override;
    void glyphe(const Schrift& s, char32_t code, Glyphe& g) override;
};
