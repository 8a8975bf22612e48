// Over the whole range of the track bars, in every choice of components, at the design
// size and maximised: no phasor, head or curve runs through the text, every head points
// the way of its arrow, and the total voltage's curve stays the sum of the others.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "platform/bildleinwand.h"
#include "platform/schrift.h"

namespace {
// The image surface with the text left out and its boxes kept: whatever is not white
// inside a box afterwards was drawn through the text. A text on a ground of its own
// still gets its ground.
struct OhneText : BildLeinwand {
    struct Kasten {
        QRect rechteck;
        std::string text;
        QRgb grund;  // white, or the ground the text is drawn on
    };
    std::vector<Kasten> kaesten;
    void TextOut(int x, int y, std::string_view text) override {
        const QFontMetrics m(schrift(punktZuPixel(Font.Size)));
        const QString t = QString::fromUtf8(text.data(), int(text.size()));
        const bool eigenerGrund = Brush.Style == Pinselstil::solid;
        kaesten.push_back({QRect(x, y, m.horizontalAdvance(t), m.height()), std::string(text),
                           0xFF000000u | (eigenerGrund ? Brush.Color : clWhite)});
        if (Brush.Style != Pinselstil::solid) return;
        const Stift stift = Pen;
        Pen.Color = Brush.Color;
        Rectangle(x, y, x + m.horizontalAdvance(t), y + m.height());
        Pen = stift;
    }
};

struct Ecke {
    int R, C, L, f;
};

// Each parameter at its track bar's ends, the start values, and close to resonance.
std::vector<Ecke> ecken() {
    std::vector<Ecke> e{{100, 50, 60, 50}, {5, 1, 1000, 159}, {5, 10, 300, 92}, {100, 533, 1, 218}};
    for (int R : {5, 1000})
        for (int C : {1, 1000})
            for (int L : {1, 1000})
                for (int f : {10, 1000}) e.push_back({R, C, L, f});
    return e;
}

// The design size, a maximised window on 1280 × 720 and on 1920 × 1080, the smallest
// size at which the layout holds, and what small screens give (drawn at least that size).
const QSize groessen[] = {{826, 672}, {1105, 662}, {1745, 1022}, {660, 540},
                          {720, 540}, {800, 600},  {1024, 600}};

template <typename Pruefung>
void ueberAlles(Pruefung pruefe, bool parallel = false) {
    for (QSize g : groessen)
        for (const Ecke& e : ecken())
            for (int wahl = 0; wahl < 8; ++wahl) {
                const Schaltung s{
                    e.R, e.C, e.L, e.f, bool(wahl & 1), bool(wahl & 2), bool(wahl & 4), parallel};
                SCOPED_TRACE(testing::Message()
                             << (parallel ? "parallel " : "") << g.width() << "x" << g.height()
                             << " R=" << e.R << " C=" << e.C << " L=" << e.L << " f=" << e.f
                             << " RCL=" << (wahl & 1) << ((wahl & 2) >> 1) << ((wahl & 4) >> 2));
                pruefe(s, g.width(), g.height());
            }
}

// In the time curves (also with the scales of "Achsen beschriften"), in the resonance view
// with its axes' numbers, f0's label and the quality's rows, and in the power view with
// its rows and the power axis.
TEST(Lesbarkeit, NichtsLaeuftDurchDieTexte) {
    QImage bild;
    for (const bool parallel : {false, true})
        for (const char* ansicht : {"Zeitverlauf", "Resonanzkurve", "Leistung", "Achsen"})
            ueberAlles(
                [&](const Schaltung& s, int W, int H) {
                    SCOPED_TRACE(ansicht);
                    const Ansichtsart art = ansicht[0] == 'R'   ? Ansichtsart::resonanz
                                            : ansicht[0] == 'L' ? Ansichtsart::leistung
                                                                : Ansichtsart::zeit;
                    if (bild.size() != QSize(W, H)) bild = QImage(W, H, QImage::Format_RGB32);
                    OhneText c;
                    c.ziel(bild);
                    Ansichten v{false, 0, art, 1000};
                    v.achsen = ansicht[0] == 'A';  // the time curves with their scales
                    zeichneDiagramm(c, {s, v, {W, H}});
                    ASSERT_FALSE(c.kaesten.empty());
                    for (const auto& [k, text, grund] : c.kaesten) {
                        ASSERT_TRUE(QRect(0, 0, W, H).contains(k)) << text;
                        for (int y = k.top(); y <= k.bottom(); ++y)
                            for (int x = k.left(); x <= k.right(); ++x)
                                ASSERT_EQ(bild.pixel(x, y), grund)
                                    << "(" << x << ", " << y << ") in the text box of \"" << text
                                    << "\" at " << k.x() << ", " << k.y();
                    }
                },
                parallel);
}

// Zoomed for a projector, the diagram is drawn at 1,25 to 2,5 device pixels per logical
// pixel: the texts stay clear at every step, at the design size and the smallest.
TEST(Lesbarkeit, TexteFreiBeiJederVergroesserung) {
    QImage bild;
    const Ecke ecken[] = {{100, 50, 60, 50}, {5, 10, 300, 92}, {100, 533, 1, 218}, {5, 1, 1, 10}};
    for (const double skala : {1.25, 1.5, 1.75, 2.0, 2.25, 2.5})
        for (const Groesse g : {Groesse{826, 672}, Groesse{660, 540}})
            for (const Ecke& e : ecken)
                for (int wahl = 1; wahl < 16; ++wahl) {
                    const Schaltung s{e.R,          e.C,          e.L,          e.f,
                                      bool(wahl & 1), bool(wahl & 2), bool(wahl & 4), bool(wahl & 8)};
                    for (int ansicht = 0; ansicht < 4; ++ansicht) {
                        Ansichten a;
                        a.art = ansicht == 1   ? Ansichtsart::resonanz
                                : ansicht == 2 ? Ansichtsart::leistung
                                               : Ansichtsart::zeit;
                        a.achsen = ansicht == 3;  // the time curves with their scales
                        const Zeichenauftrag auftrag(s, a, g, skala);
                        const QSize geraet(int(g.breite * skala), int(g.hoehe * skala));
                        if (bild.size() != geraet) bild = QImage(geraet, QImage::Format_RGB32);
                        OhneText c;
                        c.ziel(bild);
                        zeichneDiagramm(c, auftrag);
                        ASSERT_FALSE(c.kaesten.empty());
                        for (const auto& [k, text, grund] : c.kaesten) {
                            ASSERT_TRUE(bild.rect().contains(k)) << text;
                            for (int y = k.top(); y <= k.bottom(); ++y)
                                for (int x = k.left(); x <= k.right(); ++x)
                                    ASSERT_EQ(bild.pixel(x, y), grund)
                                        << skala << " " << g.breite << "x" << g.hoehe << " R=" << e.R
                                        << " f=" << e.f << " wahl " << wahl << " ansicht " << ansicht
                                        << ": (" << x << ", " << y << ") in \"" << text << "\"";
                        }
                    }
                }
}

// The resonance view and the power view stay in their place: left of the value axis the
// picture is the one without them, and above the resonance's frame nothing is drawn.
TEST(Lesbarkeit, AnsichtenBleibenInIhremBereich) {
    QImage mit, ohne;
    ueberAlles([&](const Schaltung& s, int W, int H) {
        mit = ohne = QImage(W, H, QImage::Format_RGB32);
        OhneText c;
        c.ziel(ohne);
        zeichneDiagramm(c, {s, {}, {W, H}});
        const int a = W / 3;
        c.ziel(mit);
        zeichneDiagramm(c, {s, {false, 0, Ansichtsart::leistung, 1000}, {W, H}});
        for (int y = 0; y < H; ++y)
            ASSERT_EQ(std::memcmp(mit.constScanLine(y), ohne.constScanLine(y), 4 * (a - 5)), 0)
                << "power view, " << y;
        zeichneDiagramm(c, {s, {false, 0, Ansichtsart::resonanz, 1000}, {W, H}});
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
        zeichneDiagramm(a, {s, {}, {W, H}});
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

// The scale is the smallest of its series that keeps every phasor and curve off every
// text: one step smaller, some phasor or curve would run into a text box or off the
// picture. Every quantity that is not 0 keeps a phasor of at least 3 pixels (a sum shorter
// than that is a dot, what its parts add up to), the single
// display's current at least 40 % of the radius, and a head's legs are at most two
// thirds of its arrow.
TEST(Lesbarkeit, KleinsterMassstabUndSichtbareZeiger) {
    QImage bild;
    ueberAlles([&](const Schaltung& s, int W, int H) {
        if (bild.size() != QSize(W, H)) bild = QImage(W, H, QImage::Format_RGB32);
        OhneText c;
        c.ziel(bild);
        zeichneDiagramm(c, {s, {}, {W, H}});
        Aufzeichnung z;
        zeichneDiagramm(z, {s, {}, {W, H}});
        Aufzeichnung leer;
        const Diagramm d(leer, W, H);
        const Kreisgroessen k = berechneKreis(s);
        const Punkt mitte{d.cx, d.cy};

        std::map<Farbe, Punkt> zeiger;  // the shafts from the centre, by colour
        for (const auto& st : z.striche)
            if (st.von == mitte) zeiger[st.farbe] = st.nach;
        auto laenge = [&](Punkt p) { return std::hypot(p.x - d.cx, p.y - d.cy); };
        std::vector<Farbe> erwartet;
        if (k.berechnet && k.einzeln)
            erwartet = {s.kondensator ? clGreen : s.spule ? clFuchsia : clRed};
        if (k.berechnet && !k.einzeln) {
            if (s.widerstand) erwartet.push_back(clRed);
            if (s.kondensator) erwartet.push_back(clGreen);
            if (s.spule) erwartet.push_back(clFuchsia);
        }
        if (k.einzeln || k.berechnet) erwartet.push_back(clBlue);
        // The sum of the partial voltages is what they add up to as drawn: where that is
        // shorter than a phasor may be, a dot near the centre stands for it.
        auto punkt = [&] {
            return std::any_of(z.ellipsen.begin(), z.ellipsen.end(), [&](const auto& e) {
                return std::hypot((e[0] + e[2] - 1) / 2.0 - d.cx, (e[1] + e[3] - 1) / 2.0 - d.cy) <
                       4;
            });
        };
        for (Farbe f : erwartet) {
            const bool summe = f == clBlue && !k.einzeln;
            if (summe && zeiger.count(f) == 0) {
                EXPECT_TRUE(punkt());
                continue;
            }
            ASSERT_EQ(zeiger.count(f), 1u) << std::hex << f;
            if (summe && laenge(zeiger[f]) < 3)
                EXPECT_TRUE(punkt());
            else
                EXPECT_GE(laenge(zeiger[f]), 3) << std::hex << f;
        }
        if (k.einzeln && k.berechnet) {
            EXPECT_GE(laenge(zeiger[erwartet[0]]), 0.4 * d.r);
        }
        for (const auto& v : z.vielecke) {
            if (v.fuellung == clBlack) continue;  // the axes
            for (Punkt p : {v.punkte[0], v.punkte[2]})
                EXPECT_LE(std::hypot(p.x - v.punkte[1].x, p.y - v.punkte[1].y),
                          laenge(v.punkte[1]) * 2 / 3 + 1e-9);
        }

        // The scale chosen, and the step before it in 1, 2, 5, 10, ...
        double n = 1;
        for (const auto& t : z.texte)
            for (const std::string vor : {"Maßstab 1 : ", "I im Maßstab 1 : "})
                if (t.text.rfind(vor, 0) == 0) n = std::stod(t.text.substr(vor.size()));
        if (n == 1) return;
        const double ziffer = n / std::pow(10, std::floor(std::log10(n) + 1e-9));
        const double vorher = n / (ziffer > 4 ? 2.5 : 2), q = n / vorher;
        std::vector<QRect> hindernisse;
        for (const auto& [rechteck, text, grund] : c.kaesten) {
            if (text == "t") continue;  // on its own white ground, over the curves
            if (vorher == 1 && text.find("Maßstab") != std::string::npos) continue;
            hindernisse.push_back(rechteck);
        }
        // A table row is one obstacle from its label to the end of its number: nothing is
        // meant to pass between the two.
        for (QRect& h : hindernisse)
            if (h.left() == 20)
                for (const QRect& zahl : hindernisse)
                    if (zahl.left() == 120 && zahl.top() == h.top()) h = h.united(zahl);
        auto trifft = [&](QPointF von, QPointF nach, QRect kasten) {
            for (int i = 0; i <= 400; ++i) {
                const QPointF p = von + (nach - von) * (i / 400.0);
                if (kasten.contains(p.toPoint())) return true;
            }
            return false;
        };
        bool passt = true;
        for (const auto& [farbe, spitze] : zeiger) {
            if (farbe == clBlack) continue;
            const QPointF von(d.cx, d.cy), nach = von + (QPointF(spitze.x, spitze.y) - von) * q;
            passt = passt && nach.x() >= 0 && nach.y() >= 0 && nach.x() <= d.a - 4 && nach.y() < H;
            for (const QRect& h : hindernisse)
                passt = passt && !trifft(von, nach, h.adjusted(-6, -2, 6, 2));
        }
        for (Farbe farbe : {clRed, clGreen, clFuchsia, clBlue}) {
            int hoehe = 0;
            for (const auto& st : z.striche)
                if (st.farbe == farbe && st.von.x >= d.a)
                    hoehe = std::max(hoehe, std::abs(st.nach.y - d.cy));
            const double band = hoehe * q;
            passt = passt && d.cy - band >= 0 && d.cy + band <= H - 1;
            for (const QRect& h : hindernisse)
                if (h.right() >= d.a && h.bottom() + 2 >= d.cy - band && h.top() - 2 <= d.cy + band)
                    passt = false;
        }
        EXPECT_FALSE(passt) << "1 : " << vorher << " would fit as well as 1 : " << n;
    });
}
}  // namespace

namespace {
// At the start values 10 V / R = 0.1 A is a step of both axes, so UR lies exactly on
// the current: the red dashes still show on the black line, and the black beside them.
TEST(Lesbarkeit, URNebenDemStromSichtbar) {
    QImage bild(826, 672, QImage::Format_RGB32);
    BildLeinwand c;
    c.ziel(bild);
    zeichneDiagramm(
        c,
        {{100, 50, 60, 50, true, true, true}, {false, 0, Ansichtsart::resonanz, 1000}, {826, 672}});
    int rot = 0, schwarz = 0;
    for (int y = 140; y < 620; ++y)
        for (int x = 330; x < 760; ++x) {
            rot += bild.pixel(x, y) == 0xFFFF0000u;
            schwarz += bild.pixel(x, y) == 0xFF000000u;
        }
    EXPECT_GT(rot, 150);
    EXPECT_GT(schwarz, 300);
}
}  // namespace
