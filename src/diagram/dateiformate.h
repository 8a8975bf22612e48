// The files the diagram is saved as: each format's extension, its name in a file list,
// in the save dialog's choice and in a sentence, in one table for the export, the save
// dialog and its messages.
#pragma once
#include <string>
#include <string_view>

#include "diagram/auftrag.h"
#include "diagram/texte.h"

enum class Bildformat { png, svg, csv, csvPunkt };  // csv: for a German spreadsheet

struct Dateiformat {
    Bildformat format;
    const char* endung;   // without the dot, lower case
    const char* art;      // "PNG-Bild", as a file list names the type
    const char* auswahl;  // the save dialog's choice, with its pattern
    const char* mehrere;  // "PNG-Bilder", for a sentence about what can be saved
};

inline constexpr Dateiformat dateiformate[] = {
    {Bildformat::png, "png", text(Text::pngBild).data(), text(Text::pngAuswahl).data(),
     text(Text::pngBilder).data()},
    {Bildformat::svg, "svg", text(Text::svgGrafik).data(), text(Text::svgAuswahl).data(),
     text(Text::svgGrafiken).data()},
    {Bildformat::csv, "csv", text(Text::csvTabelle).data(), text(Text::csvAuswahl).data(),
     text(Text::csvTabellen).data()},
    {Bildformat::csvPunkt, "csv", text(Text::csvTabelle).data(), text(Text::csvPunktAuswahl).data(),
     text(Text::csvTabellen).data()},
};

// The format of a file name's extension in any case ("Bild.PNG"), the first of those with
// that extension; none for another.
const Dateiformat* formatZurEndung(std::string_view endung);
// ".png, .svg oder .csv"
std::string endungenText();
// "PNG-Bilder (.png), SVG-Grafiken (.svg) und CSV-Tabellen (.csv)"
std::string formateText();

// The name a picture is proposed under, without extension: what it shows, the connection
// and the components' values, "Resonanzkurve Parallelschaltung R100 C50 L60 f50".
std::string namensvorschlag(const Zeichenauftrag& a);

// A text (a lesson's title) as a plain file name that every file system takes: no
// folders, none of the characters Windows and FAT refuse, no dot or blank at the ends;
// empty, it is `sonst`.
std::string dateinameAus(std::string_view text, std::string_view sonst);
