// The little circuit picture in the top right corner: source U with its two terminals,
// capacitor C, resistor R and coil L in a loop. Components that are not in the circuit
// become plain wire; with none, the source stands alone with open terminals. Side by
// side, each component is a branch between two rails, and an absent one an open branch:
// a wire in its place would short the source.
#include <cmath>

#include "diagram/diagramm.h"
#include "diagram/kreiszahl.h"

// Where each component sits in the picture: the boxes of its symbol and its letter, and
// the wire that replaces them when it is not in the circuit.
struct Bauteilbild {
    int felder[2][4];  // x1, y1, x2, y2; right and bottom edges outside
    Punkt von, nach;
};

namespace {
constexpr Bauteilbild kondensatorBild{{{39, 7, 54, 25}, {57, 0, 66, 10}}, {39, 16}, {54, 16}};
constexpr Bauteilbild widerstandBild{{{82, 29, 94, 58}, {97, 38, 107, 48}}, {88, 29}, {88, 58}};
constexpr Bauteilbild spuleBild{{{16, 54, 73, 72}, {42, 62, 49, 72}}, {16, 66}, {73, 66}};
constexpr int bildBreite = 108, bildHoehe = 72;
// The source alone: its terminals with the wire's ends and its letter.
constexpr int quelleRechts = 24, quelleOben = 25, quelleUnten = 49;

constexpr Farbe marine = 0x000080;  // the source's letter
constexpr Farbe grau = 0x808080;    // the resistor's body
}  // namespace

void Diagramm::schaltbildZeichnen(const Schaltung& s, const Bild& bild, int x) {
    const int y = bildRand;
    if (s.parallel) {
        parallelLinien(s, x, y);
        return;
    }
    if (c.vektoriell()) {
        alsLinien(s, x, y);
        return;
    }
    c.Draw(g(x), g(y), bild);
    if (!s.widerstand && !s.kondensator && !s.spule) {  // no circuit: the source alone
        c.Pen.Color = clWhite;
        c.Brush.setColor(clWhite);
        const int weg[][4] = {{0, 0, bildBreite, quelleOben},
                              {0, quelleUnten, bildBreite, bildHoehe},
                              {quelleRechts, quelleOben, bildBreite, quelleUnten}};
        for (const auto& w : weg) c.Rectangle(g(x + w[0]), g(y + w[1]), g(x + w[2]), g(y + w[3]));
        c.Pen.Color = clBlack;
        return;
    }
    if (!s.kondensator) alsDraht(kondensatorBild, x, y);
    if (!s.widerstand) alsDraht(widerstandBild, x, y);
    if (!s.spule) alsDraht(spuleBild, x, y);
}

// A component that is not in the circuit: the picture shows a plain wire in its place.
void Diagramm::alsDraht(const Bauteilbild& b, int x, int y) {
    c.Pen.Color = clWhite;
    c.Brush.setColor(clWhite);
    for (const auto& f : b.felder) c.Rectangle(g(x + f[0]), g(y + f[1]), g(x + f[2]), g(y + f[3]));
    c.Pen.Color = clBlack;
    linie(x + b.von.x, y + b.von.y, x + b.nach.x, y + b.nach.y);
}

