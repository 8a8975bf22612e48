/*
 * Turns the words of a command line into one Befehlszeile, or into an error with its message at
 * the first thing found wrong. The short forms (no word, help, version, a lone file name) are
 * settled first; everything else is read option by option against one table. Rules that link
 * options wait until the last word, since options may come in any order. The page's address is
 * filtered through the same table into such words. Whether a value fits the lesson is not decided
 * here but in optionenAnwenden.
 */
#include "sitzung/befehlszeile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "diagram/diagramm.h"
#include "diagram/texte.h"
#include "script/zahlangabe.h"

const char* const hilfetext = text(Text::befehlszeilenhilfe).data();

namespace {
// The options --export takes besides the parameters': whether a value follows, and whether
// the page's address takes them too (the file, its size and form, the scale and the moment
// are the export's).
struct Optionsart {
    std::string_view name;
    bool mitWert, inAdresse;
};
constexpr Optionsart optionsarten[] = {
    {"export", true, false}, {"components", true, true}, {"circuit", true, true},
    {"size", true, false},   {"view", true, true},       {"time", true, false},
    {"lesson", true, true},  {"task", true, true},       {"csv", true, false},
    {"values", true, true},  {"axes", false, true},      {"no-axes", false, true},
    {"f-axis", true, true},  {"f-range", true, true},    {"cursor", true, true},
    {"scale", true, false}};
// One entry serves every parameter, since callers of optionsart look only at mitWert and
// inAdresse; the name has to come from the word itself.
constexpr Optionsart parameterart{"", true, true};  // --R 5, and R=5 in the address

// The kind of "--name", or none.
const Optionsart* optionsart(std::string_view wort) {
    if (wort.substr(0, 2) != "--") return nullptr;
    for (const Parameterzeile& p : parameterliste)
        if (p.name == wort.substr(2)) return &parameterart;
    for (const Optionsart& o : optionsarten)
        if (o.name == wort.substr(2)) return &o;
    return nullptr;
}

Befehlszeile nur(Befehlszeile::Auftrag auftrag, std::string meldung = {}) {
    Befehlszeile b;
    b.auftrag = auftrag;
    b.meldung = std::move(meldung);
    return b;
}
Befehlszeile falsch(std::string meldung) { return nur(Befehlszeile::fehler, std::move(meldung)); }
Befehlszeile falsch(Text meldung) { return falsch(std::string(text(meldung))); }

// The parameter that option sets (--R: R), -1 for none.
int parameterOption(const std::string& name) {
    for (std::size_t p = 0; p < parameterAnzahl; ++p)
        if (name == std::string("--") + parameterliste[p].name) return int(p);
    return -1;
}

// From the smallest size at which the diagram can be read.
bool groesseLesen(const std::string& t, int& breite, int& hoehe) {
    const auto x = t.find('x');
    if (x == std::string::npos) return false;
    const auto b = ganzeZahl(t.substr(0, x)), h = ganzeZahl(t.substr(x + 1));
    // The limits are tested on the 64-bit values, before they are narrowed to int. Only the first
    // x splits the text: "800x600x2" leaves "600x2" as the height, which is no whole number.
    if (!b || !h || *b < kleinsteBreite || *h < kleinsteHoehe || *b > 10000 || *h > 10000)
        return false;
    breite = int(*b);
    hoehe = int(*h);
    return true;
}
}  // namespace

