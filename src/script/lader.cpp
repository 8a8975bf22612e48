// The loader: applies a variant of the lesson script to the window.
#include "app/uphasenlauf.h"
#include "platform/fehler.h"
#include "script/textzahl.h"

namespace {
bool beginntMitKlammer(const QString& z) { return z.startsWith(QLatin1Char('[')); }
QString leerAlsBlank(const QString& z) { return z.isEmpty() ? QStringLiteral(" ") : z; }
}  // namespace

std::int32_t TFInter::holezahl() {
    zeile = (*skript)[skriptpos];
    ++skriptpos;
    return textzahl(zeile.toStdString());
}

QString TFInter::holetext() {
    const QString z = (*skript)[skriptpos];
    ++skriptpos;
    return z;
}

void TFInter::listeerstellen() {
    titelliste->Clear();
    skriptpos = 1;
    QString z;
    do {
        z = leerAlsBlank(holetext());
        if (!beginntMitKlammer(z)) titelliste->Add(z);
    } while (!beginntMitKlammer(z));
    titelnr = 0;
}

// "#1".."#4": the range first opened from 0, so that any new maximum and minimum take;
// the value and its label take the start operand as written.
void TFInter::parameterTag(TrackBar* tb, std::int32_t& wert, Label* wertLabel, Label* caption) {
    const std::int32_t maximum = holezahl(), minimum = holezahl(), takt = holezahl(),
                       start = holezahl();
    tb->setMin(0);
    tb->setMax(maximum);
    tb->setMin(minimum);
    tb->setFrequency(takt);
    tb->setPosition(start);
    wert = start;
    wertLabel->setCaption(QString::number(start));
    caption->setCaption(holetext());
}

// One pass of the tag loop: every tag is tested in turn against the current line as it
// stands, so a number operand that happens to be a later tag is performed too.
void TFInter::tagTesten() {
    if (tag("#H")) HelpContext = holezahl();
    if (tag("#1")) parameterTag(TB1, wertR, L7, L2);
    if (tag("#2")) parameterTag(TB2, wertC, L8, L3);
    if (tag("#3")) parameterTag(TB3, wertL, L10, L9);
    if (tag("#4")) {
        P20->setHeight(qint64(holezahl()) * 48);  // 48 pixels a row
        parameterTag(TB4, wertF, L12, L11);
    }
    if (tag("#RX")) {
        sperre = true;
        P13->setHeight(holezahl());
        for (RadioButton* r : {r1, R2, R3, R4, R5}) r->setCaption(holetext());
    }
    if (tag("#R6")) R6->setCaption(holetext());
    if (tag("#5")) {
        CB1->setCaption(holetext());
        P19->setHeight(holezahl());
    }
    if (tag("#12S")) L18->setCaption(holetext());
    if (tag("#1S")) holezahl();
    if (tag("#6")) CB2->setCaption(holetext());
    if (tag("#7")) CB3->setCaption(holetext());
    if (tag("#8")) CB4->setCaption(holetext());
    if (tag("#8b")) CB5->setCaption(holetext());
    if (tag("#8c")) CB6->setCaption(holetext());
    if (tag("#C1")) CB1->setChecked(true);
    if (tag("#C1a")) CB1->setChecked(false);
    CB2->setChecked(true);  // capacitor and coil are in every loaded circuit
    CB3->setChecked(true);
    if (tag("#C4a")) CB4->setChecked(true);
    if (tag("#C4b")) CB4->setChecked(false);
    if (tag("#C4")) {
        CB4->setChecked(true);
        CB5->setChecked(true);
    }
    if (tag("#C5")) CB5->setChecked(true);
    if (tag("#C6")) CB6->setChecked(true);
    if (tag("#R1")) {
        sperre = true;
        r1->setChecked(true);
    }
    if (tag("#R2")) {
        sperre = true;
        R2->setChecked(true);
    }
    if (tag("#L5")) L15->setCaption(holetext());
    if (tag("#L6")) L18->setCaption(holetext());
    if (tag("#L4")) L12->setCaption(holetext());
    if (tag("#L3")) L10->setCaption(holetext());
    if (tag("#L2")) L8->setCaption(holetext());
    if (tag("#L1")) L7->setCaption(holetext());
    if (tag("#R")) {
        sperre = true;
        P13->setHeight(90);
        for (RadioButton* r : {r1, R2, R3, R4, R5}) r->setCaption(holetext());
    }
}

void TFInter::variantenLaden(const QString& key) {
    simlauf = false;
    Timer1->setInterval(0);
    D2->setCaption(QStringLiteral("Simulation"));
    P14->setCaption((*titelliste)[titelnr]);
    const QString abschnitt = QLatin1Char('[') + key;
    const int index = skript->IndexOf(abschnitt);
    if (index < 0)
        throw Fehler("Die Abschnittszeile \"" + abschnitt.toStdString() + "\" fehlt im Skript");
    skriptpos = index + 1;
    const QString flags = holetext();
    if (key == geladen) return;

    auto gesetzt = [&](int position) {  // a missing position counts as not "1"
        return flags.size() >= position && flags[position - 1] == QLatin1Char('1');
    };
    P23->setVisible(gesetzt(2));
    P24->setVisible(gesetzt(3));
    P21->setVisible(gesetzt(9));
    P20->setVisible(gesetzt(10));
    P28->setVisible(gesetzt(6));
    P13->setVisible(flags.size() > 11 && gesetzt(12));
    P19->setVisible(gesetzt(11));
    geladen = key;

    do {
        zeile = (*skript)[skriptpos];
        ++skriptpos;
        ++tagpaesse;
        tagTesten();
    } while (zeile != QLatin1String("["));

    M2->Clear();
    QString z;
    do {
        z = leerAlsBlank(holetext());
        if (!beginntMitKlammer(z)) M2->Add(z);
    } while (!beginntMitKlammer(z));
}

// Whatever way the load ends, the picture is redrawn and the controls are released;
// an error passes on to the caller after that.
void TFInter::Neuwert(QObject* Sender) {
    sperre = true;
    try {
        variantenLaden(QString::number(variante));
    } catch (...) {
        Darstellung(Sender);
        sperre = false;
        throw;
    }
    Darstellung(Sender);
    sperre = false;
}
