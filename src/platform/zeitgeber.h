// A timer steered by its interval alone: 0 stops it, a different value (re)starts the
// ticks from now, the same value changes nothing. Precise, so 1 ms is honoured as
// well as the system allows.
#pragma once
#include <QTimer>

#include "platform/ereignis.h"

class Timer : public QObject {
public:
    explicit Timer(QObject* eltern);
    int Interval() const { return intervall; }
    void setInterval(int ms);
    Ereignis OnTimer;

private:
    QTimer takt;
    int intervall = 0;
};