Befehlszeile leseBefehlszeile(const std::vector<std::string>& argumente) {
    if (argumente.empty()) return {};
    const std::string& a = argumente.front();
    if (argumente.size() == 1 && (a == "--help" || a == "-h")) return nur(Befehlszeile::hilfe);
    if (argumente.size() == 1 && a == "--version") return nur(Befehlszeile::version);
    // Help and version stand alone; with further words they are refused. In a later place they are
    // not in the option table and count as unknown.
    if (a == "--help" || a == "-h" || a == "--version") return falsch(Text::zuVieleArgumente);
    if (argumente.size() == 1 && a.rfind("--", 0) != 0) {  // a lesson for the window
        Befehlszeile b;
        b.lektion = a;
        return b;
    }

    Befehlszeile b;
    double zeit = 0;
    std::vector<std::string> gesehen;
    // One turn handles one option. The word after an option with a value is taken as that value
    // whatever it looks like, so in "--R -5" the -5 reaches ganzeZahl and is not mistaken for an
    // option.
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& name = argumente[i];
        const Optionsart* art = optionsart(name);
        if (!art) return falsch(satz(Text::unbekanntesArgument, {name}));
        if (!art->mitWert) {  // a switch: --axes or --no-axes
            if (std::find(gesehen.begin(), gesehen.end(), name) != gesehen.end())
                return falsch(satz(Text::doppeltAngegeben, {name}));
            // Asks whether a switch was given at all, not which. The same switch twice has been
            // reported above, so what remains here is --axes together with --no-axes.
            if (b.achsen) return falsch(Text::achsenOderOhne);
            gesehen.push_back(name);
            b.achsen = name == "--axes";
            continue;
        }
        const int parameter = parameterOption(name);
        if (i + 1 >= argumente.size()) return falsch(satz(Text::brauchtWert, {name}));
        const std::string& wert = argumente[++i];
        if (std::find(gesehen.begin(), gesehen.end(), name) != gesehen.end())
            return falsch(satz(Text::doppeltAngegeben, {name}));
        gesehen.push_back(name);
        if (name == "--export") {
            if (wert.empty()) return falsch(satz(Text::dateinameLeer, {name}));
            b.datei = wert;
        } else if (name == "--components") {
            // An empty value passes and means no component; a repeated letter does no harm, as
            // only its presence is asked for later.
            for (char c : wert)
                if (c != 'R' && c != 'C' && c != 'L')
                    return falsch(satz(Text::componentsNimmt, {wert}));
            b.bauteile = wert;
        } else if (name == "--circuit") {
            if (wert != "series" && wert != "parallel")
                return falsch(satz(Text::circuitNimmt, {wert}));
            b.parallel = wert == "parallel";
        } else if (name == "--csv") {
            if (wert != "deutsch" && wert != "international")
                return falsch(satz(Text::csvNimmt, {wert}));
            b.csv = wert == "deutsch" ? Csvform::deutsch : Csvform::international;
        } else if (name == "--f-axis") {
            if (wert != "log" && wert != "linear") return falsch(satz(Text::fAxisNimmt, {wert}));
            b.fLog = wert == "log";
        } else if (name == "--f-range" && (wert == "f0" || wert == "all")) {
            b.umF0 = wert == "f0";
        } else if (name == "--f-range") {
            const auto punkte = wert.find("..");
            const std::string_view text = wert;
            const auto von = dezimalzahl(text.substr(0, punkte), 1e10);
            // For "100..2000" punkte is 3, giving "100" and, from position 5, "2000". Without ".."
            // there is no upper end, and npos + 2 must not be used as a position, since it would
            // wrap to 1.
            const auto bis = punkte == std::string::npos
                                 ? std::nullopt
                                 : dezimalzahl(text.substr(punkte + 2), 1e10);
            if (!von || !bis || !(*bis > *von)) return falsch(satz(Text::fRangeErwartet, {wert}));
            b.fVon = *von;
            b.fBis = *bis;
        } else if (name == "--cursor") {
            const auto t = dezimalzahl(wert, 1e10);
            if (!t) return falsch(satz(Text::cursorErwartet, {wert}));
            b.cursor = *t;
        } else if (name == "--scale") {
            if (wert != "1" && wert != "1.5" && wert != "2")
                return falsch(satz(Text::scaleNimmt, {wert}));
            b.skala = wert == "2" ? 2 : wert == "1.5" ? 1.5 : 1;
        } else if (name == "--values") {
            if (wert != "eff" && wert != "peak") return falsch(satz(Text::valuesNimmt, {wert}));
            b.effektiv = wert == "eff";
        } else if (name == "--lesson") {
            if (wert.empty()) return falsch(satz(Text::dateinameLeer, {name}));
            b.lektion = wert;
        } else if (name == "--view") {
            Ansichten& v = b.ansichten ? *b.ansichten : b.ansichten.emplace();
            // Turning is a flag beside the kind of view: a word that ansichtNamens does not know
            // leaves the time curves, and is refused unless it is "drehen".
            v.drehen = wert == "drehen";
            const Ansicht* ansicht = ansichtNamens(wert);
            v.art = ansicht ? ansicht->art : Ansichtsart::zeit;
            if (!ansicht && !v.drehen) return falsch(satz(Text::viewNimmt, {wert}));
        } else if (name == "--time") {
            const auto t = dezimalzahl(wert, 1e9);
            if (!t) return falsch(satz(Text::timeErwartet, {wert}));
            // Kept aside because --time may come before --view; it moves into the views once all
            // words are read.
            zeit = *t;
        } else if (name == "--size") {
            if (!groesseLesen(wert, b.breite, b.hoehe))
                return falsch(satz(Text::sizeErwartet, {std::to_string(kleinsteBreite),
                                                        std::to_string(kleinsteHoehe), wert}));
        } else {
            // What is left here is a parameter or --task. A new option with a value needs a branch
            // above, or its number would end up as the task.
            const auto zahl = ganzeZahl(wert);
            if (!zahl) return falsch(satz(Text::ganzeZahlErwartet, {name, wert}));
            (parameter >= 0 ? b.werte[std::size_t(parameter)] : b.aufgabe) = zahl;
        }
    }
    // Reached only with options, and these all describe an export, so even a lone --lesson with
    // its file is refused without --export.
    if (b.datei.empty()) return falsch(Text::nurMitExport);
    const bool zeitGegeben = std::find(gesehen.begin(), gesehen.end(), "--time") != gesehen.end();
    if (zeitGegeben && !(b.ansichten && b.ansichten->drehen)) return falsch(Text::timeNurDrehen);
    // Like --time: what only the resonance view shows is asked for with it.
    for (const char* nurResonanz : {"--f-axis", "--f-range"})
        if (std::find(gesehen.begin(), gesehen.end(), nurResonanz) != gesehen.end() &&
            !(b.ansichten && b.ansichten->art == Ansichtsart::resonanz))
            return falsch(satz(Text::nurResonanz, {nurResonanz}));
    if (b.ansichten) b.ansichten->zeit = zeit;
    b.auftrag = Befehlszeile::ausgabe;
    return b;
}

// The words never contain --export, so leseBefehlszeile refuses them until the caller adds one. An
// option given twice is passed on twice and refused there too.
std::vector<std::string> alsArgumente(const std::vector<Angabe>& angaben) {
    std::vector<std::string> worte;
    for (const Angabe& a : angaben) {
        const Optionsart* art = optionsart("--" + a.name);
        if (!art || !art->inAdresse) continue;
        worte.push_back("--" + a.name);
        if (art->mitWert) worte.push_back(a.wert);  // a switch's value ("axes=") says nothing
    }
    return worte;
}
