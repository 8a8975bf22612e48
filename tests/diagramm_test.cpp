#include "diagram/diagramm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "aufzeichnung.h"
#include "tabellenzeilen.h"

namespace {
constexpr int W = 826, H = 672;  // the drawing area at the window's design size
const Bild keinBild;

struct Zeile {
    int y;
    std::string label, zahl;
    Farbe farbe;
};

// The table rows as drawn: label at x = 20, number text at x = 120, same row and colour.
std::vector<Zeile> tabelle(const Aufzeichnung& a) {
    std::vector<Zeile> z;
    for (std::size_t i = 0; i + 1 < a.texte.size(); ++i) {
        const auto &l = a.texte[i], &n = a.texte[i + 1];
        if (l.x == 20 && n.x == 120 && l.y == n.y && l.farbe == n.farbe) {
            z.push_back({l.y, l.text, n.text, l.farbe});
            ++i;
        }
    }
    return z;
}

void vergleiche(const std::vector<Zeile>& ist, const std::vector<Zeile>& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(soll[i].label);
        EXPECT_EQ(ist[i].y, soll[i].y);
        EXPECT_EQ(ist[i].label, soll[i].label);
        EXPECT_EQ(ist[i].zahl, soll[i].zahl);
        EXPECT_EQ(ist[i].farbe, soll[i].farbe);
    }
}

Aufzeichnung zeichne(const Schaltung& s, int w = W, int h = H) {
    Aufzeichnung a;
    zeichneDiagramm(a, {s, {}, {w, h}});
    return a;
}

const Schaltung alleDrei{100, 50, 60, 50, true, true, true};

TEST(Diagramm, KoordinatenBeiEntwurfsgroesse) {
    Aufzeichnung a;
    Diagramm d(a, W, H);
    EXPECT_EQ(d.a, 275);
    EXPECT_EQ(d.cx, 137);
    EXPECT_EQ(d.cy, 336);
    EXPECT_EQ(d.r, 127);
}

TEST(Diagramm, GeruestLegendeUndBild) {
    const Aufzeichnung a = zeichne(alleDrei);
    ASSERT_EQ(a.rechtecke.size(), 1u);  // the white background, outline outside the picture
    EXPECT_EQ(a.rechtecke[0], (std::vector<int>{-1, -1, W + 1, H + 1}));
    ASSERT_EQ(a.ellipsen.size(), 1u);
    EXPECT_EQ(a.ellipsen[0], (std::vector<int>{10, 209, 265, 464}));
    const auto spitzen = a.spitzen();
    // Time axis and value axis are the two black arrows.
    EXPECT_EQ(spitzen.at(clBlack), (std::vector<Punkt>{{806, 336}, {275, 20}}));
    const auto* t = a.text("t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::make_pair(t->x, t->y), std::make_pair(801, 346));
    EXPECT_EQ(t->groesse, 9);
    EXPECT_FALSE(t->klar);  // on a white ground of its own: no curve runs through it
    struct Legende {
        const char* text;
        int y;
        Farbe farbe;
    } legende[] = {
        {"Ug", 25, clBlue}, {"Ur", 40, clRed}, {"Uk", 55, clGreen}, {"Us", 70, clFuchsia}};
    for (const auto& l : legende) {
        SCOPED_TRACE(l.text);
        const auto* x = a.text(l.text);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->x, 283);
        EXPECT_EQ(x->y, l.y);
        EXPECT_EQ(x->farbe, l.farbe);
    }
    EXPECT_EQ(a.bilder, (std::vector<Punkt>{{705, 16}}));
}

