#include "diagram/tabellentext.h"

std::string tabellentext(const Zeichenauftrag& auftrag) {
    struct Zellen : Tabellenleser {
        std::string text;
        void zeile(std::string_view t, std::string_view zahl, std::string_view einheit) override {
            text.append(t).append("\t").append(zahl).append("\t").append(einheit) += '\n';
        }
    } zellen;
    leseTabelle(auftrag, zellen);
    return zellen.text;
}

void Vorlesetext::zeile(std::string_view t, std::string_view zahl, std::string_view einheit) {
    if (!text.empty()) text += '\n';
    text.append(t).append(": ").append(zahl);
    if (!einheit.empty()) text.append(" ").append(einheit);  // cos φ has none
}
