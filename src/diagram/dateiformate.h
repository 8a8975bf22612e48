// The files the diagram is saved as: each format's extension, its name in a file list,
// in the save dialog's choice and in a sentence, in one table for the export, the save
// dialog and its messages.
#pragma once
#include <string>
#include <string_view>

enum class Bildformat { png, svg, csv };

struct Dateiformat {
    Bildformat format;
    const char* endung;   // without the dot, lower case
    const char* art;      // "PNG-Bild", as a file list names the type
    const char* auswahl;  // the save dialog's choice, with its pattern
    const char* mehrere;  // "PNG-Bilder", for a sentence about what can be saved
};

inline constexpr Dateiformat dateiformate[] = {
    {Bildformat::png, "png", "PNG-Bild", "PNG-Bild (*.png)", "PNG-Bilder"},
    {Bildformat::svg, "svg", "SVG-Grafik", "SVG-Grafik, bearbeitbar (*.svg)", "SVG-Grafiken"},
    {Bildformat::csv, "csv", "CSV-Tabelle", "CSV-Tabelle, die Zahlen der Ansicht (*.csv)",
     "CSV-Tabellen"},
};

// The format of a file name's extension in any case ("Bild.PNG"); none for another.
const Dateiformat* formatZurEndung(std::string_view endung);
// ".png, .svg oder .csv"
std::string endungenText();
// "PNG-Bilder (.png), SVG-Grafiken (.svg) und CSV-Tabellen (.csv)"
std::string formateText();