// The current is the reference: U_C lags it (down), U_L leads it (up), and the total
// voltage lies at the angle φ, here -24.138°, below the axis.
TEST(Diagramm, ZeigerDerKombiniertenAnzeige) {
    const auto spitzen = zeichne(alleDrei).spitzen();
    EXPECT_EQ(spitzen.at(clRed), (std::vector<Punkt>{{253, 336}}));
    EXPECT_EQ(spitzen.at(clGreen), (std::vector<Punkt>{{137, 410}}));
    EXPECT_EQ(spitzen.at(clFuchsia), (std::vector<Punkt>{{137, 314}}));
    EXPECT_EQ(spitzen.at(clBlue), (std::vector<Punkt>{{253, 388}}));
    const double winkel = std::atan2(336 - 388, 253 - 137) * 180 / 3.14159265358979;
    EXPECT_NEAR(winkel, -24.138, 0.3);

    // Resistor + capacitor: 8.436 V along, 5.37 V down; resistor + coil: 9.827 V, 1.852 V up.
    const auto rc = zeichne({100, 50, 60, 50, true, true, false}).spitzen();
    EXPECT_EQ(rc.at(clBlue), (std::vector<Punkt>{{244, 404}}));
    EXPECT_EQ(rc.count(clFuchsia), 0u);
    const auto rl = zeichne({100, 50, 60, 50, true, false, true}).spitzen();
    EXPECT_EQ(rl.at(clBlue), (std::vector<Punkt>{{262, 312}}));
    EXPECT_EQ(rl.at(clFuchsia), (std::vector<Punkt>{{137, 312}}));
}

// Pixel column by pixel column the total voltage is the sum of the partial voltages.
TEST(Diagramm, GesamtkurveIstSummeDerTeilkurven) {
    for (const Schaltung& s : {alleDrei, Schaltung{100, 50, 60, 50, true, true, false},
                               Schaltung{300, 20, 900, 120, true, false, true},
                               Schaltung{20, 400, 700, 500, true, true, true}}) {
        const Aufzeichnung a = zeichne(s);
        for (int x = 276; x <= W + 2; ++x) {
            SCOPED_TRACE(x);
            int summe = 0;
            for (Farbe f : {clRed, clGreen, clFuchsia}) {
                const auto ys = a.kurvenBei(f, x);
                ASSERT_LE(ys.size(), 1u);
                if (!ys.empty()) summe += ys[0] - 336;
            }
            const auto blau = a.kurvenBei(clBlue, x);
            ASSERT_EQ(blau.size(), 1u);
            EXPECT_NEAR(blau[0] - 336, summe, 2);
        }
    }
}

TEST(Diagramm, KurvenLaufenVonDerWerteachseBisUeberDenRand) {
    const Aufzeichnung a = zeichne(alleDrei);
    EXPECT_TRUE(a.kurvenBei(clBlue, 275).empty());  // the first point is a MoveTo
    EXPECT_EQ(a.kurvenBei(clBlue, 276).size(), 1u);
    EXPECT_EQ(a.kurvenBei(clBlue, W + 2).size(), 1u);
    EXPECT_TRUE(a.kurvenBei(clBlue, W + 3).empty());
    // The resistor's curve starts at zero with phase 0 and peaks 50 columns later.
    EXPECT_EQ(a.kurvenBei(clRed, 325), (std::vector<int>{336 - 116}));
}

TEST(Diagramm, TabelleAlleDreiBeiStartwerten) {
    vergleiche(tabelle(zeichne(alleDrei)), {
                                               {503, "Spannung Ug", "10 V", clBlue},
                                               {519, "Widerstand R", "100 V/A", clBlack},
                                               {535, "Kapazität C", "50 µF", clBlack},
                                               {551, "Induktivität L", "60 mH", clBlack},
                                               {567, "Frequenz", "50 Hz", clBlack},
                                               {16, "Widerstand XC", "63,662 V/A", clBlack},
                                               {32, "Widerstand XL", "18,85 V/A", clBlack},
                                               {48, "Spannung UC", "5,81 V", clGreen},
                                               {64, "Spannung UL", "1,72 V", clFuchsia},
                                               {80, "Spannung UR", "9,126 V", clRed},
                                               {96, "Stromstärke I", "0,091 A", clBlack},
                                               {112, "Phasenwinkel", "-24,138 °", clGray},
                                               {128, "Scheinwiderst.", "109,582 V/A", clBlack},
                                               {144, "Blindwiderst.", "-44,812 V/A", clBlack},
                                           });
}

TEST(Diagramm, TabelleWiderstandUndKondensator) {
    const auto z = tabelle(zeichne({100, 50, 60, 50, true, true, false}));
    ASSERT_EQ(z.size(), 11u);
    EXPECT_EQ(z[3].label, "Frequenz");  // four input rows
    EXPECT_EQ(z[4].y, 16);
    EXPECT_EQ(z[10].y, 112);
    EXPECT_EQ(z[10].zahl, "-63,662 V/A");
}

