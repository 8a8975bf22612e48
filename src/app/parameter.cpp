// The learner's controls of the parameters: track bars, their spin buttons, the radio
// buttons, the boxes and the connection. Each sends its intent to the model; the model
// tells the window what changed, once.
#include "app/uphasenlauf.h"

void TFInter::TB1C(QObject* Sender) {
    if (sperre || spiegelt) return;
    const int p = parameter(Sender);
    // The value label follows with the frame.
    sitzung.setzen(p, parameterfelder[std::size_t(p)].regler->Position());
}

// One unit per click; the track bar clamps and its change handler does the rest.
void TFInter::S13C(QObject* Sender) {
    const Parameterfeld& f = parameterfelder[std::size_t(parameter(Sender))];
    if (f.spin->gedrueckt() == SpinButton::unten) f.regler->setPosition(f.regler->Position() - 1);
    if (f.spin->gedrueckt() == SpinButton::oben) f.regler->setPosition(f.regler->Position() + 1);
}

void TFInter::r1Click(QObject* Sender) {
    if (spiegelt) return;
    RadioButton* const knoepfe[] = {r1, R2, R3, R4, R5, R6, r7};
    for (int k = 0; k < 7; ++k)
        if (knoepfe[k] == Sender) sitzung.waehlen(k);
}

void TFInter::kastenC(QObject* Sender) {
    if (spiegelt) return;
    CheckBox* const kaesten[] = {CB1, CB2, CB3, CB4, CB5, CB6};
    for (int k = 0; k < 6; ++k)
        if (kaesten[k] == Sender) sitzung.ankreuzen(k, kaesten[k]->Checked());
}

// Switching keeps R, C, L, f, the boxes, the views and a running sweep.
void TFInter::schaltartC(QObject*) {
    if (!spiegelt) sitzung.setParallel(Parallel->Checked());
}

int TFInter::parameter(QObject* steuerelement) const {
    int p = 0;
    while (parameterfelder[std::size_t(p)].regler != steuerelement &&
           parameterfelder[std::size_t(p)].spin != steuerelement)
        ++p;
    return p;
}
