// "Achsen beschriften": the value axis' numbers read against the drawn curves. Each number
// stands at its tick, at the height the curves give its value; volts and, where a current
// is drawn, amperes on both sides of 0, each in its curves' colour, clear of each other,
// the circle and the tables, and never with more digits than their step needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"

namespace {
using komplex = std::complex<double>;

struct Zustand {
    const char* name;
    Schaltung s;
    int W = 826, H = 672;
    double skala = 1;
};

// The curves' amplitudes from the complex model, by the curves' colours: in a row the
// source's 10 V, the parts' voltages I·R, I·XC, I·XL, and with one component alone its
// current in its colour; side by side the 10 V and the branch currents with their sum.
struct Amplitude {
    Farbe farbe;
    char einheit;  // 'V' or 'A'
    double wert;
};
std::vector<Amplitude> amplituden(const Schaltung& s) {
    const double w = 2 * pi * s.f;
    const komplex zR = s.R, zC(0, -1 / (w * s.C * 1e-6)), zL(0, w * s.L * 1e-3);
    std::vector<Amplitude> v{{clBlue, 'V', 10}};
    const int anzahl = int(s.widerstand) + int(s.kondensator) + int(s.spule);
    if (anzahl == 1) {
        const komplex z = s.widerstand ? zR : s.kondensator ? zC : zL;
        v.push_back({s.widerstand    ? clRed
                     : s.kondensator ? clGreen
                                     : clFuchsia,
                     'A', 10 / std::abs(z)});
    } else if (s.parallel) {
        komplex I = 0;
        if (s.widerstand) v.push_back({clRed, 'A', std::abs(10.0 / zR)}), I += 10.0 / zR;
        if (s.kondensator) v.push_back({clGreen, 'A', std::abs(10.0 / zC)}), I += 10.0 / zC;
        if (s.spule) v.push_back({clFuchsia, 'A', std::abs(10.0 / zL)}), I += 10.0 / zL;
        v.push_back({clBlack, 'A', std::abs(I)});
    } else {
        komplex Z = 0;
        if (s.widerstand) Z += zR;
        if (s.kondensator) Z += zC;
        if (s.spule) Z += zL;
        const double I = 10 / std::abs(Z);
        if (s.widerstand) v.push_back({clRed, 'V', I * s.R});
        if (s.kondensator) v.push_back({clGreen, 'V', I * std::abs(zC)});
        if (s.spule) v.push_back({clFuchsia, 'V', I * std::abs(zL)});
    }
    return v;
}

// A curve's drawn amplitude [device px]: its farthest point from the time axis over one
// period of columns from the value axis.
double gezeichnet(const Aufzeichnung& z, Farbe farbe, int a, int cy, double skala) {
    int weitest = 0;
    for (const auto& st : z.striche)
        if (st.farbe == farbe && st.nach.x == st.von.x + 1 && st.von.x >= a &&
            st.nach.x <= a + rundeGesaettigt(200 * skala))
            weitest = std::max(weitest, std::abs(st.nach.y - cy));
    return weitest;
}

// One unit's scale as the curves show it: device pixels per volt or ampere, read off
// the tallest curve of that unit, and the colour its numbers take (black for several).
struct Skala {
    double proEinheit = 0, hoechst = 0;
    Farbe farbe = clBlack;
    int kurven = 0;
};

// A number of the value axis as printed, "-2,5 µA": its value in volts or amperes.
struct Marke {
    const Aufzeichnung::Text* text;
    double wert;
    char einheit;
    int stellen;    // decimals as printed
    double faktor;  // of its prefix: 1e-6 for µ
};
bool lesen(const Aufzeichnung::Text& t, Marke& m) {
    const std::size_t leer = t.text.rfind(' ');
    if (leer == std::string::npos || leer == 0) return false;
    std::string zahl = t.text.substr(0, leer), einheit = t.text.substr(leer + 1);
    if (einheit.empty() || (einheit.back() != 'V' && einheit.back() != 'A')) return false;
    const std::string vorsatz = einheit.substr(0, einheit.size() - 1);
    static const std::map<std::string, double> faktoren{{"", 1},     {"k", 1e3},  {"m", 1e-3},
                                                        {"µ", 1e-6}, {"n", 1e-9}, {"p", 1e-12}};
    if (!faktoren.count(vorsatz)) return false;
    const std::size_t komma = zahl.find(',');
    m.stellen = komma == std::string::npos ? 0 : int(zahl.size() - komma - 1);
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    char* ende = nullptr;
    const double wert = std::strtod(zahl.c_str(), &ende);
    if (ende != zahl.c_str() + zahl.size()) return false;
    m = {&t, wert * faktoren.at(vorsatz), einheit.back(), m.stellen, faktoren.at(vorsatz)};
    return true;
}

// Reads every number left of the value axis that stands at a tick of its colour, and
// holds them against the scales: the height of each, the step, the digits, both sides of
// 0, the colours, and the room it keeps. Returns the numbers read per unit.
std::map<char, int> pruefeWerteachse(const Aufzeichnung& z, const Zustand& zu,
                                     const std::map<char, Skala>& skalen) {
    const double k = zu.skala;
    auto g = [k](double v) { return rundeGesaettigt(v * k); };  // as the drawing rounds
    const int a = zu.W / 3, cx = a / 2, cy = g(zu.H / 2);
    Aufzeichnung leer;
    const int r = Diagramm(leer, zu.W, zu.H).r;
    std::map<char, std::vector<Marke>> marken;
    std::vector<const Aufzeichnung::Text*> zahlen;
    for (const auto& t : z.texte) {
        Marke m;
        const int rechts = t.x + 7 * int(t.text.size());
        if (t.x == g(20) || t.x == g(120) || rechts > g(a - 4) || !lesen(t, m)) continue;
        bool strich = false;  // a tick of the number's colour at its middle height
        for (const auto& st : z.striche)
            strich |= st.farbe == t.farbe && st.von == Punkt{g(a - 4), t.y + g(7)} &&
                      st.nach == Punkt{g(a), t.y + g(7)};
        if (!strich) continue;
        marken[m.einheit].push_back(m);
        zahlen.push_back(&t);
    }
    std::map<char, int> gelesen;
    for (const auto& [einheit, skala] : skalen) {
        SCOPED_TRACE(einheit);
        const auto& ms = marken[einheit];
        gelesen[einheit] = int(ms.size());
        // The ticks of that colour, from the time axis outwards: their step in the unit.
        std::vector<int> hoehen;
        for (const auto& st : z.striche)
            if (st.farbe == skala.farbe && st.von.x == g(a - 4) && st.nach.x == g(a) &&
                st.von.y == st.nach.y && st.von.y < cy)
                hoehen.push_back(cy - st.von.y);
        std::sort(hoehen.begin(), hoehen.end());
        if (hoehen.size() < 2) {
            ADD_FAILURE() << "no ticks of its colour";
            continue;
        }
        const double schritt =
            (hoehen.back() - hoehen.front()) / double(hoehen.size() - 1) / skala.proEinheit;
        const double zehner = std::pow(10, std::floor(std::log10(schritt * 1.05)));
        const double ziffer = std::round(schritt / zehner);
        EXPECT_TRUE(ziffer == 1 || ziffer == 2 || ziffer == 5) << schritt;
        EXPECT_NEAR(schritt, ziffer * zehner, 0.05 * schritt);
        const double genau = ziffer * zehner;
        bool oben = false, unten = false;
        for (const Marke& m : ms) {
            SCOPED_TRACE(m.text->text);
            const double hoehe = cy - (m.text->y + g(7));
            // At the height the curves give its value, within their rounding.
            EXPECT_NEAR(hoehe, m.wert * skala.proEinheit,
                        1 + 0.6 * std::abs(hoehe) / skala.hoechst);
            // A whole number of steps, with no more decimals than the step takes in the
            // unit printed, and at most two.
            EXPECT_NEAR(m.wert / genau, std::round(m.wert / genau), 1e-6);
            const double imVorsatz = genau / m.faktor;
            const int noetig = std::max(0, int(std::ceil(-std::log10(imVorsatz) - 1e-9)));
            EXPECT_LE(m.stellen, noetig);
            EXPECT_LE(noetig, m.faktor == 1 ? 2 : 1) << "a shorter unit was at hand";
            EXPECT_LT(imVorsatz, 1000) << "a shorter unit was at hand";
            EXPECT_EQ(m.text->farbe, skala.farbe);
            oben |= m.wert > 0 && hoehe > 0;
            unten |= m.wert < 0 && hoehe < 0;
        }
        EXPECT_TRUE(oben);
        EXPECT_TRUE(unten);
    }
    // Every number clear of every other text left of the axis and of the circle.
    for (const auto* t : zahlen) {
        const int x0 = t->x, x1 = t->x + 7 * int(t->text.size()), y0 = t->y, y1 = t->y + g(14);
        const double dx = std::max({x0 - g(cx), 0, g(cx) - x1}),
                     dy = std::max({y0 - cy, 0, cy - y1});
        EXPECT_GT(std::hypot(dx, dy), g(r)) << t->text;
        for (const auto& u : z.texte) {
            if (&u == t || u.x >= g(a)) continue;
            const int u1 = u.x + 7 * int(u.text.size());
            EXPECT_FALSE(u.x < x1 && x0 < u1 && u.y < y1 && y0 < u.y + g(14))
                << t->text << " meets " << u.text;
        }
    }
    return gelesen;
}

// The scales of the curves drawn against t, from the model's amplitudes and the drawn
// heights.
std::map<char, Skala> skalen(const Aufzeichnung& z, const Zustand& zu,
                             const std::vector<Amplitude>& kurven) {
    const double k = zu.skala;
    const int a = rundeGesaettigt(zu.W / 3 * k), cy = rundeGesaettigt(zu.H / 2 * k);
    std::map<char, Skala> s;
    std::map<char, std::vector<Farbe>> farben;
    for (const Amplitude& kurve : kurven) {
        const double px = gezeichnet(z, kurve.farbe, a, cy, k);
        if (!(kurve.wert > 0) || px < 1) continue;
        Skala& e = s[kurve.einheit];
        if (px > e.hoechst) {
            e.hoechst = px;
            e.proEinheit = px / kurve.wert;
        }
        farben[kurve.einheit].push_back(kurve.farbe);
        ++e.kurven;
    }
    for (auto& [einheit, e] : s) e.farbe = e.kurven == 1 ? farben[einheit][0] : clBlack;
    return s;
}

Aufzeichnung zeichne(const Zustand& z, Ansichten v) {
    v.achsen = true;
    Aufzeichnung a;
    zeichneDiagramm(a, {z.s, v, {z.W, z.H}, z.skala});
    return a;
}

// In a row only voltages are drawn (the current is the reference), unless one component
// stands alone; side by side U and the currents. Small currents in mA and µA.
TEST(Werteachse, ZahlenNachDenKurven) {
    const Zustand zustaende[] = {
        {"Reihe, Startwerte", {100, 50, 60, 50, true, true, true}},
        {"Reihe, nahe Resonanz 1 : 200", {5, 1, 1000, 159, true, true, true}},
        {"nur C", {100, 50, 60, 50, false, true, false}},
        {"nur L", {100, 50, 60, 50, false, false, true}},
        {"nur R", {100, 50, 60, 50, true, false, false}},
        {"nur C, 1 µF bei 10 Hz: 0,63 mA", {100, 1, 60, 10, false, true, false}},
        {"nur R, 8 MΩ: 1,25 µA", {8000000, 50, 60, 50, true, false, false}},
        {"nur R, 4 MΩ: 2,5 µA", {4000000, 50, 60, 50, true, false, false}},
        {"nebeneinander, Startwerte", {100, 50, 60, 50, true, true, true, true}},
        {"nebeneinander, I ≈ 0", {100, 10, 300, 92, false, true, true, true}},
        {"nebeneinander, R und C klein", {1000, 1, 60, 10, true, true, false, true}},
        {"nebeneinander, 5 MΩ und 1000 H: µA",
         {5000000, 1, 1000000, 1000, true, false, true, true}},
        {"nebeneinander, kleinste Größe", {100, 50, 60, 50, true, true, true, true}, 660, 540},
        {"nur C, kleinste Größe", {100, 50, 60, 50, false, true, false}, 660, 540},
        {"nebeneinander, 200 %", {100, 50, 60, 50, true, true, true, true}, 826, 672, 2},
        {"nur C, groß", {100, 50, 60, 50, false, true, false}, 1919, 1050},
    };
    bool mikro = false, milli = false;
    for (const Zustand& zu : zustaende) {
        SCOPED_TRACE(zu.name);
        const Aufzeichnung z = zeichne(zu, {});
        const auto s = skalen(z, zu, amplituden(zu.s));
        ASSERT_TRUE(s.count('V'));
        const bool strom =
            int(zu.s.widerstand) + int(zu.s.kondensator) + int(zu.s.spule) == 1 || zu.s.parallel;
        EXPECT_EQ(s.count('A'), strom ? 1u : 0u);
        const auto gelesen = pruefeWerteachse(z, zu, s);
        if (!strom) {
            EXPECT_EQ(gelesen.count('A') ? gelesen.at('A') : 0, 0);
        }
        for (const auto& t : z.texte) {
            mikro |= t.text.find(" µA") != std::string::npos;
            milli |= t.text.find(" mA") != std::string::npos;
        }
    }
    EXPECT_TRUE(mikro);
    EXPECT_TRUE(milli);
}

// The power view draws u and i at heights of their own: its value axis has their volts
// and amperes as drawn there, and the power axis keeps its watts on the right.
TEST(Werteachse, LeistungsansichtMitUUndI) {
    const Zustand zustaende[] = {
        {"Reihe, Startwerte", {100, 50, 60, 50, true, true, true}},
        {"nur C", {100, 50, 60, 50, false, true, false}},
        {"nur R, 4 MΩ", {4000000, 50, 60, 50, true, false, false}},
        {"nebeneinander, Startwerte", {100, 50, 60, 50, true, true, true, true}},
        {"nebeneinander, nahe f0", {100, 82, 26, 120, false, true, true, true}},
        {"Reihe, 200 %", {100, 50, 60, 50, true, true, true}, 826, 672, 2},
    };
    Ansichten v;
    v.art = Ansichtsart::leistung;
    for (const Zustand& zu : zustaende) {
        SCOPED_TRACE(zu.name);
        const Aufzeichnung z = zeichne(zu, v);
        // u in blue and i in the current's colour: black but for one component alone.
        const auto modell = amplituden(zu.s);
        const bool einzeln = int(zu.s.widerstand) + int(zu.s.kondensator) + int(zu.s.spule) == 1;
        double I = 0;
        Farbe farbeI = clBlack;
        for (const Amplitude& m : modell)
            if (m.einheit == 'A' && (einzeln || m.farbe == clBlack)) I = m.wert, farbeI = m.farbe;
        if (!einzeln && !zu.s.parallel) {  // in a row: 10 V over the impedance
            const double w = 2 * pi * zu.s.f;
            komplex Z = 0;
            if (zu.s.widerstand) Z += zu.s.R;
            if (zu.s.kondensator) Z += komplex(0, -1 / (w * zu.s.C * 1e-6));
            if (zu.s.spule) Z += komplex(0, w * zu.s.L * 1e-3);
            I = 10 / std::abs(Z);
        }
        const auto s = skalen(z, zu, {{clBlue, 'V', 10}, {farbeI, 'A', I}});
        ASSERT_EQ(s.size(), 2u);
        pruefeWerteachse(z, zu, s);
        int watt = 0;  // the power axis' numbers, right of it
        for (const auto& t : z.texte)
            watt += t.farbe == leistungsfarbe && t.x == rundeGesaettigt((zu.W - 54) * zu.skala);
        EXPECT_GE(watt, 9);
    }
}

// Nothing of it while the switch is off, in the time curves and in the power view.
TEST(Werteachse, AusOhneZahlen) {
    Ansichten zeit, leistung;
    leistung.art = Ansichtsart::leistung;
    for (const Ansichten& v : {zeit, leistung})
        for (const Schaltung& s : {Schaltung{100, 50, 60, 50, true, true, true},
                                   Schaltung{100, 50, 60, 50, true, true, true, true}}) {
            Aufzeichnung z;
            zeichneDiagramm(z, {s, v});
            for (const auto& st : z.striche)
                EXPECT_FALSE(st.von.x == 275 - 4 && st.nach.x == 275 && st.von.y == st.nach.y)
                    << st.von.y;
        }
}
}  // namespace
