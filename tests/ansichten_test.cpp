// The two moving views on the recorded drawing: turning phasors meet their curves at the
// time marker, and the resonance curve peaks at f0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "diagram/kreis.h"
#include "diagram/kreiszahl.h"
#include "diagram/tabellentext.h"
#include "tabellenzeilen.h"

namespace {
constexpr int W = 826, H = 672, a = 275, cx = 137, cy = 336;
const Bild keinBild;

Aufzeichnung zeichne(const Schaltung& s, const Ansichten& v) {
    Aufzeichnung z;
    zeichneDiagramm(z, {s, v, {W, H}});
    return z;
}

// The time marker: the grey vertical line.
int marker(const Aufzeichnung& z) {
    for (const auto& s : z.striche)
        if (s.farbe == clGray && s.von.x == s.nach.x) return s.von.x;
    return -1;
}

const Schaltung schaltungen[] = {
    {100, 50, 60, 50, true, true, true},   {100, 50, 60, 50, true, true, false},
    {100, 50, 60, 50, true, false, true},  {100, 50, 60, 50, false, true, true},
    {100, 50, 60, 50, true, false, false}, {100, 50, 60, 50, false, true, false},
    {100, 50, 60, 50, false, false, true}, {5, 1, 1000, 159, true, true, true}};

TEST(Drehen, SpitzeSoHochWieDieKurveAmMarker) {
    for (const Schaltung& s : schaltungen)
        for (double t : {0.0, 0.3, 1.0, 1.7, 2.5, 3.9, 6.1, 11.3}) {
            SCOPED_TRACE(testing::Message() << "RCL " << s.widerstand << s.kondensator << s.spule
                                            << " R=" << s.R << " t=" << t);
            const Aufzeichnung z = zeichne(s, {true, t, Ansichtsart::zeit, 1000});
            const int x = marker(z);
            // One period of 200 columns per 4 s; two whole periods fit, then it wraps.
            EXPECT_EQ(x, a + int(std::lround(std::fmod(t / 4, 2) * 200)) % 400);
            for (const auto& [farbe, spitzen] : z.spitzen()) {
                if (farbe == clBlack) continue;  // the axes
                // The curve's point there, and the dotted line's last piece if it ends there.
                const auto kurve = z.kurvenBei(farbe, x == a ? a + 400 : x);
                ASSERT_GE(kurve.size(), 1u) << std::hex << farbe;
                for (Punkt p : spitzen)
                    for (int k : kurve) EXPECT_NEAR(p.y, k, 1) << std::hex << farbe;
            }
            EXPECT_NE(z.text("Zeitlupe: 1 Periode = 4 s (echt " +
                             std::string(s.f == 50 ? "20" : "6,289") + " ms)"),
                      nullptr);
        }
}

// A turn takes 4 s: the tips come back; half a turn puts them opposite.
TEST(Drehen, EineUmdrehungInVierSekunden) {
    const Schaltung s = schaltungen[0];
    const auto ruhe = zeichne(s, {}).spitzen();
    EXPECT_EQ(zeichne(s, {true, 0, Ansichtsart::zeit, 1000}).spitzen(), ruhe);
    EXPECT_EQ(zeichne(s, {true, 4, Ansichtsart::zeit, 1000}).spitzen(), ruhe);
    EXPECT_EQ(zeichne(s, {true, 8, Ansichtsart::zeit, 1000}).spitzen(), ruhe);
    const auto halb = zeichne(s, {true, 2, Ansichtsart::zeit, 1000}).spitzen();
    for (Farbe f : {clRed, clGreen, clFuchsia, clBlue}) {
        const Punkt p = ruhe.at(f)[0], q = halb.at(f)[0];
        EXPECT_NEAR(q.x, 2 * cx - p.x, 1);
        EXPECT_NEAR(q.y, 2 * cy - p.y, 1);
    }
    // A quarter turn counter-clockwise: the resistor's voltage points up.
    const Punkt viertel = zeichne(s, {true, 1, Ansichtsart::zeit, 1000}).spitzen().at(clRed)[0];
    EXPECT_EQ(viertel.x, cx);
    EXPECT_LT(viertel.y, cy - 100);
}

// Off, nothing of it is drawn: the recording is the one of the start.
TEST(Drehen, AusIstDasBildBeiNull) {
    const Aufzeichnung aus = zeichne(schaltungen[0], {false, 7.3, Ansichtsart::zeit, 1000});
    const Aufzeichnung start = zeichne(schaltungen[0], {});
    EXPECT_EQ(aus.striche.size(), start.striche.size());
    EXPECT_EQ(aus.spitzen(), start.spitzen());
    EXPECT_EQ(marker(aus), -1);
}

// The resonance view's frame at the design size: f from 0 to 1000 between x = 325 and 766.
int spalteBei(double f) { return 325 + int(std::lround(441 * f / 1000)); }

TEST(Resonanz, StromGipfeltBeiF0) {
    struct Fall {
        int R, C, L;
    } faelle[] = {{100, 50, 60}, {20, 10, 300}, {5, 1, 1000}, {10, 100, 10}, {50, 20, 500}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.R << " " << f.C << " " << f.L);
        const Aufzeichnung z =
            zeichne({f.R, f.C, f.L, 50, true, true, true}, {false, 0, Ansichtsart::resonanz, 1000});
        const double f0 = 1 / (2 * pi * std::sqrt(f.L * 1e-3 * f.C * 1e-6));
        int oben = H, von = -1, bis = -1;
        for (int x = 326; x <= 766; ++x)
            for (int y : z.kurvenBei(clBlack, x)) {
                if (y < oben)
                    oben = y, von = bis = x;
                else if (y == oben && bis == x - 1)
                    bis = x;
            }
        ASSERT_GE(von, 0);
        EXPECT_NEAR((von + bis) / 2.0, spalteBei(f0), 1.0);
        bool beschriftet = false;
        for (const auto& t : z.texte) beschriftet = beschriftet || t.text.rfind("f0 = ", 0) == 0;
        EXPECT_TRUE(beschriftet);
    }
    const Aufzeichnung start =
        zeichne({100, 50, 60, 50, true, true, true}, {false, 0, Ansichtsart::resonanz, 1000});
    EXPECT_NE(start.text("f0 = 91,9 Hz"), nullptr);
    for (const char* t : {"f in Hz", "I in A", "U in V", "0", "500", "1000"})
        EXPECT_NE(start.text(t), nullptr) << t;
    EXPECT_EQ(start.text("t"), nullptr);  // no time axis in this view
}

