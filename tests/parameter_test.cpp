// The parameters' table drives the model, the lesson's reader and writer and the command
// line: every row is checked through each of them, so a new row is checked with it.
#include "script/parameter.h"

#include <gtest/gtest.h>

#include "script/eingebautes_skript.h"
#include "script/lektionsdatei.h"
#include "sitzung/befehlszeile.h"
#include "sitzung/optionen.h"
#include "sitzung/sitzung.h"

namespace {
void eingebautLaden(Sitzung& s) {
    s.lektionNehmen(eingebauteLektion(), variantenVon(eingebauteLektion()));
    s.aufgabeWaehlen(0);
}

// A state whose rows all differ from each other and from the built-in lesson.
Lektionsstand stand() {
    Lektionsstand s;
    s.titel = "Probe";
    s.gruppen.fill(true);
    for (std::size_t p = 0; p < parameterAnzahl; ++p) {
        const std::int32_t k = std::int32_t(p);
        s.regler[p] = {700 + k, parameterliste[p].grenze.kleinste + 2 + k, 20 + k, 300 + 11 * k,
                       std::string("Größe ") + parameterliste[p].name};
    }
    s.frequenzZeilen = 2;
    s.kaesten = {"Widerstand", "Kondensator", "Spule", "", "", ""};
    s.angekreuzt = {true, true, true, false, false, false};
    s.kastenHoehe = 59;
    s.knoepfe = {"a", "b", "c", "d", " ", ""};
    s.knopfHoehe = 74;
    s.hilfe = 101;
    return s;
}

Sitzung& geladen(Sitzung& w, const std::string& text) {
    const Lektion l = lektionLesen(text);
    w.lektionNehmen(l.zeilen, l.varianten);
    w.aufgabeWaehlen(0);
    return w;
}

// Each row's range, start, caption and the sweep's choice of it: written, read and loaded.
TEST(Parameter, JedeZeileUeberDieLektionZurueck) {
    for (std::size_t p = 0; p < parameterAnzahl; ++p) {
        SCOPED_TRACE(parameterliste[p].name);
        Lektionsstand s = stand();
        s.gewaehlt = int(p);
        const std::string text = lektionSchreiben(s);
        EXPECT_NE(text.find(std::string("\n") + parameterliste[p].tags.regler + "\n"),
                  std::string::npos);
        EXPECT_NE(text.find(std::string("\n") + parameterliste[p].tags.wahl + "\n"),
                  std::string::npos);
        Sitzung w;
        geladen(w, text);
        for (std::size_t q = 0; q < parameterAnzahl; ++q) {
            SCOPED_TRACE(parameterliste[q].name);
            EXPECT_EQ(w.regler[q].max, s.regler[q].max);
            EXPECT_EQ(w.regler[q].min, s.regler[q].min);
            EXPECT_EQ(w.regler[q].takt, s.regler[q].takt);
            EXPECT_EQ(w.regler[q].position, s.regler[q].position);
            EXPECT_EQ(w.wert(int(q)), s.regler[q].position);
            EXPECT_EQ(w.beschriftung[q], s.regler[q].beschriftung);
            // The group that counts rows: two of 48 pixels.
            EXPECT_EQ(w.hoehe[q], parameterliste[q].tags.zeilen ? 96 : gruppenhoehen[q]);
        }
        EXPECT_EQ(w.auswahl, int(p));
        EXPECT_EQ(lektionSchreiben(w.lektionsstand()), text);
    }
}

// A teacher's lesson without a row's tag, or below its smallest minimum, is refused
// with the row's own words.
TEST(Parameter, JedeZeileStrengGeprueft) {
    for (std::size_t p = 0; p < parameterAnzahl; ++p) {
        const Parameterzeile& z = parameterliste[p];
        SCOPED_TRACE(z.name);
        Lektionsstand s = stand();
        s.regler[p].min = z.grenze.kleinste - 1;
        try {
            lektionLesen(lektionSchreiben(s));
            ADD_FAILURE() << "angenommen";
        } catch (const Lektionsfehler& e) {
            EXPECT_EQ(e.was, std::string("der kleinste Wert von ") + z.name + " ist " +
                                 std::to_string(z.grenze.kleinste - 1) + ": " +
                                 std::string(::text(z.grenze.warum)));
        }
        s.regler[p].min = z.grenze.kleinste;
        EXPECT_NO_THROW(lektionLesen(lektionSchreiben(s)));

        // The tag's lines taken out: the tag, the rows, four numbers and the caption.
        std::string text = lektionSchreiben(stand());
        const std::size_t anfang = text.find(std::string("\n") + z.tags.regler + "\n") + 1;
        std::size_t ende = anfang;
        for (int zeile = 0; zeile < 6 + z.tags.zeilen; ++zeile) ende = text.find('\n', ende) + 1;
        text.erase(anfang, ende - anfang);
        try {
            lektionLesen(text);
            ADD_FAILURE() << "angenommen";
        } catch (const Lektionsfehler& e) {
            EXPECT_EQ(e.was.rfind(std::string("es fehlt ") + z.tags.regler + ": ", 0), 0u) << e.was;
        }
    }
}

// The built-in lesson sets up each row as the table says it does.
TEST(Parameter, VorgabenWieInDerEingebautenLektion) {
    Sitzung s;
    eingebautLaden(s);
    for (std::size_t p = 0; p < parameterAnzahl; ++p) {
        const Parameterzeile& z = parameterliste[p];
        SCOPED_TRACE(z.name);
        EXPECT_EQ(s.regler[p].min, z.vorgabe.min);
        EXPECT_EQ(s.regler[p].max, z.vorgabe.max);
        EXPECT_EQ(s.regler[p].takt, z.vorgabe.takt);
        EXPECT_EQ(s.regler[p].position, z.vorgabe.start);
        EXPECT_EQ(s.beschriftung[p], z.vorgabe.beschriftung);
        EXPECT_EQ(s.knoepfe[p], z.vorgabe.knopf);
    }
}

// "--R 7" and so on: each row's option sets its parameter and no other, within the range
// of the lesson's task, and the help names it.
TEST(Parameter, JedeZeileAlsOption) {
    for (std::size_t p = 0; p < parameterAnzahl; ++p) {
        const std::string option = std::string("--") + parameterliste[p].name;
        SCOPED_TRACE(option);
        EXPECT_NE(std::string(hilfetext).find("[" + option + " "), std::string::npos);
        Sitzung s;
        eingebautLaden(s);
        const std::array<std::int32_t, parameterAnzahl> vorher = s.werte;
        const std::int32_t wert = s.regler[p].min + 1 + std::int32_t(p);
        const Befehlszeile b =
            leseBefehlszeile({"--export", "x.png", option, std::to_string(wert)});
        ASSERT_EQ(b.auftrag, Befehlszeile::ausgabe) << b.meldung;
        EXPECT_EQ(optionenAnwenden(b, s), "");
        for (std::size_t q = 0; q < parameterAnzahl; ++q)
            EXPECT_EQ(s.wert(int(q)), q == p ? wert : vorher[q]) << parameterliste[q].name;

        const std::int32_t zuGross = s.regler[p].max + 1;
        EXPECT_EQ(optionenAnwenden(
                      leseBefehlszeile({"--export", "x.png", option, std::to_string(zuGross)}), s),
                  std::string(parameterliste[p].name) + " = " + std::to_string(zuGross) +
                      " liegt außerhalb des Bereichs " + std::to_string(s.regler[p].min) + " bis " +
                      std::to_string(s.regler[p].max));
        EXPECT_EQ(leseBefehlszeile({"--export", "x.png", option, "1", option, "2"}).meldung,
                  option + " ist doppelt angegeben");
    }
}
}  // namespace
