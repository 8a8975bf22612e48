// The controls show the model: after every change the window sets what differs, and
// while it does, the controls' handlers send nothing back.
#include "app/katalog.h"
#include "app/uphasenlauf.h"

namespace {
QString alsText(const std::string& t) { return QString::fromStdString(t); }

void setzeText(Label* l, const std::string& t) {
    if (l->Caption() != alsText(t)) l->setCaption(alsText(t));
}
template <class Knopf>
void setzeBeschriftung(Knopf* k, const std::string& t) {
    if (k->text() != alsText(t)) k->setCaption(alsText(t));
}

// The range first where the new minimum lies above the old maximum: each limit takes.
void setzeRegler(TrackBar* tb, const Regler& r) {
    if (r.min > tb->Max()) {
        tb->setMax(r.max);
        tb->setMin(r.min);
    } else {
        tb->setMin(r.min);
        tb->setMax(r.max);
    }
    tb->setFrequency(r.takt);
    tb->setPosition(r.position);
}
}  // namespace

void TFInter::modellGeaendert(Aenderung a) {
    if (a == Aenderung::wert)
        reglerSpiegeln();
    else
        spiegeln();
    if (!sperre) Darstellung(this);
}

// A sweep's step: the one track bar's position, painted with the next frame.
void TFInter::reglerSpiegeln() {
    const bool vorher = std::exchange(spiegelt, true);
    for (std::size_t p = 0; p < parameterAnzahl; ++p)
        if (parameterfelder[p].regler->Position() != sitzung.regler[p].position)
            parameterfelder[p].regler->setPosition(sitzung.regler[p].position);
    spiegelt = vorher;
}

void TFInter::spiegeln() {
    if (spiegelt) return;  // a size change while the controls are set: the outer one goes on
    spiegelt = true;
    const Sitzung& s = sitzung;
    P14->setCaption(alsText(s.ueberschrift));
    std::array<Panel*, gruppenAnzahl> gruppen{};
    for (std::size_t p = 0; p < parameterAnzahl; ++p) gruppen[p] = parameterfelder[p].gruppe;
    gruppen[gruppeSimulation] = P28;
    gruppen[gruppeAuswahl] = P13;
    gruppen[gruppeKaesten] = P19;
    for (std::size_t g = 0; g < gruppenAnzahl; ++g) {
        if (gruppen[g]->height() != s.hoehe[g]) gruppen[g]->setHeight(s.hoehe[g]);
        if (gruppen[g]->isHidden() == s.sichtbar[g]) gruppen[g]->setVisible(s.sichtbar[g]);
    }
    for (std::size_t p = 0; p < parameterAnzahl; ++p) {
        setzeRegler(parameterfelder[p].regler, s.regler[p]);
        setzeText(parameterfelder[p].text, s.beschriftung[p]);
    }
    setzeText(L15, s.frequenzText1);
    setzeText(L18, s.frequenzText2);
    CheckBox* const kaesten[] = {CB1, CB2, CB3, CB4, CB5, CB6};
    for (std::size_t k = 0; k < 6; ++k) {
        setzeBeschriftung(kaesten[k], s.kaesten[k]);
        if (kaesten[k]->Checked() != s.angekreuzt[k]) kaesten[k]->setChecked(s.angekreuzt[k]);
    }
    RadioButton* const knoepfe[] = {r1, R2, R3, R4, R5, R6, r7};
    for (std::size_t k = 0; k < 7; ++k) setzeBeschriftung(knoepfe[k], s.knoepfe[k]);
    if (s.auswahl >= 0 && !knoepfe[s.auswahl]->Checked()) knoepfe[s.auswahl]->setChecked(true);
    (s.parallel ? Parallel : Reihe)->setChecked(true);
    HelpContext = s.hilfe;
    QStringList beschreibung;
    for (const std::string& z : s.beschreibung) beschreibung << alsText(z);
    if (M2->Lines() != beschreibung) {
        M2->Clear();
        for (const QString& z : beschreibung) M2->Add(z);
        M2->moveCursor(QTextCursor::Start);  // a long description opens at its beginning
    }
    if (Rx1->Value() != s.intervall) Rx1->setValue(s.intervall);
    if (rx2->Value() != s.schritt) rx2->setValue(s.schritt);
    Timer1->setInterval(s.simlauf ? s.intervall : 0);
    D2->setCaption(qtext(s.simlauf ? Text::stopp : Text::simulation));
    for (const Aktionseintrag& e : aktionen)
        if (QAction* a = aktion(e.aktion); a && e.an) a->setChecked(e.an(s));
    bildtaktStellen();
    anzeigen();
    spiegelt = false;
}
