// Shared by the widget tests: the error box's recorder and a freshly built window.
#pragma once
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "app/uphasenlauf.h"

// (caption, text) of every error box shown since the last clear.
std::vector<std::pair<QString, QString>>& fehlerboxen();

// Counts a window's redraws from its creation on.
struct Neuzeichnungen {
    int n = 0;
    explicit Neuzeichnungen(TFInter& f) {
        f.nachDarstellung = [this] { ++n; };
    }
};

// A new window on the built-in lesson (or the given lines), shown offscreen, its
// timers on the given clock.
std::unique_ptr<TFInter> neuesFenster(const QStringList& zeilen = TFInter::eingebauteZeilen(),
                                      bool zeigen = true, Uhr& uhr = Uhr::echt());
inline std::unique_ptr<TFInter> neuesFenster(Uhr& uhr) {
    return neuesFenster(TFInter::eingebauteZeilen(), true, uhr);
}
