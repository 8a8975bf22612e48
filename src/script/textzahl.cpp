/*
 * Parses a script operand in one pass into a number or nothing; the two public functions differ
 * only in what they make of nothing, so a 0 from textzahl does not show whether the text was a
 * written 0 or no number.
 */
#include "script/textzahl.h"

#include <optional>

namespace {
int ziffer(char c, int basis) {
    int w = -1;
    if (c >= '0' && c <= '9')
        w = c - '0';
    else if (c >= 'a' && c <= 'f')
        w = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        w = c - 'A' + 10;
    return w < basis ? w : -1;
}

// The number, or nothing where the text is not one.
std::optional<std::int32_t> lesen(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    int basis = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        basis = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        basis = 16;
        i += 2;
    }
    // Without this test a lone "-", "$" or "0x" would pass as 0.
    if (i == text.size()) return std::nullopt;
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not. Testing
    // after each digit also keeps betrag far below the 64-bit limit.
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    std::int64_t betrag = 0;
    for (; i < text.size(); ++i) {
        const int z = ziffer(text[i], basis);
        if (z < 0) return std::nullopt;
        betrag = betrag * basis + z;
        if (betrag > grenze) return std::nullopt;
    }
    return std::int32_t(negativ ? -betrag : betrag);
}
}  // namespace

std::int32_t textzahl(std::string_view text) { return lesen(text).value_or(0); }

bool istTextzahl(std::string_view text) { return lesen(text).has_value(); }
