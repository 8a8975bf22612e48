// The learner's controls of R, C, L and f: track bars, their spin buttons, the radio
// buttons. Every real change stores the value first, then asks for one new picture.
#include "app/uphasenlauf.h"

void TFInter::parameterNehmen(TrackBar* tb) {
    if (sperre) return;
    const Parameter p = parameter(tb);
    const std::int32_t alt = *p.wert;
    *p.wert = tb->Position();
    if (*p.wert == alt) return;
    Darstellung(tb);  // the value label follows with the picture, once per frame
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
    if (!sperre) Darstellung(Sender);
}

// Switching keeps R, C, L, f, the boxes, the views and a running sweep.
void TFInter::schaltartC(QObject* Sender) {
    parallel = Parallel->Checked();
    if (parallelAktion) parallelAktion->setChecked(parallel);
    if (!sperre) Darstellung(Sender);
}
