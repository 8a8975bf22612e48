/*
 * Each ring of the alarm raises OnTimer; a changed interval restarts or stops that alarm.
 */
#include "platform/zeitgeber.h"

Timer::Timer(QObject* eltern, Uhr& uhr)
    : QObject(eltern), wecker(uhr, [this] { ausloesen(OnTimer, this); }) {}

void Timer::setInterval(int ms) {
    if (ms == intervall) return;
    intervall = ms;
    if (ms == 0)
        wecker.aus();
    else
        wecker.alle(ms);
}
