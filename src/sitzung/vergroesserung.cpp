/*
 * Moves the zoom by steps within its limits, finds the largest step that fits a given area, and
 * turns a step into the settings text that lesen reads back.
 */
#include "sitzung/vergroesserung.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "diagram/texte.h"

namespace vergroesserung {
namespace {
constexpr std::string_view schluessel = "Vergrößerung";

// 125 passes, as it lies 25 above the smallest; 130 leaves a remainder of 5 and is refused.
bool istStufe(int prozent) {
    return prozent >= kleinste && prozent <= groesste && (prozent - kleinste) % stufe == 0;
}

std::string_view getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}
}  // namespace

int groesser(int prozent) { return std::min(prozent + stufe, groesste); }
int kleiner(int prozent) { return std::max(prozent - stufe, kleinste); }

// Tries the steps downwards, with 64-bit products so that large sizes do not overflow. A design of
// 1000 x 700 on 1920 x 1080 fails at 175 by its height (122500 > 108000) and fits at 150 (105000).
int passend(Groesse entwurf, Groesse platz) {
    for (int p = groesste; p > kleinste; p -= stufe)
        if (std::int64_t(entwurf.breite) * p <= std::int64_t(platz.breite) * 100 &&
            std::int64_t(entwurf.hoehe) * p <= std::int64_t(platz.hoehe) * 100)
            return p;
    return kleinste;
}

std::string einstellungen(int prozent) {
    return "# Phasenlauf: Einstellungen\n" + std::string(schluessel) + " = " +
           std::to_string(prozent) + " %\n";
}

// Of several valid lines the last counts, but one bad line ends the reading without a result.
std::optional<int> lesen(std::string_view text, std::string& fehler) {
    std::optional<int> gelesen;
    int nummer = 0;
    while (!text.empty()) {
        const auto ende = text.find('\n');
        const std::string_view zeile = getrimmt(text.substr(0, ende));
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
        ++nummer;
        if (zeile.empty() || zeile.front() == '#') continue;
        const auto gleich = zeile.find('=');
        const auto zeilenfehler = [&](Text was) {
            fehler = satz(was, {std::to_string(nummer)});
            return std::nullopt;
        };
        // The missing '=' is tested first: substr up to npos is the whole line, so the bare key
        // would otherwise pass.
        if (gleich == std::string_view::npos || getrimmt(zeile.substr(0, gleich)) != schluessel)
            return zeilenfehler(Text::zoomZeileErwartet);
        std::string_view wert = getrimmt(zeile.substr(gleich + 1));
        if (!wert.empty() && wert.back() == '%') wert = getrimmt(wert.substr(0, wert.size() - 1));
        int prozent = 0;
        const auto [rest, fc] = std::from_chars(wert.data(), wert.data() + wert.size(), prozent);
        // The digits must reach the end of the value, so "150x" is refused; an empty value already
        // fails in from_chars.
        if (fc != std::errc() || rest != wert.data() + wert.size() || !istStufe(prozent))
            return zeilenfehler(Text::zoomZeileStufen);
        gelesen = prozent;
    }
    if (!gelesen) fehler = ::text(Text::zoomFehlt);  // the parameter text is the file
    return gelesen;
}
}  // namespace vergroesserung
