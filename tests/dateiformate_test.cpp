#include "diagram/dateiformate.h"

#include <gtest/gtest.h>

// A name's extension in any case finds its format; what is close is not one of ours.
TEST(Dateiformate, EndungInJederSchreibweise) {
    const struct {
        const char* endung;
        const Dateiformat* format;
    } faelle[] = {{"png", &dateiformate[0]}, {"SVG", &dateiformate[1]},
                  {"Csv", &dateiformate[2]}, {"", nullptr},
                  {"pn", nullptr},           {"pngx", nullptr},
                  {"jpg", nullptr}};
    for (const auto& f : faelle) EXPECT_EQ(formatZurEndung(f.endung), f.format) << f.endung;
}

// The messages name every format, as German lists them.
TEST(Dateiformate, TexteNennenJedesFormat) {
    EXPECT_EQ(endungenText(), ".png, .svg oder .csv");
    EXPECT_EQ(formateText(), "PNG-Bilder (.png), SVG-Grafiken (.svg) und CSV-Tabellen (.csv)");
}

// A proposed name says what is drawn, in which connection, with which values.
TEST(Dateiformate, VorschlagNenntAnsichtUndSchaltung) {
    Zeichenauftrag a({100, 50, 60, 50, true, true, true});
    EXPECT_EQ(namensvorschlag(a), "Zeigerdiagramm Reihenschaltung R100 C50 L60 f50");
    a.schaltung.parallel = true;
    a.ansichten.art = Ansichtsart::resonanz;
    EXPECT_EQ(namensvorschlag(a), "Resonanzkurve Parallelschaltung R100 C50 L60 f50");
    a = Zeichenauftrag({5, 1, 1000, 159, false, true, true});
    a.ansichten.art = Ansichtsart::leistung;
    EXPECT_EQ(namensvorschlag(a), "Leistung Reihenschaltung C1 L1000 f159");
}

// A title is no path: no folder, none of the characters FAT and Windows refuse.
TEST(Dateiformate, TitelWirdEinSchlichterDateiname) {
    const struct {
        const char* titel;
        const char* name;
    } faelle[] = {{"Aufgabe 2: In Reihe", "Aufgabe 2 In Reihe"},
                  {"../../weg", "weg"},
                  {"/etc/passwd", "etc passwd"},
                  {"a\\b*c?\"d<e>f|g", "a b c d e f g"},
                  {"Zeile\teins", "Zeile eins"},
                  {"Schwingkreis", "Schwingkreis"},
                  {"Größe … ½", "Größe … ½"},
                  {" . ", "Lektion"},
                  {"", "Lektion"}};
    for (const auto& f : faelle) EXPECT_EQ(dateinameAus(f.titel, "Lektion"), f.name) << f.titel;
}
