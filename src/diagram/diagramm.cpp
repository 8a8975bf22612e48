#include "diagram/diagramm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "diagram/kreiszahl.h"
#include "diagram/zahltext.h"

namespace {
constexpr double ampereSkala = 50;                // single display: pixels per ampere
constexpr int tabelleOben = 16;                   // y of the first row at the top, in both displays
constexpr int spalteText = 20, spalteZahl = 120;  // x of a row's label and of its number
// The tallest block at the top, nine rows from y = 16, ends here; the inputs block
// below the circle has at most five rows and starts 40 pixels below it.
constexpr int tabelleUnten = tabelleOben + 9 * Diagramm::zeilenabstand;
constexpr int eingabenAbstand = 40;
constexpr int eingabenHoehe = 5 * Diagramm::zeilenabstand;

// The circle grows with the window, but only as far as the room between the tables.
int radius(int W, int H) {
    const int cx = W / 3 / 2, cy = H / 2;
    const int zwischen =
        std::min(cy - tabelleUnten - 8, H - cy - eingabenAbstand - eingabenHoehe - 4);
    return std::min(cx - 10, std::max(10, zwischen));
}

// The step after n in the series 1, 2, 5, 10, 20, 50, ...
double naechsterTeiler(double n) {
    const double ziffer = n / std::pow(10, std::floor(std::log10(n) + 1e-9));
    return n * (ziffer > 1.5 && ziffer < 3 ? 2.5 : 2);
}

// The smallest n of that series with n >= noetig.
double massstabTeiler(double noetig) {
    double n = 1;
    while (noetig > n && n < 1e15) n = naechsterTeiler(n);
    return n;
}

// How far a length overshoots its room: 1 when it just fits.
double anteil(double laenge, int platz) { return std::abs(laenge) / std::max(platz, 1); }

// Whether two phasors from the centre run along each other, so that the one drawn later
// hides the other: at an angle δ they part by t·sin δ after t pixels, and they stay within
// a pixel of each other for at least half of the shorter one's length.
bool laeuftEntlang(double ax, double ay, double bx, double by) {
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (!(la > 0) || !(lb > 0) || ax * bx + ay * by <= 0) return false;
    const double sinus = std::abs(ax * by - ay * bx) / (la * lb);
    return sinus * std::min(la, lb) / 2 <= 1;
}

constexpr Groessenart spannung = Groessenart::spannung, strom = Groessenart::strom;

// The single display draws the current in its component's colour; the key says so.
Farbe stromfarbe(const Schaltung& s) {
    return s.kondensator ? clGreen : s.spule ? clFuchsia : clRed;
}

}  // namespace

Diagramm::Diagramm(Leinwand& leinwand, int W_, int H_, double skala_)
    : W(W_),
      H(H_),
      a(W_ / 3),
      cx(a / 2),
      cy(H_ / 2),
      r(radius(W_, H_)),
      skala(skala_),
      stueck(*ansicht(ansichten.art).stueck),
      c(leinwand) {}

Diagramm::Diagramm(Leinwand& leinwand, const Zeichenauftrag& auftrag, Zeichenvorrat& v)
    : W(auftrag.zeichnung().breite),
      H(auftrag.zeichnung().hoehe),
      a(W / 3),
      cx(a / 2),
      cy(H / 2),
      r(radius(W, H)),
      skala(auftrag.skala),
      ansichten(auftrag.ansichten),
      stueck(*ansicht(ansichten.art).stueck),
      c(leinwand),
      vorrat(&v) {}

void Diagramm::linie(int x1, int y1, int x2, int y2) {
    c.MoveTo(g(x1), g(y1));
    c.LineTo(g(x2), g(y2));
}

// The end points are rounded on the device, so a phasor's tip is as exact as its curve.
void Diagramm::pfeil(double x1, double y1, double x2, double y2, bool gestrichelt) {
    const int X1 = g(x1), Y1 = g(y1), X2 = g(x2), Y2 = g(y2);
    if (gestrichelt && (X1 != X2 || Y1 != Y2)) {  // dashes of 4 in 7 pixels from the start
        const double laenge = std::hypot(double(X2 - X1), double(Y2 - Y1));
        const double dx = (X2 - X1) / laenge, dy = (Y2 - Y1) / laenge;
        const double strich = 4 * skala, schritt = 7 * skala;
        for (double t = 0; t < laenge; t += schritt) {
            const double ende = std::min(t + strich, laenge);
            c.MoveToF(X1 + dx * t, Y1 + dy * t);
            c.LineToF(X1 + dx * ende, Y1 + dy * ende);
        }
    } else {
        c.MoveTo(X1, Y1);
        c.LineTo(X2, Y2);
    }
    Punkt kopf[3];
    if (!pfeilkopf(X1, Y1, X2, Y2, kopf[0], kopf[2], skala)) return;
    kopf[1] = {X2, Y2};
    if (gestrichelt)  // the head only outlined: what it covers shows inside
        c.Brush.Style = Pinselstil::klar;
    else
        c.Brush.setColor(c.Pen.Color);
    c.Polygon(kopf, 3);
    c.Brush.Style = Pinselstil::klar;
}

