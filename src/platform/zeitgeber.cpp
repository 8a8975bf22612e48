#include "platform/zeitgeber.h"

#include <cmath>

Timer::Timer(QObject* eltern) : QObject(eltern) {
    takt.setTimerType(Qt::PreciseTimer);
    takt.setSingleShot(true);
    connect(&takt, &QTimer::timeout, this, [this] { ticken(); });
}

void Timer::setInterval(int ms) {
    if (ms == intervall) return;
    intervall = ms;
    if (ms == 0) {
        takt.stop();
        return;
    }
    uhr.start();
    faellig = qint64(ms) * 1000000;
    warten();
}

void Timer::warten() {
    const qint64 rest = faellig - uhr.nsecsElapsed();
    takt.start(rest <= 0 ? 0 : int(std::ceil(rest / 1e6)));
}

void Timer::ticken() {
    const qint64 schritt = qint64(intervall) * 1000000;
    faellig += schritt;
    // More than a whole interval behind (the system was busy): start the schedule anew
    // rather than catch up in a burst.
    if (uhr.nsecsElapsed() > faellig + schritt) faellig = uhr.nsecsElapsed() + schritt;
    warten();
    ausloesen(OnTimer, this);  // may change or stop the interval
}
