#include "diagram/dateiformate.h"

#include <algorithm>
#include <cctype>
#include <vector>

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
// Each extension once.
template <class Text>
std::string aufzaehlen(const char* und, Text text) {
    std::vector<std::string> teile;
    for (const Dateiformat& f : dateiformate)
        if (formatZurEndung(f.endung) == &f) teile.push_back(text(f));
    std::string t;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) t += i + 1 == teile.size() ? und : ", ";
        t += teile[i];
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

std::string namensvorschlag(const Zeichenauftrag& a) {
    const Schaltung& s = a.schaltung;
    std::string name = ansicht(a.ansichten.art).dateiname;
    name += s.parallel ? " Parallelschaltung" : " Reihenschaltung";
    if (s.widerstand) name += " R" + std::to_string(s.R);
    if (s.kondensator) name += " C" + std::to_string(s.C);
    if (s.spule) name += " L" + std::to_string(s.L);
    return name + " f" + std::to_string(s.f);
}

std::string dateinameAus(std::string_view text, std::string_view sonst) {
    std::string name;
    for (const char c : text) {
        const bool verboten = static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
                              std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        const char zeichen = verboten ? ' ' : c;
        // One blank for a run: "Aufgabe 2: In Reihe" becomes "Aufgabe 2 In Reihe".
        if (zeichen != ' ' || (!name.empty() && name.back() != ' ')) name += zeichen;
    }
    const std::size_t anfang = name.find_first_not_of(" ."), ende = name.find_last_not_of(" .");
    if (anfang == std::string::npos) return std::string(sonst);
    return name.substr(anfang, ende - anfang + 1);
}
