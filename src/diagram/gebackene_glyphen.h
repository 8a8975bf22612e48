// Letters baked from the desktop's font into bytes, for a face that has not got that font
// (the web page): each cut's line and each glyph's advance and coverage as Qt gave them,
// so the pixel surface draws the same pixels as on the desktop.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "diagram/pixelleinwand.h"

class GebackeneGlyphen : public Glyphenquelle {
  public:
    // One size and style of the font, with the glyphs baked of it.
    struct Schnitt {
        int pixel = 0;
        unsigned stil = 0;  // Schriftstil bits
        Zeile zeile;
        std::vector<std::pair<char32_t, Glyphe>> glyphen;  // by code point
    };

    // The bytes the baking tool writes, and reading them back (false: not such bytes).
    static std::vector<std::uint8_t> backen(const std::vector<Schnitt>& schnitte);
    bool laden(const std::uint8_t* daten, std::size_t laenge);

    // A size or a letter that was not baked gives an empty glyph of no width: the picture
    // lacks it rather than draws a wrong one.
    Zeile zeile(const Schrift& s) override;
    void glyphe(const Schrift& s, char32_t code, Glyphe& g) override;

    static int pixelVon(const Schrift& s);  // as the desktop rounds points at 96 dpi

  private:
    const Schnitt* schnitt(const Schrift& s) const;
    std::vector<Schnitt> schnitte;
};