TEST(Diagramm, EinzelanzeigeWiderstand) {
    const Aufzeichnung a = zeichne({100, 50, 60, 50, true, false, false});
    vergleiche(tabelle(a), {{16, "Spannung", "10 V", clBlue},
                            {32, "Widerstand", "100 V/A", clBlack},
                            {48, "Stromstärke", "0,1 A", clRed},
                            {64, "Phasenwinkel", "0 °", clGray},
                            {80, "Frequenz f", "50 Hz", clBlack}});
    const auto spitzen = a.spitzen();
    EXPECT_EQ(spitzen.at(clBlue), (std::vector<Punkt>{{264, 336}}));  // on the circle
    // 0.1 A at 50 px per ampere is 5 px; enlarged 20 times it passes 40 % of r = 127.
    EXPECT_EQ(spitzen.at(clRed), (std::vector<Punkt>{{237, 336}}));
    EXPECT_NE(a.text("I im Maßstab 20 : 1"), nullptr);
    EXPECT_EQ(a.text("U")->farbe, clBlue);
    EXPECT_EQ(a.text("I")->y, 40);
}

TEST(Diagramm, EinzelanzeigeKondensatorUndSpule) {
    const Aufzeichnung c = zeichne({100, 50, 60, 50, false, true, false});
    vergleiche(tabelle(c), {{16, "Spannung", "10 V", clBlue},
                            {32, "Widerstand XC", "63,662 V/A", clBlack},
                            {48, "Stromstärke IC", "0,157 A", clGreen},
                            {64, "Kapazität C", "50 µF", clBlack},
                            {80, "Phasenwinkel", "-90 °", clGray},
                            {96, "Scheinwiderst.", "63,662 V/A", clBlack},
                            {112, "Blindwiderst.", "-63,662 V/A", clBlack},
                            {128, "Frequenz f", "50 Hz", clBlack}});
    // The capacitor's current leads: its arrow points up. 7.854 px enlarged 10 times.
    EXPECT_EQ(c.spitzen().at(clGreen), (std::vector<Punkt>{{137, 257}}));
    EXPECT_NE(c.text("I im Maßstab 10 : 1"), nullptr);
    // The coil alone shows the same rows as the capacitor alone; 26.5 px enlarged twice.
    const Aufzeichnung l = zeichne({100, 50, 60, 50, false, false, true});
    vergleiche(tabelle(l), {{16, "Spannung", "10 V", clBlue},
                            {32, "Widerstand XL", "18,85 V/A", clBlack},
                            {48, "Stromstärke IL", "0,531 A", clFuchsia},
                            {64, "Induktivität L", "60 mH", clBlack},
                            {80, "Phasenwinkel", "90 °", clGray},
                            {96, "Scheinwiderst.", "18,85 V/A", clBlack},
                            {112, "Blindwiderst.", "18,85 V/A", clBlack},
                            {128, "Frequenz f", "50 Hz", clBlack}});
    EXPECT_EQ(l.spitzen().at(clFuchsia), (std::vector<Punkt>{{137, 389}}));
    EXPECT_NE(l.text("I im Maßstab 2 : 1"), nullptr);
}