// The dots of the present f sit on their curves, and move with f.
TEST(Resonanz, MarkeAufDerKurveBeimJetzigenF) {
    for (int f : {10, 50, 92, 500, 1000}) {
        SCOPED_TRACE(f);
        const Aufzeichnung z =
            zeichne({100, 50, 60, f, true, true, true}, {false, 0, Ansichtsart::resonanz, 1000});
        int punkte = 0;
        for (const auto& e : z.ellipsen) {
            const int x = (e[0] + e[2] - 1) / 2, y = (e[1] + e[3] - 1) / 2;
            if (e[2] - e[0] > 10) continue;  // the circle
            EXPECT_EQ(x, spalteBei(f));
            bool aufKurve = false;
            for (Farbe farbe : {clRed, clGreen, clFuchsia, clBlack})
                for (int k : z.kurvenBei(farbe, x)) aufKurve = aufKurve || std::abs(k - y) <= 1;
            EXPECT_TRUE(aufKurve) << x << "," << y;
            ++punkte;
        }
        EXPECT_EQ(punkte, 4);  // I, UR, UC, UL
    }
}

// Every choice of components at f = 0 and the track-bar ends, without the resistor too:
// finite points inside the view, and the unbounded peak cut off under a mark.
TEST(Resonanz, KeinNaNUndAbgeschnitteneSpitze) {
    for (int wahl = 0; wahl < 8; ++wahl)
        for (int f : {0, 10, 1000})
            for (const Schaltung& s :
                 {Schaltung{5, 1, 1000, f, bool(wahl & 1), bool(wahl & 2), bool(wahl & 4)},
                  Schaltung{1000, 1000, 1, f, bool(wahl & 1), bool(wahl & 2), bool(wahl & 4)}}) {
                SCOPED_TRACE(testing::Message() << wahl << " f=" << f << " R=" << s.R);
                const Aufzeichnung z = zeichne(s, {false, 0, Ansichtsart::resonanz, 1000});
                for (const auto& st : z.striche) {
                    if (st.nach.x < a) continue;                             // the phasors
                    if (st.nach.x >= 705 && st.nach.y <= 16 + 72) continue;  // the circuit picture
                    ASSERT_GE(st.nach.y, 101) << st.nach.x;
                    ASSERT_LE(st.nach.y, H) << st.nach.x;
                    ASSERT_LE(st.nach.x, W);
                }
            }
    // Capacitor and coil without the resistor: the current's curve reaches the top of the
    // frame around f0 and an upward head in its colour marks it.
    const Aufzeichnung z =
        zeichne({100, 50, 60, 50, false, true, true}, {false, 0, Ansichtsart::resonanz, 1000});
    bool kopf = false;
    for (const auto& v : z.vielecke)
        kopf = kopf || (v.fuellung == clBlack && v.punkte[1].y < v.punkte[0].y &&
                        std::abs(v.punkte[1].x - spalteBei(91.9)) <= 3);
    EXPECT_TRUE(kopf);
}

// The frame at the design size: y = 622 at 0, y = 137 at the axis' top number.
constexpr int unten = 622, oben = 137;

// The number at the top of an axis: the text on the frame's top line, left or right.
double achsenende(const Aufzeichnung& z, bool rechts) {
    for (const auto& t : z.texte)
        if (t.y == oben - 7 && (t.x > 700) == rechts) {
            std::string zahl = t.text;
            for (char& c : zahl)
                if (c == ',') c = '.';
            return std::stod(zahl);
        }
    return -1;
}

int hoeheVon(double wert, double achse) {
    return unten - int(std::lround((unten - oben) * wert / achse));
}

// The highest point of a colour's strokes inside the frame.
int gipfel(const Aufzeichnung& z, Farbe farbe) {
    int y = H;
    for (const auto& st : z.striche)
        if (st.farbe == farbe && st.nach.x >= 325 && st.nach.x <= 766) y = std::min(y, st.nach.y);
    return y;
}

