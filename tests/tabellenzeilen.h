// The value table's rows as a reader gets them, by their label: "0,416 W" (the number, a
// blank, the unit).
#pragma once
#include <map>
#include <string>

#include "diagram/diagramm.h"

struct Tabellenzeilen : Tabellenleser {
    std::map<std::string, std::string> zeilen;
    void zeile(std::string_view t, std::string_view zahl, std::string_view e) override {
        zeilen[std::string(t)] = std::string(zahl) + " " + std::string(e);
    }
};

// The rows of the table the request's picture prints.
inline std::map<std::string, std::string> tabellenzeilen(const Zeichenauftrag& a) {
    Tabellenzeilen z;
    leseTabelle(a, z);
    return z.zeilen;
}
