#include "diagram/diagramm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "diagram/zahltext.h"

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double ampereSkala = 50;  // single display: pixels per ampere
constexpr int zeilenabstand = 16;
}  // namespace

Diagramm::Diagramm(Leinwand& leinwand, int W_, int H_)
    : W(W_), H(H_), a(W_ / 3), cx(a / 2), cy(H_ / 2), r(cx - 10), c(leinwand) {}

void Diagramm::linie(int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Diagramm::pfeil(Leinwand& l, int x1, int y1, int x2, int y2) {
    l.MoveTo(x1, y1);
    l.LineTo(x2, y2);
    Punkt kopf[3];
    if (!pfeilkopf(x1, y1, x2, y2, kopf[0], kopf[2])) return;
    kopf[1] = {x2, y2};
    l.Brush.setColor(l.Pen.Color);
    l.Polygon(kopf, 3);
    l.Brush.Style = Pinselstil::klar;
}

void Diagramm::kreis(int x, int y, int radius) {
    c.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
}

// sin(π·k/100 + phase) = sin(π·k/100)·cos(phase) + cos(π·k/100)·sin(phase): one period of
// 200 columns from a table, so a curve costs two sines instead of one per column.
void Diagramm::sinuskurve(double phase, double amplitude) {
    struct Periode {
        double sinus[200], kosinus[200];
        Periode() {
            for (int k = 0; k < 200; ++k) {
                sinus[k] = std::sin(pi * k / 100);
                kosinus[k] = std::cos(pi * k / 100);
            }
        }
    };
    static const Periode periode;
    const double s = amplitude * std::cos(phase), k = amplitude * std::sin(phase);
    c.MoveTo(a, rundeGanz(cy - k));
    for (int x = a + 1, i = 1; x <= W + 2; ++x, i = i == 199 ? 0 : i + 1)
        c.LineTo(x, rundeGanz(cy - (s * periode.sinus[i] + k * periode.kosinus[i])));
}

void Diagramm::zeile(std::string_view text, std::string_view einheit, Farbe farbe, double wert) {
    c.Font.Color = farbe;
    c.TextOut(20, zeilenpos, text);
    const std::string zahl = zahltext(1, 3, wert);
    char zeile[64];
    const std::size_t nz = std::min(zahl.size(), sizeof zeile - 1 - einheit.size() - 1);
    std::memcpy(zeile, zahl.data(), nz);
    zeile[nz] = ' ';
    std::memcpy(zeile + nz + 1, einheit.data(), einheit.size());
    c.TextOut(120, zeilenpos, std::string_view(zeile, nz + 1 + einheit.size()));
    zeilenpos += zeilenabstand;
}

void Diagramm::zeiger(Farbe farbe, int x, int y, double amplitude, double phase) {
    c.Pen.Color = farbe;
    pfeil(c, cx, cy, x, y);
    sinuskurve(phase, amplitude);
}

void Diagramm::diagramm(const Schaltung& s, const Bild& schaltbild, int bildX) {
    const Kreisgroessen k = berechneKreis(s.R, s.C, s.L, s.f, s.widerstand, s.kondensator, s.spule);

    kreis(cx, cy, r);
    linie(cx, cy - r, cx, cy + r);
    linie(cx - r, cy, cx + r, cy);
    pfeil(c, a - 5, cy, W - 20, cy);  // time axis
    pfeil(c, a, H - 20, a, 20);       // value axis

    c.Brush.Style = Pinselstil::klar;
    c.Font.Name = "Verdana";
    c.Font.Size = 9;
    c.TextOut(W - 25, cy + 10, "t");

    const int x = a + 8;
    c.Font.Color = clBlue;
    c.TextOut(x, 25, k.einzeln ? "U" : "Ug");
    c.Font.Color = clRed;
    if (k.einzeln) {
        c.TextOut(x, 40, "I");
    } else {
        if (s.widerstand) c.TextOut(x, 40, "Ur");
        if (s.kondensator) {
            c.Font.Color = clGreen;
            c.TextOut(x, 55, "Uk");
        }
        if (s.spule) {
            c.Font.Color = clFuchsia;
            c.TextOut(x, 70, "Us");
        }
    }

    if (k.einzeln)
        einzelAnzeige(s, k);
    else
        kombinierteAnzeige(s, k);

    c.Draw(bildX, 16, schaltbild);
}

void Diagramm::einzelAnzeige(const Schaltung& s, const Kreisgroessen& k) {
    zeilenpos = zeilenabstand;
    zeile("Spannung", "V", clBlue, 10);
    zeiger(clBlue, cx + r, cy, r, 0);
    const double strom = ampereSkala * k.I;  // current phasor's length [pixel]
    if (s.widerstand && k.berechnet) {
        zeiger(clRed, rundeGanz(strom + cx), cy, strom, 0);
        zeile("Widerstand", "V/A", clBlack, s.R);
        zeile("Stromstärke", "A", clRed, k.I);
        zeile("Phasenwinkel", "°", clGray, k.winkelGrad);
    }
    if (s.kondensator && k.berechnet) {  // the current leads the capacitor's voltage
        zeiger(clGreen, cx, rundeGanz(cy - strom), strom, pi / 2);
        zeile("Widerstand XC", "V/A", clBlack, k.XC);
        zeile("Stromstärke IC", "A", clRed, k.I);
        zeile("Kapazität C", "µF", clBlack, s.C);
        zeile("Phasenwinkel", "°", clGray, k.winkelGrad);
        zeile("Scheinwiderst.", "V/A", clBlack, k.Zs);
        zeile("Blindwiderst.", "V/A", clBlack, k.Xb);
    }
    if (s.spule && k.berechnet) {  // and lags the coil's
        zeiger(clFuchsia, cx, rundeGanz(strom + cy), strom, -pi / 2);
        zeile("Widerstand XL", "V/A", clBlack, k.XL);
        zeile("Stromstärke IL", "A", clRed, k.I);
        zeile("Induktivität L", "mH", clBlack, s.L);
        zeile("Phasenwinkel", "°", clGray, k.winkelGrad);
    }
    zeile("Frequenz f", "Hz", clBlack, s.f);
}

// With the current as reference, the capacitor's voltage lags it by 90° and points
// down, the coil's leads it and points up; the total voltage lies at the angle φ.
void Diagramm::kombinierteAnzeige(const Schaltung& s, const Kreisgroessen& k) {
    zeilenpos = zeilenabstand;
    if (!k.berechnet) {
        schlusszeilen(k);
        return;
    }
    const double aR = r * double(s.R) * k.I / 10;  // in doubles: R may be any 32-bit value
    const double aC = r * k.UC / 10;
    const double aL = r * k.UL / 10;
    const int xR = rundeGanz(aR + cx);
    zeiger(clRed, xR, cy, aR, 0);
    if (s.kondensator) zeiger(clGreen, cx, rundeGanz(aC + cy), aC, -pi / 2);
    if (s.spule) zeiger(clFuchsia, cx, rundeGanz(cy - aL), aL, pi / 2);
    int yG;
    if (!s.spule)
        yG = rundeGanz(aC + cy);
    else if (!s.kondensator)
        yG = rundeGanz(cy - aL);
    else
        yG = rundeGanz(cy - r * k.I * (k.XL - k.XC) / 10);
    zeiger(clBlue, xR, yG, r, k.phi);  // 10 V at r / 10 pixels per volt

    zeilenpos = cy + r + 40;
    zeile("Spannung Ug", "V", clBlue, 10);
    zeile("Widerstand R", "V/A", clBlack, s.R);
    if (s.kondensator) zeile("Kapazität C", "µF", clBlack, s.C);
    if (s.spule) zeile("Induktivität L", "mH", clBlack, s.L);
    zeile("Frequenz", "Hz", clBlack, s.f);

    zeilenpos = zeilenabstand;
    if (s.kondensator) zeile("Widerstand XC", "V/A", clBlack, k.XC);
    if (s.spule) zeile("Widerstand XL", "V/A", clBlack, k.XL);
    if (s.kondensator) zeile("Spannung UC", "V", clGreen, k.UC);
    if (s.spule) zeile("Spannung UL", "V", clFuchsia, k.UL);
    schlusszeilen(k);
}

void Diagramm::schlusszeilen(const Kreisgroessen& k) {
    zeile("Spannung UR", "V", clRed, k.UR);
    zeile("Stromstärke I", "A", clBlack, k.I);
    zeile("Phasenwinkel", "°", clGray, k.winkelGrad);
    zeile("Scheinwiderst.", "V/A", clBlack, k.Zs);
    zeile("Blindwiderst.", "V/A", clBlack, k.Xb);
}

void zeichneDiagramm(Leinwand& c, int W, int H, const Schaltung& s, const Bild& schaltbild,
                     int bildX) {
    c.Brush.setColor(clWhite);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = Stiftstil::solid;
    c.Rectangle(-1, -1, W + 1, H + 1);
    c.Font.Name = "Verdana";
    c.Font.Size = 10;
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    Diagramm d(c, W, H);
    d.diagramm(s, schaltbild, bildX);
}
