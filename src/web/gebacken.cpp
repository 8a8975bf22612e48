/*
 * Hands out the glyph bytes and the circuit picture embedded in the program. The picture's block
 * is read once, at the first request, into a list of ratios whose pixels stay where they are
 * embedded. A ratio found in that list is returned directly; another is scaled from the picture at
 * ratio 1 into a single buffer. That buffer holds the last such ratio only, so a Bild got from it
 * is good until a different unbaked ratio is asked for.
 */
#include "web/gebacken.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

extern const unsigned char eingebetteteGlyphen[], eingebettetesSchaltbild[];
extern const std::size_t eingebetteteGlyphenLaenge, eingebettetesSchaltbildLaenge;

const std::uint8_t* glyphenDaten() { return eingebetteteGlyphen; }
std::size_t glyphenLaenge() { return eingebetteteGlyphenLaenge; }

namespace {
struct Gebacken {
    double skala;
    Bild bild;
};

// "PLSB", the count, then each ratio's skala, width, height and pixels, as baked.
std::vector<Gebacken> schaltbilder() {
    std::vector<Gebacken> aus;
    const unsigned char* p = eingebettetesSchaltbild + 4;
    const unsigned char* ende = eingebettetesSchaltbild + eingebettetesSchaltbildLaenge;
    // Copies the bytes instead of casting the pointer, so a value need not be aligned in the
    // block.
    auto lies = [&](auto& wert) {
        std::memcpy(&wert, p, sizeof wert);
        p += sizeof wert;
    };
    std::uint32_t n = 0;
    lies(n);
    for (std::uint32_t i = 0; i < n && p < ende; ++i) {
        Gebacken g{};
        std::int32_t w = 0, h = 0;
        lies(g.skala);
        lies(w);
        lies(h);
        // Points into the embedded bytes without copying; the row length equals the width, as the
        // rows follow each other without gaps.
        g.bild = {w, h, w, reinterpret_cast<const std::uint32_t*>(p)};
        p += std::size_t(w) * std::size_t(h) * 4;
        aus.push_back(g);
    }
    return aus;
}

// The picture at a ratio it was not baked for, as the desktop makes one from its own:
// smoothly (bilinear, between pixel centres) to (108 · skala, 72 · skala), rounded.
struct Skaliert {
    double skala = 0;
    std::vector<std::uint32_t> pixel;
    // Points into `pixel`, so a copy of this struct would still refer to the first one's storage.
    Bild bild;
};

void skalieren(const Bild& von, double skala, Skaliert& aus) {
    const int w = int(std::lround(von.breite * skala)), h = int(std::lround(von.hoehe * skala));
    aus.skala = skala;
    aus.pixel.resize(std::size_t(w) * std::size_t(h));
    auto kanal = [](std::uint32_t p, int k) { return double(p >> (8 * k) & 0xFF); };
    for (int y = 0; y < h; ++y) {
        // From 72 rows to 108, row 1 falls on 1.5 · 72 / 108 - 0.5 = 0.5, halfway between source
        // rows 0 and 1. Row 0 would fall on -0.17 and is clamped to the edge.
        const double sy = std::clamp((y + 0.5) * von.hoehe / h - 0.5, 0.0, von.hoehe - 1.0);
        const int y0 = int(sy), y1 = std::min(y0 + 1, von.hoehe - 1);
        for (int x = 0; x < w; ++x) {
            const double sx = std::clamp((x + 0.5) * von.breite / w - 0.5, 0.0, von.breite - 1.0);
            const int x0 = int(sx), x1 = std::min(x0 + 1, von.breite - 1);
            const double fx = sx - x0, fy = sy - y0;
            const std::uint32_t* z0 = von.pixel + y0 * von.zeilenlaenge;
            const std::uint32_t* z1 = von.pixel + y1 * von.zeilenlaenge;
            // Opaque from the start: only the three lower channels are mixed, and the source's top
            // byte is not read.
            std::uint32_t p = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const double oben = kanal(z0[x0], k) * (1 - fx) + kanal(z0[x1], k) * fx;
                const double unten = kanal(z1[x0], k) * (1 - fx) + kanal(z1[x1], k) * fx;
                p |= std::uint32_t(std::lround(oben * (1 - fy) + unten * fy)) << (8 * k);
            }
            aus.pixel[std::size_t(y) * w + x] = p;
        }
    }
    // Set last, since the resize above can move the pixels.
    aus.bild = {w, h, w, aus.pixel.data()};
}
}  // namespace

Bild gebackenesSchaltbild(double skala) {
    static const std::vector<Gebacken> bilder = schaltbilder();
    static Skaliert skaliert;
    const Gebacken* eins = nullptr;
    for (const Gebacken& g : bilder) {
        // Compared exactly: a ratio that differs in the last bit is scaled instead.
        if (g.skala == skala) return g.bild;
        if (g.skala == 1) eins = &g;
    }
    if (!eins) return {};
    if (skaliert.skala != skala) skalieren(eins->bild, skala, skaliert);
    return skaliert.bild;
}
