#include "diagram/zahltext.h"

#include <cstdio>

std::string zahltext(unsigned char breite, unsigned char stellen, double wert) {
    char puffer[400];  // the longest double in %f with up to 255 decimals fits
    int n = std::snprintf(puffer, sizeof puffer, "%*.*f", int(breite), int(stellen), wert);
    if (n < 0) return "0";
    if (n >= int(sizeof puffer)) n = int(sizeof puffer) - 1;
    if (stellen > 0) {
        while (n > 1 && puffer[n - 1] == '0') --n;
        if (n > 1 && puffer[n - 1] == '.') --n;
    }
    std::string text(puffer, std::size_t(n));
    if (text == "-0") text = "0";
    const auto punkt = text.find('.');
    if (punkt != std::string::npos) text[punkt] = ',';
    return text;
}
