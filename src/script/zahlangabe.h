// The numbers the command line takes, and the web page's address alike: a whole number and
// a decimal number, each the whole text and nothing else.
#pragma once
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// A whole number, nothing else: optional sign, digits.
inline std::optional<std::int64_t> ganzeZahl(std::string_view t) {
    std::int64_t wert = 0;
    const char* anfang = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    const auto [ende, fehler] = std::from_chars(anfang, t.data() + t.size(), wert);
    if (fehler != std::errc() || ende != t.data() + t.size() || anfang == ende) return {};
    return wert;
}

namespace zahlangabe {
// std::from_chars of a double for a standard library that has none (the web page's): the
// same syntax, the whole text, with C's correctly rounded strtod for the value (C's locale
// there, a point); an overflow, or an underflow to 0, is out of range as there.
inline bool alsDouble(std::string_view t, double& wert) {
    auto gleich = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if ((a[i] | 0x20) != b[i]) return false;
        return true;
    };
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    const bool minus = !t.empty() && t[0] == '-';
    const std::string_view rest = t.substr(minus ? 1 : 0);
    if (gleich(rest, "inf") || gleich(rest, "infinity")) {
        wert = minus ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
        return true;
    }
    if (rest.size() >= 3 && gleich(rest.substr(0, 3), "nan")) {
        const std::string_view klammer = rest.substr(3);
        bool gut = klammer.empty();
        if (klammer.size() >= 2 && klammer.front() == '(' && klammer.back() == ')') {
            gut = true;
            for (char c : klammer.substr(1, klammer.size() - 2))
                gut = gut && (ziffer(c) || c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'));
        }
        if (gut) wert = std::numeric_limits<double>::quiet_NaN();
        return gut;
    }
    std::size_t i = 0, ziffern = 0;
    bool nichtNull = false;
    for (; i < rest.size() && ziffer(rest[i]); ++i, ++ziffern) nichtNull |= rest[i] != '0';
    if (i < rest.size() && rest[i] == '.')
        for (++i; i < rest.size() && ziffer(rest[i]); ++i, ++ziffern) nichtNull |= rest[i] != '0';
    if (!ziffern) return false;
    if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) ++j;
        const std::size_t beginn = j;
        while (j < rest.size() && ziffer(rest[j])) ++j;
        if (j > beginn) i = j;
    }
    if (i != rest.size()) return false;
    const std::string text(t);
    const double w = std::strtod(text.c_str(), nullptr);
    if (w == std::numeric_limits<double>::infinity() ||
        w == -std::numeric_limits<double>::infinity() || (w == 0 && nichtNull))
        return false;
    wert = w;
    return true;
}
}  // namespace zahlangabe

// A decimal number from 0 to `hoechstens`, with a point, nothing else.
inline std::optional<double> dezimalzahl(std::string_view t, double hoechstens) {
    double wert = -1;
#if defined(__cpp_lib_to_chars)
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (fehler != std::errc() || ende != t.data() + t.size()) return {};
#else
    if (!zahlangabe::alsDouble(t, wert)) return {};
#endif
    if (!(wert >= 0) || wert > hoechstens) return {};
    return wert;
}