// The same picture as lines, figures and letters, for a drawing that is scaled and edited.
void Diagramm::alsLinien(const Schaltung& s, int x, int y) {
    const bool geschlossen = s.widerstand || s.kondensator || s.spule;
    c.Pen.Color = clBlack;
    c.Brush.setColor(clWhite);
    kreis(x + 6, y + 33, 2);  // the source's terminals
    kreis(x + 6, y + 40, 2);
    c.Brush.Style = Pinselstil::klar;
    auto buchstabe = [&](int bx, int by, Farbe farbe, const char* text) {
        c.Font.Color = farbe;
        c.TextOut(g(x + bx), g(y + by), text);
    };
    const auto schrift = c.Font;
    c.Font.Size = 10 * skala;
    c.Font.Style = fett;
    buchstabe(12, 24, marine, "U");
    if (!geschlossen) {
        linie(x + 6, y + quelleOben, x + 6, y + 31);
        linie(x + 6, y + 42, x + 6, y + quelleUnten);
        c.Font = schrift;
        return;
    }
    linie(x + 6, y + 31, x + 6, y + 16);  // round the loop from the upper terminal
    linie(x + 6, y + 16, x + 39, y + 16);
    if (s.kondensator) {
        linie(x + 39, y + 7, x + 39, y + 25);
        linie(x + 53, y + 7, x + 53, y + 25);
        buchstabe(56, -2, clBlue, "C");
    } else {
        linie(x + 39, y + 16, x + 53, y + 16);
    }
    linie(x + 53, y + 16, x + 88, y + 16);
    linie(x + 88, y + 16, x + 88, y + 29);
    if (s.widerstand) {
        c.Brush.setColor(grau);
        c.Rectangle(g(x + 82), g(y + 29), g(x + 94), g(y + 58));
        c.Brush.Style = Pinselstil::klar;
        buchstabe(96, 36, clBlue, "R");
    } else {
        linie(x + 88, y + 29, x + 88, y + 58);
    }
    linie(x + 88, y + 58, x + 88, y + 66);
    linie(x + 88, y + 66, x + 73, y + 66);
    if (s.spule) {  // three arches, each 19 pixels wide and 12 high
        for (int bogen = 0; bogen < 3; ++bogen) {
            const double links = x + 16 + 19 * bogen;
            c.MoveToF(g(links), g(y + 66));
            for (int i = 1; i <= 16; ++i) {
                const double t = pi * i / 16;
                c.LineToF((links + 9.5 - 9.5 * std::cos(t)) * skala,
                          (y + 66 - 12 * std::sin(t)) * skala);
            }
        }
        buchstabe(41, 60, clBlue, "L");
    } else {
        linie(x + 73, y + 66, x + 16, y + 66);
    }
    linie(x + 16, y + 66, x + 6, y + 66);
    linie(x + 6, y + 66, x + 6, y + 42);  // back to the lower terminal
    c.Font = schrift;
}

// The parallel circuit, as lines on either surface: the rails from the source's
// terminals, and a branch each for R, C and L from left to right.
void Diagramm::parallelLinien(const Schaltung& s, int x, int y) {
    constexpr int oben = 8, unten = 66, anfang = 26, ende = 50;  // rails, the symbols' span
    constexpr int zweige[] = {40, 66, 92};                       // R, C, L
    c.Pen.Color = clBlack;
    c.Brush.setColor(clWhite);
    kreis(x + 6, y + 33, 2);  // the source's terminals
    kreis(x + 6, y + 40, 2);
    c.Brush.Style = Pinselstil::klar;
    const auto schrift = c.Font;
    c.Font.Size = 10 * skala;
    c.Font.Style = fett;
    auto buchstabe = [&](int bx, int by, Farbe farbe, const char* text) {
        c.Font.Color = farbe;
        c.TextOut(g(x + bx), g(y + by), text);
    };
    buchstabe(12, 24, marine, "U");
    linie(x + 6, y + 31, x + 6, y + oben);
    linie(x + 6, y + oben, x + zweige[2] + 1, y + oben);
    linie(x + 6, y + 42, x + 6, y + unten);
    linie(x + 6, y + unten, x + zweige[2] + 1, y + unten);
    const bool da[] = {s.widerstand, s.kondensator, s.spule};
    for (int i = 0; i < 3; ++i) {
        const int bx = x + zweige[i];
        linie(bx, y + oben, bx, y + anfang);  // the branch's ends; open where it is absent
        linie(bx, y + ende, bx, y + unten + 1);
        if (!da[i]) continue;
        if (i == 0) {
            c.Brush.setColor(grau);
            c.Rectangle(g(bx - 6), g(y + anfang), g(bx + 7), g(y + ende));
            c.Brush.Style = Pinselstil::klar;
            buchstabe(zweige[i] + 8, 30, clBlue, "R");
        } else if (i == 1) {
            // Plates of 11 pixels: the letters beside them keep a few pixels clear, so
            // that "R", the plates and "C" do not read as one sign.
            linie(bx, y + anfang, bx, y + 35);
            linie(bx - 5, y + 35, bx + 6, y + 35);
            linie(bx - 5, y + 41, bx + 6, y + 41);
            linie(bx, y + 41, bx, y + ende);
            buchstabe(zweige[i] + 8, 30, clBlue, "C");
        } else {  // three arches of 8 pixels down the branch, bulging left
            for (int bogen = 0; bogen < 3; ++bogen) {
                const double von = y + anfang + 8 * bogen;
                c.MoveToF(g(bx), g(von));
                for (int k = 1; k <= 12; ++k) {
                    const double t = pi * k / 12;
                    c.LineToF((bx - 5 * std::sin(t)) * skala, (von + 4 - 4 * std::cos(t)) * skala);
                }
            }
            buchstabe(zweige[i] + 4, 30, clBlue, "L");
        }
    }
    c.Font = schrift;
}
