// Over the whole range of the track bars, in every choice of components, at the design
// size and maximised: no phasor, head or curve runs through the text, every head points
// the way of its arrow, and the total voltage's curve stays the sum of the others.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <cstring>
#include <vector>

#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "platform/bildleinwand.h"
#include "platform/schrift.h"

namespace {
// The image surface with the text left out and its boxes kept: whatever is not white
// inside a box afterwards was drawn through the text.
struct OhneText : BildLeinwand {
    std::vector<QRect> kaesten;
    void TextOut(int x, int y, std::string_view text) override {
        if (text == "t") return;  // the axis label sits on the time axis by design
        const QFontMetrics m(schrift(punktZuPixel(Font.Size)));
        const QString t = QString::fromUtf8(text.data(), int(text.size()));
        kaesten.emplace_back(x, y, m.horizontalAdvance(t), m.height());
    }
};

struct Ecke {
    int R, C, L, f;
};

// Each parameter at its track bar's ends, the start values, and close to resonance.
std::vector<Ecke> ecken() {
    std::vector<Ecke> e{{100, 50, 60, 50}, {5, 1, 1000, 159}};
    for (int R : {5, 1000})
        for (int C : {1, 1000})
            for (int L : {1, 1000})
                for (int f : {10, 1000}) e.push_back({R, C, L, f});
    return e;
}

// The design size, a maximised window on 1280 × 720 and on 1920 × 1080.
const QSize groessen[] = {{826, 672}, {1105, 662}, {1745, 1022}};

template <typename Pruefung>
void ueberAlles(Pruefung pruefe) {
    for (QSize g : groessen)
        for (const Ecke& e : ecken())
            for (int wahl = 0; wahl < 8; ++wahl) {
                const Schaltung s{e.R,           e.C, e.L, e.f, bool(wahl & 1), bool(wahl & 2),
                                  bool(wahl & 4)};
                SCOPED_TRACE(testing::Message()
                             << g.width() << "x" << g.height() << " R=" << e.R << " C=" << e.C
                             << " L=" << e.L << " f=" << e.f << " RCL=" << (wahl & 1)
                             << ((wahl & 2) >> 1) << ((wahl & 4) >> 2));
                pruefe(s, g.width(), g.height());
            }
}

TEST(Lesbarkeit, NichtsLaeuftDurchDieTexte) {
    QImage bild;
    ueberAlles([&](const Schaltung& s, int W, int H) {
        if (bild.size() != QSize(W, H)) bild = QImage(W, H, QImage::Format_RGB32);
        OhneText c;
        c.ziel(bild);
        zeichneDiagramm(c, W, H, s, Bild{}, W - 105 - 16);
        ASSERT_FALSE(c.kaesten.empty());
        for (const QRect& k : c.kaesten)
            for (int y = k.top(); y <= k.bottom(); ++y)
                for (int x = k.left(); x <= k.right(); ++x)
                    ASSERT_EQ(bild.pixel(x, y), 0xFFFFFFFFu)
                        << "(" << x << ", " << y << ") in the text box at " << k.x() << ", "
                        << k.y();
    });
}

// The resonance view stays in its place: left of the value axis the picture is the one
// without it, and above its frame nothing is drawn.
TEST(Lesbarkeit, ResonanzkurveBleibtInIhremBereich) {
    QImage mit, ohne;
    ueberAlles([&](const Schaltung& s, int W, int H) {
        mit = ohne = QImage(W, H, QImage::Format_RGB32);
        OhneText c;
        c.ziel(ohne);
        zeichneDiagramm(c, W, H, s, Bild{}, W - 105 - 16);
        c.ziel(mit);
        zeichneDiagramm(c, W, H, s, Bild{}, W - 105 - 16, nullptr, 1, {false, 0, true, 1000});
        const int a = W / 3;
        for (int y = 0; y < H; ++y)
            ASSERT_EQ(std::memcmp(mit.constScanLine(y), ohne.constScanLine(y), 4 * (a - 5)), 0)
                << y;
        const QRect bild(W - 105 - 16, 16, 108, 72);  // the circuit picture's wires
        for (int y = 0; y < 101; ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(mit.constScanLine(y));
            for (int x = a; x < W; ++x) {
                if (bild.contains(x, y)) continue;
                ASSERT_EQ(zeile[x], 0xFFFFFFFFu) << x << "," << y;
            }
        }
    });
}

TEST(Lesbarkeit, KoepfeZeigenZurSpitzeUndGesamtkurveIstSumme) {
    ueberAlles([](const Schaltung& s, int W, int H) {
        Aufzeichnung a;
        zeichneDiagramm(a, W, H, s, Bild{}, W - 105 - 16);
        Aufzeichnung leer;
        const Diagramm d(leer, W, H);
        for (const auto& v : a.vielecke) {
            if (v.fuellung == clBlack) continue;  // the axes
            const Punkt spitze = v.punkte[1];
            const double dx = spitze.x - d.cx, dy = spitze.y - d.cy, laenge = std::hypot(dx, dy);
            for (Punkt p : {v.punkte[0], v.punkte[2]}) {
                const double entlang = ((p.x - d.cx) * dx + (p.y - d.cy) * dy) / laenge;
                EXPECT_GE(entlang, laenge / 3 - 1) << "head of " << std::hex << v.fuellung;
            }
        }
        if (a.kurvenBei(clBlue, d.a + 1).empty() || (s.widerstand + s.kondensator + s.spule) < 2)
            return;
        for (int x = d.a + 1; x <= W + 2; x += 7) {
            int summe = 0;
            for (Farbe f : {clRed, clGreen, clFuchsia})
                for (int y : a.kurvenBei(f, x)) summe += y - d.cy;
            const auto blau = a.kurvenBei(clBlue, x);
            ASSERT_EQ(blau.size(), 1u);
            ASSERT_NEAR(blau[0] - d.cy, summe, 2) << "column " << x;
        }
    });
}
}  // namespace
