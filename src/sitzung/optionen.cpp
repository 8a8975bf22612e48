#include "sitzung/optionen.h"

#include <cstdint>
#include <optional>

namespace {
// "--task 3: die Lektion hat 2 Aufgaben (1 „RC-Glied“, 2 „RL-Glied“)"
std::string aufgabeFehlt(std::int64_t aufgabe, const std::vector<Variante>& aufgaben) {
    std::string titel;
    for (std::size_t i = 0; i < aufgaben.size(); ++i)
        titel += (i ? ", " : "") + std::to_string(i + 1) + " „" + aufgaben[i].titel + "“";
    return "--task " + std::to_string(aufgabe) + ": die Lektion hat " +
           (aufgaben.size() == 1 ? std::string("eine Aufgabe")
                                 : std::to_string(aufgaben.size()) + " Aufgaben") +
           " (" + titel + ")";
}
}  // namespace

std::string optionenAnwenden(const Befehlszeile& b, Sitzung& s) {
    const std::size_t aufgaben = s.aufgaben().size();
    if (b.aufgabe && (*b.aufgabe < 1 || std::uint64_t(*b.aufgabe) > aufgaben))
        return aufgabeFehlt(*b.aufgabe, s.aufgaben());
    if (b.aufgabe) s.aufgabeWaehlen(std::size_t(*b.aufgabe - 1));
    // The ranges are the chosen task's.
    const auto& werte = b.werte;
    for (std::size_t i = 0; i < parameterAnzahl; ++i) {
        const Regler& r = s.regler[i];
        if (werte[i] && !r.enthaelt(*werte[i]))
            return std::string(parameterliste[i].name) + " = " + std::to_string(*werte[i]) +
                   " liegt außerhalb des Bereichs " + std::to_string(r.min) + " bis " +
                   std::to_string(r.max);
    }
    for (std::size_t i = 0; i < parameterAnzahl; ++i)
        if (werte[i]) s.setzen(int(i), std::int32_t(*werte[i]));
    if (b.bauteile)
        for (int k = 0; k < 3; ++k) s.ankreuzen(k, b.bauteile->find("RCL"[k]) != std::string::npos);
    if (b.parallel) s.setParallel(*b.parallel);
    const std::pair<std::optional<bool>, Schalter> schalter[] = {
        {b.effektiv, Schalter::effektiv},
        {b.achsen ? std::optional(true) : std::nullopt, Schalter::achsen},
        {b.fLog ? std::optional(true) : std::nullopt, Schalter::fLog},
        {b.umF0 ? std::optional(true) : std::nullopt, Schalter::umF0}};
    for (const auto& [an, welcher] : schalter)
        if (an && s.an(welcher) != *an) s.umschalten(welcher);
    if (b.ansichten) {  // the view; choosing the one shown would go back to the time curves
        const Ansichtsart ziel = b.ansichten->art;
        if (s.ansicht != ziel) s.ansichtUmschalten(ziel == Ansichtsart::zeit ? s.ansicht : ziel);
        if (s.drehen != b.ansichten->drehen) s.drehenUmschalten();
    }
    if (b.cursor >= 0) s.cursorSetzen(b.cursor);  // after the view, which takes it away
    return {};
}
