/*
 * Receives the value table row by row through the Tabellenleser interface and joins it into text,
 * tab-separated or as phrases to be read aloud.
 */
#include "diagram/tabellentext.h"

std::string tabellentext(const Zeichenauftrag& auftrag) {
    struct Zellen : Tabellenleser {
        std::string text;
        void zeile(std::string_view t, std::string_view zahl, std::string_view einheit) override {
            text.append(t).append("\t").append(zahl).append("\t").append(einheit) += '\n';
        }
    } zellen;
    zellen.text.append(wertart(auftrag.ansichten.effektiv)) += '\n';
    leseTabelle(auftrag, zellen);
    return zellen.text;
}

Vorlesetext::Vorlesetext(std::string& t, bool effektiv) : text(t) {
    text.assign(wertart(effektiv));
}

void Vorlesetext::zeile(std::string_view t, std::string_view zahl, std::string_view einheit) {
    // The break comes before the row, so the text ends without one, unlike the tab-separated form.
    text += '\n';
    text.append(t);
    if (zahl.empty()) return;  // a row that is only words
    text.append(": ").append(zahl);
    if (!einheit.empty()) text.append(" ").append(einheit);  // cos φ has none
}
