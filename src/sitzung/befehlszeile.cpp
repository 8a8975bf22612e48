#include "sitzung/befehlszeile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "diagram/diagramm.h"
#include "script/zahlangabe.h"

const char* const hilfetext =
    "Aufruf: phasenlauf [--help | --version | LEKTION]\n"
    "        phasenlauf --export DATEI [--R OHM] [--C MIKROFARAD] [--L MILLIHENRY]\n"
    "                   [--f HERTZ] [--components RCL] [--circuit series|parallel]\n"
    "                   [--size BREITExHOEHE] [--view zeit|drehen|resonanz|leistung]\n"
    "                   [--time SEKUNDEN] [--lesson LEKTION] [--task N]\n"
    "                   [--csv deutsch|international] [--values eff|peak]\n"
    "                   [--axes | --no-axes] [--f-axis log|linear]\n"
    "                   [--f-range VON..BIS|f0|all]\n"
    "                   [--cursor T] [--scale 1|1.5|2]\n"
    "\n"
    "Phasenlauf zeigt das Zeigerdiagramm und die Zeitverläufe einer Reihen- oder\n"
    "Parallelschaltung aus Widerstand R, Kondensator C und Spule L an 10 V\n"
    "Wechselspannung.\n"
    "Ohne Argumente öffnet sich das Programmfenster, mit einer Lektionsdatei\n"
    "(.lektion) das Fenster mit dieser Lektion.\n"
    "\n"
    "  --help        diese Hilfe zeigen und beenden\n"
    "  --version     die Versionsnummer zeigen und beenden\n"
    "  --export      das Diagramm ohne Fenster als Bild speichern, PNG oder SVG nach der\n"
    "                Endung der DATEI, oder als .csv die Zahlen hinter der Ansicht; ohne\n"
    "                weitere Angaben mit den Startwerten\n"
    "  --R, --C, --L, --f\n"
    "                Widerstand, Kapazität, Induktivität, Frequenz in den Bereichen der\n"
    "                Schieberegler\n"
    "  --components  die Bauteile im Kreis, Buchstaben aus R, C und L (leer: keines)\n"
    "  --circuit     series (Reihenschaltung, Vorgabe) oder parallel (Parallelschaltung)\n"
    "  --size        die Größe der Zeichenfläche, Vorgabe 826x672, mindestens 660x540\n"
    "  --view        zeit (Zeitverläufe, Vorgabe), drehen (drehende Zeiger),\n"
    "                resonanz (Resonanzkurve) oder leistung (Leistung)\n"
    "  --time        der Augenblick der drehenden Zeiger in Sekunden, Vorgabe 0\n"
    "  --lesson      die Startwerte und Bereiche aus dieser Lektion statt der\n"
    "                eingebauten, mit ihrer Schaltung und Ansicht\n"
    "  --task        die N-te Aufgabe der Lektion (ab 1), Vorgabe die erste\n"
    "  --csv         deutsch (Semikolon, Dezimalkomma, UTF-8 mit BOM: für eine deutsche\n"
    "                Tabellenkalkulation, Vorgabe) oder international (Komma,\n"
    "                Dezimalpunkt: für Programme)\n"
    "  --values      peak (Scheitelwerte, Vorgabe) oder eff (Effektivwerte Û/√2) in\n"
    "                der Tabelle\n"
    "  --axes        unter den Kurven die Zeit in ms und eine Periode T\n"
    "  --no-axes     ohne sie, auch wo die Lektion sie zeigt\n"
    "  --f-axis      log: die Frequenzachse der Resonanzkurve in Dekaden; linear (Vorgabe);\n"
    "                nur mit --view resonanz\n"
    "  --f-range     der Ausschnitt der Frequenzachse in Hertz, etwa 50..150; f0: der\n"
    "                um die Resonanz, wie „Ausschnitt um f0“; all: die ganze Achse;\n"
    "                nur mit --view resonanz\n"
    "  --cursor      der Messcursor bei T ms (Resonanzkurve: bei T Hz) mit den Werten dort,\n"
    "                innerhalb der Achse des Bildes\n"
    "  --scale       ein PNG mit 1, 1,5 oder 2 Bildpunkten je Pixel, wie auf einem\n"
    "                Bildschirm mit 100 %, 150 % oder 200 %\n"
    "\n"
    "Beispiel: phasenlauf --export resonanz.svg --R 5 --C 1 --L 1000 --f 159\n";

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
    if (a == "--help" || a == "-h" || a == "--version") return falsch("zu viele Argumente");
    if (argumente.size() == 1 && a.rfind("--", 0) != 0) {  // a lesson for the window
        Befehlszeile b;
        b.lektion = a;
        return b;
    }

    Befehlszeile b;
    double zeit = 0;
    std::vector<std::string> gesehen;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& name = argumente[i];
        const Optionsart* art = optionsart(name);
        if (!art) return falsch("unbekanntes Argument \"" + name + "\"");
        if (!art->mitWert) {  // a switch: --axes or --no-axes
            if (std::find(gesehen.begin(), gesehen.end(), name) != gesehen.end())
                return falsch(name + " ist doppelt angegeben");
            if (b.achsen) return falsch("--axes und --no-axes schließen einander aus");
            gesehen.push_back(name);
            b.achsen = name == "--axes";
            continue;
        }
        const int parameter = parameterOption(name);
        if (i + 1 >= argumente.size()) return falsch(name + " braucht einen Wert");
        const std::string& wert = argumente[++i];
        if (std::find(gesehen.begin(), gesehen.end(), name) != gesehen.end())
            return falsch(name + " ist doppelt angegeben");
        gesehen.push_back(name);
        if (name == "--export") {
            if (wert.empty()) return falsch("--export braucht einen Dateinamen, er ist leer");
            b.datei = wert;
        } else if (name == "--components") {
            for (char c : wert)
                if (c != 'R' && c != 'C' && c != 'L')
                    return falsch("--components nimmt nur die Buchstaben R, C und L, nicht \"" +
                                  wert + "\"");
            b.bauteile = wert;
        } else if (name == "--circuit") {
            if (wert != "series" && wert != "parallel")
                return falsch("--circuit nimmt series oder parallel, nicht \"" + wert + "\"");
            b.parallel = wert == "parallel";
        } else if (name == "--csv") {
            if (wert != "deutsch" && wert != "international")
                return falsch("--csv nimmt deutsch oder international, nicht \"" + wert + "\"");
            b.csv = wert == "deutsch" ? Csvform::deutsch : Csvform::international;
        } else if (name == "--f-axis") {
            if (wert != "log" && wert != "linear")
                return falsch("--f-axis nimmt log oder linear, nicht \"" + wert + "\"");
            b.fLog = wert == "log";
        } else if (name == "--f-range" && (wert == "f0" || wert == "all")) {
            b.umF0 = wert == "f0";
        } else if (name == "--f-range") {
            const auto punkte = wert.find("..");
            const std::string_view text = wert;
            const auto von = dezimalzahl(text.substr(0, punkte), 1e10);
            const auto bis = punkte == std::string::npos
                                 ? std::nullopt
                                 : dezimalzahl(text.substr(punkte + 2), 1e10);
            if (!von || !bis || !(*bis > *von))
                return falsch(
                    "--f-range erwartet VON..BIS in Hertz, VON ab 0 und kleiner als BIS, "
                    "etwa 50..150, oder f0 oder all, nicht \"" +
                    wert + "\"");
            b.fVon = *von;
            b.fBis = *bis;
        } else if (name == "--cursor") {
            const auto t = dezimalzahl(wert, 1e10);
            if (!t)
                return falsch(
                    "--cursor erwartet eine Zeit in ms (Resonanzkurve: eine Frequenz in "
                    "Hz) ab 0, etwa 12.5, nicht \"" +
                    wert + "\"");
            b.cursor = *t;
        } else if (name == "--scale") {
            if (wert != "1" && wert != "1.5" && wert != "2")
                return falsch("--scale nimmt 1, 1.5 oder 2, nicht \"" + wert + "\"");
            b.skala = wert == "2" ? 2 : wert == "1.5" ? 1.5 : 1;
        } else if (name == "--values") {
            if (wert != "eff" && wert != "peak")
                return falsch("--values nimmt eff oder peak, nicht \"" + wert + "\"");
            b.effektiv = wert == "eff";
        } else if (name == "--lesson") {
            if (wert.empty()) return falsch("--lesson braucht einen Dateinamen, er ist leer");
            b.lektion = wert;
        } else if (name == "--view") {
            Ansichten& v = b.ansichten ? *b.ansichten : b.ansichten.emplace();
            v.drehen = wert == "drehen";
            const Ansicht* ansicht = ansichtNamens(wert);
            v.art = ansicht ? ansicht->art : Ansichtsart::zeit;
            if (!ansicht && !v.drehen)
                return falsch("--view nimmt zeit, drehen, resonanz oder leistung, nicht \"" + wert +
                              "\"");
        } else if (name == "--time") {
            const auto t = dezimalzahl(wert, 1e9);
            if (!t)
                return falsch("--time erwartet Sekunden ab 0, etwa 1.5, nicht \"" + wert + "\"");
            zeit = *t;
        } else if (name == "--size") {
            if (!groesseLesen(wert, b.breite, b.hoehe))
                return falsch("--size erwartet BREITExHOEHE von " + std::to_string(kleinsteBreite) +
                              "x" + std::to_string(kleinsteHoehe) +
                              " (der kleinsten lesbaren Größe) bis 10000x10000, nicht \"" + wert +
                              "\"");
        } else {
            const auto zahl = ganzeZahl(wert);
            if (!zahl) return falsch(name + " erwartet eine ganze Zahl, nicht \"" + wert + "\"");
            (parameter >= 0 ? b.werte[std::size_t(parameter)] : b.aufgabe) = zahl;
        }
    }
    if (b.datei.empty()) return falsch("die Angaben gelten nur mit --export DATEI");
    const bool zeitGegeben = std::find(gesehen.begin(), gesehen.end(), "--time") != gesehen.end();
    if (zeitGegeben && !(b.ansichten && b.ansichten->drehen))
        return falsch("--time gilt nur mit --view drehen");
    // Like --time: what only the resonance view shows is asked for with it.
    for (const char* nurResonanz : {"--f-axis", "--f-range"})
        if (std::find(gesehen.begin(), gesehen.end(), nurResonanz) != gesehen.end() &&
            !(b.ansichten && b.ansichten->art == Ansichtsart::resonanz))
            return falsch(std::string(nurResonanz) + " gilt nur mit --view resonanz");
    if (b.ansichten) b.ansichten->zeit = zeit;
    b.auftrag = Befehlszeile::ausgabe;
    return b;
}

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
