// The number texts of a large sample of doubles, as one checksum: built for the desktop and
// for the web page, the two must print the same, or the page writes other digits.
//   zahlprobe [ANZAHL]   (2 000 000 by default)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diagram/zahltext.h"
#include "diagram/zahlzeichen.h"

int main(int argc, char** argv) {
    const long anzahl = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2000000;
    std::uint64_t zustand = 0x9E3779B97F4A7C15u, pruefsumme = 0xCBF29CE484222325u;  // FNV-1a
    auto zufall = [&] {  // xorshift64*
        zustand ^= zustand >> 12;
        zustand ^= zustand << 25;
        zustand ^= zustand >> 27;
        return zustand * 0x2545F4914F6CDD1Du;
    };
    auto einrechnen = [&](const std::string& t) {
        for (const unsigned char c : t) pruefsumme = (pruefsumme ^ c) * 0x100000001B3u;
        pruefsumme = (pruefsumme ^ 0xFF) * 0x100000001B3u;
    };
    for (long i = 0; i < anzahl; ++i) {
        // Half any finite double, half the diagram's own magnitudes: 1e-9 to 1e9.
        double wert;
        if (i % 2) {
            const std::uint64_t bits = zufall();
            std::memcpy(&wert, &bits, sizeof wert);
            if (!(wert == wert) || wert - wert != 0) continue;  // NaN or infinite
        } else {
            wert = double(zufall() >> 11) / double(1ull << 53) * 2e9 - 1e9;
            wert /= double(1ull << (zufall() % 60));
        }
        einrechnen(kuerzeste(wert));
        einrechnen(festkomma(wert, int(i % 7)));
        einrechnen(zahltext(1, (unsigned char)(i % 7), wert));
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(pruefsumme));
}