// The key names what is drawn: the legend "I" and the current's row take the colour of
// the current's phasor and curve, and nothing of another colour claims to be the current.
TEST(Diagramm, EinzelanzeigeSchluesselInDerFarbeDesStroms) {
    struct Fall {
        Schaltung s;
        const char* zeile;
    } const faelle[] = {{{100, 50, 60, 50, true, false, false}, "Stromstärke"},
                        {{100, 1000, 60, 1000, false, true, false}, "Stromstärke IC"},
                        {{100, 50, 60, 50, false, false, true}, "Stromstärke IL"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const Aufzeichnung a = zeichne(f.s);
        Farbe zeiger = 0;
        for (const auto& [farbe, spitzen] : a.spitzen())
            if (farbe != clBlack && farbe != clBlue) zeiger = farbe;
        ASSERT_NE(zeiger, 0u);
        EXPECT_FALSE(a.kurvenBei(zeiger, 400).empty());  // its curve
        EXPECT_EQ(a.text("I")->farbe, zeiger);
        EXPECT_EQ(a.text(f.zeile)->farbe, zeiger);
    }
}

// The first load passes through these states before the values are set.
TEST(Diagramm, ZustaendeDesErstenLadens) {
    const Aufzeichnung c = zeichne({100, 0, 0, 0, false, true, false});
    vergleiche(tabelle(c), {{16, "Spannung", "10 V", clBlue}, {32, "Frequenz f", "0 Hz", clBlack}});
    const auto spitzen = c.spitzen();
    EXPECT_EQ(spitzen.count(clGreen), 0u);
    EXPECT_EQ(spitzen.at(clBlue), (std::vector<Punkt>{{264, 336}}));

    const Aufzeichnung cl = zeichne({100, 0, 0, 0, false, true, true});
    vergleiche(tabelle(cl), {{16, "Spannung UR", "0 V", clRed},
                             {32, "Stromstärke I", "0 A", clBlack},
                             {48, "Phasenwinkel", "0 °", clGray},
                             {64, "Scheinwiderst.", "100 V/A", clBlack},
                             {80, "Blindwiderst.", "0 V/A", clBlack}});
    EXPECT_EQ(cl.vielecke.size(), 2u);  // only the axes' heads
    EXPECT_NE(cl.text("Uk"), nullptr);
    EXPECT_NE(cl.text("Us"), nullptr);
    EXPECT_EQ(cl.text("Ur"), nullptr);
}

TEST(Diagramm, GroesseSkaliertAllesAusserDenTabellenabstaenden) {
    const Aufzeichnung a = zeichne(alleDrei, 1919, 1050);
    Aufzeichnung leer;
    EXPECT_EQ(Diagramm(leer, 1919, 1050).r, 309);
    EXPECT_EQ(a.text("t")->x, 1919 - 25);
    EXPECT_EQ(a.text("Spannung Ug")->y, 525 + 309 + 40);
    EXPECT_EQ(a.text("Widerstand XC")->y, 16);
    const Aufzeichnung winzig = zeichne(alleDrei, 3, 2);  // must not fault
    // Extreme parameter values, as a lesson could set them, draw without overflow.
    for (const Schaltung& s :
         {Schaltung{2147483647, 1, 1, 1, true, true, true},
          Schaltung{-2147483647 - 1, 2147483647, 2147483647, 2147483647, true, true, true},
          Schaltung{2147483647, 2147483647, 2147483647, 2147483647, false, false, true}})
        EXPECT_FALSE(zeichne(s).striche.empty());
    EXPECT_FALSE(winzig.striche.empty());
}
}  // namespace

