// The texts a user sees, by name, in German: a second language is another catalogue of
// the same names. Messages carry {1}, {2} … where they name a file, a value, a reason.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

enum class Text {
#define TEXT(name, text) name,
#include "diagram/texte.def"
#undef TEXT
};

struct Katalogeintrag {
    std::string_view name, text;
};
inline constexpr Katalogeintrag katalog[] = {
#define TEXT(name, text) {#name, text},
#include "diagram/texte.def"
#undef TEXT
};

constexpr std::string_view text(Text t) { return katalog[std::size_t(t)].text; }

// The text with {1}, {2} … put in by what they stand for; a place with nothing for it stays.
std::string satz(Text t, std::initializer_list<std::string_view> teile);