// The peak is where the physics puts it: the current's top is 10 V / R, UC's and UL's
// tops their textbook maxima, and the dots of the present f sit at the table's values.
TEST(Resonanz, GipfelUndPunkteBeiDenWertenDerTabelle) {
    struct Fall {
        int R, C, L, f;
    } const faelle[] = {{5, 10, 300, 92},   {100, 50, 60, 50}, {20, 10, 300, 90},
                        {10, 100, 10, 160}, {50, 20, 500, 10}, {5, 1, 26, 987}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "R=" << f.R << " C=" << f.C << " L=" << f.L << " f=" << f.f);
        const Schaltung s{f.R, f.C, f.L, f.f, true, true, true};
        const Aufzeichnung z = zeichne(s, {false, 0, Ansichtsart::resonanz, 1000});
        const double achseI = achsenende(z, false), achseU = achsenende(z, true);
        ASSERT_GT(achseI, 0);
        ASSERT_GT(achseU, 0);
        EXPECT_NEAR(gipfel(z, clBlack), hoeheVon(10.0 / f.R, achseI), 1);
        // UC and UL peak at Q·10 V / √(1 - 1/(4Q²)), Q = √(L/C) / R.
        const double Q = std::sqrt(f.L * 1e-3 / (f.C * 1e-6)) / f.R;
        if (Q > 1 / std::sqrt(2.0)) {
            const double Umax = 10 * Q / std::sqrt(1 - 1 / (4 * Q * Q));
            EXPECT_NEAR(gipfel(z, clGreen), hoeheVon(Umax, achseU), 1);
            EXPECT_NEAR(gipfel(z, clFuchsia), hoeheVon(Umax, achseU), 1);
        }
        const Kreisgroessen k = berechneKreis(s);
        const struct {
            Farbe farbe;
            double wert, achse;
        } punkte[] = {{clBlack, k.I, achseI},
                      {clRed, k.UR, achseU},
                      {clGreen, k.UC, achseU},
                      {clFuchsia, k.UL, achseU}};
        ASSERT_EQ(z.ellipsen.size(), 5u);  // the circle and the four dots
        for (const auto& p : punkte) {
            SCOPED_TRACE(std::hex);
            bool gefunden = false;
            for (const auto& e : z.ellipsen) {
                const int y = (e[1] + e[3] - 1) / 2;
                if (e[2] - e[0] < 10 && std::abs(y - hoeheVon(p.wert, p.achse)) <= 1)
                    gefunden = true;
            }
            EXPECT_TRUE(gefunden) << p.farbe;
        }
    }
}

// At f = 0 the capacitor blocks: no current, and the whole 10 V lie across it.
TEST(Resonanz, KondensatorNimmtBeiNullDieGanzeSpannung) {
    for (int wahl : {0b011, 0b010, 0b110, 0b111}) {
        SCOPED_TRACE(wahl);
        const Schaltung s{100, 50, 60, 50, bool(wahl & 1), bool(wahl & 2), bool(wahl & 4)};
        const Aufzeichnung z = zeichne(s, {false, 0, Ansichtsart::resonanz, 1000});
        const double achseU = achsenende(z, true);
        int y0 = -1;
        for (const auto& st : z.striche)
            if (st.farbe == clGreen && st.von.x == 325 && st.nach.x == 326) y0 = st.von.y;
        EXPECT_NEAR(y0, hoeheVon(10, achseU), 1);
    }
}

// The key names the curves drawn against f; f0's label stands above the frame, clear
// of it, inside the picture even where f0 lies at the axis' end.
TEST(Resonanz, LegendeUndF0ImBild) {
    const Aufzeichnung start =
        zeichne({100, 50, 60, 50, true, true, true}, {false, 0, Ansichtsart::resonanz, 1000});
    const struct {
        const char* text;
        Farbe farbe;
    } legende[] = {{"I", clBlack}, {"UR", clRed}, {"UC", clGreen}, {"UL", clFuchsia}};
    for (const auto& l : legende) {
        ASSERT_NE(start.text(l.text), nullptr) << l.text;
        EXPECT_EQ(start.text(l.text)->farbe, l.farbe);
    }
    EXPECT_EQ(start.text("Ug"), nullptr);
    const auto* f0 = start.text("f0 = 91,9 Hz");
    ASSERT_NE(f0, nullptr);
    EXPECT_LE(f0->y + 15, oben - 20);  // above the axes' names
    Aufzeichnung rand =
        zeichne({5, 1, 26, 500, false, true, true}, {false, 0, Ansichtsart::resonanz, 1000});
    const auto* f987 = rand.text("f0 = 987 Hz");
    ASSERT_NE(f987, nullptr);
    EXPECT_LE(f987->x + rand.TextWidth(f987->text), W - 2);
}
}  // namespace