void Diagramm::kreis(int x, int y, int radius) {
    c.Ellipse(g(x) - g(radius), g(y) - g(radius), g(x) + g(radius) + 1, g(y) + g(radius) + 1);
}

// sin(π·k/100 + phase) = sin(π·k/100)·cos(phase) + cos(π·k/100)·sin(phase): one period of
// 200 columns from a table, so a curve costs two sines instead of one per column. On a
// finer device every device column gets its own point, from a table of its own.
void Diagramm::sinuskurve(double phase, double amplitude, bool gestrichelt) {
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
    c.MoveToF(g(a), (cy - k) * skala);
    // Dashed, 4 of every 7 columns are drawn, the others only moved over.
    const int schritt = std::max(1, g(7)), strich = schritt * 4 / 7;
    auto weiter = [&](int X, double Y) {
        if (gestrichelt && (X - g(a)) % schritt >= strich)
            c.MoveToF(X, Y);
        else
            c.LineToF(X, Y);
    };
    if (skala == 1) {
        for (int x = a + 1, i = 1; x <= W + 2; ++x, i = i == 199 ? 0 : i + 1)
            weiter(x, cy - (s * periode.sinus[i] + k * periode.kosinus[i]));
        return;
    }
    // The sines of the device columns, kept from one redraw to the next.
    Zeichenvorrat& spalten = *vorrat;
    const int n = g(W + 2) - g(a);
    if (spalten.skala != skala || int(spalten.sinus.size()) < n + 1) {
        spalten.skala = skala;
        spalten.sinus.resize(std::size_t(n) + 1);
        spalten.kosinus.resize(std::size_t(n) + 1);
        for (int j = 1; j <= n; ++j) {
            const double t = pi * j / (100 * skala);
            spalten.sinus[j] = std::sin(t);
            spalten.kosinus[j] = std::cos(t);
        }
    }
    for (int j = 1; j <= n; ++j)
        weiter(g(a) + j, (cy - (s * spalten.sinus[j] + k * spalten.kosinus[j])) * skala);
}

// A quantity without a bound (no current through a parallel circuit) is said in words.
std::string wertText(double wert) {
    return std::isfinite(wert) ? zahltext(1, 3, wert) : std::string(text(Text::wertUnendlich));
}

void Diagramm::zeile(std::string_view text, std::string_view einheit, Farbe farbe, double wert) {
    c.Font.Color = farbe;
    c.TextOut(g(spalteText), g(zeilenpos), text);
    if (std::isnan(wert)) {  // a row that is only words
        if (leser) leser->zeile(text, {}, {});
        zeilenpos += zeilenabstand;
        return;
    }
    const std::string zahl = wertText(wert);
    char zeile[64];
    const std::size_t nz = std::min(zahl.size(), sizeof zeile - 1 - einheit.size() - 1);
    std::memcpy(zeile, zahl.data(), nz);
    zeile[nz] = ' ';
    std::memcpy(zeile + nz + 1, einheit.data(), einheit.size());
    c.TextOut(g(spalteZahl), g(zeilenpos), std::string_view(zeile, nz + 1 + einheit.size()));
    if (leser) leser->zeile(text, std::string_view(zeile, nz), einheit);
    zeilenpos += zeilenabstand;
}

// A phasor and its curve. Turning, the phasor's tip stands as high as its curve at the
// time marker, and a dotted line joins the two.
void Diagramm::zeiger(Farbe farbe, double x, double y, double amplitude, double phase,
                      bool gestrichelt, bool kurveGestrichelt) {
    c.Pen.Color = farbe;
    if (ansichten.drehen) {
        const double dx = x - cx, dy = y - cy, co = std::cos(drehwinkel), si = std::sin(drehwinkel);
        x = cx + dx * co + dy * si;
        y = cy - dx * si + dy * co;
    }
    pfeil(cx, cy, x, y, gestrichelt);
    if (!stueck.zeigerkurven) return;
    sinuskurve(phase, amplitude, kurveGestrichelt);
    if (ansichten.drehen && amplitude != 0) punktiert(g(x), g(y), markerX);
}

// The marker runs one period of the curves per turn and wraps after the last whole
// period on the time axis; the angle is taken from its device column, so that tip and
// curve meet exactly.
void Diagramm::drehungVorbereiten() {
    const int perioden = std::max(1, (kurvenEnde() - a) / 200);
    const double anteil = std::fmod(std::max(ansichten.zeit, 0.0) / umlaufzeit, perioden);
    const long spalte = std::lround(anteil * 200 * skala) % std::lround(perioden * 200 * skala);
    markerX = g(a) + int(spalte);
    drehwinkel = pi * double(spalte) / (100 * skala);
}

