// An error raised by a platform operation; the event loop shows its message.
#pragma once
#include <stdexcept>
#include <string>

struct Fehler : std::runtime_error {
    explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}  // UTF-8
};
