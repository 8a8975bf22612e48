// The table of actions: what the model does for each, which keys the faces get, and the
// help's key lists made from it.
#include "sitzung/aktionen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "script/eingebautes_skript.h"

namespace {
struct Aktionen : testing::Test {
    Sitzung s;
    void SetUp() override {
        s.lektionNehmen(eingebauteLektion(), variantenVon(eingebauteLektion()));
        s.aufgabeWaehlen(0);
    }
};

// Each action the model does, twice from the start values: what the model shows after
// the first and after the second time, and whether the table reads it as on.
TEST_F(Aktionen, DasModellTutWasDieAktionSagt) {
    struct Fall {
        Aktion aktion;
        bool (*zustand)(const Sitzung&);  // the model's own field
        bool nachEinmal, nachZweimal;
    } const faelle[] = {
        {Aktion::drehen, [](const Sitzung& x) { return x.drehen; }, true, false},
        {Aktion::resonanz, [](const Sitzung& x) { return x.ansicht == Ansichtsart::resonanz; },
         true, false},
        {Aktion::leistung, [](const Sitzung& x) { return x.ansicht == Ansichtsart::leistung; },
         true, false},
        {Aktion::effektiv, [](const Sitzung& x) { return x.schalter[0]; }, true, false},
        {Aktion::achsen, [](const Sitzung& x) { return x.schalter[1]; }, true, false},
        {Aktion::fLog, [](const Sitzung& x) { return x.schalter[2]; }, true, false},
        {Aktion::umF0, [](const Sitzung& x) { return x.schalter[3]; }, true, false},
        {Aktion::parallel, [](const Sitzung& x) { return x.parallel; }, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(eintrag(f.aktion).name);
        s.aufStartwerte();
        const bool vorher = f.zustand(s);
        ASSERT_FALSE(vorher);
        ASSERT_TRUE(eintrag(f.aktion).an);
        EXPECT_TRUE(ausfuehren(f.aktion, s));
        EXPECT_EQ(f.zustand(s), f.nachEinmal);
        EXPECT_EQ(eintrag(f.aktion).an(s), f.nachEinmal);
        ausfuehren(f.aktion, s);
        EXPECT_EQ(f.zustand(s), f.nachZweimal);
        EXPECT_EQ(eintrag(f.aktion).an(s), f.nachZweimal);
    }
    // The two views that take the same place: one goes off for the other.
    ausfuehren(Aktion::resonanz, s);
    ausfuehren(Aktion::leistung, s);
    EXPECT_EQ(s.ansicht, Ansichtsart::leistung);
    EXPECT_FALSE(eintrag(Aktion::resonanz).an(s));
}

TEST_F(Aktionen, StartwerteNehmenAllesZurueck) {
    const std::string start = lektionSchreiben(s.lektionsstand());
    s.setzen(Sitzung::C, 300);
    s.setParallel(true);
    s.umschalten(Schalter::achsen);
    s.drehenUmschalten();
    ASSERT_NE(lektionSchreiben(s.lektionsstand()), start);
    EXPECT_TRUE(ausfuehren(Aktion::startwerte, s));
    EXPECT_EQ(lektionSchreiben(s.lektionsstand()), start);
    EXPECT_FALSE(s.drehen);
    EXPECT_EQ(eintrag(Aktion::startwerte).an, nullptr);  // no switch
}

// What only a face can do leaves the model as it is, and says so.
TEST_F(Aktionen, WasNurEinGesichtKannBleibtIhm) {
    for (Aktion a : {Aktion::kopieren, Aktion::bildSpeichern, Aktion::vollbild,
                     Aktion::vergroessern, Aktion::lektionOeffnen, Aktion::lektionSpeichern,
                     Aktion::hilfe, Aktion::bildPng, Aktion::tabelleKopieren}) {
        SCOPED_TRACE(eintrag(a).name);
        int meldungen = 0;
        s.geaendert = [&](Aenderung) { ++meldungen; };
        EXPECT_FALSE(ausfuehren(a, s));
        EXPECT_EQ(meldungen, 0);
    }
}

TEST(Tasten, AlsTextWieEineDeutscheTastatur) {
    const struct {
        Taste taste;
        const char* text;
    } faelle[] = {
        {{true, false, "T"}, "Strg+T"},     {{true, true, "S"}, "Strg+Umschalt+S"},
        {{true, false, "+"}, "Strg++"},     {{false, false, "F11"}, "F11"},
        {{false, true, "Z"}, "Umschalt+Z"}, {{}, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(tastentext(f.taste), f.text);
    EXPECT_EQ(anzeigetext(eintrag(Aktion::lektionSpeichern), Gesicht::desktop),
              "Als Lektion speichern …");
    EXPECT_EQ(anzeigetext(eintrag(Aktion::lektionSpeichern), Gesicht::seite),
              "Als Lektion speichern");
}

// On each face a key does one thing; the page takes none the browser keeps for itself
// (Ctrl+T for a tab, Ctrl+L for the address, F5 for a reload, …); every name is its own.
TEST(Tasten, JedeTasteEinmalUndDerBrowserBehaeltSeine) {
    std::set<std::string> namen;
    for (Gesicht g : {Gesicht::desktop, Gesicht::seite}) {
        std::set<std::string> tasten;
        for (const Aktionseintrag& e : aktionen)
            for (const Taste& t : {e.bei(g).taste, e.bei(g).auch}) {
                if (!t.name) continue;
                EXPECT_TRUE(tasten.insert(tastentext(t)).second) << tastentext(t);
                if (g == Gesicht::seite) {
                    EXPECT_FALSE(t.strg) << e.name;
                    EXPECT_NE(std::string(t.name), "F5") << e.name;
                }
            }
    }
    for (const Aktionseintrag& e : aktionen) {
        EXPECT_TRUE(namen.insert(e.name).second) << e.name;
        for (const char* c = e.name; *c; ++c) EXPECT_TRUE(std::isalnum(*c)) << e.name;
    }
}

// The mark and the table below it become the face's list; the rest stays as it was.
TEST(Tasten, DieHilfeBekommtIhreListeAusDerTabelle) {
    const std::string vorher = "# Hilfe\n\nText davor.\n\n";
    const std::string nachher = "\nText danach.\n| keine | Liste |\n";
    const std::string alt = "| Eintrag | Taste |\n|---|---|\n| Kopieren | Strg+X |\n";
    EXPECT_EQ(mitTastenlisten(vorher + "<!-- tasten:desktop -->\n" + alt + nachher),
              vorher + tastenliste(Gesicht::desktop) + nachher);
    EXPECT_EQ(mitTastenlisten(vorher + "<!-- tasten:seite -->\n" + nachher),
              vorher + tastenliste(Gesicht::seite) + nachher);
    EXPECT_EQ(mitTastenlisten(vorher + alt + nachher), vorher + alt + nachher);
    const std::string liste = tastenliste(Gesicht::desktop);
    EXPECT_NE(liste.find("\n| Kopieren | Strg+C | das Diagramm als Bild"), std::string::npos);
    EXPECT_NE(liste.find("\n| Achsen beschriften | – | "), std::string::npos);
    EXPECT_EQ(liste.find("Bild als PNG"), std::string::npos);  // the page's own
    const std::string seite = tastenliste(Gesicht::seite);
    EXPECT_NE(seite.find("\n| Als Lektion speichern | Umschalt+S | "), std::string::npos);
    EXPECT_NE(seite.find("\n| Vollbild | F11 | "), std::string::npos);  // a key, no button
    EXPECT_EQ(seite.find("Kopieren"), std::string::npos);
}
}  // namespace
