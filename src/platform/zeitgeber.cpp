#include "platform/zeitgeber.h"

Timer::Timer(QObject* eltern) : QObject(eltern) {
    takt.setTimerType(Qt::PreciseTimer);
    connect(&takt, &QTimer::timeout, this, [this] { ausloesen(OnTimer, this); });
}

void Timer::setInterval(int ms) {
    if (ms == intervall) return;
    intervall = ms;
    if (ms == 0)
        takt.stop();
    else
        takt.start(ms);
}
