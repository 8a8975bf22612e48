/*
 * Fills the numbered places of a catalogue text in one pass, so braces inside an inserted part are
 * not replaced in turn.
 */
#include "diagram/texte.h"

std::string satz(Text t, std::initializer_list<std::string_view> teile) {
    const std::string_view vorlage = text(t);
    std::string s;
    s.reserve(vorlage.size());
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const std::size_t n = i + 2 < vorlage.size() && vorlage[i] == '{' && vorlage[i + 2] == '}'
                                  ? std::size_t(vorlage[i + 1] - '0')
                                  : 0;
        // {0} and places beyond the parts given fail this test and are copied literally.
        if (n >= 1 && n <= teile.size()) {
            s += *(teile.begin() + (n - 1));
            i += 2;
        } else {
            s += vorlage[i];
        }
    }
    return s;
}