void Diagramm::zeitmarke(int oben) {
    const int hoehe = std::min(cy - oben - luft, H - 1 - cy);
    c.Pen.Color = clGray;
    c.MoveTo(markerX, g(cy - hoehe));
    c.LineTo(markerX, g(cy + hoehe));
}

void Diagramm::punktiert(int x1, int y, int x2) {
    const int schritt = std::max(1, int(std::lround(4 * skala)));
    c.Strichlinie(x1, y, x2, y, (schritt + 1) / 2, schritt);
}

void Diagramm::gestrichelt(int x, int y1, int y2) {
    const int schritt = std::max(1, int(std::lround(7 * skala)));
    c.Strichlinie(x, std::min(y1, y2), x, std::max(y1, y2), schritt * 4 / 7, schritt);
}

void Diagramm::diagramm(const Schaltung& s, const Bild& schaltbild, int bildX) {
    Zeigerbild bild = zeigerbild(s);

    if (ansichten.drehen) drehungVorbereiten();
    kreis(cx, cy, r);
    linie(cx, cy - r, cx, cy + r);
    linie(cx - r, cy, cx + r, cy);
    if (stueck.zeitachse) {
        pfeil(a - 5, cy, kurvenEnde(), cy);  // time axis
        pfeil(a, H - 20, a, 20);             // value axis
    }

    c.Brush.Style = Pinselstil::klar;
    c.Font.Name = "Verdana";
    c.Font.Size = 9 * skala;

    const int x = a + legendeX;
    c.Font.Color = clBlue;
    (this->*stueck.schluessel)(s, bild);

    if (ansichten.drehen) {
        const std::string periode = zahltext(1, 0, umlaufzeit);
        const std::string zeitlupe =
            s.f > 0 ? satz(Text::zeitlupeEcht, {periode, zahltext(1, 3, 1000.0 / s.f)})
                    : satz(Text::zeitlupe, {periode});
        c.Font.Color = clBlack;
        c.TextOut(g(x), g(massstabY + zeilenabstand), zeitlupe);
    }
    if (ansichten.effektiv) {  // under the slow motion's line, if there is one
        c.Font.Color = clBlack;
        c.TextOut(g(x), g(massstabY + (1 + int(ansichten.drehen)) * zeilenabstand), wertart(true));
    }

    zeichne(bild);
    (this->*stueck.kurven)(s, bild);
    messcursor(s, bild);
    // The time axis' name last, on a white ground of its own size, and a pixel clear of
    // its strokes: no curve runs through it or touches it.
    if (stueck.zeitachse) {
        const int X = g(kurvenEnde() - stueck.zeitname), Y = g(cy + 10);
        c.Font.Color = clBlack;
        c.Brush.setColor(clWhite);
        c.Freistellen(X, Y, "t", g(1));
        c.TextOut(X, Y, "t");
        c.Brush.Style = Pinselstil::klar;
    }

    schaltbildZeichnen(s, schaltbild, bildX);
}

void Diagramm::legende(const char* text, Farbe farbe, int y, int dx) {
    c.Font.Color = farbe;
    c.TextOut(g(a + legendeX + dx), g(y), text);
}

void Diagramm::zeitSchluessel(const Schaltung&, const Zeigerbild& bild) {
    for (const Zeigerbild::Schluessel& k : bild.schluessel) legende(k.text, k.farbe, k.y, k.dx);
}

void Diagramm::zeitleiste(const Schaltung& s, int oben) {
    if (ansichten.drehen) zeitmarke(oben);
    if (ansichten.achsen) zeitskala(s.f);
}

void Diagramm::zeitkurven(const Schaltung& s, const Zeigerbild&) {
    zeitleiste(s, legendeEnde());
    if (ansichten.achsen) werteachse();
}

int Diagramm::kurvenEnde() const { return W - stueck.kurvenrand; }

const Ansichtsstueck zeitkurvenStueck = {
    true,  // against t
    true,  // each phasor with its curve
    20,    // the time axis' head
    5,     // its "t" just left of the head
    &Diagramm::zeitSchluessel,
    &Diagramm::zeitkurven,
    &Diagramm::zeitSpalte,
    &Diagramm::zeitWert,
    &Diagramm::zeitbereich,
    &Diagramm::zeitCursor,
    &Diagramm::zeitCsv,
};

Diagramm::Zeigerbild Diagramm::zeigerbild(const Schaltung& s) const {
    const Kreisgroessen k = berechneKreis(s);  // one component alone: the same either way
    return s.parallel && !k.einzeln ? parallelschaltung(s, berechneParallel(s, s.f))
                                    : reihenschaltung(s, k);
}

