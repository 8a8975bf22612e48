/*
 * Packs the glyphs of several font faces into one byte string and serves them from it again.
 * backen writes the faces field by field and then shortens the zeros; laden unpacks and reads the
 * same fields in the same order, so the two must change together. laden replaces the held faces
 * only once the whole input has passed its checks. zeile and glyphe then find a face by pixel size
 * and style, and give empty values where it is absent.
 */
#include "diagram/gebackene_glyphen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Stands unpacked before the body, so laden can refuse other data before it unpacks anything.
constexpr char kennung[4] = {'P', 'L', 'G', '2'};

// Little-endian numbers, as every face reads them alike.
struct Schreiber {
    std::vector<std::uint8_t>& aus;
    template <typename T>
    void zahl(T wert) {
        std::uint8_t b[sizeof(T)];
        std::memcpy(b, &wert, sizeof(T));
        aus.insert(aus.end(), b, b + sizeof(T));
    }
};

// A read past the end gives zero and clears gut, which no later read sets again: several reads can
// share one check before their values are used.
struct Leser {
    const std::uint8_t* p;
    const std::uint8_t* ende;
    bool gut = true;
    template <typename T>
    T zahl() {
        T wert{};
        if (std::size_t(ende - p) < sizeof(T)) {
            gut = false;
            return wert;
        }
        // Copied, not cast: the fields follow each other without padding, so a number may start at
        // any address.
        std::memcpy(&wert, p, sizeof(T));
        p += sizeof(T);
        return wert;
    }
};

// The bytes after the mark are mostly zeros, blank coverage above all: a run of zeros is
// kept as 0 and its length (1 to 255), every other byte as it is. No zeros then follow each
// other, so a module that embeds the bytes keeps them in one piece (its linker splits data
// at longer runs of zeros, which then packs the worse).
void packen(const std::vector<std::uint8_t>& roh, std::vector<std::uint8_t>& aus) {
    for (std::size_t i = 0; i < roh.size();) {
        if (roh[i] != 0) {
            aus.push_back(roh[i++]);
            continue;
        }
        // The length must fit one byte: 300 zeros become 0 255 0 45, the outer loop taking up the
        // rest.
        std::uint8_t n = 0;
        for (; i < roh.size() && roh[i] == 0 && n < 255; ++i) ++n;
        aus.push_back(0);
        aus.push_back(n);
    }
}

// False for a zero with no length after it or with length 0, neither of which packen writes; roh
// may then hold part of the data.
bool entpacken(const std::uint8_t* p, const std::uint8_t* ende, std::vector<std::uint8_t>& roh) {
    for (; p < ende; ++p) {
        if (*p != 0) {
            roh.push_back(*p);
        } else if (++p == ende || *p == 0) {
            return false;
        } else {
            roh.insert(roh.end(), *p, 0);
        }
    }
    return true;
}
}  // namespace

// Points to whole pixels at 96 per inch: 10 pt is 13.33, so 13.
int GebackeneGlyphen::pixelVon(const Schrift& s) {
    return int(std::nearbyint(s.Size * 96.0 / 72.0));
}

std::vector<std::uint8_t> GebackeneGlyphen::backen(const std::vector<Schnitt>& schnitte) {
    std::vector<std::uint8_t> roh;
    Schreiber s{roh};
    s.zahl(std::uint32_t(schnitte.size()));
    for (const Schnitt& t : schnitte) {
        s.zahl(std::int32_t(t.pixel));
        s.zahl(std::uint32_t(t.stil));
        s.zahl(std::int32_t(t.zeile.hoehe));
        s.zahl(std::int32_t(t.zeile.oberlaenge));
        s.zahl(std::uint32_t(t.glyphen.size()));
        for (const auto& [code, g] : t.glyphen) {
            s.zahl(std::uint32_t(code));
            s.zahl(g.vorschub);
            s.zahl(std::int32_t(g.breite));
            // The coverage's length isn't written: laden takes it as breite · hoehe, so deckung
            // must hold exactly that many bytes.
            roh.insert(roh.end(), g.deckung.begin(), g.deckung.end());
        }
    }
    std::vector<std::uint8_t> aus(kennung, kennung + 4);
    packen(roh, aus);
    return aus;
}

bool GebackeneGlyphen::laden(const std::uint8_t* daten, std::size_t laenge) {
    std::vector<std::uint8_t> roh;
    if (laenge < 4 || std::memcmp(daten, kennung, 4) != 0 ||
        !entpacken(daten + 4, daten + laenge, roh))
        return false;
    Leser l{roh.data(), roh.data() + roh.size()};
    // A larger count is cut to 64; the bytes left over then fail the check for the end.
    std::vector<Schnitt> gelesen(std::min<std::uint32_t>(l.zahl<std::uint32_t>(), 64));
    for (Schnitt& t : gelesen) {
        t.pixel = l.zahl<std::int32_t>();
        t.stil = l.zahl<std::uint32_t>();
        t.zeile.hoehe = l.zahl<std::int32_t>();
        t.zeile.oberlaenge = l.zahl<std::int32_t>();
        const std::uint32_t n = l.zahl<std::uint32_t>();
        if (!l.gut || t.zeile.hoehe < 0 || t.zeile.hoehe > 512 || n > 65536) return false;
        t.glyphen.resize(n);
        for (auto& [code, g] : t.glyphen) {
            code = char32_t(l.zahl<std::uint32_t>());
            g.vorschub = l.zahl<double>();
            g.breite = l.zahl<std::int32_t>();
            const std::size_t bytes = std::size_t(std::max(0, g.breite)) * t.zeile.hoehe;
            if (!l.gut || g.breite < 0 || g.breite > 1024 || std::size_t(l.ende - l.p) < bytes)
                return false;
            g.deckung.assign(l.p, l.p + bytes);
            l.p += bytes;
        }
        // glyphe searches by halves, which needs ascending codes.
        if (!std::is_sorted(t.glyphen.begin(), t.glyphen.end(),
                            [](const auto& a, const auto& b) { return a.first < b.first; }))
            return false;
    }
    if (!l.gut || l.p != l.ende) return false;
    schnitte = std::move(gelesen);
    return true;
}

// The result points into schnitte, so it holds only until the next successful laden.
const GebackeneGlyphen::Schnitt* GebackeneGlyphen::schnitt(const Schrift& s) const {
    const int pixel = pixelVon(s);
    for (const Schnitt& t : schnitte)
        if (t.pixel == pixel && t.stil == s.Style) return &t;
    return nullptr;
}

Glyphenquelle::Zeile GebackeneGlyphen::zeile(const Schrift& s) {
    const Schnitt* t = schnitt(s);
    return t ? t->zeile : Zeile{};
}

void GebackeneGlyphen::glyphe(const Schrift& s, char32_t code, Glyphe& g) {
    g = {};
    const Schnitt* t = schnitt(s);
    if (!t) return;
    const auto it = std::lower_bound(t->glyphen.begin(), t->glyphen.end(), code,
                                     [](const auto& e, char32_t c) { return e.first < c; });
    if (it != t->glyphen.end() && it->first == code) g = it->second;
}
