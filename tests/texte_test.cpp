// A message's places filled by what it names.
#include <gtest/gtest.h>

#include "diagram/texte.h"

TEST(Texte, SatzSetztEin) {
    struct Fall {
        Text text;
        std::initializer_list<std::string_view> teile;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {Text::lektionZuGross, {"a.lektion"},
         "„a.lektion“: die Datei ist größer als 1 MiB und damit keine Lektion."},
        // What is put in is not read again for places.
        {Text::adresseUngueltig, {"R={1}"},
         "Die Adresse enthält Ungültiges, gezeigt werden die Startwerte: R={1}."},
        // A place with nothing for it stays as it stands.
        {Text::adresseUngueltig, {}, "Die Adresse enthält Ungültiges, gezeigt werden die Startwerte: {1}."},
        {Text::stopp, {"x"}, "Stopp"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(satz(f.text, f.teile), f.erwartet);
}
