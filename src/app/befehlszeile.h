// What the command line asks for. The program itself takes no arguments; it answers
// --help and --version without a display, and refuses everything else.
#pragma once
#include <string>
#include <vector>

struct Befehlszeile {
    enum Aufgabe { fenster, hilfe, version, fehler } aufgabe = fenster;
    std::string meldung;  // for fehler: what was wrong, in German
};

Befehlszeile leseBefehlszeile(const std::vector<std::string>& argumente);

extern const char* const hilfetext;  // the usage text that --help prints
