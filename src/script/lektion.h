// The lesson reader: applies a variant of the lesson script to whatever shows it. It
// reads a plain line list, keeps its own place, and tells its target in the lesson's
// terms what to set; the window is one target, a recording one in the tests another.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/ansicht.h"
#include "script/parameter.h"

// The flags line under a section: a '1' at a group's place (from 1) shows the group. The
// places of the groups (the parameters', the sweep, its choice and the boxes), for the reader
// and the writer; their controls; and their heights as the window is built [px].
inline constexpr Gruppe weitereGruppen[] = {
    {6, Teil::P28, 80}, {12, Teil::P13, 39}, {11, Teil::P19, 63}};  // sweep, choice, boxes
template <class T>
constexpr std::array<T, gruppenAnzahl> jeGruppe(T Gruppe::*g) {
    std::array<T, gruppenAnzahl> a{};
    for (std::size_t i = 0; i < parameterAnzahl; ++i) a[i] = parameterliste[i].gruppe.*g;
    for (std::size_t i = 0; i < std::size(weitereGruppen); ++i)
        a[parameterAnzahl + i] = weitereGruppen[i].*g;
    return a;
}
inline constexpr auto flaggenStellen = jeGruppe(&Gruppe::flagge);
inline constexpr std::size_t flaggenLaenge = 13;  // as a saved lesson writes it
inline constexpr auto flaggenGruppen = jeGruppe(&Gruppe::teil);
inline constexpr auto gruppenhoehen = jeGruppe(&Gruppe::hoehe);
// A row of a group that counts rows (f's: its tag gives the rows) [px].
inline constexpr std::int64_t zeilenhoehe = 48;

// A group's index in flaggenGruppen.
constexpr std::size_t gruppeVon(Teil gruppe) {
    std::size_t g = 0;
    while (g < gruppenAnzahl && flaggenGruppen[g] != gruppe) ++g;
    return g;
}

// The room the groups shown may take together: the panel's 672 pixels at the design
// size, less the gap above them (8), the connection's group (42) and the description's
// heading with three of its lines (72).
inline constexpr std::int64_t gruppenraum = 672 - 8 - 42 - 72;

// The switches of the picture a task may turn on; each is off unless its tag says.
enum class Schalter {
    effektiv,  // the table's voltages and currents as effective values
    achsen,    // the time in ms under the curves
    fLog,      // the resonance view's frequencies in decades
    umF0,      // the resonance view around f0
};
inline constexpr std::size_t schalterAnzahl = 4;

// The tags a saved lesson is written with, spelt once for the reader's table and the writer.
namespace tag {
// The boxes' captions; "#5" gives the group's height too.
inline constexpr const char* kasten[6] = {"#5", "#6", "#7", "#8", "#8b", "#8c"};
// A box checked, or taken out; capacitor and coil are in unless taken out.
inline constexpr const char* an[6] = {"#C1", nullptr, nullptr, "#C4a", "#C5", "#C6"};
inline constexpr const char* aus[6] = {"#C1a", "#C2a", "#C3a", "#C4b", "#C5a", "#C6a"};
inline constexpr const char *knoepfe = "#RX", *knopf6 = "#R6";
inline constexpr const char* frequenzText[2] = {"#L5", "#L6"};
inline constexpr const char *parallel = "#Parallel", *drehen = "#Drehen", *hilfe = "#H";
inline constexpr const char *resonanzkurve = ansicht(Ansichtsart::resonanz).tag,
                            *leistung = ansicht(Ansichtsart::leistung).tag;
// The picture's switches, in the order of Schalter.
inline constexpr const char* schalter[schalterAnzahl] = {"#Effektivwerte", "#Achsen",
                                                         "#Logarithmisch", "#AusschnittF0"};
}  // namespace tag

