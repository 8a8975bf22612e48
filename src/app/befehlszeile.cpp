/*
 * Sorts the arguments into window, help, version or error without printing or exiting itself.
 */
#include "app/befehlszeile.h"

const char* const hilfetext =
    "Aufruf: phasenlauf [--help | --version]\n"
    "\n"
    "Phasenlauf zeigt das Zeigerdiagramm und die Zeitverläufe einer Reihenschaltung\n"
    "aus Widerstand R, Kondensator C und Spule L an 10 V Wechselspannung.\n"
    "Ohne Argumente öffnet sich das Programmfenster.\n"
    "\n"
    "  --help     diese Hilfe zeigen und beenden\n"
    "  --version  die Versionsnummer zeigen und beenden\n";

Befehlszeile leseBefehlszeile(const std::vector<std::string>& argumente) {
    // The default task is the window, with no message.
    if (argumente.empty()) return {};
    const std::string& a = argumente.front();
    if (argumente.size() == 1 && (a == "--help" || a == "-h")) return {Befehlszeile::hilfe, {}};
    if (argumente.size() == 1 && a == "--version") return {Befehlszeile::version, {}};
    // Only the first argument is judged: "--help x" reports too many arguments, while "x --help"
    // reports "x" as unknown.
    const bool bekannt = a == "--help" || a == "-h" || a == "--version";
    return {Befehlszeile::fehler,
            bekannt ? "zu viele Argumente" : "unbekanntes Argument \"" + a + "\""};
}
