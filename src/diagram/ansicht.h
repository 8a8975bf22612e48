// The views that take the place right of the value axis, each declared once with its
// names (its menu entry is an action's); its drawing, its CSV columns and its cursor are its Ansichtsstueck (diagramm.h).
#pragma once
#include <string_view>

#include "diagram/texte.h"

enum class Ansichtsart { zeit, resonanz, leistung };

struct Ansichtsstueck;
extern const Ansichtsstueck zeitkurvenStueck, resonanzStueck, leistungsStueck;

struct Ansicht {
    Ansichtsart art;
    const char* option;     // as --view and the address spell it
    const char* tag;        // the lesson's tag; none for the time curves, where a lesson starts
    const char* dateiname;  // how an export's name begins
    const Ansichtsstueck* stueck;
};

inline constexpr Ansicht ansichtstabelle[] = {
    {Ansichtsart::zeit, "zeit", nullptr, text(Text::zeigerdiagramm).data(), &zeitkurvenStueck},
    {Ansichtsart::resonanz, "resonanz", "#Resonanzkurve", text(Text::resonanzkurve).data(),
     &resonanzStueck},
    {Ansichtsart::leistung, "leistung", "#Leistung", text(Text::leistung).data(), &leistungsStueck},
};

constexpr const Ansicht& ansicht(Ansichtsart art) { return ansichtstabelle[int(art)]; }
// The view an option's value names; none for an unknown one.
constexpr const Ansicht* ansichtNamens(std::string_view option) {
    for (const Ansicht& a : ansichtstabelle)
        if (option == a.option) return &a;
    return nullptr;
}
