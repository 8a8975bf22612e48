// The sweep: its controls send their intents; each tick of the timer is one step of
// the model's, which turns at the limits.
#include "app/uphasenlauf.h"
#include "diagram/geometrie.h"

void TFInter::S2C(QObject*) { sitzung.simulation(); }

void TFInter::Rx1C(QObject*) {
    if (!spiegelt) sitzung.setIntervall(rundeGesaettigt(Rx1->Value()));
}

void TFInter::Rx2C(QObject*) {
    if (!spiegelt) sitzung.setSchritt(rundeGesaettigt(rx2->Value()));
}

void TFInter::Timer1Timer(QObject*) { sitzung.takt(); }
