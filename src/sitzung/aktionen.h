// What a teacher can do beside the panel's controls, declared once: the desktop makes its
// context menu, shortcuts and key list from this table, the page its buttons, keys,
// tooltips and key list. What touches only the model (the views, the switches, the start
// values, the connection) the table does itself; the rest (copy, save, full screen, zoom,
// lessons, help) each face does for the identifier.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "sitzung/sitzung.h"
#include "diagram/texte.h"

enum class Aktion {
    kopieren,
    bildSpeichern,
    startwerte,
    vollbild,
    vergroessern,
    verkleinern,
    originalgroesse,
    drehen,
    resonanz,
    leistung,
    effektiv,
    achsen,
    fLog,
    umF0,
    parallel,
    lektionOeffnen,
    lektionSpeichern,
    hilfe,
    // The page's own: its downloads and the table as text.
    bildPng,
    bildSvg,
    csv,
    csvPunkt,
    tabelleKopieren,
};
inline constexpr std::size_t aktionAnzahl = std::size_t(Aktion::tabelleKopieren) + 1;

// A key as the keyboard is labelled: its modifiers and its name ("T", "F11", "+", "0"),
// which is the name Qt's portable key text and a browser's key event give it too.
struct Taste {
    bool strg = false, umschalt = false;
    const char* name = nullptr;  // none: no key
};

enum class Gesicht { desktop, seite };

// How one face offers an action.
struct Auftritt {
    bool zeigt = false;  // an entry of the desktop's context menu, a button on the page
    bool fragt = false;  // asks with a dialog first: its text ends in " …"
    Taste taste, auch;   // its key, and the same on other keyboards
};

struct Aktionseintrag {
    Aktion aktion;
    const char* name;     // ASCII and stable, for the page and scripts
    Text text;            // as the menu and the button say it
    Text wirkung;         // what it does, for the help's key list
    Auftritt desktop, seite;
    bool (*an)(const Sitzung&) = nullptr;  // a view or a switch: whether it is on
    void (*tun)(Sitzung&) = nullptr;       // what the model does; none: the face's own
    const Auftritt& bei(Gesicht g) const { return g == Gesicht::desktop ? desktop : seite; }
};

// In the order of Aktion, which is the order of the menu and of the key lists.
extern const std::array<Aktionseintrag, aktionAnzahl> aktionen;
inline const Aktionseintrag& eintrag(Aktion a) { return aktionen[std::size_t(a)]; }

// Does what the model does for the action; false where the face has to.
bool ausfuehren(Aktion a, Sitzung& s);

std::string tastentext(const Taste& t);  // "Strg+Umschalt+S", "F1"; "" for none
std::string anzeigetext(const Aktionseintrag& e, Gesicht g);  // "Bild speichern …"

// The face's key list as a Markdown table: every action it offers, with its key and what
// it does.
std::string tastenliste(Gesicht g);
// A guide's Markdown with each mark "<!-- tasten:desktop -->" or "<!-- tasten:seite -->",
// and the table below it, replaced by that face's key list.
std::string mitTastenlisten(std::string_view markdown);
