// A teacher's lesson file: bad files refused with their line and what was expected,
// text forms that are fine, the variants and their titles, the state written back, and
// mutated files that give errors, never a crash.
#include "script/lektionsdatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "script/eingebautes_skript.h"
#include "script/lektion.h"
#include "sitzung/sitzung.h"

namespace {
// Binary mode hands over CR, BOM and NUL bytes as they lie in the file. A file that can't be
// opened throws nothing here: the result is an empty string.
std::string datei(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
// Read once, before main runs. PHASEN_QUELLE has to be a string literal, since it is joined to the
// path by literal concatenation. The line numbers expected in the tests below count lines of this
// lesson, so a line added or removed in it moves them.
const std::string beispiel =
    datei(PHASEN_QUELLE "/lektionen/kondensator-und-spule-einzeln.lektion");

// Each line gets its "\n", the last one too, so the text has the form of a lesson file on disk and
// can go to lektionLesen or be cut with substr like the example.
std::string eingebaut() {
    std::string t;
    for (std::string_view z : eingebautesSkript) t.append(z).append("\n");
    return t;
}

// The example with one line replaced (from 1).
std::string mitZeile(std::string t, int nummer, const std::string& neu) {
    std::size_t anfang = 0;
    for (int i = 1; i < nummer; ++i) anfang = t.find('\n', anfang) + 1;
    return t.replace(anfang, t.find('\n', anfang) - anfang, neu);
}

TEST(Lektionsdatei, SchlechteDateienMitZeileUndWasErwartetWird) {
    struct Fall {
        const char* name;
        std::string text;
        // Counted from 1. A 0 means that the error concerns the file as a whole, as with an empty
        // or an oversized one, and names no line.
        int zeile;
        // Only a part of the message: it is searched for in e.was, so the rest of the wording may
        // change without touching the case.
        std::string was;
    } const faelle[] = {
        {"leer", "", 0, "die Datei ist leer"},
        {"nur ein BOM", "\xEF\xBB\xBF", 0, "die Datei ist leer"},
        {"binär", std::string("[\nTitel\n[1\n\0\x01\x02", 12), 4, "Steuerzeichen"},
        {"10 MiB", std::string(10 << 20, 'a'), 0, "größer als 1 MiB"},
        {"ohne „[“ am Anfang", beispiel.substr(2), 1, "beginnt mit einer Zeile „[“"},
        {"Abschnitt fehlt", mitZeile(beispiel, 56, "[7x"), 56,
         "hier fehlt der Abschnitt zum Titel „Spule allein“ (Zeile 3), eine Zeile wie „[2“"},
        {"Abschnitt fehlt am Ende", beispiel.substr(0, beispiel.find("[2\n")), 55,
         "hier fehlt der Abschnitt zum Titel „Spule allein“"},
        {"Abschnitt doppelt", mitZeile(beispiel, 56, "[1"), 56, "gibt es schon in Zeile 4"},
        {"Abschnitt ohne Titel", mitZeile(beispiel, 3, "[3"), 4, "fehlt sein Titel"},
        {"Text statt Zahl", mitZeile(beispiel, 7, "tausend"), 7,
         "eine ganze Zahl, nicht „tausend“"},
        {"Zahl statt Text: die Zeilen verrutschen", mitZeile(beispiel, 11, "R (Ohm) =\n100"), 12,
         "erwartet wird ein Tag"},
        {"Tags ohne „[“ am Ende", eingebaut().substr(0, eingebaut().find("[\nZeigerdiagramm")), 49,
         "erwartet werden noch die Tags bis „[“"},
        {"ohne „[#]“ am Ende", beispiel.substr(0, beispiel.rfind("[#]")), 107,
         "nach der Beschreibung fehlt die Zeile „[#]“"},
        {"kein UTF-8", mitZeile(beispiel, 2, "Kondensator f\xFCr sich"), 2,
         "kein UTF-8-Text (etwa Latin-1 oder Windows-1252): die Datei im Editor als UTF-8"},
        {"UTF-16", std::string("\xFF\xFE[\0\n\0", 6), 1,
         "als UTF-16 gespeichert: im Editor als UTF-8"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0[\0\n", 6), 1, "als UTF-16 gespeichert"},
        {"UTF-32", std::string("\xFF\xFE\0\0[\0\0\0\n\0\0\0", 12), 1,
         "als UTF-32 gespeichert: im Editor als UTF-8"},
        {"UTF-32 big-endian", std::string("\0\0\xFE\xFF\0\0\0[\0\0\0\n", 12), 1,
         "als UTF-32 gespeichert"},
        {"überlange UTF-8-Form", mitZeile(beispiel, 2, "\xC0\xAF"), 2, "kein UTF-8-Text"},
        {"ein CR allein", mitZeile(beispiel, 2, "Titel\rmehr"), 2, "CR ohne LF"},
        // A tag that is none, with the one it most likely means.
        {"Tag in falscher Schreibweise", mitZeile(beispiel, 39, "#C3A"), 39,
         "unbekanntes Tag „#C3A“, gemeint ist wohl „#C3a“"},
        {"Tag klein geschrieben", mitZeile(beispiel, 47, "#r4"), 47, "gemeint ist wohl „#R4“"},
        {"Tag mit Leerzeichen", mitZeile(beispiel, 47, "#R 4"), 47, "gemeint ist wohl „#R4“"},
        {"Tag mit Leerzeichen am Ende", mitZeile(beispiel, 47, "#R4 "), 47,
         "Leerzeichen am Zeilenende"},
        {"Tag, den es nicht gibt", mitZeile(beispiel, 47, "#9"), 47, "unbekanntes Tag „#9“"},
        // #RX with four captions: the next tag would be the fifth.
        {"vier Beschriftungen statt fünf", mitZeile(beispiel, 46, "#R4"), 46,
         "erwartet wird eine Beschriftung, nicht das Tag „#R4“"},
        // Ranges a track bar cannot keep, or that make no sense.
        {"Startwert außerhalb", mitZeile(beispiel, 10, "1200"), 10,
         "der Startwert 1200 liegt außerhalb des Bereichs 5 bis 1000"},
        {"Grenzen vertauscht", mitZeile(mitZeile(beispiel, 7, "5"), 8, "1000"), 8,
         "liegt über dem größten, 5: die beiden Zeilen sind vertauscht"},
        {"negativer Widerstand", mitZeile(beispiel, 8, "-5"), 8, "der kleinste Wert von R ist -5"},
        {"kein Kondensator", mitZeile(beispiel, 14, "0"), 14, "unter 1 µF"},
        {"Leerzeichen nach der Zahl", mitZeile(beispiel, 10, "100 "), 10,
         "„100 “: Leerzeichen am Zeilenende"},
        // Just outside the range, with the number as written, its sign too.
        {"Zahl zu groß", mitZeile(beispiel, 9, "99999999999999999999"), 9,
         "die Zahl „99999999999999999999“ ist zu groß, höchstens 2147483647"},
        {"Zahl eins über dem größten", mitZeile(beispiel, 9, " +2147483648"), 9,
         "die Zahl „+2147483648“ ist zu groß, höchstens 2147483647"},
        {"Zahl eins unter dem kleinsten", mitZeile(beispiel, 9, "-2147483649"), 9,
         "die Zahl „-2147483649“ ist zu klein, mindestens -2147483648"},
        {"Zahl weit unter dem kleinsten", mitZeile(beispiel, 9, "  -99999999999"), 9,
         "die Zahl „-99999999999“ ist zu klein, mindestens -2147483648"},
        {"zwei Vorzeichen", mitZeile(beispiel, 9, "--5"), 9,
         "erwartet wird eine ganze Zahl, nicht „--5“"},
        {"Beschreibungszeile mit „[“", mitZeile(beispiel, 53, "[Hinweis] Miss erst."), 53,
         "eine Zeile der Beschreibung beginnt mit „[“: ein Leerzeichen davor"},
        {"zu viele Aufgaben",
         "[\n" +
             [] {
                 std::string t;
                 for (int i = 0; i < 101; ++i) t += "Aufgabe " + std::to_string(i + 1) + "\n";
                 return t;
             }() +
             "[1\n",
         102, "höchstens 100 Aufgaben"},
        {"eine Zeile von einem halben Megabyte, kurz zitiert",
         mitZeile(beispiel, 10, std::string(500000, '7') + "x"), 10,
         "nicht „" + std::string(60, '7') + "…“"},
        // A line missing under a section or a tag: said where it is missing.
        {"ohne Flaggenzeile", mitZeile(beispiel, 5, "#1\n1000"), 5,
         "erwartet wird die Flaggenzeile aus 0 und 1 unter dem Abschnitt, nicht das Tag „#1“"},
        {"ohne die Höhe unter #5", mitZeile(beispiel, 33, "#6"), 33,
         "erwartet wird eine ganze Zahl, nicht das Tag „#6“: fehlt eine Zeile davor?"},
        {"ohne die Beschriftung unter #7", mitZeile(beispiel, 37, "#C1a"), 37,
         "erwartet wird eine Beschriftung, nicht das Tag „#C1a“"},
        // Group heights: C, f, the sweep, its choice and the boxes shown (48 + 48 + 80 +
        // 74 + 59 = 309 of 550 pixels): #5 may take 59 + 241, #4 six rows of 48, not seven.
        {"Gruppe zu hoch", mitZeile(beispiel, 33, "301"), 33,
         "die Höhe 301 ist zu groß: die gezeigten Gruppen wären zusammen 551 Pixel hoch, neben "
         "dem Diagramm ist Platz für 550; höchstens 300 Pixel"},
        {"Frequenzgruppe zu hoch", mitZeile(beispiel, 25, "7"), 25,
         "die Höhe von 7 Zeilen ist zu groß: die gezeigten Gruppen wären zusammen 597 Pixel "
         "hoch, neben dem Diagramm ist Platz für 550; höchstens 6 Zeilen"},
        {"Höhe unter 0", mitZeile(beispiel, 41, "-5"), 41, "die Höhe -5 ist kleiner als 0"},
        {"ohne die Schieberegler",
         "[\nTitel\n[1\n1110010111110\n#1\n1000\n5\n100\n100\nR =\n[\nText\n[#]\n", 11,
         "es fehlt #2, #3, #4"},
    };
    for (const Fall& f : faelle) {
        // Puts the name of the case into each failure message below, since all cases share the
        // same few checks.
        SCOPED_TRACE(f.name);
        try {
            // The result is dropped, only the exception counts. One of another type isn't caught
            // here: it leaves the loop and fails the test.
            lektionLesen(f.text);
            // Reached only if nothing was thrown. The failure isn't fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const Lektionsfehler& e) {
            EXPECT_EQ(e.zeile, f.zeile) << e.what();
            EXPECT_NE(e.was.find(f.was), std::string::npos) << e.was;
            const std::string ort = f.zeile ? "Zeile " + std::to_string(f.zeile) + ": " : "";
            EXPECT_EQ(std::string(e.what()), ort + e.was);
        }
    }
}

// Notes ("# …") and blank lines may stand between the tags.
TEST(Lektionsdatei, AnmerkungenZwischenDenTags) {
    // One line becomes three: a note, a blank line and the tag #R4. The blank after "#" matters,
    // because "#9" in the table above is refused as an unknown tag.
    const Lektion l = lektionLesen(mitZeile(beispiel, 47, "# Die Simulation verändert f:\n\n#R4"));
    EXPECT_EQ(l.varianten.size(), 2u);
}

// Windows line ends and a BOM are text as well; the lines are the same.
TEST(Lektionsdatei, CrlfUndBomSindText) {
    const Lektion mitLf = lektionLesen(beispiel);
    std::string windows;
    // Both branches have to be std::string for the conditional to have one type. The example must
    // have plain LF ends, otherwise "\r\r\n" would come out here.
    for (char c : beispiel) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Comparing zeilen shows that the CR is gone from each line and doesn't merely get past the
    // checks.
    EXPECT_EQ(lektionLesen(windows).zeilen, mitLf.zeilen);
    EXPECT_EQ(lektionLesen("\xEF\xBB\xBF" + beispiel).zeilen, mitLf.zeilen);
    std::string ohneLetztesEnde = beispiel;
    // Takes off the final "\n", which the example has to end with. A last line without a line end
    // must count as a full line, with no line lost or added.
    ohneLetztesEnde.pop_back();
    EXPECT_EQ(lektionLesen(ohneLetztesEnde).zeilen, mitLf.zeilen);
}

// The i-th title names the i-th section; the built-in lesson is a lesson file too.
TEST(Lektionsdatei, TitelNennenDieAbschnitteDerReiheNach) {
    const Lektion l = lektionLesen(beispiel);
    // ASSERT rather than EXPECT: with fewer variants the test has to stop here, before
    // varianten[1] is accessed.
    ASSERT_EQ(l.varianten.size(), 2u);
    EXPECT_EQ(l.varianten[0].titel, "Kondensator allein");
    EXPECT_EQ(l.varianten[0].nummer, 1);
    EXPECT_EQ(l.varianten[1].titel, "Spule allein");
    EXPECT_EQ(l.varianten[1].nummer, 2);
    const Lektion e = lektionLesen(eingebaut());
    ASSERT_EQ(e.varianten.size(), 1u);
    // The only variant has number 11, so nummer isn't its position in varianten. The position is
    // what aufgabeWaehlen takes in the tests below.
    EXPECT_EQ(e.varianten[0].nummer, 11);
    EXPECT_EQ(variantenVon(e.zeilen)[0].titel, "Phasenlauf");
    // Every lesson that comes with the program, and the guide's complete example.
    for (const char* name :
         {"kondensator-und-spule-einzeln", "rc-glied", "reihenschwingkreis-resonanz-suchen"})
        EXPECT_NO_THROW(
            lektionLesen(datei(PHASEN_QUELLE "/lektionen/" + std::string(name) + ".lektion")))
            << name;
    const std::string anleitung = datei(PHASEN_QUELLE "/docs/lektionen.md");
    // Finds the first code block after the heading that opens with a "[" line. If the heading is
    // missing, the inner find gives npos, the search from there gives npos as well, and the
    // assertion below catches both cases.
    const auto anfang = anleitung.find("```\n[\n", anleitung.find("## Ein vollständiges Beispiel"));
    ASSERT_NE(anfang, std::string::npos);
    // The 4 skips the three backticks and their line end, so the text starts at "[". With the
    // opening fence at 1000 and the closing one at 1500, it starts at 1004 and is 496 characters
    // long.
    const std::string text =
        anleitung.substr(anfang + 4, anleitung.find("```", anfang + 4) - anfang - 4);
    EXPECT_EQ(lektionLesen(text).varianten.size(), 2u);
}

// What the writer says comes back when the lesson is read: ranges, starts, boxes, choice.
TEST(Lektionsdatei, GeschriebenUndWiederGelesen) {
    Lektionsstand s;
    s.titel = "[Probe]";  // a leading "[" would end the title block
    s.gruppen = {true, false, true, true, true, true, true};
    // No column repeats a number in the four rows, so a value that ends up at the wrong slider
    // shows in the comparison.
    s.regler = {{{500, 5, 50, 120, "R ="},
                 {100, 1, 10, 7, "C ="},
                 {900, 2, 100, 300, "L ="},
                 {400, 20, 20, 90, "f ="}}};
    s.frequenzZeilen = 1;
    s.kaesten = {"Widerstand", "Kondensator", "Spule", "", "", ""};
    s.angekreuzt = {true, false, true, false, false, false};
    s.kastenHoehe = 59;
    s.knoepfe = {"R", "C", "L", "f", " ", ""};
    s.knopfHoehe = 74;
    // An index from 0 into knoepfe, here "L". The test further down uses -1 for no choice.
    s.gewaehlt = 2;
    s.hilfe = 861;
    s.parallel = true;
    s.ansicht = Ansichtsart::leistung;
    s.drehen = true;
    s.schalter = {true, true, true, true};
    // The third line starts with "[", which lektionLesen refuses in a description, so the writer
    // has to alter it for the text to be readable at all.
    s.beschreibung = {"Erste Zeile", " ", "[keine Abschnittszeile]"};
    const std::string text = lektionSchreiben(s);
    const Lektion l = lektionLesen(text);
    ASSERT_EQ(l.varianten.size(), 1u);
    // The writer has put a blank before the "[", and reading doesn't strip it. The title therefore
    // comes back one character longer than it was set.
    EXPECT_EQ(l.varianten[0].titel, " [Probe]");
    Sitzung w;
    w.lektionNehmen(l.zeilen, l.varianten);
    // lektionNehmen has to come first, as it hands over the variants from which the index 0 picks.
    // The values are compared only after this choice.
    w.aufgabeWaehlen(0);
    // Step and caption aren't compared here. The comparison of the text written again, further
    // down, covers what the lesson says about them.
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(w.regler[r].min, s.regler[r].min);
        EXPECT_EQ(w.regler[r].max, s.regler[r].max);
        EXPECT_EQ(w.regler[r].position, s.regler[r].position);
    }
    EXPECT_EQ(w.angekreuzt[0], true);
    EXPECT_EQ(w.angekreuzt[1], false);  // taken out after the tags checked it
    EXPECT_EQ(w.angekreuzt[2], true);
    EXPECT_EQ(w.auswahl, 2);
    EXPECT_TRUE(w.parallel);
    EXPECT_EQ(w.ansicht, Ansichtsart::leistung);
    EXPECT_TRUE(w.drehen);
    EXPECT_EQ(w.schalter, s.schalter);
    // Written again, the same text: the model keeps all a lesson says.
    EXPECT_EQ(lektionSchreiben(w.lektionsstand()), text);
    // Nothing that is not needed: no spare boxes, tags in the built-in lesson's order.
    EXPECT_EQ(text.find("#8"), std::string::npos);
    EXPECT_LT(text.find("#1\n"), text.find("#5\n"));
    // The "\n" belongs to the search: without it "#C1" would also be found in "#C1a", which is a
    // different tag.
    EXPECT_LT(text.find("#7\n"), text.find("#C1\n"));
    EXPECT_LT(text.find("#RX\n"), text.find("#H\n"));
    EXPECT_NE(text.find("\n0100010011110\n"), std::string::npos);  // flags: C hidden
}

// Every field of a saved state, named, so that a difference says where it is.
std::vector<std::string> felder(const Lektionsstand& s) {
    // The list is kept by hand. A field added to Lektionsstand has to be added here too, or the
    // round trip below won't notice when it is lost.
    std::vector<std::string> f;
    // Takes whatever can be streamed, as the fields are texts, numbers and truth values; the
    // latter appear as 0 or 1.
    auto feld = [&f](const std::string& name, const auto& wert) {
        std::ostringstream o;
        o << name << " = " << wert;
        f.push_back(o.str());
    };
    feld("titel", s.titel);
    for (std::size_t g = 0; g < 7; ++g) feld("gruppen " + std::to_string(g), s.gruppen[g]);
    for (std::size_t r = 0; r < 4; ++r) {
        const auto& g = s.regler[r];
        feld("regler " + std::to_string(r),
             std::to_string(g.max) + " " + std::to_string(g.min) + " " + std::to_string(g.takt) +
                 " " + std::to_string(g.position) + " „" + g.beschriftung + "“");
    }
    feld("frequenzZeilen", s.frequenzZeilen);
    for (std::size_t k = 0; k < 6; ++k) {
        // The quotes make blanks at the edges visible: a caption with two in front gives "kaesten
        // 0 = „  Widerstand“". They also tell a caption of one blank from an empty one.
        feld("kaesten " + std::to_string(k), "„" + s.kaesten[k] + "“");
        feld("angekreuzt " + std::to_string(k), s.angekreuzt[k]);
        feld("knoepfe " + std::to_string(k), "„" + s.knoepfe[k] + "“");
    }
    feld("kastenHoehe", s.kastenHoehe);
    feld("knopfHoehe", s.knopfHoehe);
    feld("gewaehlt", s.gewaehlt);
    feld("frequenzText1", "„" + s.frequenzText1 + "“");
    feld("frequenzText2", "„" + s.frequenzText2 + "“");
    feld("hilfe", s.hilfe);
    feld("parallel", s.parallel);
    feld("ansicht", int(s.ansicht));
    feld("drehen", s.drehen);
    for (std::size_t i = 0; i < schalterAnzahl; ++i)
        feld("schalter " + std::to_string(i), s.schalter[i]);
    // Put last because the number of lines varies: one too many or too few changes only the end of
    // the list, and the entries before it still stand side by side.
    for (const std::string& z : s.beschreibung) feld("beschreibung", "„" + z + "“");
    return f;
}

// A state written as a lesson, read back and loaded comes back as it was: the sweep's
// choice (none too) and captions whatever they begin with.
TEST(Lektionsdatei, ZustandUeberDieLektionZurueck) {
    // The common start for all cases: every group shown, the three named boxes checked. Each case
    // gets its own copy and changes only what its name says. gewaehlt and the two frequency texts
    // keep their defaults unless a case sets them.
    Lektionsstand grund;
    grund.titel = "Probe";
    grund.gruppen = {true, true, true, true, true, true, true};
    grund.regler = {{{500, 5, 50, 120, "R ="},
                     {100, 1, 10, 7, "C ="},
                     {900, 2, 100, 300, "L ="},
                     {400, 20, 20, 90, "f ="}}};
    grund.kaesten = {"Widerstand", "Kondensator", "Spule", "", "", ""};
    grund.angekreuzt = {true, true, true, false, false, false};
    grund.kastenHoehe = 59;
    grund.knoepfe = {"R", "C", "L", "f", " ", ""};
    grund.knopfHoehe = 74;
    grund.hilfe = 861;
    grund.beschreibung = {"Eine Zeile"};
    struct Fall {
        const char* name;
        // std::function, because each lambda has a type of its own and the array needs a single
        // one.
        std::function<void(Lektionsstand&)> aendern;
    } const faelle[] = {
        {"keine Wahl der Simulation", [](Lektionsstand& s) { s.gewaehlt = -1; }},
        {"die Simulation verändert R", [](Lektionsstand& s) { s.gewaehlt = 0; }},
        {"die Simulation verändert f", [](Lektionsstand& s) { s.gewaehlt = 3; }},
        {"Beschriftungen mit „[“ vorn",
         [](Lektionsstand& s) {
             s.regler[0].beschriftung = "[R] =";
             // A lone "[" is also the line that ends the tags, and "[#]" below the one that ends
             // the description. As captions both have to come back unchanged, so the reader must
             // take them by their place and not by their look.
             s.regler[3].beschriftung = "[";
             s.kaesten[1] = "[C]";
             // The box before this one stays empty, so the gap has to survive as well: the caption
             // must not move up to index 3.
             s.kaesten[4] = "[x";
             s.knoepfe[0] = "[R ändern]";
             s.knoepfe[5] = "[#]";
             s.frequenzText1 = "[Hz]";
             // Digits after "[" but a letter at the end, so this is no section line and comes back
             // without an added blank, unlike "[1" in the next test.
             s.frequenzText2 = "[12a";
         }},
        {"Beschriftungen mit Leerzeichen vorn und hinten",
         [](Lektionsstand& s) {
             // Blanks at the end of a number or a tag are refused in the table above. In a caption
             // they are part of the text and have to be kept on both sides.
             s.regler[1].beschriftung = " C = ";
             s.kaesten[0] = "  Widerstand";
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lektionsstand s = grund;
        f.aendern(s);
        const Lektion l = lektionLesen(lektionSchreiben(s));
        Sitzung w;
        w.lektionNehmen(l.zeilen, l.varianten);
        w.aufgabeWaehlen(0);
        // Both states are compared as lists of named fields, so the failure message shows the
        // entry that differs.
        EXPECT_EQ(felder(w.lektionsstand()), felder(s));
    }
}

// A caption the file would take for a section line ("[" and digits) keeps the file a
// lesson: written with a blank before it, which it keeps.
TEST(Lektionsdatei, BeschriftungWieEineAbschnittszeile) {
    Lektionsstand s;
    s.titel = "Probe";
    s.regler = {{{500, 5, 50, 120, "[1"},
                 {100, 1, 10, 7, "[2"},
                 {900, 2, 100, 300, "L ="},
                 {400, 20, 20, 90, "f ="}}};
    const Lektion l = lektionLesen(lektionSchreiben(s));
    // If "[1" or "[2" had been taken for a section, the text would be refused or have another
    // number of variants.
    ASSERT_EQ(l.varianten.size(), 1u);
    Sitzung w;
    w.lektionNehmen(l.zeilen, l.varianten);
    w.aufgabeWaehlen(0);
    // Exactly one blank is added. Here the state doesn't come back as it was, which is why these
    // captions aren't among the cases above.
    EXPECT_EQ(w.beschriftung[0], " [1");
    EXPECT_EQ(w.beschriftung[1], " [2");
}

// Mutated files: an error with a line, or a lesson; never a crash or another exception.
TEST(Lektionsdatei, VeraenderteDateienGebenFehlerNieAbsturz) {
    // A fixed seed: the same build mutates the same way on each run, so a failure can be repeated.
    std::mt19937 zufall(20261214);
    const std::string quellen[] = {beispiel, eingebaut()};
    int angenommen = 0, abgelehnt = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string t = quellen[n % 2];
        // One to four changes, each made to the result of the one before. Even n start from the
        // example, odd n from the built-in lesson, 10000 runs each.
        const int schritte = 1 + int(zufall() % 4);
        for (int k = 0; k < schritte; ++k) {
            // From 0 up to and including size(), so text can also be inserted at the very end;
            // erasing and overwriting therefore check i first. The + 1 also avoids a division by
            // zero once t has become empty.
            const std::size_t i = zufall() % (t.size() + 1);
            switch (zufall() % 5) {
                case 0:
                    // Any byte may come, NUL and halves of UTF-8 characters included.
                    t.insert(i, 1, char(zufall()));
                    break;
                case 1:
                    if (i < t.size()) t.erase(i, 1);
                    break;
                case 2:
                    // The literal has seven characters, so % 7 never reaches its closing NUL. They
                    // are ones that sections, tags, numbers and line ends are made of, and so hit
                    // the structure more often than random bytes.
                    if (i < t.size()) t[i] = "[#\n0 9\r"[zufall() % 7];
                    break;
                case 3:
                    // Copies a piece of up to 39 characters to another place, which can double
                    // tags or sections. substr shortens a piece that would run past the end; the
                    // check for empty keeps the modulo from dividing by zero.
                    if (!t.empty()) t.insert(i, t.substr(zufall() % t.size(), zufall() % 40));
                    break;
                case 4:
                    // Keeps the first i bytes, like a file cut off while being saved. With i = 0
                    // nothing is left.
                    t = t.substr(0, i);
                    break;
            }
        }
        try {
            const Lektion l = lektionLesen(t);
            ASSERT_FALSE(l.varianten.empty());
            Sitzung sitzung;  // as the window loads it
            sitzung.lektionNehmen(l.zeilen, l.varianten);
            // Every variant is chosen once, so a text that lektionLesen accepts but the session
            // can't load fails the test too.
            for (std::size_t i = 0; i < l.varianten.size(); ++i) sitzung.aufgabeWaehlen(i);
            ++angenommen;
        } catch (const Lektionsfehler& e) {
            ASSERT_FALSE(e.was.empty());
            ++abgelehnt;
        }
    }
    // Both outcomes have to occur often enough. If the changes were so harsh that nearly all texts
    // were refused, or so mild that nearly all were accepted, the loop would hardly test one of
    // the two paths.
    EXPECT_GT(angenommen, 100);
    EXPECT_GT(abgelehnt, 100);
}
}  // namespace
