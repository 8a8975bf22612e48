// An error the program shows in its error box: the lesson's and the list's, raised by the
// core and by our platform layer alike.
#pragma once
#include <stdexcept>
#include <string>

struct Fehler : std::runtime_error {
    explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}  // UTF-8
};

// Reading a line list outside its lines: "Listenindex überschreitet das Maximum (12)".
inline Fehler listenindexFehler(long long index) {
    return Fehler("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}