namespace {
// The frequency axis' numbers: steps of 1, 2, 5 from the range, ten parts at most, and
// none touching its neighbour, however far the track bar reaches.
TEST(Resonanz, FrequenzachseInSchrittenAusDemBereich) {
    struct Fall {
        int fMax;
        std::vector<std::string> zahlen;  // left to right; empty: only checked for room
    } const faelle[] = {
        {1000, {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}},
        {300, {"0", "50", "100", "150", "200", "250", "300"}},
        {7, {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {2'000'000, {}},
        {2'147'483'647, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fMax);
        const Aufzeichnung z = zeichne({100, 50, 60, 50, true, true, true},
                                       {false, 0, Ansichtsart::resonanz, fall.fMax});
        const int zeile = H - 50 + 6;  // under the frame
        std::vector<const Aufzeichnung::Text*> achse;
        for (const auto& t : z.texte)
            if (t.y == zeile && t.text != "f in Hz") achse.push_back(&t);
        std::sort(achse.begin(), achse.end(), [](auto* p, auto* q) { return p->x < q->x; });
        ASSERT_GE(achse.size(), 2u);
        EXPECT_LE(achse.size(), 11u);
        for (std::size_t i = 1; i < achse.size(); ++i)
            EXPECT_GT(achse[i]->x, achse[i - 1]->x + 7 * int(achse[i - 1]->text.size()));
        if (fall.zahlen.empty()) continue;
        std::vector<std::string> zahlen;
        for (auto* t : achse) zahlen.push_back(t->text);
        EXPECT_EQ(zahlen, fall.zahlen);
    }
}

// Effective values: every voltage and current of the table divided by √2, the rest as it
// was; at the start values Ug 10 V / √2 = 7,071 V and I = 10 V / |Z| / √2 = 0,065 A, with
// |Z| = √(100² + (63,662 − 18,850)²) Ω, while P = ½·Û·Î·cos φ stays 0,416 W. The key says
// which values the table has, the power view how P follows from them.
TEST(Effektivwerte, SpannungenUndStroemeDurchWurzelZwei) {
    const Schaltung start{100, 50, 60, 50, true, true, true};
    Ansichten v;
    v.effektiv = true;
    v.art = Ansichtsart::leistung;
    const auto zeilen = tabellenzeilen({start, v, {W, H}});
    for (auto [zeile, soll] : {std::pair{"Spannung Ug", "7,071 V"},
                               {"Spannung UC", "4,108 V"},  // 0,09126 A · 63,662 Ω / √2
                               {"Stromstärke I", "0,065 A"},
                               {"Widerstand XC", "63,662 V/A"},
                               {"Phasenwinkel", "-24,138 °"},
                               {"Wirkleistung P", "0,416 W"},
                               {"Scheinleistung S", "0,456 VA"}})
        EXPECT_EQ(zeilen.at(zeile), soll) << zeile;
    const std::string text = tabellentext({start, v, {W, H}});
    EXPECT_EQ(text.substr(0, text.find('\t')), "Effektivwerte: Ueff = Û/√2\nSpannung Ug");
    EXPECT_EQ(tabellentext({start, {}, {W, H}}).substr(0, 14), "Scheitelwerte\n");

    for (bool drehen : {false, true}) {
        v.drehen = drehen;
        const Aufzeichnung an = zeichne(start, v);
        ASSERT_NE(an.text("Effektivwerte: Ueff = Û/√2"), nullptr);
        ASSERT_NE(an.text("P = Ueff · Ieff · cos φ"), nullptr);
        EXPECT_EQ(an.text("Effektivwerte: Ueff = Û/√2")->y, drehen ? 117 : 101);  // under Zeitlupe
        EXPECT_GT(an.text("P = Ueff · Ieff · cos φ")->y, an.text("Leistungsfaktor cos φ")->y);
    }
    Ansichten aus = v;
    aus.effektiv = false;
    const Aufzeichnung z = zeichne(start, aus);
    EXPECT_EQ(z.text("Effektivwerte: Ueff = Û/√2"), nullptr);
    EXPECT_EQ(z.text("P = Ueff · Ieff · cos φ"), nullptr);
    EXPECT_EQ(tabellenzeilen({start, aus, {W, H}}).at("Spannung Ug"), "10 V");
}

// "Achsen beschriften": a ruler under the curves whose numbers are the time at their
// ticks, read against the period (200 columns are 1000 / f ms), steps of 1, 2, 5 at least
// 50 pixels apart; one period marked with its length; turning, the marker's time on it.
TEST(Achsen, ZeitInMsUndEinePeriode) {
    const struct {
        int f;
        const char* T;
    } faelle[] = {
        {50, "T = 20 ms"}, {1000, "T = 1 ms"}, {7, "T = 142,857 ms"}, {92, "T = 10,87 ms"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.f);
        Ansichten v;
        v.achsen = true;
        const Aufzeichnung z = zeichne({100, 50, 60, fall.f, true, true, true}, v);
        EXPECT_NE(z.text(fall.T), nullptr);
        const double msProSpalte = 1000.0 / fall.f / 200;
        std::vector<int> striche;  // the ruler's ticks, 4 pixels down from it
        for (const auto& s : z.striche)
            if (s.von.x == s.nach.x && s.von.y == H - 46 && s.nach.y == H - 42)
                striche.push_back(s.von.x);
        ASSERT_GE(striche.size(), 5u);
        EXPECT_EQ(striche[0], a);
        const int abstand = striche[1] - striche[0];
        EXPECT_GE(abstand, 50);
        const double schritt = abstand * msProSpalte;
        const double m = schritt / std::pow(10, std::floor(std::log10(schritt) + 1e-9));
        EXPECT_TRUE(std::abs(m - 1) < 1e-6 || std::abs(m - 2) < 1e-6 || std::abs(m - 5) < 1e-6)
            << schritt;
        const auto* null = z.text("0");  // right of the value axis, which runs through its tick
        ASSERT_NE(null, nullptr);
        EXPECT_EQ(null->x, a + 3);
        EXPECT_EQ(null->y, H - 40);
        for (const auto& t : z.texte)  // each other number under its tick is the time there
            if (t.y == H - 40 && t.text != "0") {
                std::string zahl = t.text;
                for (char& c : zahl)
                    if (c == ',') c = '.';
                const double mitte = t.x + 3.5 * double(t.text.size());
                EXPECT_NEAR(std::stod(zahl), (mitte - a) * msProSpalte, 1e-6 + 0.5 * msProSpalte)
                    << t.text;
            }
    }
    // No period at f = 0, and nothing of it while the switch is off.
    Ansichten v;
    v.achsen = true;
    EXPECT_EQ(zeichne({100, 50, 60, 0, true, true, true}, v).text("ms"), nullptr);
    EXPECT_EQ(zeichne({100, 50, 60, 50, true, true, true}, {}).text("T = 20 ms"), nullptr);
    // Turning at 1 s, a quarter turn: the marker stands 50 columns on, at 5 ms of 20.
    v.drehen = true;
    v.zeit = 1;
    const Aufzeichnung z = zeichne({100, 50, 60, 50, true, true, true}, v);
    EXPECT_EQ(marker(z), a + 50);
    EXPECT_NE(z.text("5 ms"), nullptr);
}

// The value axis' numbers stand at the height of what they say: read off the ticks, the
// drawn curve's peak is the model's amplitude within a pixel. Volts on both sides of the
// time axis, and a current's amperes too (werteachse_test.cpp reads them all).
bool anDerWerteachse(const Aufzeichnung::Text& t) {
    return t.x + 7 * int(t.text.size()) == a - 6;  // ending 6 pixels left of it
}

TEST(Achsen, WerteachseInVoltUndAmpere) {
    const double iC = 10 * 2 * pi * 50 * 50e-6;  // C alone at 50 Hz: U · ωC
    const double iParallel = std::hypot(10 / 100.0, 10 * 2 * pi * 50 * 10e-6 - 10 / (2 * pi * 50 * 0.3));
    const struct {
        Schaltung s;
        Farbe farbe;
        double spitze;  // the curve's amplitude in its unit
        const char* einheit;
        int richtung;  // the half of the axis: 1 up, -1 down
    } faelle[] = {
        {{100, 50, 60, 50, true, true, true}, clBlue, 10, " V", 1},
        {{100, 50, 60, 50, true, true, true}, clBlue, 10, " V", -1},
        {{100, 50, 60, 50, false, true, false}, clGreen, iC, " A", -1},
        {{100, 10, 300, 50, true, true, true, true}, clBlack, iParallel, " A", -1},
        {{100, 10, 300, 50, true, true, true, true}, clBlue, 10, " V", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.einheit << " " << f.richtung << " "
                                        << (f.s.parallel ? "parallel" : "series"));
        Ansichten v;
        v.achsen = true;
        const Aufzeichnung z = zeichne(f.s, v);
        // A labelled tick of that half: its number, and its height above the time axis.
        double wert = 0, hoehe = 0;
        for (const auto& t : z.texte) {
            const std::string einheit = f.einheit;
            if (t.text.size() <= einheit.size() ||
                t.text.substr(t.text.size() - einheit.size()) != einheit ||
                !anDerWerteachse(t) || (cy - (t.y + 7)) * f.richtung <= 0)
                continue;
            std::string zahl = t.text.substr(0, t.text.size() - einheit.size());
            for (char& c : zahl)
                if (c == ',') c = '.';
            wert = std::stod(zahl);
            hoehe = cy - (t.y + 7);
            bool strich = false;  // a tick 4 pixels long, left of the axis, at its height
            for (const auto& st : z.striche)
                strich |= st.von.x == a - 4 && st.nach.x == a && st.von.y == t.y + 7;
            EXPECT_TRUE(strich) << t.text;
        }
        ASSERT_NE(hoehe, 0);
        EXPECT_GT(wert * f.richtung, 0);
        // The curve's farthest point in that half, read against the tick.
        int weitest = cy;
        for (const auto& st : z.striche)
            if (st.farbe == f.farbe && st.von.x > a && st.nach.x == st.von.x + 1)
                weitest = f.richtung > 0 ? std::min(weitest, st.nach.y)
                                         : std::max(weitest, st.nach.y);
        const double proPixel = wert / hoehe;
        EXPECT_NEAR((cy - weitest) * proPixel, f.richtung * f.spitze, std::abs(proPixel) * 1.5);
    }
    // Not with the switch off.
    for (const auto& t : zeichne({100, 50, 60, 50, true, true, true}, {}).texte)
        EXPECT_FALSE(anDerWerteachse(t)) << t.text;
}

// The resonance view's frequency axis in decades: 1, 10, 100 and 1000 Hz a third of the
// frame's 441 columns apart from its left edge at 325, f0 = 1 / (2π√(LC)) at its place;
// and "Ausschnitt um f0": f0 ± 4 bandwidths, so at R 5 Ω, L 300 mH the band b = R/(2πL)
// takes an eighth of the frame instead of about a column.
TEST(Frequenzachse, DekadenUndAusschnittUmF0) {
    constexpr int X0 = a + 50, X1 = W - 60, unten = H - 50;
    Ansichten v;
    v.art = Ansichtsart::resonanz;
    v.fLog = true;
    const Schaltung s{20, 50, 60, 50, true, true, true};
    const Aufzeichnung z = zeichne(s, v);
    for (int k = 0; k <= 3; ++k) {
        const std::string zahl = std::to_string(int(std::pow(10, k)));
        const auto* t = z.text(zahl);
        ASSERT_NE(t, nullptr) << zahl;
        EXPECT_NEAR(t->x + 3.5 * double(zahl.size()), X0 + (X1 - X0) * k / 3.0, 1) << zahl;
        EXPECT_EQ(t->y, unten + 6);
    }
    const double f0 = 1 / (2 * pi * std::sqrt(0.06 * 50e-6));
    bool f0Linie = false;
    for (const auto& st : z.striche)
        f0Linie |= st.farbe == clBlue && st.von.x == st.nach.x &&
                   std::abs(st.von.x - (X0 + (X1 - X0) * std::log10(f0) / 3)) <= 1;
    EXPECT_TRUE(f0Linie);
    const std::string csv = messreihe({s, v, {W, H}}, Csvform::international);
    const std::size_t zweite = csv.find('\n') + 1, letzte = csv.rfind('\n', csv.size() - 2) + 1;
    EXPECT_EQ(csv.substr(zweite, csv.find(',', zweite) - zweite), "1");  // the rows from 1 Hz
    EXPECT_EQ(csv.substr(letzte, csv.find(',', letzte) - letzte), "1000");

    // The band's rectangle from f1 to f2 at the frame's height, its width in columns.
    auto band = [&](const Ansichten& ansicht) {
        const Aufzeichnung b = zeichne({5, 10, 300, 92, true, true, true}, ansicht);
        for (const auto& r : b.rechtecke)
            if (r[3] == unten && r[0] > X0 && r[2] <= X1 + 1) return r[2] - r[0];
        return -1;
    };
    Ansichten eng;
    eng.art = Ansichtsart::resonanz;
    EXPECT_LE(band(eng), 3);  // 2,65 Hz of 1000
    eng.umF0 = true;
    EXPECT_NEAR(band(eng), (X1 - X0) / 8.0, 2);
}

// The measuring cursor's box: the values of the drawn curves at its time (frequency), as
// the reader gets its rows. At the start values ω·2,5 ms = π/4 and ω·5 ms = π/2; the
// series circuit's curves are Î·R·sin ωt, Î·XC·sin(ωt − 90°), Î·XL·sin(ωt + 90°) and
// 10 V·sin(ωt + φ), with Î = 0,09126 A and φ = −24,138°.
TEST(Messcursor, WerteDerKurvenAmCursor) {
    const Schaltung start{100, 50, 60, 50, true, true, true};
    const double I = 10 / std::hypot(100.0, 1 / (2 * pi * 50 * 50e-6) - 2 * pi * 50 * 0.06);
    const double phi = std::atan2(2 * pi * 50 * 0.06 - 1 / (2 * pi * 50 * 50e-6), 100.0);
    const double XC = 1 / (2 * pi * 50 * 50e-6), XL = 2 * pi * 50 * 0.06;
    struct Fall {
        Schaltung s;
        bool resonanz, leistung;
        double cursor;
        std::vector<std::pair<const char*, double>> soll;  // row, value
    } const faelle[] = {
        {start,
         false,
         false,
         2.5,
         {{"Cursor t", 2.5},
          {"Cursor uR", I * 100 * std::sin(pi / 4)},
          {"Cursor uC", I * XC * std::sin(pi / 4 - pi / 2)},
          {"Cursor uL", I * XL * std::sin(pi / 4 + pi / 2)},
          {"Cursor u", 10 * std::sin(pi / 4 + phi)}}},
        {start,
         false,
         true,
         5,
         {{"Cursor u", 10 * std::cos(phi)}, {"Cursor i", I}, {"Cursor p", 10 * std::cos(phi) * I}}},
        // side by side at 5 ms: u at its peak, iR with it, iC and iL through 0
        {{100, 50, 60, 50, true, true, true, true},
         false,
         false,
         5,
         {{"Cursor u", 10}, {"Cursor iR", 0.1}, {"Cursor iC", 0}, {"Cursor iL", 0}}},
        // the resonance view at 92 Hz, side by side: IR = 10 V / 20 Ω, IC = 10 V·ωC, IL = 10 V / ωL
        {{20, 50, 60, 50, true, true, true, true},
         true,
         false,
         92,
         {{"Cursor f", 92},
          {"Cursor IR", 0.5},
          {"Cursor IC", 10 * 2 * pi * 92 * 50e-6},
          {"Cursor IL", 10 / (2 * pi * 92 * 0.06)}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.cursor << (fall.resonanz ? " Hz" : " ms"));
        Ansichten v;
        v.art = fall.resonanz   ? Ansichtsart::resonanz
                : fall.leistung ? Ansichtsart::leistung
                                : Ansichtsart::zeit;
        v.cursor = fall.cursor;
        const auto zeilen = tabellenzeilen({fall.s, v, {W, H}});
        for (const auto& [zeile, wert] : fall.soll) {
            ASSERT_TRUE(zeilen.count(zeile)) << zeile;
            std::string zahl = zeilen.at(zeile).substr(0, zeilen.at(zeile).find(' '));
            for (char& c : zahl)
                if (c == ',') c = '.';
            EXPECT_NEAR(std::stod(zahl), wert, 0.0005) << zeile;
        }
        // Its line, and none without a cursor.
        const Aufzeichnung mit = zeichne(fall.s, v);
        v.cursor = -1;
        const Aufzeichnung ohne = zeichne(fall.s, v);
        auto linien = [](const Aufzeichnung& z) {
            int n = 0;
            for (const auto& s : z.striche) n += s.farbe == 0x006060 && s.von.x == s.nach.x;
            return n;
        };
        EXPECT_EQ(linien(mit), 1);
        EXPECT_EQ(linien(ohne), 0);
    }
    // Where a click puts it, and a column on: 50 columns are a quarter of 20 ms.
    Ansichten v;
    EXPECT_DOUBLE_EQ(cursorBei({start, v, {W, H}}, a + 50), 5);
    EXPECT_LT(cursorBei({start, v, {W, H}}, a - 10), 0);  // left of the curves: none
    v.cursor = 5;
    EXPECT_DOUBLE_EQ(cursorVerschoben({start, v, {W, H}}, 1), 5.1);
    EXPECT_DOUBLE_EQ(cursorVerschoben({start, v, {W, H}}, -1), 4.9);
}
}  // namespace

namespace {
// A CSV of the international form as columns: the header's names, and each row's numbers
// (NaN for an empty cell).
struct Tafel {
    std::vector<std::string> kopf;
    std::vector<std::vector<double>> zeilen;
};
Tafel tafel(const std::string& csv) {
    Tafel t;
    std::size_t pos = 0;
    bool erste = true;
    while (pos < csv.size()) {
        const std::size_t ende = csv.find('\n', pos);
        const std::string zeile = csv.substr(pos, ende - pos);
        pos = ende == std::string::npos ? csv.size() : ende + 1;
        std::vector<std::string> zellen(1);
        for (char c : zeile)
            if (c == ',') zellen.emplace_back(); else zellen.back() += c;
        if (erste) {
            t.kopf = zellen;
            erste = false;
            continue;
        }
        std::vector<double> werte;
        for (const std::string& z : zellen) werte.push_back(z.empty() ? NAN : std::stod(z));
        t.zeilen.push_back(werte);
    }
    return t;
}

double zahlAus(const std::string& text) {
    std::string zahl = text.substr(0, text.find(' '));
    for (char& c : zahl)
        if (c == ',') c = '.';
    return zahl == "unendlich" ? INFINITY : std::stod(zahl);
}

// With effective values on, the resonance view says one thing: its cursor, its dots'
// heights and its CSV hold the table's Û/√2, and the header says so; the axis' numbers
// are effective values. Off, the picture is the amplitudes'.
TEST(Effektivwerte, EineKonventionImResonanzbild) {
    const Schaltung s{20, 10, 300, 92, true, true, true};
    // The series circuit by an independent complex model at 92 Hz.
    const double w = 2 * pi * 92, X = w * 0.3 - 1 / (w * 10e-6);
    const double I = 10 / std::hypot(20.0, X);
    for (bool eff : {false, true}) {
        SCOPED_TRACE(eff ? "eff" : "peak");
        const double k = eff ? 1 / std::sqrt(2.0) : 1;
        Ansichten v;
        v.art = Ansichtsart::resonanz;
        v.effektiv = eff;
        v.cursor = 92;
        const auto zeilen = tabellenzeilen({s, v, {W, H}});
        EXPECT_NEAR(zahlAus(zeilen.at("Stromstärke I")), I * k, 5e-4);
        EXPECT_EQ(zeilen.at("Cursor I"), zeilen.at("Stromstärke I"));
        EXPECT_EQ(zeilen.at("Cursor UC"), zeilen.at("Spannung UC"));
        EXPECT_EQ(zeilen.at("Cursor UR"), zeilen.at("Spannung UR"));

        const Tafel t = tafel(messreihe({s, v, {W, H}}, Csvform::international));
        const std::vector<std::string> kopf =
            eff ? std::vector<std::string>{"f in Hz", "Ieff in A", "UReff in V", "UCeff in V",
                                           "ULeff in V"}
                : std::vector<std::string>{"f in Hz", "I in A", "UR in V", "UC in V", "UL in V"};
        EXPECT_EQ(t.kopf, kopf);
        bool bei92 = false;
        for (const auto& z : t.zeilen)
            if (z[0] == 92) {
                bei92 = true;
                EXPECT_NEAR(z[1], I * k, 1e-12);
                EXPECT_NEAR(z[2], 20 * I * k, 1e-10);
            }
        EXPECT_TRUE(bei92);

        // The current's axis: its top number and the dot of I at 92 Hz on it.
        const Aufzeichnung z = zeichne(s, v);
        const int links = a + 50, unten = H - 50;
        int oben = H;
        double achse = -1;
        for (const auto& text : z.texte)
            if (text.x > a && text.x < links - 4 && text.y <= unten - 7 &&
                std::isdigit(text.text[0]) && text.y < oben) {
                oben = text.y + 7;
                achse = zahlAus(text.text);
            }
        ASSERT_GT(achse, 0);
        EXPECT_NE(z.text(eff ? "Ieff in A" : "I in A"), nullptr);
        const int spalte = links + int(std::lround((W - 60 - links) * 92 / 1000.0));
        bool punkt = false;
        for (const auto& e : z.ellipsen)
            if (e[2] - e[0] == 7 && (e[0] + e[2] - 1) / 2 == spalte &&
                std::abs((e[1] + e[3] - 1) / 2.0 - (unten - (unten - oben) * I * k / achse)) <= 1)
                punkt = true;
        EXPECT_TRUE(punkt);
    }
}

// The states at the edges of the model, each against what an independent complex model
// says: a short circuit (nothing limits the current) says so in words and gives no finite
// number for I, in a row and side by side alike; an open circuit has no current; a
// capacitor at f = 0 has a reactance without a bound.
TEST(Raender, KurzschlussOffenUndSperrend) {
    using std::string;
    struct Fall {
        const char* name;
        Schaltung s;
        bool resonanz;
        std::vector<std::pair<string, string>> zeilen;  // row → text
        bool kurzschluss;
    } const faelle[] = {
        {"R = 0 allein", {0, 50, 60, 50, true, false, false}, false,
         {{"Stromstärke", "unendlich A"}, {"Widerstand", "0 V/A"}}, true},
        {"R = 0 allein, nebeneinander", {0, 50, 60, 50, true, false, false, true}, false,
         {{"Stromstärke", "unendlich A"}, {"Widerstand", "0 V/A"}}, true},
        {"R = 0 neben C und L", {0, 10, 60, 50, true, true, true, true}, false,
         {{"Stromstärke I", "unendlich A"}, {"Stromstärke IR", "unendlich A"},
          {"Stromstärke IC", "0,031 A"},   // 10 V · 2π · 50 Hz · 10 µF
          {"Stromstärke IL", "0,531 A"},   // 10 V / (2π · 50 Hz · 60 mH)
          {"Widerstand XC", "318,31 V/A"}, {"Scheinwiderst.", "0 V/A"}},
         true},
        {"Spule allein bei f = 0", {100, 50, 60, 0, false, false, true}, false,
         {{"Stromstärke IL", "unendlich A"}, {"Widerstand XL", "0 V/A"}}, true},
        {"R und C nebeneinander bei f = 0", {100, 50, 60, 0, true, true, false, true}, false,
         {{"Widerstand XC", "unendlich V/A"}, {"Stromstärke IC", "0 A"},
          {"Stromstärke I", "0,1 A"}},
         false},
        {"nichts, Resonanzkurve", {100, 50, 60, 50, false, false, false}, true,
         {{"Cursor I", "0 A"}}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ansichten v;
        if (fall.resonanz) v.art = Ansichtsart::resonanz;
        v.cursor = fall.resonanz ? 500 : -1;
        const auto zeilen = tabellenzeilen({fall.s, v, {W, H}});
        for (const auto& [zeile, soll] : fall.zeilen) {
            ASSERT_TRUE(zeilen.count(zeile)) << zeile;
            EXPECT_EQ(zeilen.at(zeile), soll) << zeile;
        }
        EXPECT_EQ(zeilen.count("Kurzschluss: I ohne Grenze"), fall.kurzschluss ? 1u : 0u);
        for (const auto& [zeile, text] : zeilen) EXPECT_EQ(text.find("nan"), string::npos) << zeile;
        // No key of a current without its curve.
        if (fall.kurzschluss) EXPECT_EQ(zeichne(fall.s, v).text("I"), nullptr);
    }
}

// The resonance view's numbers at the edges: C and L without a resistance (or R = 0
// ticked) have no bound at f0, an empty cell there and finite values beside it; in the
// row with R = 0 the current's axis stays that of the characteristic current, not 10¹⁶ A;
// side by side with R = 0 the capacitor's and the coil's branches keep their currents.
TEST(Raender, ResonanzOhneWiderstand) {
    for (bool widerstand : {false, true}) {
        SCOPED_TRACE(widerstand ? "R = 0 angekreuzt" : "ohne R");
        const Schaltung s{0, 10, 300, 92, widerstand, true, true};
        Ansichten v;
        v.art = Ansichtsart::resonanz;
        const Tafel t = tafel(messreihe({s, v, {W, H}}, Csvform::international));
        const double f0 = 1 / (2 * pi * std::sqrt(0.3 * 10e-6));
        bool f0da = false;
        for (const auto& z : t.zeilen) {
            if (std::abs(z[0] - f0) < 1e-9 * f0) {
                f0da = true;
                EXPECT_TRUE(std::isnan(z[1]));  // I: an empty cell
            } else if (z[0] > 0) {
                const double w = 2 * pi * z[0];
                EXPECT_NEAR(z[1], 10 / std::abs(w * 0.3 - 1 / (w * 10e-6)),
                            1e-9 * 10 / std::abs(w * 0.3 - 1 / (w * 10e-6)));
            }
        }
        EXPECT_TRUE(f0da);
        // The axis: twice 10 V / √(L/C) = 0,115 A, in 1-2-5 steps: 0,2 A at the top.
        const Aufzeichnung z = zeichne(s, v);
        double hoechst = 0;
        for (const auto& text : z.texte)
            if (text.x > a && text.x < a + 46 && std::isdigit(text.text[0]))
                hoechst = std::max(hoechst, zahlAus(text.text));
        EXPECT_DOUBLE_EQ(hoechst, 0.2);
    }
    const Schaltung nebeneinander{0, 50, 60, 50, true, true, true, true};
    for (double f : {10.0, 92.0, 700.0}) {
        const Resonanzwerte w = resonanzwerteBei(nebeneinander, f);
        EXPECT_EQ(w.I, INFINITY);
        EXPECT_EQ(w.UR, INFINITY);
        EXPECT_NEAR(w.UC, 10 * 2 * pi * f * 50e-6, 1e-12);
        EXPECT_NEAR(w.UL, 10 / (2 * pi * f * 0.06), 1e-12);
    }
}
}  // namespace

namespace {
// A lesson may set R far beyond the track bars' usual range: the resonance view's current
// axis then counts in nA, each number exact for its tick, and the current's dot stands at
// the table's 10 V / R on it.
TEST(Raender, WinzigerStromInSeinerEinheit) {
    const Schaltung s{2000000000, 50, 60, 50, true, false, false};
    Ansichten v;
    v.art = Ansichtsart::resonanz;
    const Aufzeichnung z = zeichne(s, v);
    ASSERT_NE(z.text("I in nA"), nullptr);
    const int links = a + 50, unten = H - 50;
    std::vector<std::pair<int, double>> zahlen;  // y of the tick, value in A
    for (const auto& t : z.texte)
        if (t.x > a && t.x < links - 4 && t.y <= unten - 7 && std::isdigit(t.text[0]))
            zahlen.push_back({t.y + 7, zahlAus(t.text) * 1e-9});
    ASSERT_GE(zahlen.size(), 3u);
    std::sort(zahlen.begin(), zahlen.end());
    const auto [oben, hoechst] = zahlen.front();
    EXPECT_EQ(zahlen.back(), (std::pair<int, double>{unten, 0}));
    for (std::size_t i = 1; i < zahlen.size(); ++i)  // evenly, 1-2-5 steps
        EXPECT_NEAR(zahlen[i - 1].second - zahlen[i].second, hoechst / (zahlen.size() - 1),
                    1e-6 * hoechst);
    const double I = 10.0 / 2000000000;
    const int spalte = links + int(std::lround((W - 60 - links) * 50 / 1000.0));
    bool punkt = false;
    for (const auto& e : z.ellipsen)
        punkt |= e[2] - e[0] == 7 && (e[0] + e[2] - 1) / 2 == spalte &&
                 std::abs((e[1] + e[3] - 1) / 2.0 - (unten - (unten - oben) * I / hoechst)) <= 1;
    EXPECT_TRUE(punkt);
}
}  // namespace