void Diagramm::ansichtszeile(int x, int abstand, int y, std::string_view text,
                             std::string_view einheit, Farbe farbe, double wert) {
    c.Font.Color = farbe;
    c.TextOut(g(x), g(y), text);
    const std::string zahl = wertText(wert);
    c.TextOut(g(x + abstand), g(y), einheit.empty() ? zahl : zahl + " " + std::string(einheit));
    if (leser) leser->zeile(text, zahl, einheit);
}

void Diagramm::Block::operator()(std::string_view text, std::string_view einheit, Farbe farbe,
                                 double wert) {
    zeilen.push_back({text, einheit, farbe, wert, false, 0});
}
void Diagramm::Block::operator()(std::string_view text, Groessenart art, Farbe farbe, double wert) {
    zeilen.push_back({text, art == spannung ? "V" : "A", farbe, wert, true, 0});
}

// How far right each row's text reaches, in logical pixels.
void Diagramm::messen(Block& b) {
    for (Tabellenzeile& z : b.zeilen) {
        const int text = spalteText + int(std::ceil(c.TextWidth(z.text) / skala));
        if (std::isnan(z.wert)) {
            z.rand = text;
            continue;
        }
        const std::string zahl = wertText(angezeigt(z));
        const int breite = c.TextWidth(zahl) + c.TextWidth(" ") + c.TextWidth(z.einheit);
        z.rand = std::max(text, spalteZahl + int(std::ceil(breite / skala)));
    }
}

void Diagramm::drucke(const Block& b, int y) {
    zeilenpos = y;
    for (const Tabellenzeile& z : b.zeilen) zeile(z.text, z.einheit, z.farbe, angezeigt(z));
}
// A voltage or a current as an amplitude, or as its effective value where those are asked.
double Diagramm::angezeigt(const Tabellenzeile& z) const {
    return z.wechselgroesse ? gezeigt(z.wert) : z.wert;
}

// A phasor along the cross runs up to the first row of a block that reaches its column,
// seen from the centre, and past rows that end left of it (a wide window). The curves
// stay below the legend's last line and inside the picture.
Diagramm::Freiraum Diagramm::freiraum(const Block& oben, const Block* unten, int legendeUnten) {
    const int kopf = 4;  // half the width of an arrow head
    auto imWeg = [&](int rand) { return rand + luft >= cx - kopf; };
    Freiraum f;
    f.oben = cy - luft;
    for (int i = oben.zeilen.size() - 1; i >= 0; --i)
        if (imWeg(oben.zeilen[i].rand)) {
            f.oben = cy - (tabelleOben + (i + 1) * zeilenabstand) - luft;
            break;
        }
    f.unten = H - 1 - cy;
    for (int i = 0; unten && i < unten->zeilen.size(); ++i)
        if (imWeg(unten->zeilen[i].rand)) {
            f.unten = r + eingabenAbstand + i * zeilenabstand - luft;
            break;
        }
    f.rechts = a - cx - 4;  // the value axis stays clear
    f.kurve = std::min(cy - legendeUnten - luft, H - 1 - cy);
    return f;
}

// The legend's last line: with a scale, its line; turning, the slow-motion line below it.
int Diagramm::legendeEnde(bool mitMassstab, int letzteZeile) const {
    const int zusatz = int(ansichten.drehen) + int(ansichten.effektiv);
    if (zusatz > 0) return massstabY + (1 + zusatz) * zeilenabstand;
    return (mitMassstab ? massstabY : letzteZeile) + zeilenabstand;
}

void Diagramm::massstab(std::string_view wofuer, double gross, double klein) {
    if (gross == 1 && klein == 1) return;
    std::string text(wofuer);
    text += zahltext(1, 0, gross);
    text += " : ";
    text += zahltext(1, 0, klein);
    c.Font.Color = clBlack;
    c.TextOut(g(a + legendeX), g(massstabY), text);
}

