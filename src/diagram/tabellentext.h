// The value table as text, row by row as the picture prints it: for the clipboard and a
// spreadsheet, and for a screen reader.
#pragma once
#include <string>

#include "diagram/diagramm.h"

// A cell each for the label, the number and the unit, a row a line ("Spannung Ug<TAB>10
// <TAB>V"): a German spreadsheet reads the decimal comma and computes with the number.
// The first line says whether they are peak or effective values.
std::string tabellentext(const Zeichenauftrag& auftrag);

// As a screen reader reads it, "Spannung Ug: 10 V", a row a line after the line that says
// whether they are peak or effective values, collected while the picture is drawn. The
// text keeps its capacity from one redraw to the next.
struct Vorlesetext : Tabellenleser {
    std::string& text;
    Vorlesetext(std::string& t, bool effektiv);
    void zeile(std::string_view t, std::string_view zahl, std::string_view einheit) override;
};
