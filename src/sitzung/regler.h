// A track bar's range, tick interval and position, with the rules every face keeps: a
// new minimum above the maximum (or a maximum below the minimum) is ignored, and the
// position stays within the range. The window's track bar and the model both follow it.
#pragma once
#include <algorithm>
#include <cstdint>

struct Regler {
    std::int32_t min = 0, max = 10, takt = 1, position = 0;  // as the layout builds one

    // Each returns whether the position moved.
    bool setMin(std::int32_t wert) {
        if (wert > max) return false;
        min = wert;
        return setPosition(position);
    }
    bool setMax(std::int32_t wert) {
        if (wert < min) return false;
        max = wert;
        return setPosition(position);
    }
    bool setPosition(std::int32_t wert) {
        const std::int32_t alt = position;
        position = std::clamp(wert, min, max);
        return position != alt;
    }
    bool enthaelt(std::int64_t wert) const { return wert >= min && wert <= max; }
};
