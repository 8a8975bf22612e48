#include <gtest/gtest.h>

#include "diagram/dateiformate.h"

// A name's extension in any case finds its format; what is close is not one of ours.
TEST(Dateiformate, EndungInJederSchreibweise) {
    const struct {
        const char* endung;
        const Dateiformat* format;
    } faelle[] = {{"png", &dateiformate[0]}, {"SVG", &dateiformate[1]}, {"Csv", &dateiformate[2]},
                  {"", nullptr},  {"pn", nullptr},  {"pngx", nullptr}, {"jpg", nullptr}};
    for (const auto& f : faelle) EXPECT_EQ(formatZurEndung(f.endung), f.format) << f.endung;
}

// The messages name every format, as German lists them.
TEST(Dateiformate, TexteNennenJedesFormat) {
    EXPECT_EQ(endungenText(), ".png, .svg oder .csv");
    EXPECT_EQ(formateText(), "PNG-Bilder (.png), SVG-Grafiken (.svg) und CSV-Tabellen (.csv)");
}
