// Power and the quality of the resonance: the rows against the complex model, the drawn
// p(t) against its mean and against u·i, the band between f1 and f2, and the numbers
// behind each view.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "diagram/diagramm.h"
#include "diagram/kreis.h"
#include "diagram/kreiszahl.h"
#include "tabellenzeilen.h"

namespace {
using komplex = std::complex<double>;
constexpr int W = 826, H = 672, a = 275, cy = 336;
const Bild keinBild;

Aufzeichnung zeichne(const Schaltung& s, const Ansichten& v) {
    Aufzeichnung z;
    zeichneDiagramm(z, {s, v, {W, H}});
    return z;
}
Ansichten leistungsansicht() {
    Ansichten v;
    v.art = Ansichtsart::leistung;
    return v;
}

// The complex power S = ½·U·I* of 10 V across the circuit's impedance or admittance.
komplex scheinleistung(const Schaltung& s, double f) {
    const double w = 2 * pi * f;
    const komplex U = 10;
    komplex I;
    if (s.parallel) {
        komplex Y = 0;
        if (s.widerstand) Y += 1.0 / s.R;
        if (s.kondensator) Y += komplex(0, w * s.C * 1e-6);
        if (s.spule) Y += 1.0 / komplex(0, w * s.L * 1e-3);
        I = U * Y;
    } else {
        komplex Z = 0;
        if (s.widerstand) Z += s.R;
        if (s.kondensator) Z += 1.0 / komplex(0, w * s.C * 1e-6);
        if (s.spule) Z += komplex(0, w * s.L * 1e-3);
        I = U / Z;
    }
    return 0.5 * U * std::conj(I);
}

std::vector<Schaltung> auswahl() {
    std::vector<Schaltung> v;
    for (bool parallel : {false, true})
        for (int wahl = 1; wahl < 8; ++wahl)
            for (int R : {5, 100, 1000})
                for (int C : {1, 50, 1000})
                    for (int L : {1, 60, 1000})
                        for (int f : {10, 50, 1000})
                            v.push_back({R, C, L, f, bool(wahl & 1), bool(wahl & 2), bool(wahl & 4),
                                         parallel});
    return v;
}

TEST(Leistung, WieDasKomplexeModell) {
    for (const Schaltung& s : auswahl()) {
        SCOPED_TRACE(testing::Message() << (s.parallel ? "parallel" : "Reihe") << " RCL "
                                        << s.widerstand << s.kondensator << s.spule << " R=" << s.R
                                        << " C=" << s.C << " L=" << s.L << " f=" << s.f);
        const Leistung l = leistungBei(s, s.f);
        ASSERT_TRUE(l.berechnet);
        const komplex S = scheinleistung(s, s.f);
        const double genau = 1e-9 * std::abs(S);
        EXPECT_NEAR(l.P, S.real(), genau);
        EXPECT_NEAR(l.Q, S.imag(), genau);
        EXPECT_NEAR(l.S, std::abs(S), genau);
        EXPECT_NEAR(l.cosPhi, S.real() / std::abs(S), 1e-9);
        // A capacitor or a coil alone takes nothing, not a rounding's worth.
        if (!s.widerstand) {
            EXPECT_EQ(l.P, 0);
        }
    }
}

// At f0 the reactances cancel: the resistor takes everything, in a row and side by side.
TEST(Leistung, BeiResonanzIstCosPhiEins) {
    for (bool parallel : {false, true})
        for (const auto& [R, C, L] : {std::tuple{100, 50, 60}, {5, 1, 1000}, {1000, 1000, 1}}) {
            const Schaltung s{R, C, L, 0, true, true, true, parallel};
            const double f0 = 1 / (2 * pi * std::sqrt(L * 1e-3 * C * 1e-6));
            const Leistung l = leistungBei(s, f0);
            EXPECT_NEAR(l.cosPhi, 1, 1e-9) << parallel << " " << R;
            EXPECT_NEAR(l.P, 50.0 / R, 1e-9 * 50 / R);
            EXPECT_NEAR(l.Q, 0, 1e-6 * l.S);
        }
}

// Nothing to take power: no component, or a short the table cannot give numbers for.
TEST(Leistung, OhneStromKeineZeilen) {
    const Schaltung leer{100, 50, 60, 50, false, false, false};
    EXPECT_FALSE(leistungBei(leer, 50).berechnet);
    const Aufzeichnung z = zeichne(leer, leistungsansicht());
    EXPECT_EQ(z.text("Wirkleistung P"), nullptr);
    EXPECT_EQ(z.kurvenBei(leistungsfarbe, a + 50).size(), 0u);
    EXPECT_EQ(z.kurvenBei(clBlue, a + 50).size(), 1u);  // u(t) still
}

// The drawn power curve, read back in watts through its own axis.
struct Kurven {
    std::map<int, int> u, i, p;  // column → y
    double wattProPixel = 0;
    double achse = 0;  // the axis' top number [W]
};
// i in the current's colour, as on the time curves: one component's alone, else black.
Farbe stromfarbe(const Schaltung& s) {
    if (int(s.widerstand) + int(s.kondensator) + int(s.spule) != 1) return clBlack;
    return s.kondensator ? clGreen : s.spule ? clFuchsia : clRed;
}

Kurven lesen(const Aufzeichnung& z, Farbe strom = clBlack) {
    Kurven k;
    for (const auto& s : z.striche)
        if (s.nach.x == s.von.x + 1) {
            if (s.farbe == clBlue) k.u[s.nach.x] = s.nach.y;
            if (s.farbe == strom) k.i[s.nach.x] = s.nach.y;
            if (s.farbe == leistungsfarbe) k.p[s.nach.x] = s.nach.y;
        }
    // The axis' numbers stand right of it, 7 pixels above their tick.
    std::vector<std::pair<double, int>> marken;
    for (const auto& t : z.texte)
        if (t.farbe == leistungsfarbe && t.x == W - 54) {
            std::string zahl = t.text;
            for (char& c : zahl)
                if (c == ',') c = '.';
            marken.push_back({std::stod(zahl), t.y + 7});
            k.achse = std::max(k.achse, marken.back().first);
        }
    EXPECT_GE(marken.size(), 9u);
    if (marken.size() >= 2)
        k.wattProPixel = (marken.front().first - marken.back().first) /
                         (marken.back().second - marken.front().second);
    return k;
}

TEST(Leistung, GezeichnetIstPDasProduktUndImMittelP) {
    for (const Schaltung& s : {Schaltung{100, 50, 60, 50, true, true, true},
                               Schaltung{100, 50, 60, 50, true, false, false},
                               Schaltung{100, 50, 60, 50, false, true, false},
                               Schaltung{100, 50, 60, 50, false, false, true},
                               Schaltung{20, 50, 60, 92, true, true, true},
                               Schaltung{100, 50, 60, 50, true, true, true, true},
                               Schaltung{1000, 1, 1000, 1000, true, true, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << (s.parallel ? "parallel" : "Reihe") << " RCL " << s.widerstand
                     << s.kondensator << s.spule << " R=" << s.R << " f=" << s.f);
        const Leistung l = leistungBei(s, s.f);
        const Aufzeichnung z = zeichne(s, leistungsansicht());
        const Kurven k = lesen(z, stromfarbe(s));
        ASSERT_GT(k.wattProPixel, 0);
        ASSERT_NE(z.text("i"), nullptr);
        EXPECT_EQ(z.text("i")->farbe, stromfarbe(s));  // the key says which curve is i
        // One period of p(t) is 100 columns: its mean is P within half a pixel.
        double summe = 0;
        for (int x = a + 1; x <= a + 100; ++x) summe += (cy - k.p.at(x)) * k.wattProPixel;
        EXPECT_NEAR(summe / 100, l.P, 0.5 * k.wattProPixel);
        // Column by column p = u·i, u and i read against their own amplitudes.
        double uMax = 0, iMax = 0;
        for (int x = a + 1; x <= a + 200; ++x) {
            uMax = std::max(uMax, std::abs(double(cy - k.u.at(x))));
            iMax = std::max(iMax, std::abs(double(cy - k.i.at(x))));
        }
        for (int x = a + 1; x <= W - 60; ++x) {
            const double u = 10 * (cy - k.u.at(x)) / uMax, i = l.I * (cy - k.i.at(x)) / iMax;
            EXPECT_NEAR((cy - k.p.at(x)) * k.wattProPixel, u * i, 2.5 * k.wattProPixel) << x;
        }
        // The energy under the curve, tinted by where it flows: each lobe one shape from
        // the axis, above it to the circuit, below it back to the source; and P dashed.
        int hin = 0, zurueck = 0;  // lobes begun within four whole periods of p
        for (const auto& v : z.vielecke) {
            if (v.fuellung != zumKreis && v.fuellung != zurQuelle) continue;
            EXPECT_EQ(v.punkte.front().y, cy);
            EXPECT_EQ(v.punkte.back().y, cy);
            for (const Punkt& q : v.punkte)
                if (v.fuellung == zumKreis) {
                    EXPECT_LE(q.y, cy);
                } else {
                    EXPECT_GE(q.y, cy);
                }
            if (v.punkte.front().x >= a + 400) continue;
            ++(v.fuellung == zumKreis ? hin : zurueck);
        }
        EXPECT_GT(hin, 0);
        if (!s.kondensator && !s.spule) {
            EXPECT_EQ(zurueck, 0);  // the resistor takes, always
        }
        if (!s.widerstand) {
            EXPECT_EQ(hin, zurueck);  // and gives it all back
        }
        std::map<int, int> striche;  // y → dashes there
        for (const auto& st : z.striche)
            if (st.farbe == leistungsfarbe && st.von.y == st.nach.y && st.nach.x - st.von.x == 4 &&
                st.von.x < W - 60)  // not the axis' ticks
                ++striche[st.von.y];
        ASSERT_EQ(striche.size(), 1u);
        EXPECT_GT(striche.begin()->second, 50);
        EXPECT_NEAR(striche.begin()->first, cy - l.P / k.wattProPixel, 1);
    }
}

// The rows under the key, as the table reader gets them, with P, Q, S and cos φ.
TEST(Leistung, ZeilenUnterDerLegende) {
    Tabellenzeilen leser;
    leseTabelle({{100, 50, 60, 50, true, true, true}, leistungsansicht(), {W, H}}, leser);
    EXPECT_EQ(leser.zeilen["Wirkleistung P"], "0,416 W");
    EXPECT_EQ(leser.zeilen["Blindleistung Q"], "-0,187 var");
    EXPECT_EQ(leser.zeilen["Scheinleistung S"], "0,456 VA");
    EXPECT_EQ(leser.zeilen["Leistungsfaktor cos φ"], "0,913 ");
    const Aufzeichnung z = zeichne({100, 50, 60, 50, true, true, true}, leistungsansicht());
    for (const char* t : {"u", "i", "p", "Energie zum Kreis", "Energie zurück zur Quelle",
                          "Wirkleistung P", "P in W"})
        EXPECT_NE(z.text(t), nullptr) << t;
}

// Small powers take the axis' unit in the rows too: R 1 kΩ and C 1 µF at 10 Hz give
// I = 10 V / √(R² + XC²) = 0,627 mA, P = I²R/2 = 0,197 mW, Q = −I²XC/2, S = 10 V · I / 2.
TEST(Leistung, ZeilenInDerEinheitDerAchse) {
    Tabellenzeilen leser;
    const Schaltung s{1000, 1, 1, 10, true, true, false};
    leseTabelle({s, leistungsansicht(), {W, H}}, leser);
    EXPECT_EQ(leser.zeilen["Wirkleistung P"], "0,197 mW");
    EXPECT_EQ(leser.zeilen["Blindleistung Q"], "-3,129 mvar");
    EXPECT_EQ(leser.zeilen["Scheinleistung S"], "3,135 mVA");
    EXPECT_NE(zeichne(s, leistungsansicht()).text("P in mW"), nullptr);
}

// Near the parallel resonance of C and L the source gives next to nothing while C and L
// swap their energy: i and p are drawn against the largest branch, as the phasors are,
// and the key names only the energy's ways that are drawn. At 109 Hz, 82 µF and 26 mH
// IC = 10 V·ωC = 0,562 A and IL = 10 V/(ωL) = 0,562 A; with R 100 Ω, I = IR = 0,1 A.
TEST(Leistung, WasDieQuelleGibtNichtWasDieZweigeTauschen) {
    struct Fall {
        Schaltung s;
        bool hin, zurueck, kaum;  // which lines of the key
    } const faelle[] = {
        {{100, 82, 26, 109, false, true, true, true}, false, false, true},
        {{100, 82, 26, 109, true, true, true, true}, true, false, false},
        {{100, 82, 26, 120, false, true, true, true}, true, true, false},
        {{100, 50, 60, 50, true, false, false}, true, false, false},  // R takes, always
        {{100, 50, 60, 50, false, true, false}, true, true, false},
        {{100, 50, 60, 50, true, true, true}, true, true, false},
    };
    for (const Fall& fall : faelle) {
        const Schaltung& s = fall.s;
        SCOPED_TRACE(testing::Message()
                     << (s.parallel ? "parallel" : "Reihe") << " RCL " << s.widerstand
                     << s.kondensator << s.spule << " f=" << s.f);
        const Aufzeichnung z = zeichne(s, leistungsansicht());
        EXPECT_EQ(z.text("Energie zum Kreis") != nullptr, fall.hin);
        EXPECT_EQ(z.text("Energie zurück zur Quelle") != nullptr, fall.zurueck);
        EXPECT_EQ(z.text("i, p ≈ 0: kaum Energie") != nullptr, fall.kaum);
        int hin = 0, zurueck = 0;
        for (const auto& v : z.vielecke) {
            hin += v.fuellung == zumKreis;
            zurueck += v.fuellung == zurQuelle;
        }
        EXPECT_EQ(hin > 0, fall.hin);
        EXPECT_EQ(zurueck > 0, fall.zurueck);

        // i's height against u's: 0,55 to 0,85 of the room, times I over the largest current.
        const double w = 2 * pi * s.f, I = 2 * std::abs(scheinleistung(s, s.f)) / 10;
        double groesster = I;
        if (s.parallel) {
            if (s.widerstand) groesster = std::max(groesster, 10.0 / s.R);
            if (s.kondensator) groesster = std::max(groesster, 10 * w * s.C * 1e-6);
            if (s.spule) groesster = std::max(groesster, 10 / (w * s.L * 1e-3));
        }
        const Kurven k = lesen(z, stromfarbe(s));
        double uMax = 0, iMax = 0;
        for (int x = a + 1; x <= a + 200; ++x) {
            uMax = std::max(uMax, std::abs(double(cy - k.u.at(x))));
            iMax = std::max(iMax, std::abs(double(cy - k.i.at(x))));
        }
        EXPECT_NEAR(iMax, uMax * 0.55 / 0.85 * I / groesster, 1.5);
        // The power axis reaches P plus the largest branch's ½·U·I, in a 1-2-5 step.
        const double reicht = leistungBei(s, s.f).P + 5 * groesster;
        EXPECT_GE(k.achse, reicht);
        EXPECT_LT(k.achse, 2.5 * reicht);
    }
}

// Turning, the marker runs over p(t), below the rows, and wraps before the power axis.
TEST(Leistung, MarkerLaeuftUeberP) {
    Ansichten v = leistungsansicht();
    v.drehen = true;
    for (double t : {0.0, 1.0, 5.0, 7.9}) {
        v.zeit = t;
        const Aufzeichnung z = zeichne({100, 50, 60, 50, true, true, true}, v);
        int marker = -1, oben = H;
        for (const auto& s : z.striche)
            if (s.farbe == clGray && s.von.x == s.nach.x) {
                marker = s.von.x;
                oben = std::min(s.von.y, s.nach.y);
            }
        // below the rows of P, Q, S and cos φ, not through them
        ASSERT_NE(z.text("Leistungsfaktor cos φ"), nullptr);
        EXPECT_GT(oben, z.text("Leistungsfaktor cos φ")->y + 16);
        EXPECT_EQ(marker, a + int(std::lround(std::fmod(t / 4, 2) * 200)) % 400) << t;
        EXPECT_LT(marker, W - 60);
    }
}

// f1 and f2 from the quadratic against the closed form, and against what defines them:
// the current there is its peak over √2 (side by side: its minimum times √2).
TEST(Guete, GrenzfrequenzenUndBandbreite) {
    for (bool parallel : {false, true})
        for (const auto& [R, C, L] : {std::tuple{100, 50, 60},
                                      {20, 50, 60},
                                      {5, 1, 1000},
                                      {1000, 1000, 1},
                                      {1000, 1, 1000},
                                      {5, 1000, 1}}) {
            SCOPED_TRACE(testing::Message() << parallel << " R=" << R << " C=" << C << " L=" << L);
            const Schaltung s{R, C, L, 50, true, true, true, parallel};
            const Resonanzguete q = resonanzguete(s);
            ASSERT_TRUE(q.da);
            const double c = C * 1e-6, l = L * 1e-3, w0 = 1 / std::sqrt(l * c);
            const double d = parallel ? 1 / (2 * R * c) : R / (2 * l);
            const double f1 = (-d + std::sqrt(d * d + w0 * w0)) / (2 * pi);
            const double f2 = (d + std::sqrt(d * d + w0 * w0)) / (2 * pi);
            EXPECT_NEAR(q.f1, f1, 1e-9 * f1);
            EXPECT_NEAR(q.f2, f2, 1e-9 * f2);
            EXPECT_NEAR(q.f0, w0 / (2 * pi), 1e-9 * q.f0);
            EXPECT_NEAR(q.Q, parallel ? R * std::sqrt(c / l) : std::sqrt(l / c) / R, 1e-9 * q.Q);
            EXPECT_NEAR(q.b, q.f0 / q.Q, 1e-9 * q.b);
            EXPECT_NEAR(q.f2 - q.f1, q.b, 1e-6 * q.b);
            for (double f : {q.f1, q.f2}) {
                const double I = parallel ? berechneParallel(s, f).I : berechneKreisBei(s, f).I;
                const double soll = parallel ? 10.0 / R * std::sqrt(2) : 10.0 / R / std::sqrt(2);
                EXPECT_NEAR(I, soll, 1e-9 * soll);
            }
        }
    EXPECT_FALSE(resonanzguete({100, 50, 60, 50, false, true, true}).da);  // no R: no bound
    EXPECT_FALSE(resonanzguete({100, 50, 60, 50, true, true, false}).da);
}

// The band is filled between the columns of f1 and f2 under dashed edges, and the rows
// name an edge beyond the axis instead of drawing it.
TEST(Guete, BandUndZeilenInDerResonanzansicht) {
    struct Fall {
        Schaltung s;
        bool f1da, f2da;
    } const faelle[] = {{{20, 50, 60, 50, true, true, true}, true, true},
                        {{100, 50, 60, 50, true, true, true, true}, true, true},
                        {{1000, 5, 60, 50, true, true, true}, true, false},
                        {{5, 1, 1, 50, true, true, true}, false, false}};
    for (const Fall& fall : faelle) {
        Ansichten v;
        v.art = Ansichtsart::resonanz;
        const Aufzeichnung z = zeichne(fall.s, v);
        const Resonanzguete q = resonanzguete(fall.s);
        const int X0 = a + 50, X1 = W - 60;
        auto spalte = [&](double f) { return X0 + int(std::lround((X1 - X0) * f / 1000)); };
        bool band = false;
        for (const auto& r : z.rechtecke)
            band |= r[0] == spalte(q.f1) && r[2] == (fall.f2da ? spalte(q.f2) : X1) + 1;
        EXPECT_EQ(band, fall.f1da) << fall.s.R;
        EXPECT_NE(z.text(fall.f1da ? "f1" : "f1 außerhalb"), nullptr);
        EXPECT_NE(z.text(fall.f2da ? "f2" : "f2 außerhalb"), nullptr);
        EXPECT_NE(z.text("Güte Q"), nullptr);
        EXPECT_NE(z.text("Bandbreite"), nullptr);
        // The dashed edges, blue, on the band's columns.
        for (const auto& [f, da] : {std::pair{q.f1, fall.f1da}, {q.f2, fall.f2da}}) {
            bool kante = false;
            for (const auto& st : z.striche)
                kante |= st.farbe == clBlue && st.von.x == spalte(f) && st.nach.x == spalte(f);
            EXPECT_EQ(kante, da) << f;
        }
    }
    Ansichten v;
    v.art = Ansichtsart::resonanz;
    EXPECT_EQ(zeichne({100, 50, 60, 50, false, true, true}, v).text("Güte Q"), nullptr);
    // The rows as the table reader gets them: at the start values Q = √(0,06 / 50·10⁻⁶) / 100
    // = 0,346 and b = 91,888 Hz / 0,346 = 265,258 Hz; side by side Q = 100·√(50·10⁻⁶ / 0,06).
    Tabellenzeilen reihe, nebeneinander;
    leseTabelle({{100, 50, 60, 50, true, true, true}, v, {W, H}}, reihe);
    EXPECT_EQ(reihe.zeilen["Güte Q"], "0,346 ");
    EXPECT_EQ(reihe.zeilen["Bandbreite"], "265,258 Hz");
    EXPECT_EQ(reihe.zeilen["f1"], "28,721 Hz");
    EXPECT_EQ(reihe.zeilen["f2"], "293,979 Hz");
    leseTabelle({{100, 50, 60, 50, true, true, true, true}, v, {W, H}}, nebeneinander);
    EXPECT_EQ(nebeneinander.zeilen["Güte Q"], "2,887 ");
    EXPECT_EQ(nebeneinander.zeilen["Bandbreite"], "31,831 Hz");
}

// The CSV: a header, a row per column, the values of the model, and p's mean is P.
std::vector<std::vector<std::string>> zellen(const std::string& csv) {
    std::vector<std::vector<std::string>> z;
    std::istringstream zeilen(csv);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        z.emplace_back();
        std::istringstream teile(zeile);
        for (std::string teil; std::getline(teile, teil, ',');) z.back().push_back(teil);
        if (!zeile.empty() && zeile.back() == ',') z.back().push_back("");
    }
    return z;
}

TEST(Messreihe, ZeitUndLeistung) {
    const Schaltung s{100, 50, 60, 50, true, true, true};
    const Kreisgroessen k = berechneKreis(s);
    const auto zeit = zellen(messreihe({s, {}, {W, H}}, Csvform::international));
    ASSERT_EQ(zeit.size(), std::size_t(1 + W - a + 1));
    EXPECT_EQ(zeit[0], (std::vector<std::string>{"t in ms", "u in V", "uR in V", "uC in V",
                                                 "uL in V", "i in A"}));
    for (std::size_t j = 1; j < zeit.size(); j += 37) {
        const double t = std::stod(zeit[j][0]) / 1000, w = 2 * pi * 50 * t;
        EXPECT_NEAR(t, (j - 1) / 200.0 / 50, 1e-12);  // 200 columns a period of 20 ms
        EXPECT_NEAR(std::stod(zeit[j][1]), 10 * std::sin(w + k.phi), 1e-9);
        EXPECT_NEAR(std::stod(zeit[j][2]), k.UR * std::sin(w), 1e-9);
        EXPECT_NEAR(std::stod(zeit[j][3]), -k.UC * std::cos(w), 1e-9);
        EXPECT_NEAR(std::stod(zeit[j][4]), k.UL * std::cos(w), 1e-9);
        EXPECT_NEAR(std::stod(zeit[j][5]), k.I * std::sin(w), 1e-9);
    }
    const auto p = zellen(messreihe({s, leistungsansicht(), {W, H}}, Csvform::international));
    ASSERT_EQ(p.size(), std::size_t(1 + (W - 60 - a) + 1));
    EXPECT_EQ(p[0], (std::vector<std::string>{"t in ms", "u in V", "i in A", "p in W"}));
    double summe = 0;
    for (std::size_t j = 1; j <= 200; ++j) {
        EXPECT_NEAR(std::stod(p[j][3]), std::stod(p[j][1]) * std::stod(p[j][2]), 1e-9);
        summe += std::stod(p[j][3]);
    }
    EXPECT_NEAR(summe / 200, leistungBei(s, 50).P, 1e-9);
    // Side by side: the branch currents.
    const auto parallel = zellen(
        messreihe({{100, 50, 60, 50, true, true, true, true}, {}, {W, H}}, Csvform::international));
    EXPECT_EQ(parallel[0], (std::vector<std::string>{"t in ms", "u in V", "iR in A", "iC in A",
                                                     "iL in A", "i in A"}));
}

TEST(Messreihe, Resonanz) {
    Ansichten v;
    v.art = Ansichtsart::resonanz;
    const Schaltung s{20, 50, 60, 50, true, true, true};
    const auto r = zellen(messreihe({s, v, {W, H}}, Csvform::international));
    // a row per column, and one each at f0, the maxima of UC and UL, and f = 50 Hz
    ASSERT_EQ(r.size(), std::size_t(1 + (W - 60) - (a + 50) + 1 + 4));
    EXPECT_EQ(r[0],
              (std::vector<std::string>{"f in Hz", "I in A", "UR in V", "UC in V", "UL in V"}));
    EXPECT_EQ(r[1][0], "0");
    EXPECT_EQ(r.back()[0], "1000");
    for (std::size_t j = 2; j < r.size(); j += 41) {
        const double f = std::stod(r[j][0]);
        const Kreisgroessen k = berechneKreisBei(s, f);
        EXPECT_NEAR(std::stod(r[j][1]), k.I, 1e-12);
        EXPECT_NEAR(std::stod(r[j][3]), k.I * k.XC, 1e-9);
    }
    // The peaks as the picture shows them, in rows of their own, all in order of f: at
    // R 5 Ω, C 10 µF, L 300 mH the current's 10 V / R = 2 A, and UC's and UL's textbook
    // maximum 10 V · 2L / (R·√(4LC − R²C²)) = 346,446 V; the present f = 92 Hz.
    const auto spitze =
        zellen(messreihe({{5, 10, 300, 92, true, true, true}, v, {W, H}}, Csvform::international));
    double hoechstI = 0, hoechstUC = 0, hoechstUL = 0, vorher = -1;
    bool jetzt = false;
    for (std::size_t j = 1; j < spitze.size(); ++j) {
        const double f = std::stod(spitze[j][0]);
        EXPECT_GT(f, vorher) << j;
        vorher = f;
        jetzt |= f == 92;
        hoechstI = std::max(hoechstI, std::stod(spitze[j][1]));
        hoechstUC = std::max(hoechstUC, std::stod(spitze[j][3]));
        hoechstUL = std::max(hoechstUL, std::stod(spitze[j][4]));
    }
    const double L = 0.3, C = 10e-6, UCmax = 10 * 2 * L / (5 * std::sqrt(4 * L * C - 25 * C * C));
    EXPECT_NEAR(hoechstI, 2, 1e-12);
    EXPECT_NEAR(hoechstUC, UCmax, 1e-9);
    EXPECT_NEAR(hoechstUL, UCmax, 1e-9);
    EXPECT_TRUE(jetzt);
    // Capacitor and coil alone at f0 have no bound: an empty cell, not "inf".
    const auto ohneR =
        messreihe({{5, 1, 1, 50, false, true, true}, v, {W, H}}, Csvform::international);
    EXPECT_EQ(ohneR.find("inf"), std::string::npos);
}

// By default for a German spreadsheet: UTF-8 with its byte order mark, semicolons between
// the cells, decimal commas; read back so, the same numbers as the international form.
// Neither writes "-0" (the capacitor's current at f = 0 is 0 times a negative cosine).
TEST(Messreihe, DeutschFuerDieTabellenkalkulation) {
    Ansichten resonanz;
    resonanz.art = Ansichtsart::resonanz;
    const Zeichenauftrag faelle[] = {{{100, 50, 60, 50, true, true, true}},
                                     {{100, 50, 60, 0, true, true, false, true}},
                                     {{20, 50, 60, 50, true, true, true}, resonanz}};
    for (const Zeichenauftrag& a : faelle) {
        const std::string de = messreihe(a), international = messreihe(a, Csvform::international);
        ASSERT_EQ(de.rfind("\xEF\xBB\xBF", 0), 0u);
        std::vector<std::vector<std::string>> gelesen;
        std::istringstream zeilen(de.substr(3));
        for (std::string zeile; std::getline(zeilen, zeile);) {
            gelesen.emplace_back();
            std::istringstream teile(zeile);
            for (std::string teil; std::getline(teile, teil, ';');) {
                for (char& c : teil) c = c == ',' ? '.' : c;
                gelesen.back().push_back(teil);
            }
            if (!zeile.empty() && zeile.back() == ';') gelesen.back().push_back("");
        }
        const auto erwartet = zellen(international);
        EXPECT_EQ(gelesen, erwartet);
        EXPECT_GT(erwartet.size(), 400u);
        for (const auto& zeile : erwartet)
            for (const std::string& zelle : zeile) ASSERT_NE(zelle, "-0");
    }
}
}  // namespace