namespace {
// Capacitor and coil without the resistor: the circuit with R = 0. At the start values
// the capacitor outweighs the coil: I = 10 / 44.812 V/A, φ = -90°.
TEST(Diagramm, KondensatorUndSpuleOhneWiderstand) {
    const Aufzeichnung a = zeichne({100, 50, 60, 50, false, true, true});
    // 14.206 V take 180 pixels at r / 10 per volt, more than the 165 above the inputs.
    const auto* massstab = a.text("Maßstab 1 : 2");
    ASSERT_NE(massstab, nullptr);
    EXPECT_EQ(std::make_pair(massstab->x, massstab->y), std::make_pair(283, 85));
    EXPECT_EQ(massstab->farbe, clBlack);
    vergleiche(tabelle(a), {
                               {503, "Spannung Ug", "10 V", clBlue},
                               {519, "Kapazität C", "50 µF", clBlack},
                               {535, "Induktivität L", "60 mH", clBlack},
                               {551, "Frequenz", "50 Hz", clBlack},
                               {16, "Widerstand XC", "63,662 V/A", clBlack},
                               {32, "Widerstand XL", "18,85 V/A", clBlack},
                               {48, "Spannung UC", "14,206 V", clGreen},
                               {64, "Spannung UL", "4,206 V", clFuchsia},
                               {80, "Stromstärke I", "0,223 A", clBlack},
                               {96, "Phasenwinkel", "-90 °", clGray},
                               {112, "Scheinwiderst.", "44,812 V/A", clBlack},
                               {128, "Blindwiderst.", "-44,812 V/A", clBlack},
                           });
    const auto spitzen = a.spitzen();
    EXPECT_EQ(spitzen.count(clRed), 0u);
    // Halved: UC 90.2 pixels down, UL 26.7 up, Ug r / 2 = 63.5 straight down.
    EXPECT_EQ(spitzen.at(clGreen), (std::vector<Punkt>{{137, 426}}));
    EXPECT_EQ(spitzen.at(clFuchsia), (std::vector<Punkt>{{137, 309}}));
    EXPECT_EQ(spitzen.at(clBlue), (std::vector<Punkt>{{137, 400}}));
    EXPECT_TRUE(a.kurvenBei(clRed, 400).empty());
    EXPECT_EQ(a.text("Ur"), nullptr);

    // The coil outweighs the capacitor: XL = 188.496, XC = 63.662, I = 10 / 124.834.
    const Aufzeichnung l = zeichne({100, 50, 600, 50, false, true, true});
    const auto z = tabelle(l);
    ASSERT_EQ(z.size(), 12u);
    EXPECT_EQ(z[8].zahl, "0,08 A");
    EXPECT_EQ(z[9].zahl, "90 °");
    EXPECT_EQ(z[10].zahl, "124,834 V/A");
    EXPECT_EQ(z[11].zahl, "124,834 V/A");
    EXPECT_EQ(l.spitzen().at(clBlue), (std::vector<Punkt>{{137, 272}}));  // r / 2 up
}

// No component: no circuit, so only the given quantities and the source in the legend.
TEST(Diagramm, NichtsAngekreuzt) {
    const Aufzeichnung a = zeichne({100, 50, 60, 50, false, false, false});
    vergleiche(tabelle(a),
               {{503, "Spannung Ug", "10 V", clBlue}, {519, "Frequenz", "50 Hz", clBlack}});
    EXPECT_NE(a.text("Ug"), nullptr);
    for (const char* t : {"Ur", "Uk", "Us", "Scheinwiderst."}) EXPECT_EQ(a.text(t), nullptr) << t;
    EXPECT_EQ(a.vielecke.size(), 2u);  // the axes' heads only
}

// The scale follows the 1-2-5 series and names what it shrinks.
TEST(Diagramm, MassstabBeiGrossenWerten) {
    struct Fall {
        const char* name;
        Schaltung s;
        const char* text;  // nullptr: scale 1 : 1, no text
    } faelle[] = {
        {"Startwerte", alleDrei, nullptr},
        {"R = 5", {5, 50, 60, 50, true, true, true}, "Maßstab 1 : 2"},
        // UC = 1866 V is 23702 pixels at r / 10 per volt.
        {"nahe Resonanz", {5, 1, 1000, 159, true, true, true}, "Maßstab 1 : 200"},
        // I = 62.8 A is 3142 pixels at 50 per ampere.
        {"nur C, C = f = 1000", {5, 1000, 1, 1000, false, true, false}, "I im Maßstab 1 : 20"},
        {"nur R, R = 5", {5, 1000, 1, 1000, true, false, false}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Aufzeichnung a = zeichne(f.s);
        const Aufzeichnung::Text* t = nullptr;
        for (const auto& x : a.texte)
            if (x.y == 85 && x.x == 283) t = &x;
        if (f.text == nullptr) {
            EXPECT_EQ(t, nullptr);
        } else {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->text, f.text);
        }
    }
    // Capacitor alone: the current arrow, 3142 / 20 = 157 pixels up.
    EXPECT_EQ(zeichne({5, 1000, 1, 1000, false, true, false}).spitzen().at(clGreen),
              (std::vector<Punkt>{{137, 336 - 157}}));
}

// A maximised window grows the circle only as far as the tables leave room.
TEST(Diagramm, KreisZwischenDenTabellen) {
    Aufzeichnung leer;
    EXPECT_EQ(Diagramm(leer, 826, 672).r, 127);
    const Diagramm d(leer, 1191, 680);  // cx - 10 = 188 would reach into the top table
    EXPECT_EQ(d.r, 340 - 160 - 8);
    const Aufzeichnung a = zeichne(alleDrei, 1191, 680);
    EXPECT_EQ(a.text("Spannung Ug")->y, 340 + d.r + 40);
}

// A component that is not in the circuit is a plain wire in the picture.
TEST(Diagramm, SchaltbildMitDrahtStattBauteil) {
    EXPECT_EQ(zeichne(alleDrei).rechtecke.size(), 1u);  // the background only
    const Aufzeichnung a = zeichne({100, 50, 60, 50, true, false, true});
    ASSERT_EQ(a.rechtecke.size(), 3u);  // plates and the letter C, in white
    EXPECT_EQ(a.rechtecke[1], (std::vector<int>{705 + 39, 16 + 7, 705 + 54, 16 + 25}));
    const auto& draht = a.striche.back();
    EXPECT_EQ(draht.von, (Punkt{705 + 39, 16 + 16}));
    EXPECT_EQ(draht.nach, (Punkt{705 + 54, 16 + 16}));
    EXPECT_EQ(draht.farbe, clBlack);
}
}  // namespace

