#include "web/gebacken.h"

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
        g.bild = {w, h, w, reinterpret_cast<const std::uint32_t*>(p)};
        p += std::size_t(w) * std::size_t(h) * 4;
        aus.push_back(g);
    }
    return aus;
}
}  // namespace

Bild gebackenesSchaltbild(double skala) {
    static const std::vector<Gebacken> bilder = schaltbilder();
    const Gebacken* naechstes = nullptr;
    for (const Gebacken& g : bilder)
        if (!naechstes || std::abs(g.skala - skala) < std::abs(naechstes->skala - skala))
            naechstes = &g;
    return naechstes ? naechstes->bild : Bild{};
}
