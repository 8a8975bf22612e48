// The model of one run without any face: the sweep on a stepped clock, the views, the
// start values and lessons that choose the connection and the view.
#include "sitzung/sitzung.h"

#include <gtest/gtest.h>

#include "script/eingebautes_skript.h"
#include "sitzung/optionen.h"

namespace {
constexpr std::int64_t ms = 1'000'000;

// A session on the built-in lesson, loaded as the program starts, on a clock the test
// moves; it counts the changes it is told of.
struct Modell : testing::Test {
    std::int64_t zeit = 5'000 * ms;
    Sitzung s{[this] { return zeit; }};
    int werte = 0, alles = 0;
    void SetUp() override {
        s.lektionNehmen(eingebauteLektion(), variantenVon(eingebauteLektion()));
        s.aufgabeWaehlen(0);
        s.geaendert = [this](Aenderung a) { ++(a == Aenderung::wert ? werte : alles); };
    }
};

// One caller per screen frame, at whatever rate, still makes a thousand steps in a
// second at 1 ms; a wide range, so no turn interferes.
TEST_F(Modell, TausendSchritteJeSekundeBeiJederBildrate) {
    for (double bildMs : {1.0, 7.0, 16.667, 33.4, 49.0}) {
        SCOPED_TRACE(bildMs);
        s.regler[Sitzung::R] = {0, 1'000'000, 1, 0};
        s.wertR = 0;
        s.waehlen(0);
        s.simulation();
        const std::int64_t anfang = zeit;
        for (int bild = 1; anfang + std::int64_t(bild * bildMs * ms) <= anfang + 1000 * ms;
             ++bild) {
            zeit = anfang + std::int64_t(bild * bildMs * ms);
            s.laufen();
        }
        zeit = anfang + 1000 * ms;
        s.laufen();
        EXPECT_EQ(s.wertR, 1000);
        EXPECT_EQ(s.regler[Sitzung::R].position, 1000);
        s.simulation();  // stopped: time passes, nothing moves
        zeit += 100 * ms;
        s.laufen();
        EXPECT_EQ(s.wertR, 1000);
    }
}

// A machine that stalled does not make up a long burst: the schedule starts anew.
TEST_F(Modell, NachEinerPauseKeinNachholen) {
    s.regler[Sitzung::R] = {0, 1'000'000, 1, 0};
    s.wertR = 0;
    s.simulation();
    zeit += 10 * ms;
    s.laufen();
    EXPECT_EQ(s.wertR, 10);
    zeit += 2000 * ms;
    s.laufen();
    EXPECT_EQ(s.wertR, 11);
    s.setIntervall(5);  // a new pace counts from now
    zeit += 20 * ms;
    s.laufen();
    EXPECT_EQ(s.wertR, 15);
}

// The built-in lesson's R from 100 to its ends and back: the turns at the same steps as
// the window's timer made them, every step told once.
TEST_F(Modell, WendetAnDenGrenzen) {
    struct Fall {
        const char* name;
        int schritt;
        std::vector<int> wenden;
        std::vector<std::pair<int, int>> stellen;  // step, position of R
    } faelle[] = {
        {"Schritt 1", 1, {900, 1895, 2890}, {{1, 101}, {900, 1000}, {901, 999}, {1895, 5}}},
        {"Schritt 3", 3, {300, 632, 964}, {{299, 997}, {300, 1000}, {631, 7}, {632, 5}, {633, 8}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        s.setzen(Sitzung::R, 100);
        s.richtung = true;
        s.setSchritt(fall.schritt);
        werte = 0;
        std::vector<int> wenden;
        for (int t = 1; t <= fall.wenden.back(); ++t) {
            const bool r = s.richtung;
            s.takt();
            if (s.richtung != r) wenden.push_back(t);
            for (auto [schritt, position] : fall.stellen) {
                if (schritt == t) {
                    EXPECT_EQ(s.wertR, position) << "Schritt " << t;
                }
            }
        }
        EXPECT_EQ(wenden, fall.wenden);
        EXPECT_EQ(werte, fall.wenden.back());
    }
}

TEST_F(Modell, LaufUeberlebtDenWechselDerSchaltung) {
    s.simulation();
    zeit += 10 * ms;
    s.laufen();
    s.setParallel(true);
    EXPECT_TRUE(s.simlauf);
    zeit += 10 * ms;
    s.laufen();
    EXPECT_EQ(s.wertR, 120);
    EXPECT_TRUE(s.schaltung().parallel);
}

TEST_F(Modell, AnsichtenSchliessenEinanderAus) {
    struct Schritt {
        const char* was;
        void (*tun)(Sitzung&);
        bool resonanz, leistung, drehen;
    } const schritte[] = {
        {"Resonanz", [](Sitzung& x) { x.ansichtUmschalten(Ansichtsart::resonanz); }, true, false,
         false},
        {"Leistung", [](Sitzung& x) { x.ansichtUmschalten(Ansichtsart::leistung); }, false, true,
         false},
        {"Drehen", [](Sitzung& x) { x.drehenUmschalten(); }, false, true, true},
        {"Leistung aus", [](Sitzung& x) { x.ansichtUmschalten(Ansichtsart::leistung); }, false,
         false, true},
        {"Drehen aus", [](Sitzung& x) { x.drehenUmschalten(); }, false, false, false},
    };
    for (const Schritt& schritt : schritte) {
        SCOPED_TRACE(schritt.was);
        schritt.tun(s);
        const Ansichten a = s.ansichten();
        EXPECT_EQ(a.art == Ansichtsart::resonanz, schritt.resonanz);
        EXPECT_EQ(a.art == Ansichtsart::leistung, schritt.leistung);
        EXPECT_EQ(a.drehen, schritt.drehen);
        EXPECT_EQ(a.fMax, 1000);  // the frequency axis ends where the track bar does
    }
    s.drehenUmschalten();
    zeit += 1300 * ms;
    EXPECT_DOUBLE_EQ(s.ansichten().zeit, 1.3);
}

TEST_F(Modell, StartwerteWieFrischGeladen) {
    Sitzung frisch;
    frisch.lektionNehmen(eingebauteLektion(), variantenVon(eingebauteLektion()));
    frisch.aufgabeWaehlen(0);
    s.setzen(Sitzung::C, 300);
    s.ankreuzen(0, false);
    s.waehlen(3);
    s.setParallel(true);
    s.ansichtUmschalten(Ansichtsart::leistung);
    s.drehenUmschalten();
    s.setIntervall(7);
    s.setSchritt(4);
    s.richtung = false;
    s.simulation();
    alles = 0;
    s.aufStartwerte();
    EXPECT_EQ(alles, 1);
    EXPECT_EQ(lektionSchreiben(s.lektionsstand()), lektionSchreiben(frisch.lektionsstand()));
    EXPECT_EQ(s.schaltung().C, 50);
    EXPECT_FALSE(s.simlauf);
    EXPECT_TRUE(s.richtung);
    EXPECT_EQ(s.intervall, 1);
    EXPECT_EQ(s.schritt, 1);
    EXPECT_FALSE(s.drehen);
    EXPECT_EQ(s.ansicht, Ansichtsart::zeit);
}

// A lesson's task may start side by side and in a view; a lesson without the tags reads
// as before. Saved, the tags come back.
TEST(Sitzung, LektionWaehltSchaltungUndAnsicht) {
    struct Fall {
        const char* tags;
        bool parallel;
        Ansichtsart ansicht;
        bool drehen;
    } const faelle[] = {
        {"", false, Ansichtsart::zeit, false},
        {"#Parallel\n#Leistung\n", true, Ansichtsart::leistung, false},
        {"#Resonanzkurve\n", false, Ansichtsart::resonanz, false},
        {"#Drehen\n#Parallel\n", true, Ansichtsart::zeit, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.tags);
        const std::string text = std::string(
                                     "[\nTitel\n[1\n1110010111110\n"
                                     "#1\n1000\n5\n100\n100\nR =\n"
                                     "#2\n1000\n1\n100\n50\nC =\n"
                                     "#3\n1000\n1\n100\n60\nL =\n"
                                     "#4\n1\n1000\n10\n100\n50\nf =\n") +
                                 fall.tags + "[\nText\n[#]\n";
        const Lektion l = lektionLesen(text);
        Sitzung s;
        s.lektionNehmen(l.zeilen, l.varianten);
        s.setParallel(!fall.parallel);  // whatever was there before
        s.aufgabeWaehlen(0);
        EXPECT_EQ(s.parallel, fall.parallel);
        EXPECT_EQ(s.ansicht, fall.ansicht);
        EXPECT_EQ(s.drehen, fall.drehen);
        EXPECT_EQ(s.ueberschrift, "Titel");
        const Lektion wieder = lektionLesen(lektionSchreiben(s.lektionsstand()));
        Sitzung t;
        t.lektionNehmen(wieder.zeilen, wieder.varianten);
        t.aufgabeWaehlen(0);
        EXPECT_EQ(t.parallel, fall.parallel);
        EXPECT_EQ(t.ansicht, fall.ansicht);
        EXPECT_EQ(t.drehen, fall.drehen);
    }
}

// The range rules the track bars keep, once.
TEST(Regler, Bereichsregeln) {
    Regler r;                    // 0 … 10 at 0, as the layout builds one
    EXPECT_FALSE(r.setMin(20));  // above the maximum: ignored
    EXPECT_EQ(r.min, 0);
    EXPECT_TRUE(r.setPosition(7));
    EXPECT_TRUE(r.setMax(5));  // the position follows into the range
    EXPECT_EQ(r.position, 5);
    EXPECT_FALSE(r.setMax(-1));  // below the minimum: ignored
    EXPECT_EQ(r.max, 5);
    EXPECT_FALSE(r.setMin(5));  // the position already there
    EXPECT_EQ(r.min, 5);
    EXPECT_FALSE(r.setPosition(900));
    EXPECT_EQ(r.position, 5);
    EXPECT_TRUE(r.enthaelt(5));
    EXPECT_FALSE(r.enthaelt(6));
}
}  // namespace

namespace {
// The options as the command line and the page's address give them, applied to the
// built-in lesson: each refusal in the export's words, with the values checked against
// the range before any is set; taken, the session shows what they name.
TEST_F(Modell, OptionenWieDieBefehlszeile) {
    struct Fall {
        std::vector<std::string> optionen;
        std::string meldung;  // "" where taken
    } const faelle[] = {
        {{"--R", "4"}, "R = 4 liegt außerhalb des Bereichs 5 bis 1000"},
        {{"--f", "1001"}, "f = 1001 liegt außerhalb des Bereichs 10 bis 1000"},
        {{"--R", "20", "--C", "0"}, "C = 0 liegt außerhalb des Bereichs 1 bis 1000"},
        {{"--task", "2"}, "--task 2: die Lektion hat eine Aufgabe (1 „Phasenlauf“)"},
        {{"--task", "0"}, "--task 0: die Lektion hat eine Aufgabe (1 „Phasenlauf“)"},
        {{"--R", "20", "--C", "10", "--L", "300", "--f", "92", "--components", "RL", "--circuit",
          "parallel", "--values", "eff", "--axes", "--view", "resonanz", "--f-axis", "log",
          "--cursor", "92"},
         ""},
        {{"--view", "drehen", "--time", "1.5"}, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.optionen.front());
        std::vector<std::string> argumente{"--export", "x.png"};
        argumente.insert(argumente.end(), fall.optionen.begin(), fall.optionen.end());
        const Befehlszeile b = leseBefehlszeile(argumente);
        ASSERT_EQ(b.auftrag, Befehlszeile::ausgabe) << b.meldung;
        SetUp();  // the lesson's start again
        const Schaltung vorher = s.schaltung();
        EXPECT_EQ(optionenAnwenden(b, s), fall.meldung);
        if (!fall.meldung.empty()) {  // nothing set of a refused value
            EXPECT_EQ(s.wertR, vorher.R);
            EXPECT_EQ(s.wertC, vorher.C);
        }
    }
    // The one that took everything.
    std::vector<std::string> argumente{"--export", "x.png"};
    for (const char* o : {"--R", "20", "--C", "10", "--L", "300", "--f", "92", "--components", "RL",
                          "--circuit", "parallel", "--values", "eff", "--axes", "--view",
                          "resonanz", "--f-axis", "log", "--cursor", "92"})
        argumente.push_back(o);
    SetUp();
    ASSERT_EQ(optionenAnwenden(leseBefehlszeile(argumente), s), "");
    const Schaltung z = s.schaltung();
    EXPECT_EQ(std::vector<int>({z.R, z.C, z.L, z.f}), std::vector<int>({20, 10, 300, 92}));
    EXPECT_TRUE(z.widerstand && !z.kondensator && z.spule && z.parallel);
    EXPECT_TRUE(s.an(Schalter::effektiv) && s.an(Schalter::achsen) && s.an(Schalter::fLog));
    EXPECT_EQ(s.ansicht, Ansichtsart::resonanz);
    EXPECT_EQ(s.cursor, 92);  // set after the view, which takes a cursor away
    // The view named again goes nowhere else: resonance stays resonance.
    std::vector<std::string> nochmal{"--export", "x.png", "--view", "resonanz"};
    EXPECT_EQ(optionenAnwenden(leseBefehlszeile(nochmal), s), "");
    EXPECT_EQ(s.ansicht, Ansichtsart::resonanz);
}
}  // namespace

namespace {
// The sweep's delay and step stay within what the desktop's controls offer, whatever a
// face sends (the page's fields take any number).
TEST_F(Modell, VerzoegerungUndSchrittInIhrenGrenzen) {
    const std::pair<std::int32_t, std::int32_t> verzoegerungen[] = {
        {999, 50}, {0, 1}, {-5, 1}, {INT32_MAX, 50}, {INT32_MIN, 1}, {7, 7}};
    for (const auto& [gesendet, soll] : verzoegerungen) {
        s.setIntervall(gesendet);
        EXPECT_EQ(s.intervall, soll) << gesendet;
    }
    const std::pair<std::int32_t, std::int32_t> schritte[] = {{99, 20}, {-1, 0}, {3, 3}, {20, 20}};
    for (const auto& [gesendet, soll] : schritte) {
        s.setSchritt(gesendet);
        EXPECT_EQ(s.schritt, soll) << gesendet;
    }
}
}  // namespace
