// A clock the test steps itself: alarms ring in the order of their times, each at its
// time exactly, and the events waiting and those each ring posts are handled before
// the next, as the event loop would. Nothing happens between two steps.
#pragma once
#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "platform/uhr.h"

class Testuhr : public Uhr {
  public:
    std::int64_t jetzt() const override { return zeit; }

    // Moves the time on by ms, ringing every alarm that falls due on the way.
    void weiter(double ms) {
        const std::int64_t ziel = zeit + std::int64_t(ms * 1e6);
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        while (true) {
            auto naechster = std::min_element(gestellt.begin(), gestellt.end(),
                                              [](const Eintrag& a, const Eintrag& b) {
                                                  return a.faellig < b.faellig;
                                              });
            if (naechster == gestellt.end() || naechster->faellig > ziel) break;
            Wecker& w = *naechster->wecker;
            zeit = naechster->faellig;
            if (w.wiederholt())
                naechster->faellig += std::int64_t(w.abstand()) * 1000000;
            else
                gestellt.erase(naechster);
            klingeln(w);
            if (QCoreApplication::instance()) QCoreApplication::processEvents();
        }
        zeit = ziel;
    }

  protected:
    void stellen(Wecker& w) override {
        abstellen(w);
        gestellt.push_back({&w, zeit + std::int64_t(w.abstand()) * 1000000});
    }
    void abstellen(Wecker& w) override {
        gestellt.erase(std::remove_if(gestellt.begin(), gestellt.end(),
                                      [&](const Eintrag& e) { return e.wecker == &w; }),
                       gestellt.end());
    }

  private:
    struct Eintrag {
        Wecker* wecker;
        std::int64_t faellig;
    };
    std::vector<Eintrag> gestellt;
    std::int64_t zeit = 1'000'000'000;  // a second in: "long ago" is before it
};