namespace {
// On a 200 % desktop every device column gets its own point of the curve, on the exact
// curve: the resistor's voltage at the start values, amplitude 115.895 logical pixels.
TEST(Diagramm, KurveAufGeraetepixelnBeiDoppelterDichte) {
    Aufzeichnung a;
    zeichneDiagramm(a, {alleDrei, {}, {W, H}, 2});
    bool ungerade = false;
    for (int x = 2 * 275 + 1; x <= 2 * (W + 2); ++x) {
        const auto ys = a.kurvenBei(clRed, x);
        ASSERT_EQ(ys.size(), 1u) << x;
        const double genau = 2 * (336 - 115.895 * std::sin(3.14159265358979 * (x - 550) / 200.0));
        EXPECT_NEAR(ys[0], genau, 0.55) << x;
        ungerade = ungerade || ys[0] % 2 != 0;
    }
    EXPECT_TRUE(ungerade);  // not the logical curve doubled
    // Geometry and text scale with the device; the table keeps its logical places.
    EXPECT_EQ(a.ellipsen[0], (std::vector<int>{20, 418, 529, 927}));
    EXPECT_EQ(a.text("Spannung Ug")->y, 2 * 503);
    EXPECT_EQ(a.text("Spannung Ug")->groesse, 18);
    EXPECT_EQ(a.spitzen().at(clRed),
              (std::vector<Punkt>{{2 * 137 + 232, 672}}));  // 2·(137 + 115.895)
}
}  // namespace

namespace {
// At f = 0 (a lesson's range may reach it) a capacitor in the row blocks: no current, the
// whole 10 V across it, an impedance without a bound, and the source's phasor drawn
// along it; no power, and no number that is not one.
TEST(Diagramm, BeiFNullSperrtDerKondensator) {
    for (const Schaltung& s :
         {Schaltung{100, 50, 60, 0, true, true, true}, Schaltung{100, 50, 60, 0, false, true, true},
          Schaltung{100, 50, 60, 0, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << s.widerstand << s.kondensator << s.spule);
        Ansichten leistung;
        leistung.art = Ansichtsart::leistung;
        auto t = tabellenzeilen({s, leistung});
        EXPECT_EQ(t["Stromstärke I"], "0 A");
        EXPECT_EQ(t["Spannung UC"], "10 V");
        EXPECT_EQ(t["Scheinwiderst."], "unendlich V/A");
        EXPECT_EQ(t["Wirkleistung P"], "0 W");
        EXPECT_EQ(t["Blindleistung Q"], "0 var");
        for (const auto& [text, wert] : t) EXPECT_EQ(wert.find("nan"), std::string::npos) << text;
        const Aufzeichnung a = zeichne(s);
        // Ug straight down from the centre (137, 336) to the circle (r = 127)
        EXPECT_EQ(a.spitzen().at(clBlue), (std::vector<Punkt>{{137, 336 + 127}}));
        EXPECT_EQ(messreihe({s}).find("nan"), std::string::npos);
    }
}
}  // namespace