// Lays out and draws a circuit's data. Scaled phasors keep out of the tables' rows that
// reach their column, and curves below the key: the smallest step of the scale that
// gives them room, the scale's own line counted only where it is printed.
void Diagramm::zeichne(Zeigerbild& b) {
    const int letzteZeile = b.schluessel.empty() ? legendeI : b.schluessel.back().y;
    const bool mitUnten = !b.unten.zeilen.empty();
    double gross = 1, klein = 1, laengster = 0;
    for (int i = 0; i < b.zeiger.size(); ++i)
        if (!b.zeiger[i].fest) laengster = std::max(laengster, std::abs(b.zeiger[i].betrag));
    if (laengster > 0) {
        messen(b.oben);
        if (mitUnten) messen(b.unten);
        auto raum = [&](bool mitMassstab) {
            return freiraum(b.oben, mitUnten ? &b.unten : nullptr,
                            legendeEnde(mitMassstab, letzteZeile));
        };
        // How far the scaled phasors overshoot their room at 1 : 1, and whether they
        // still fit at `faktor`.
        auto noetig = [&](const Freiraum& f) {
            double n = 0;
            for (int i = 0; i < b.zeiger.size(); ++i) {
                const Zeigerbild::Zeiger& z = b.zeiger[i];
                if (z.fest) continue;
                if (z.x > 0) n = std::max(n, anteil(z.x, f.rechts));
                n = std::max(n, anteil(z.y, z.y > 0 ? f.oben : f.unten));
                n = std::max(n, anteil(z.betrag, f.kurve));
            }
            return n;
        };
        auto passt = [&](const Freiraum& f, double faktor) {
            for (int i = 0; i < b.zeiger.size(); ++i) {
                const Zeigerbild::Zeiger& z = b.zeiger[i];
                if (z.fest) continue;
                if ((z.x > 0 && z.x * faktor > f.rechts) ||
                    std::abs(z.y) * faktor > (z.y > 0 ? f.oben : f.unten) ||
                    std::abs(z.betrag) * faktor > f.kurve)
                    return false;
            }
            return true;
        };
        klein = massstabTeiler(noetig(raum(false)));
        if (klein > 1) klein = massstabTeiler(noetig(raum(true)));
        const Freiraum f = raum(true);
        while (b.vergroessern && klein == 1 && laengster * gross < 0.4 * r &&
               passt(f, naechsterTeiler(gross)))
            gross = naechsterTeiler(gross);
    }
    // The tips from the centre as drawn [px, y upwards]. A quantity that is not 0 keeps a
    // phasor of a few pixels however small it is against the others: rounded, at least 3
    // in any direction (turning, the tip stays exactly as high as its curve instead).
    constexpr double kuerzester = 3.6;
    struct Spitze {
        double x, y;                    // as scaled
        double gx, gy;                  // as drawn
        double amplitude;               // its curve's [px]
    } spitzen[Zeigerbild::platz] = {};  // one for each phasor
    for (int i = 0; i < b.zeiger.size(); ++i) {
        const Zeigerbild::Zeiger& z = b.zeiger[i];
        auto skaliert = [&](double v) { return z.fest ? v : v * gross / klein; };
        const double x = skaliert(z.x), y = skaliert(z.y);
        Spitze& p = spitzen[i];
        p = {x, y, x, y, skaliert(z.betrag)};
        const double laenge = std::hypot(x, y);
        if (i != b.summe && laenge > 0 && laenge < kuerzester && !ansichten.drehen) {
            p.gx *= kuerzester / laenge;
            p.gy *= kuerzester / laenge;
        }
    }
    // The sum is not lengthened itself: it takes the parts' lengthening along and is
    // their sum as drawn, on the device within a pixel of where their rounded tips add
    // up. One shorter than a part may be is a dot there. Drawn over a part that runs
    // along it, the sum is dashed, and its curve over a curve it equals.
    bool summeDeckt = false, kurveDeckt = false, summePunkt = false;
    if (b.summe >= 0) {
        Spitze& s = spitzen[b.summe];
        const int X0 = g(cx), Y0 = g(cy);
        int X = X0, Y = Y0;
        for (int i = 0; i < b.zeiger.size(); ++i) {
            const Spitze& p = spitzen[i];
            if (i == b.summe || b.zeiger[i].fest) continue;
            s.gx += p.gx - p.x;
            s.gy += p.gy - p.y;
            X += g(cx + p.gx) - X0;
            Y += g(cy - p.gy) - Y0;
        }
        if (!ansichten.drehen) {  // turning, the tip stays as high as its curve instead
            s.gx = std::clamp(g(cx + s.gx), X - 1, X + 1) / skala - cx;
            s.gy = cy - std::clamp(g(cy - s.gy), Y - 1, Y + 1) / skala;
        }
        summePunkt = std::hypot(s.gx, s.gy) < kuerzester;
        for (int i = 0; i < b.zeiger.size(); ++i) {
            const Spitze& p = spitzen[i];
            if (i == b.summe || b.zeiger[i].fest) continue;
            summeDeckt |= !summePunkt && laeuftEntlang(p.gx, p.gy, s.gx, s.gy);
            kurveDeckt |= std::hypot(p.x - s.x, p.y - s.y) <= 1;
        }
    }
    kurvenskala = {};
    for (int i = 0; i < b.zeiger.size(); ++i) {
        const Spitze& p = spitzen[i];
        const Zeigerbild::Kurve& k = b.kurven[b.zeiger[i].kurve];
        const bool summe = i == b.summe;
        kurvenskala.nehmen(k.groesse, k.farbe, k.wert, p.amplitude);
        zeiger(k.farbe, cx + p.gx, cy - p.gy, p.amplitude, k.phase, summe && summeDeckt,
               summe && kurveDeckt);
        if (summe && summePunkt) {  // turning, the dot turns as zeiger turns the tip
            const double co = std::cos(ansichten.drehen ? drehwinkel : 0),
                         si = std::sin(ansichten.drehen ? drehwinkel : 0);
            const int X = g(cx + p.gx * co - p.gy * si), Y = g(cy - p.gx * si - p.gy * co);
            const int d = g(2);
            c.Brush.setColor(k.farbe);
            c.Ellipse(X - d, Y - d, X + d + 1, Y + d + 1);
            c.Brush.Style = Pinselstil::klar;
        }
    }
    if (ansichten.achsen) {  // the value axis' numbers keep clear of the tables' rows
        if (!(laengster > 0)) {
            messen(b.oben);
            if (mitUnten) messen(b.unten);
        }
        kurvenskala.tafel[0] = &b.oben;
        kurvenskala.tafelY[0] = tabelleOben;
        kurvenskala.tafel[1] = mitUnten ? &b.unten : nullptr;
        kurvenskala.tafelY[1] = cy + r + eingabenAbstand;
    }
    massstab(b.massstabName, gross, klein);
    if (mitUnten) drucke(b.unten, cy + r + eingabenAbstand);
    drucke(b.oben, tabelleOben);
}

