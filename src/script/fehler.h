// An error the program shows in its error box: the lesson's and the list's, raised by the
// core and by our platform layer alike.
#pragma once
#include <stdexcept>
#include <string>

struct Fehler : std::runtime_error {
    explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}  // UTF-8
};

// A line of the file quoted in a message: „…“, at most 60 characters of it, so that a
// message about a line of a megabyte stays a message.
inline std::string zitat(const std::string& zeile) {
    constexpr std::size_t hoechstens = 60;
    std::size_t zeichen = 0, ende = 0;
    while (ende < zeile.size() && zeichen < hoechstens) {
        ++ende;
        while (ende < zeile.size() && (static_cast<unsigned char>(zeile[ende]) & 0xC0) == 0x80)
            ++ende;  // the rest of a UTF-8 sequence
        ++zeichen;
    }
    return "„" + zeile.substr(0, ende) + (ende < zeile.size() ? "…“" : "“");
}

// Reading a line list outside its lines: "Listenindex überschreitet das Maximum (12)".
inline Fehler listenindexFehler(long long index) {
    return Fehler("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}
