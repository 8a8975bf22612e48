#include "platform/uhr.h"

#include <QElapsedTimer>
#include <algorithm>

// Qt's timers wait whole milliseconds, rounded up, and give up a tick once they are a
// whole interval late: a 1 ms timer of Qt's ticks about 900 times a second, fewer while
// frames are painted. So the schedule is kept here, and a wake-up rings at once every
// ring that has fallen due, up to a few frames' worth: the screen shows the state once
// per frame anyway. Further behind, the system was busy, and the schedule starts anew.
Systemuhr::Systemuhr(std::function<std::int64_t()> z) : zeit(std::move(z)) {}

void Systemuhr::geweckt(Wecker& w) {
    if (!w.wiederholen) return klingeln(w);
    constexpr std::int64_t nachholen = 50'000'000;  // [ns]
    const std::int64_t nun = jetzt(), abstand = std::int64_t(w.ms) * 1000000;
    if (nun - w.faellig > std::max(abstand, nachholen)) w.faellig = nun;
    while (w.gestellt && w.faellig <= nun) {
        w.faellig += abstand;
        klingeln(w);  // may stop or set it anew, from a later time
    }
}

void Systemuhr::stellen(Wecker& w) {
    w.faellig = jetzt() + std::int64_t(w.ms) * 1000000;
    w.takt.disconnect();  // one connection, however often it is set
    QObject::connect(&w.takt, &QTimer::timeout, [this, &w] { geweckt(w); });
    w.takt.setSingleShot(!w.wiederholen);
    w.takt.start(w.ms);
}

void Systemuhr::abstellen(Wecker& w) { w.takt.stop(); }

Uhr& Uhr::echt() {
    static QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    static Systemuhr uhr([] { return start.nsecsElapsed(); });
    return uhr;
}

void Uhr::klingeln(Wecker& w) {
    if (!w.wiederholen) w.gestellt = false;
    w.aufgabe();  // may set or stop w again
}

Wecker::Wecker(Uhr& u, std::function<void()> k) : uhr(u), aufgabe(std::move(k)) {
    takt.setTimerType(Qt::PreciseTimer);
}

Wecker::~Wecker() { aus(); }

void Wecker::einmal(int abstandMs) { stellen(abstandMs, false); }
void Wecker::alle(int abstandMs) { stellen(abstandMs, true); }

void Wecker::stellen(int abstandMs, bool immerWieder) {
    ms = abstandMs;
    wiederholen = immerWieder;
    gestellt = true;
    uhr.stellen(*this);
}

void Wecker::aus() {
    if (!gestellt) return;
    gestellt = false;
    uhr.abstellen(*this);
}