void Diagramm::eingaben(Block& b, const Schaltung& s, std::string_view quelle) {
    b(quelle, spannung, clBlue, Ug);
    if (s.widerstand) b(text(Text::widerstandR), "V/A", clBlack, s.R);
    if (s.kondensator) b(text(Text::kapazitaetC), "µF", clBlack, s.C);
    if (s.spule) b(text(Text::induktivitaetL), "mH", clBlack, s.L);
    b(text(Text::frequenzZeile), "Hz", clBlack, s.f);
}

// The series circuit. One component alone: the voltage across it as reference, the
// current in its colour on a scale of its own from 50 pixels per ampere. Several: with
// the current as reference, the capacitor's voltage lags it by 90° and points down, the
// coil's leads it and points up; the total voltage lies at the angle φ, drawn from the
// centre to the end of the partial voltages put head to tail. Without the resistor the
// same holds with R = 0: the total voltage lies on the cross.
Diagramm::Zeigerbild Diagramm::reihenschaltung(const Schaltung& s, const Kreisgroessen& k) const {
    Zeigerbild b;
    const int u = b.kurveDazu(Messgroesse::u, clBlue, Ug, k.einzeln ? 0 : k.phi);
    if (k.einzeln) {
        const Farbe farbe = stromfarbe(s);
        b.schluesselDazu("U", clBlue, legendeU);
        if (k.berechnet) b.schluesselDazu("I", farbe, legendeI);  // only with its curve
        Block& t = b.oben;
        t(text(Text::spannungZeile), spannung, clBlue, Ug);
        if (s.widerstand && k.berechnet) {
            t(text(Text::widerstandZeile), "V/A", clBlack, s.R);
            t(text(Text::stromstaerke), strom, farbe, k.I);
            t(text(Text::phasenwinkel), "°", clGray, k.winkelGrad);
        }
        if (k.kurzschluss) {  // R = 0, or a coil at f = 0: a wire across the source
            if (s.widerstand) t(text(Text::widerstandZeile), "V/A", clBlack, 0);
            if (s.spule) t(text(Text::widerstandXL), "V/A", clBlack, 0);
            t(s.widerstand ? text(Text::stromstaerke) : text(Text::stromstaerkeIL), strom, farbe,
              INFINITY);
            t(text(Text::kurzschlussZeile), "", clBlack, NAN);
            if (s.spule) t(text(Text::induktivitaetL), "mH", clBlack, s.L);
        }
        if (s.kondensator && k.berechnet) {
            t(text(Text::widerstandXC), "V/A", clBlack, k.XC);
            t(text(Text::stromstaerkeIC), strom, farbe, k.I);
            t(text(Text::kapazitaetC), "µF", clBlack, s.C);
        }
        if (s.spule && k.berechnet) {
            t(text(Text::widerstandXL), "V/A", clBlack, k.XL);
            t(text(Text::stromstaerkeIL), strom, farbe, k.I);
            t(text(Text::induktivitaetL), "mH", clBlack, s.L);
        }
        if (!s.widerstand && k.berechnet) {  // capacitor or coil: the impedance is reactive
            t(text(Text::phasenwinkel), "°", clGray, k.winkelGrad);
            t(text(Text::scheinwiderstand), "V/A", clBlack, k.Zs);
            t(text(Text::blindwiderstand), "V/A", clBlack, k.Xb);
        }
        t(text(Text::frequenzF), "Hz", clBlack, s.f);
        b.zeigerDazu(r, 0, r, u, true);
        b.vergroessern = true;
        b.massstabName = text(Text::stromMassstab).data();
        if (!k.berechnet) return b;
        const double laenge = ampereSkala * k.I;
        // The current leads the capacitor's voltage and lags the coil's.
        const int i = b.kurveDazu(Messgroesse::i, farbe, k.I,
                                  s.kondensator ? pi / 2
                                  : s.spule     ? -pi / 2
                                                : 0);
        if (s.widerstand) b.zeigerDazu(laenge, 0, laenge, i);
        if (s.kondensator) b.zeigerDazu(0, laenge, laenge, i);
        if (s.spule) b.zeigerDazu(0, -laenge, laenge, i);
        return b;
    }
    b.schluesselDazu("Ug", clBlue, legendeU);
    if (s.widerstand) b.schluesselDazu("Ur", clRed, legendeI);
    if (s.kondensator) b.schluesselDazu("Uk", clGreen, legendeC);
    if (s.spule) b.schluesselDazu("Us", clFuchsia, legendeL);
    eingaben(b.unten, s, text(Text::spannungUg));
    if (!s.widerstand && !s.kondensator && !s.spule) return b;  // no circuit: only what is given
    Block& ergebnisse = b.oben;
    if (k.kurzschluss) {  // nothing limits the current: the words say so, no phasor
        if (s.kondensator) ergebnisse(text(Text::widerstandXC), "V/A", clBlack, k.XC);
        if (s.spule) ergebnisse(text(Text::widerstandXL), "V/A", clBlack, k.XL);
        if (s.kondensator) ergebnisse(text(Text::spannungUC), spannung, clGreen, k.UC);
        if (s.spule) ergebnisse(text(Text::spannungUL), spannung, clFuchsia, k.UL);
        ergebnisse(text(Text::stromstaerkeI), strom, clBlack, k.I);
        ergebnisse(text(Text::scheinwiderstand), "V/A", clBlack, 0);
        ergebnisse(text(Text::kurzschlussZeile), "", clBlack, NAN);
        return b;
    }
    if (k.berechnet) {
        if (s.kondensator) ergebnisse(text(Text::widerstandXC), "V/A", clBlack, k.XC);
        if (s.spule) ergebnisse(text(Text::widerstandXL), "V/A", clBlack, k.XL);
        if (s.kondensator) ergebnisse(text(Text::spannungUC), spannung, clGreen, k.UC);
        if (s.spule) ergebnisse(text(Text::spannungUL), spannung, clFuchsia, k.UL);
    }
    if (s.widerstand || !k.berechnet) ergebnisse(text(Text::spannungUR), spannung, clRed, k.UR);
    ergebnisse(text(Text::stromstaerkeI), strom, clBlack, k.I);
    ergebnisse(text(Text::phasenwinkel), "°", clGray, k.winkelGrad);
    ergebnisse(text(Text::scheinwiderstand), "V/A", clBlack, k.Zs);
    ergebnisse(text(Text::blindwiderstand), "V/A", clBlack, k.Xb);
    if (!k.berechnet) {  // nothing to draw: the results say why
        b.unten.zeilen.clear();
        return b;
    }
    const double aR = s.widerstand ? r * double(s.R) * k.I / Ug : 0;  // R may be any 32-bit value
    const double aC = r * k.UC / Ug;
    const double aL = r * k.UL / Ug;
    // Height of the total voltage's tip above the axis.
    const double aG = !s.spule         ? -aC
                      : !s.kondensator ? aL
                      : k.I == 0       ? aL - aC  // a blocking capacitor: not 0 · ∞
                                       : r * k.I * k.Xb / Ug;
    if (s.widerstand) b.zeigerDazu(aR, 0, aR, b.kurveDazu(Messgroesse::uR, clRed, s.R * k.I, 0));
    if (s.kondensator)
        b.zeigerDazu(0, -aC, aC, b.kurveDazu(Messgroesse::uC, clGreen, k.UC, -pi / 2));
    if (s.spule) b.zeigerDazu(0, aL, aL, b.kurveDazu(Messgroesse::uL, clFuchsia, k.UL, pi / 2));
    b.summe = b.zeiger.size();
    b.zeigerDazu(aR, aG, r, u);                    // Ug at r: r / Ug pixels per volt
    b.kurveDazu(Messgroesse::i, clBlack, k.I, 0);  // the reference, drawn as a phasor by none
    return b;
}

