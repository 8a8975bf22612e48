#include "sitzung/optionen.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "diagram/texte.h"
#include "diagram/zahlzeichen.h"
#include "script/zahlangabe.h"

namespace {
// "--task 3: die Lektion hat 2 Aufgaben (1 „RC-Glied“, 2 „RL-Glied“)"
std::string aufgabeFehlt(std::int64_t aufgabe, const std::vector<Variante>& aufgaben) {
    std::string titel;
    for (std::size_t i = 0; i < aufgaben.size(); ++i)
        titel += (i ? ", " : "") +
                 satz(Text::aufgabeGenannt, {std::to_string(i + 1), aufgaben[i].titel});
    const std::string nummer = std::to_string(aufgabe);
    return aufgaben.size() == 1
               ? satz(Text::taskEineAufgabe, {nummer, titel})
               : satz(Text::taskAufgaben, {nummer, std::to_string(aufgaben.size()), titel});
}

// The cursor as a teacher reads it: whole tenths of a ms or Hz, finer only where a tenth
// would put it in another column of the picture at the design size (the time curves at
// 1000 Hz: 0,005 ms a column).
std::string cursortext(const Sitzung& s) {
    Zeichenauftrag a = s.auftrag({entwurfsBreite, entwurfsHoehe});
    const double spalte = cursorVerschoben(a, 0);  // the value at the column it is drawn in
    std::string t;
    for (int stellen = 1; stellen <= 9; ++stellen) {
        t = festkomma(s.cursor, stellen);
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
        a.ansichten.cursor = dezimalzahl(t, 1e10).value_or(-1);
        if (cursorVerschoben(a, 0) == spalte) break;
    }
    return t;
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
            return satz(Text::ausserhalbBereich, {parameterliste[i].name, std::to_string(*werte[i]),
                                                  std::to_string(r.min), std::to_string(r.max)});
    }
    for (std::size_t i = 0; i < parameterAnzahl; ++i)
        if (werte[i]) s.setzen(int(i), std::int32_t(*werte[i]));
    if (b.bauteile)
        for (int k = 0; k < 3; ++k) s.ankreuzen(k, b.bauteile->find("RCL"[k]) != std::string::npos);
    if (b.parallel) s.setParallel(*b.parallel);
    const std::pair<std::optional<bool>, Schalter> schalter[] = {{b.effektiv, Schalter::effektiv},
                                                                 {b.achsen, Schalter::achsen},
                                                                 {b.fLog, Schalter::fLog},
                                                                 {b.umF0, Schalter::umF0}};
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

std::vector<Angabe> optionenSchreiben(const Sitzung& s) {
    std::vector<Angabe> o;
    if (s.herkunft == Sitzung::Herkunft::beispiel) o.push_back({"lesson", s.lektionsname});
    if (s.aufgabe > 0) o.push_back({"task", std::to_string(s.aufgabe + 1)});
    for (std::size_t p = 0; p < parameterAnzahl; ++p)
        o.push_back({parameterliste[p].name, std::to_string(s.wert(int(p)))});
    std::string bauteile;
    for (int k = 0; k < 3; ++k)
        if (s.angekreuzt[std::size_t(k)]) bauteile += "RCL"[k];
    o.push_back({"components", bauteile});
    o.push_back({"circuit", s.parallel ? "parallel" : "series"});
    const bool resonanz = s.ansicht == Ansichtsart::resonanz;
    o.push_back({"view", resonanz                             ? "resonanz"
                         : s.ansicht == Ansichtsart::leistung ? "leistung"
                         : s.drehen                           ? "drehen"
                                                              : "zeit"});
    // A switch on, or off where the task starts with it on.
    const std::array<bool, schalterAnzahl> start = s.startschalter();
    auto schalter = [&](Schalter w, Angabe an, Angabe aus) {
        if (s.an(w) || start[std::size_t(w)]) o.push_back(s.an(w) ? an : aus);
    };
    schalter(Schalter::effektiv, {"values", "eff"}, {"values", "peak"});
    schalter(Schalter::achsen, {"axes", ""}, {"no-axes", ""});
    if (resonanz) schalter(Schalter::fLog, {"f-axis", "log"}, {"f-axis", "linear"});
    if (resonanz) schalter(Schalter::umF0, {"f-range", "f0"}, {"f-range", "all"});
    if (s.cursor >= 0) o.push_back({"cursor", cursortext(s)});
    return o;
}
