// The window as it is built, before FormCreate: every control at its design place,
// size, colour and font. The loader changes captions, ranges, heights and visibility.
#include <vector>

#include "app/bilder.h"
#include "app/katalog.h"
#include "app/uphasenlauf.h"
#include "platform/farben.h"
#include "platform/schrift.h"

namespace {
const QColor weiss(255, 255, 255);

void schriftfarbe(QWidget* w, QColor farbe) {
    setzeFarbe(w, QPalette::WindowText, farbe);
    setzeFarbe(w, QPalette::Text, farbe);
}

Panel* gruppe(QWidget* eltern, int hoehe) {
    return new Panel(eltern, Ausrichtung::oben, QRect(0, 0, tafelBreite, hoehe), hellgrau);
}

// A parameter group: track bar, caption label, value label, spin button.
TFInter::Parameterfeld parameterGruppe(Panel* p, Uhr& uhr) {
    TFInter::Parameterfeld f{p, new TrackBar(p), nullptr, nullptr, nullptr};
    f.regler->setGeometry(12, platz::regler.oben, 128, platz::regler.hoehe);
    f.text = new Label(p, QPoint(16, platz::beschriftung.oben));
    f.text->begrenzen(112 - 16 - 4);  // clear of the value
    f.wert = new Label(p, QPoint(112, platz::wert.oben));
    f.spin = new SpinButton(p, QPoint(140, platz::spin.oben), uhr);
    // Screen readers name both after the caption the lesson gives, "R (Ohm)" and so on.
    f.text->benennt(f.regler);
    f.text->benennt(f.spin, " " + qtext(Text::hoeherNiedriger));
    return f;
}
}  // namespace

