// The program's time. The sweep, the spin buttons' repeat, the turning phasors and the
// pace of the screen's frames read it and set their alarms on it; the program runs on
// the system's clock, a test on one it steps itself.
#pragma once
#include <QTimer>
#include <cstdint>
#include <functional>

class Wecker;

class Uhr {
  public:
    virtual ~Uhr() = default;
    virtual std::int64_t jetzt() const = 0;  // [ns] since a moment of the clock's choosing
    static Uhr& echt();                      // the system's monotonic clock

  protected:
    friend class Wecker;
    virtual void stellen(Wecker& w) = 0;  // ring w from now on as it was set
    virtual void abstellen(Wecker& w) = 0;
    static void klingeln(Wecker& w);  // w's time has come
};

// An alarm on a clock. Set once, it rings once; set to repeat, it rings every interval
// and keeps to its schedule: rings that came late follow at once, so 1 ms means a
// thousand rings a second. More than 50 ms (or an interval) behind, the system was
// busy: the schedule starts anew rather than catch up in a long burst.
class Wecker {
  public:
    Wecker(Uhr& uhr, std::function<void()> klingeln);
    ~Wecker();
    Wecker(const Wecker&) = delete;
    Wecker& operator=(const Wecker&) = delete;

    void einmal(int ms);  // from now
    void alle(int ms);    // from now; setting it again restarts the schedule
    void aus();
    bool aktiv() const { return gestellt; }
    int abstand() const { return ms; }  // [ms] of the last setting
    bool wiederholt() const { return wiederholen; }

    Uhr& uhr;

  private:
    friend class Uhr;
    friend class Systemuhr;
    void stellen(int abstandMs, bool immerWieder);

    const std::function<void()> aufgabe;
    int ms = 0;
    bool wiederholen = false;
    bool gestellt = false;
    // How the system's clock rings it: a repeating timer, so that a ring sets up
    // nothing, and the schedule's next time, which that timer only approaches.
    QTimer takt;
    std::int64_t faellig = 0;  // [ns on uhr]
};

// The clock of Qt's event loop: a repeating QTimer wakes each alarm, and a wake-up rings
// at once every ring that has fallen due by the time zeit() reads, up to a few frames'
// worth. The program reads the system's monotonic clock (echt()); a test reads one it
// steps itself, so the catch-up rule shows whatever the machine's load.
class Systemuhr : public Uhr {
  public:
    explicit Systemuhr(std::function<std::int64_t()> zeit);
    std::int64_t jetzt() const override { return zeit(); }

  protected:
    void stellen(Wecker& w) override;
    void abstellen(Wecker& w) override;

  private:
    void geweckt(Wecker& w);
    const std::function<std::int64_t()> zeit;
};