// What a lesson sets. Each call stands for one assignment in the window, in this order.
class Lektionsziel {
  public:
    virtual ~Lektionsziel() = default;
    virtual void setMin(Teil regler, std::int32_t wert) = 0;
    virtual void setMax(Teil regler, std::int32_t wert) = 0;
    virtual void setFrequency(Teil regler, std::int32_t wert) = 0;  // tick interval
    virtual void setPosition(Teil regler, std::int32_t wert) = 0;
    virtual void setWert(Teil regler, std::int32_t wert) = 0;  // the parameter and its value label
    virtual void setCaption(Teil teil, std::string_view text) = 0;
    virtual void setVisible(Teil gruppe, bool sichtbar) = 0;
    virtual void setHeight(Teil gruppe, std::int64_t hoehe) = 0;
    virtual void setChecked(Teil teil, bool an) = 0;  // a box's mark, or the chosen radio button
    virtual void setHelpContext(std::int32_t nummer) = 0;
    virtual void setSchaltart(bool parallel) = 0;                   // the components side by side
    virtual void setAnsicht(Ansichtsart ansicht, bool drehen) = 0;  // the view it starts in
    virtual void setSchalter(Schalter schalter, bool an) = 0;
    virtual void beschreibungLeeren() = 0;
    virtual void beschreibungZeile(std::string_view zeile) = 0;
    virtual void beschaeftigt() = 0;  // the controls are being configured: handlers hold still
    // Each line the tag loop takes up, before its tags are tested; for tracing and tests.
    virtual void tagzeile(std::string_view) {}
};

// A target that takes everything and keeps nothing: where a lesson is only checked, or
// only some of its calls matter.
struct LeeresLektionsziel : Lektionsziel {
    void setMin(Teil, std::int32_t) override {}
    void setMax(Teil, std::int32_t) override {}
    void setFrequency(Teil, std::int32_t) override {}
    void setPosition(Teil, std::int32_t) override {}
    void setWert(Teil, std::int32_t) override {}
    void setCaption(Teil, std::string_view) override {}
    void setVisible(Teil, bool) override {}
    void setHeight(Teil, std::int64_t) override {}
    void setChecked(Teil, bool) override {}
    void setHelpContext(std::int32_t) override {}
    void setSchaltart(bool) override {}
    void setAnsicht(Ansichtsart, bool) override {}
    void setSchalter(Schalter, bool) override {}
    void beschreibungLeeren() override {}
    void beschreibungZeile(std::string_view) override {}
    void beschaeftigt() override {}
};

class Lektionsleser {
  public:
    explicit Lektionsleser(std::vector<std::string> zeilen);

    // The titles: the lines from the second up to the first that begins with "[", an
    // empty one read as a blank.
    std::vector<std::string> titel();

    // Applies variant `key` (its section line is "[" + key). A variant applied last is
    // only looked up again. Raises Fehler for a missing section or a line beyond the end.
    // A target may call laden again from within one of its calls (a size change in the
    // middle of a load does): both loads share this reader's place.
    void laden(const std::string& key, Lektionsziel& ziel);

    const std::vector<std::string>& zeilen() const { return liste; }
    std::int32_t position = 0;  // index of the next line to read
    std::string zeile;          // the current line of the tag loop; number operands become it
    std::string geladen;        // key of the variant applied last
    // A teacher's file is held to the syntax: a number operand must be a number, a line
    // of the tag block a tag ("#…"), a blank or the closing "[". Raises Fehler otherwise.
    bool streng = false;
    // Boxes a tag takes out of the circuit: the tag block checks capacitor and coil on
    // every line, so they are unchecked once it has ended.
    std::vector<Teil> abwahlAmEnde;
    // The view the variant's tags chose so far.
    Ansichtsart ansicht = Ansichtsart::zeit;
    bool drehen = false;
    unsigned regler = 0;          // a bit for each parameter's tag the variant has given
    bool inBeschreibung = false;  // past the tags, reading the description

    // A group's height, from a tag; `einheit` pixels are one of what the tag counts (the
    // frequency group counts rows). In a teacher's file it is not below 0, and the groups
    // shown take at most gruppenraum together.
    void hoeheSetzen(Lektionsziel& ziel, Teil gruppe, std::int64_t hoehe, std::int64_t einheit);

    // The lesson's reading primitives, for the tag table.
    std::int32_t zahl();  // the next line as a number; it becomes the current line
    std::string text();   // the next line as it stands

  private:
    const std::string& an(std::int32_t index) const;  // raises the list's index error
    template <class Nimm>
    void bisKlammer(Nimm nimm);  // the lines up to one that begins with "[", blanks for empty
    bool tagTesten(Lektionsziel& ziel);  // whether a tag of that name was among them

    std::vector<std::string> liste;
    // The variant's groups so far: shown by its flags, how high, and where a tag set that.
    bool sichtbar[gruppenAnzahl] = {};
    std::int64_t hoehen[gruppenAnzahl] = {}, einheiten[gruppenAnzahl] = {};
    std::int32_t hoeheZeile[gruppenAnzahl] = {};  // 0: as the window is built
    std::string hoeheText(std::size_t gruppe) const;
    void hoehenPruefen();
};
