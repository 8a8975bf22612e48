// A timer steered by its interval alone: 0 stops it, a different value (re)starts the
// ticks from now, the same value changes nothing. It keeps to its schedule as its
// alarm does: 1 ms means a thousand ticks a second, while frames are painted too.
#pragma once
#include <QObject>

#include "platform/ereignis.h"
#include "platform/uhr.h"

class Timer : public QObject {
  public:
    Timer(QObject* eltern, Uhr& uhr);
    int Interval() const { return intervall; }
    void setInterval(int ms);
    Ereignis OnTimer;

  private:
    Wecker wecker;
    int intervall = 0;  // [ms]
};
