// The learner's controls of R, C, L and f: track bars, their spin buttons, the radio
// buttons, the boxes and the connection. Each sends its intent to the model; the model
// tells the window what changed, once.
#include "app/uphasenlauf.h"

void TFInter::parameterNehmen(TrackBar* tb) {
    if (sperre || spiegelt) return;
    sitzung.setzen(parameter(tb), tb->Position());  // the value label follows with the frame
}

void TFInter::TB1C(QObject*) { parameterNehmen(TB1); }
void TFInter::TB2C(QObject*) { parameterNehmen(TB2); }
void TFInter::TB3C(QObject*) { parameterNehmen(TB3); }
void TFInter::TB4C(QObject*) { parameterNehmen(TB4); }

// One unit per click; the track bar clamps and its change handler does the rest.
void TFInter::spinnen(SpinButton* s, TrackBar* tb) {
    if (s->gedrueckt() == SpinButton::unten) tb->setPosition(tb->Position() - 1);
    if (s->gedrueckt() == SpinButton::oben) tb->setPosition(tb->Position() + 1);
}

void TFInter::S13C(QObject*) { spinnen(s13, TB1); }
void TFInter::S15C(QObject*) { spinnen(s15, TB2); }
void TFInter::S17C(QObject*) { spinnen(Rx3, TB3); }
void TFInter::S22C(QObject*) { spinnen(Rx4, TB4); }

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

int TFInter::parameter(TrackBar* tb) const {
    if (tb == TB1) return Sitzung::R;
    if (tb == TB2) return Sitzung::C;
    if (tb == TB3) return Sitzung::L;
    return Sitzung::F;
}

Label* TFInter::wertLabel(int p) const {
    Label* const labels[] = {L7, L8, L10, L12};
    return labels[p];
}
