#include "diagram/dateiformate.h"

#include <algorithm>
#include <cctype>
#include <iterator>

const Dateiformat* formatZurEndung(std::string_view endung) {
    for (const Dateiformat& f : dateiformate) {
        const std::string_view e = f.endung;
        if (std::equal(e.begin(), e.end(), endung.begin(), endung.end(), [](char a, char b) {
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return &f;
    }
    return nullptr;
}

namespace {
// The items joined as German lists them: "a, b und c".
template <class Text>
std::string aufzaehlen(const char* und, Text text) {
    std::string t;
    const std::size_t n = std::size(dateiformate);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) t += i + 1 == n ? und : ", ";
        t += text(dateiformate[i]);
    }
    return t;
}
}  // namespace

std::string endungenText() {
    return aufzaehlen(" oder ", [](const Dateiformat& f) { return std::string(".") + f.endung; });
}

std::string formateText() {
    return aufzaehlen(" und ", [](const Dateiformat& f) {
        return std::string(f.mehrere) + " (." + f.endung + ")";
    });
}