// The parallel circuit: the voltage across every branch is the reference, at full length;
// the branch currents in their components' colours, IR along it, IC ahead of it (up), IL
// behind it (down), and the total current in black as their sum, all on one current
// scale from 50 pixels per ampere, enlarged in 1-2-5 steps until the longest reaches 40 %
// of the radius.
Diagramm::Zeigerbild Diagramm::parallelschaltung(const Schaltung& s, const Zweigstroeme& z) const {
    Zeigerbild b;
    b.schluesselDazu("U", clBlue, legendeU);
    const bool stroeme = !z.kurzschluss;  // a short draws no current's curve
    if (stroeme && (s.widerstand || s.kondensator || s.spule))
        b.schluesselDazu("I", clBlack, legendeU, 20);
    if (stroeme && s.widerstand) b.schluesselDazu("IR", clRed, legendeI);
    if (stroeme && s.kondensator) b.schluesselDazu("IC", clGreen, legendeC);
    if (stroeme && s.spule) b.schluesselDazu("IL", clFuchsia, legendeL);
    eingaben(b.unten, s, text(Text::spannungU));
    b.zeigerDazu(r, 0, r, b.kurveDazu(Messgroesse::u, clBlue, Ug, 0), true);
    if (!s.widerstand && !s.kondensator && !s.spule) return b;  // no branch: no current
    Block& ergebnisse = b.oben;
    if (s.kondensator) ergebnisse(text(Text::widerstandXC), "V/A", clBlack, z.XC);
    if (s.spule) ergebnisse(text(Text::widerstandXL), "V/A", clBlack, z.XL);
    if (s.widerstand) ergebnisse(text(Text::stromstaerkeIR), strom, clRed, z.IR);
    if (s.kondensator) ergebnisse(text(Text::stromstaerkeIC), strom, clGreen, z.IC);
    if (s.spule) ergebnisse(text(Text::stromstaerkeIL), strom, clFuchsia, z.IL);
    ergebnisse(text(Text::stromstaerkeI), strom, clBlack, z.I);
    if (z.kurzschluss) {  // a branch of 0 Ω: the words say so, no phasor
        ergebnisse(text(Text::scheinwiderstand), "V/A", clBlack, 0);
        ergebnisse(text(Text::kurzschlussZeile), "", clBlack, NAN);
        return b;
    }
    ergebnisse(text(Text::phasenwinkel), "°", clGray, z.winkelGrad);
    // Without a bound only where no current flows at all; near resonance in kV/A or MV/A,
    // so that the number keeps the width of the others.
    const double Z = z.stromlos ? INFINITY : z.Z;
    if (std::isfinite(Z) && Z >= 1e7)
        ergebnisse(text(Text::scheinwiderstand), "MV/A", clBlack, Z / 1e6);
    else if (std::isfinite(Z) && Z >= 1e4)
        ergebnisse(text(Text::scheinwiderstand), "kV/A", clBlack, Z / 1e3);
    else
        ergebnisse(text(Text::scheinwiderstand), "V/A", clBlack, Z);
    b.vergroessern = true;
    b.massstabName = text(Text::stromMassstab).data();
    const double iR = ampereSkala * z.IR, iC = ampereSkala * z.IC, iL = ampereSkala * z.IL;
    if (s.widerstand) b.zeigerDazu(iR, 0, iR, b.kurveDazu(Messgroesse::iR, clRed, z.IR, 0));
    if (s.kondensator) b.zeigerDazu(0, iC, iC, b.kurveDazu(Messgroesse::iC, clGreen, z.IC, pi / 2));
    if (s.spule) b.zeigerDazu(0, -iL, iL, b.kurveDazu(Messgroesse::iL, clFuchsia, z.IL, -pi / 2));
    b.summe = b.zeiger.size();
    b.zeigerDazu(iR, iC - iL, ampereSkala * z.I, b.kurveDazu(Messgroesse::i, clBlack, z.I, -z.phi));
    return b;
}

