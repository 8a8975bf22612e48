#include "app/startwerte.h"

#include <algorithm>
#include <string>

#include "script/eingebautes_skript.h"

namespace {
// The track bars' rules, as the window's controls keep them: a minimum above the maximum
// (or a maximum below the minimum) is ignored, the position stays within the range.
struct Mitschrift : LeeresLektionsziel {
    Startwerte w;
    Startwerte::Regler* regler(Teil t) {
        const int i = int(t) - int(Teil::TB1);
        return i >= 0 && i < 4 ? &w.regler[std::size_t(i)] : nullptr;
    }
    void setMin(Teil t, std::int32_t v) override {
        auto* r = regler(t);
        if (!r || v > r->max) return;
        r->min = v;
        r->start = std::max(r->start, v);
    }
    void setMax(Teil t, std::int32_t v) override {
        auto* r = regler(t);
        if (!r || v < r->min) return;
        r->max = v;
        r->start = std::min(r->start, v);
    }
    void setPosition(Teil t, std::int32_t v) override {
        if (auto* r = regler(t)) r->start = std::clamp(v, r->min, r->max);
    }
    void setChecked(Teil t, bool an) override {
        const int k = int(t) - int(Teil::CB1), r = int(t) - int(Teil::r1);
        if (k >= 0 && k < 6) w.kaesten[std::size_t(k)] = an;
        if (r >= 0 && r < 6 && an) w.auswahl = t;
    }
};
}  // namespace

Startwerte startwerte(const std::vector<std::string>& lektion, std::int32_t variante) {
    Mitschrift m;
    for (auto& r : m.w.regler) r = {0, 10, 0};  // a track bar as the layout builds it
    Lektionsleser leser(lektion);
    leser.laden(std::to_string(variante), m);
    return m.w;
}

std::vector<std::string> eingebauteLektion() {
    return {eingebautesSkript.begin(), eingebautesSkript.end()};
}
