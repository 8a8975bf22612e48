// A timer steered by its interval alone: 0 stops it, a different value (re)starts the
// ticks from now, the same value changes nothing. It keeps to its schedule: a tick
// that came late shortens the wait for the next, so 1 ms means a thousand ticks a
// second wherever the system can wake up that often.
#pragma once
#include <QElapsedTimer>
#include <QTimer>

#include "platform/ereignis.h"

class Timer : public QObject {
  public:
    explicit Timer(QObject* eltern);
    int Interval() const { return intervall; }
    void setInterval(int ms);
    Ereignis OnTimer;

  private:
    void ticken();
    void warten();

    QTimer takt;         // single shot, armed for the next tick
    QElapsedTimer uhr;   // since the interval was set
    qint64 faellig = 0;  // when the next tick is due [ns on uhr]
    int intervall = 0;   // [ms]
};