Groesse zeichengroesse(Groesse flaeche) {
    const double k = std::max({1.0, double(kleinsteBreite) / std::max(1, flaeche.breite),
                               double(kleinsteHoehe) / std::max(1, flaeche.hoehe)});
    if (k == 1) return flaeche;
    return {std::max(kleinsteBreite, int(std::ceil(flaeche.breite * k))),
            std::max(kleinsteHoehe, int(std::ceil(flaeche.hoehe * k)))};
}

void zeichneDiagramm(Leinwand& c, const Zeichenauftrag& auftrag, Zeichenvorrat& vorrat,
                     Tabellenleser* leser) {
    Diagramm d(c, auftrag, vorrat);
    c.Brush.setColor(clWhite);
    c.Pen.Color = clBlack;
    c.Pen.Width = std::max(1, int(std::lround(d.skala)));  // a logical pixel's line on the device
    c.Pen.Style = Stiftstil::solid;
    c.Rectangle(d.g(-1), d.g(-1), d.g(d.W + 1), d.g(d.H + 1));
    c.Font.Name = "Verdana";
    c.Font.Size = 10 * d.skala;
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    d.leser = leser;
    // The circuit picture keeps its margin from the right edge, by the width of its field.
    d.diagramm(auftrag.schaltung, auftrag.schaltbild, d.W - schaltbildFeld - Diagramm::bildRand);
}

void zeichneDiagramm(Leinwand& c, const Zeichenauftrag& auftrag, Tabellenleser* leser) {
    Zeichenvorrat vorrat;
    zeichneDiagramm(c, auftrag, vorrat, leser);
}

void leseTabelle(const Zeichenauftrag& auftrag, Tabellenleser& leser) {
    LeereLeinwand c;
    Zeichenauftrag nurTabelle = auftrag;
    nurTabelle.skala = 1;
    zeichneDiagramm(c, nurTabelle, &leser);
}
