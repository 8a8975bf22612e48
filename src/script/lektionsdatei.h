// A teacher's lesson file, in the language of the built-in lesson: read as text, then
// checked completely as a lesson before anything shows it; and the state of a window
// written back as a lesson of one variant.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/fehler.h"
#include "script/lektion.h"

inline constexpr std::size_t groessteLektion = 1 << 20;  // bytes: 1 MiB
inline constexpr std::size_t meisteAufgaben = 100;       // a menu a screen still shows

// What is wrong, and on which line (from 1; 0 for the file as a whole).
struct Lektionsfehler : Fehler {
    Lektionsfehler(int zeile, const std::string& was);
    int zeile;
    std::string was;
};

// A variant: the title that names it and the number of its section line "[N". The i-th
// title of the title block names the i-th section line of the lesson.
struct Variante {
    std::string titel;
    std::int32_t nummer = 0;
};

struct Lektion {
    std::vector<std::string> zeilen;
    std::vector<Variante> varianten;  // in the order of the title block
};

// The file's bytes as lines: UTF-8 (a leading BOM is dropped), lines ended by LF or
// CRLF, at most 1 MiB, no control characters. Then the lesson: "[" first, the titles, a
// section line for each title, and every variant applied to a target that only checks,
// with numbers and tags held to the syntax. Raises Lektionsfehler.
Lektion lektionLesen(std::string_view bytes);

// Lines as a file's text that lektionLesen reads back as the same lines: each ended by LF.
std::string alsText(const std::vector<std::string>& zeilen);

// What a teacher reads of an error in the file of that name: „name“, Zeile 3: what.
std::string lektionsmeldung(std::string_view dateiname, const Lektionsfehler& e);

// The variants of lines already known to be a lesson (the built-in one).
std::vector<Variante> variantenVon(const std::vector<std::string>& zeilen);

// A window's state as a lesson of one variant (number 1): what the tags can say, in the
// order the built-in lesson says it.
struct Lektionsstand {
    std::string titel;
    std::array<bool, gruppenAnzahl> gruppen{};  // shown, in the order of flaggenGruppen
    struct Regler {
        std::int32_t max = 0, min = 0, takt = 0, position = 0;
        std::string beschriftung;
    };
    std::array<Regler, parameterAnzahl> regler;  // in the order of parameterliste
    std::int32_t frequenzZeilen = 1;     // the height in rows of the group that counts rows (f's)
    std::array<std::string, 6> kaesten;  // the boxes' captions
    std::array<bool, 6> angekreuzt{};
    std::int32_t kastenHoehe = 0;              // the boxes' group
    std::array<std::string, 6> knoepfe;        // the sweep's radio buttons' captions
    std::int32_t knopfHoehe = 0;               // their group
    int gewaehlt = -1;                         // the parameter the sweep moves, -1 none
    std::string frequenzText1, frequenzText2;  // the frequency group's extra labels
    std::int32_t hilfe = 0;
    bool parallel = false;  // the connection and the view the task starts in
    Ansichtsart ansicht = Ansichtsart::zeit;
    bool drehen = false;
    std::array<bool, schalterAnzahl> schalter{};  // the picture's switches, by Schalter
    std::vector<std::string> beschreibung;
};
std::string lektionSchreiben(const Lektionsstand& s);