void TFInter::aufbauen() {
    setFont(schrift(12));
    setzeGrund(this, QPalette::Window, weiss);
    setAutoFillBackground(true);
    HelpContext = 101;

    P5 = new Panel(this, Ausrichtung::fuellen, QRect(0, 0, 1001, 701), weiss);
    P5->setFont(schrift(11));
    P7 = new Panel(P5, Ausrichtung::fuellen, QRect(0, 0, 1001, 701), weiss);
    P14 = new Panel(P7, Ausrichtung::oben, QRect(0, 0, 1001, kopfHoehe), hellgrau);
    P14->setFont(schrift(16, true, true));
    schriftfarbe(P14, marine);
    P11 = new Panel(P7, Ausrichtung::unten, QRect(0, 699, 1001, 2), weiss);
    P17 =
        new Panel(P7, Ausrichtung::rechts, QRect(entwurfsBreite, kopfHoehe, tafelBreite, entwurfsHoehe), hellgrau);
    P12 = new Panel(P7, Ausrichtung::fuellen, QRect(0, kopfHoehe, entwurfsBreite, entwurfsHoehe), weiss);
    PaintBox1 = new PaintBox(P12);
    PaintBox1->setAccessibleName(qtext(Text::zeigerdiagramm));
    setzeAusrichtung(PaintBox1, Ausrichtung::fuellen);

    ListBox1 = new ListBox(P14, QRect(672, 8, 121, 97));
    i2 = new Image(P14, QRect(248, 8, schaltbildFeld, schaltbildFeld), schaltbild());
    S14 = new SpeedButton(P14, QRect(1001, 2, 24, 24), glyphe());
    // It lies right of the design frame: never seen at the design size, it stays hidden
    // in a wider window too, where it would be a button that does nothing.
    S14->hide();

    P22 = gruppe(P17, 8);
    for (std::size_t p = 0; p < parameterAnzahl; ++p)
        parameterfelder[p] = parameterGruppe(gruppe(P17, int(gruppenhoehen[p])), uhr);
    // The layout's names of R, C, L and f.
    const auto benennen = [this](int p, Panel*& g, TrackBar*& tb, Label*& text, Label*& wert,
                                 SpinButton*& spin) {
        const Parameterfeld& f = parameterfelder[std::size_t(p)];
        g = f.gruppe, tb = f.regler, text = f.text, wert = f.wert, spin = f.spin;
    };
    benennen(Sitzung::R, P23, TB1, L2, L7, s13);
    benennen(Sitzung::C, P24, TB2, L3, L8, s15);
    benennen(Sitzung::L, P21, TB3, L9, L10, Rx3);
    benennen(Sitzung::F, P20, TB4, L11, L12, Rx4);
    L14 = new Label(P20, QPoint(16, platz::frequenzZeile[0].oben));
    L15 = new Label(P20, QPoint(112, platz::frequenzZeile[0].oben));
    L17 = new Label(P20, QPoint(16, platz::frequenzZeile[1].oben));
    L18 = new Label(P20, QPoint(112, platz::frequenzZeile[1].oben));
    tb8x = new Label(P20, QPoint(16, 146));
    tb8y = new Label(P20, QPoint(112, 146));
    for (const Parameterfeld& f : parameterfelder) f.gruppe->setFont(schrift(12));

    P28 = gruppe(P17, int(gruppenhoehen[gruppeSimulation]));
    P28->setFont(schrift(12));
    const Platz& feld = platz::lauffeld;
    Rx1 = new SpinEdit(P28, QRect(24, feld.oben, 40, feld.hoehe), verzoegerung.min,
                       verzoegerung.max, sitzung.intervall);
    rx2 = new SpinEdit(P28, QRect(104, feld.oben, 40, feld.hoehe), schrittweite.min,
                       schrittweite.max, sitzung.schritt);
    L6 = new Label(P28, QPoint(8, platz::laufbeschriftung.oben));
    L6->setFont(schrift(11));
    L6->setCaption(qtext(Text::verzoegerung) + "    " + qtext(Text::schrittweite));
    D2 = new Button(P28, QRect(34, platz::simulation.oben, 105, platz::simulation.hoehe),
                    qtext(Text::simulation));
    Rx1->setAccessibleName(qtext(Text::verzoegerung));
    rx2->setAccessibleName(qtext(Text::schrittweite));

    P13 = gruppe(P17, int(gruppenhoehen[gruppeAuswahl]));
    P13->setFont(schrift(12));
    RadioButton** radios[] = {&r1, &R2, &R3, &R4, &R5, &R6, &r7};
    for (int i = 0; i < 7; ++i)
        *radios[i] = new RadioButton(
            P13, QRect(12, platz::knopf(i).oben, i < 6 ? 150 : 130, platz::knopf(i).hoehe));
    P13->setVisible(false);

    P19 = gruppe(P17, int(gruppenhoehen[gruppeKaesten]));
    P19->setFont(schrift(12));
    CheckBox** boxen[] = {&CB1, &CB2, &CB3, &CB4, &CB5, &CB6};
    for (int i = 0; i < 6; ++i)
        *boxen[i] = new CheckBox(
            P19, QRect(16, platz::kasten(i).oben, i == 3 || i == 4 ? 161 : 153, platz::kasten(i).hoehe));

    // A group of its own under the boxes; the description below gives up the room.
    Schaltart = gruppe(P17, 42);
    Schaltart->setFont(schrift(12));
    Reihe = new RadioButton(Schaltart, QRect(16, 2, 153, 17));
    Reihe->setCaption(qtext(Text::reihenschaltung));
    Parallel = new RadioButton(Schaltart, QRect(16, 21, 153, 17));
    Parallel->setCaption(qtext(Text::parallelschaltung));
    Reihe->setChecked(true);

    P30 = new Panel(P17, Ausrichtung::fuellen, QRect(0, 0, tafelBreite, 281), weiss);
    P16 = new Panel(P30, Ausrichtung::oben, QRect(0, 0, tafelBreite, 24), hellgrau);
    P16->setCaption(qtext(Text::beschreibung));
    P16->setFont(schrift(12));
    schriftfarbe(P16, marine);
    P10 = new Panel(P30, Ausrichtung::links, QRect(0, 24, 7, 257), hellgrau);
    P30rechts = new Panel(P30, Ausrichtung::rechts, QRect(167, 24, 8, 257), hellgrau);
    M2 = new Memo(P30, QRect(7, 24, 160, 257));
    M2->setFont(schrift(11));
    M2->setAccessibleName(qtext(Text::beschreibung));
    setzeAusrichtung(M2, Ausrichtung::fuellen);

    Timer1 = new Timer(this, uhr);

    // The Tab key: the track bars, the simulation controls, the radio group, the boxes,
    // the connection, then round through the diagram (for its table) to the first track bar again,
    // which has the focus at the start.
    std::vector<QWidget*> reihe;
    for (const Parameterfeld& f : parameterfelder) reihe.push_back(f.regler);
    reihe.insert(reihe.end(), {Rx1, rx2, D2, r1, R2, R3, R4, R5, R6, r7, CB1, CB2, CB3, CB4, CB5,
                               CB6, Reihe, Parallel});
    for (std::size_t i = 0; i + 1 < reihe.size(); ++i) setTabOrder(reihe[i], reihe[i + 1]);
    parameterfelder.front().regler->setFocus();

    P5->ausrichten();
}
