// The sweep: the timer moves the chosen track bar by schritt, turning at its limits.
#include "app/uphasenlauf.h"
#include "diagram/geometrie.h"

void TFInter::S2C(QObject*) {
    simlauf = !simlauf;
    if (simlauf) {
        Timer1->setInterval(rundeGesaettigt(Rx1->Value()));
        D2->setCaption(QStringLiteral("Stopp"));
    } else {
        Timer1->setInterval(0);
        D2->setCaption(QStringLiteral("Simulation"));
    }
    bildtaktStellen();
}

void TFInter::Rx1C(QObject*) {
    if (Timer1->Interval() != 0) Timer1->setInterval(rundeGesaettigt(Rx1->Value()));
}

void TFInter::Rx2C(QObject*) { schritt = rundeGesaettigt(rx2->Value()); }

void TFInter::Timer1Timer(QObject*) {
    if (r1->Checked()) schieben(TB1);
    if (R2->Checked()) schieben(TB2);
    if (R3->Checked()) schieben(TB3);
    if (R4->Checked()) schieben(TB4);
}

// The turn is decided on the unclamped target, so each limit shows for one tick.
void TFInter::schieben(TrackBar* T) {
    const std::int64_t p = T->Position();
    const std::int64_t ziel = richtung ? p + schritt : p - schritt;
    if (ziel >= T->Max() || ziel <= T->Min()) richtung = !richtung;
    T->setPosition(int(std::clamp<std::int64_t>(ziel, T->Min(), T->Max())));
}
