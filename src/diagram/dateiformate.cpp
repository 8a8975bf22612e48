/*
 * Finds a save format by its extension, words the lists of formats for messages and builds file
 * names. Both lists go through one joining template, which asks the lookup whether a row is the
 * first with its extension. The order of the table's rows therefore decides which format a shared
 * extension finds and which row is listed.
 */
#include "diagram/dateiformate.h"

#include <algorithm>
#include <cctype>
#include <vector>

const Dateiformat* formatZurEndung(std::string_view endung) {
    for (const Dateiformat& f : dateiformate) {
        const std::string_view e = f.endung;
        if (std::equal(e.begin(), e.end(), endung.begin(), endung.end(), [](char a, char b) {
                // Only the argument is lowered, so the table's extensions must stay lower case to
                // match.
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return &f;
    }
    return nullptr;
}

namespace {
// The items joined as a list says them: "a, b und c", the last joined by `letzter`.
// Each extension once.
template <class Teil>
std::string aufzaehlen(Text letzter, Teil teil) {
    std::vector<std::string> teile;
    for (const Dateiformat& f : dateiformate)
        if (formatZurEndung(f.endung) == &f) teile.push_back(teil(f));
    std::string t;
    // t grows from ".png" to ".png, .svg" to ".png, .svg oder .csv"; a single item gets no joining
    // word.
    for (std::size_t i = 0; i < teile.size(); ++i)
        t = i == 0 ? teile[i]
                   : satz(i + 1 == teile.size() ? letzter : Text::formatliste, {t, teile[i]});
    return t;
}
}  // namespace

std::string endungenText() {
    return aufzaehlen(Text::formatlisteOder,
                      [](const Dateiformat& f) { return std::string(".") + f.endung; });
}

std::string formateText() {
    return aufzaehlen(Text::formatlisteUnd, [](const Dateiformat& f) {
        return std::string(f.mehrere) + " (." + f.endung + ")";
    });
}

std::string namensvorschlag(const Zeichenauftrag& a) {
    const Schaltung& s = a.schaltung;
    std::string name = ansicht(a.ansichten.art).dateiname;
    name += ' ';
    name += text(s.parallel ? Text::parallelschaltung : Text::reihenschaltung);
    if (s.widerstand) name += " R" + std::to_string(s.R);
    if (s.kondensator) name += " C" + std::to_string(s.C);
    if (s.spule) name += " L" + std::to_string(s.L);
    return name + " f" + std::to_string(s.f);
}

std::string dateinameAus(std::string_view text, std::string_view sonst) {
    std::string name;
    for (const char c : text) {
        // Without the cast, bytes of UTF-8 umlauts would be negative where char is signed and turn
        // into blanks.
        const bool verboten = static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
                              std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        const char zeichen = verboten ? ' ' : c;
        // One blank for a run: "Aufgabe 2: In Reihe" becomes "Aufgabe 2 In Reihe".
        if (zeichen != ' ' || (!name.empty() && name.back() != ' ')) name += zeichen;
    }
    // Trimmed only now, because a forbidden last character has become a blank: "Was?" gives "Was
    // ", then "Was".
    const std::size_t anfang = name.find_first_not_of(" ."), ende = name.find_last_not_of(" .");
    if (anfang == std::string::npos) return std::string(sonst);
    return name.substr(anfang, ende - anfang + 1);
}
