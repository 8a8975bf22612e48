// The model of one run without any face: the sweep on a stepped clock, the views, the
// start values and lessons that choose the connection and the view.
#include "sitzung/sitzung.h"

#include <gtest/gtest.h>

#include <functional>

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

namespace {
// A lesson of two tasks on ranges of its own: the first as the built-in lesson starts,
// the second side by side in the resonance view with every switch on.
std::string zweiAufgaben() {
    const std::string regler =
        "#1\n5000\n5\n100\n3000\nR =\n#2\n1000\n1\n100\n50\nC =\n"
        "#3\n1000\n1\n100\n60\nL =\n#4\n1\n300\n10\n100\n50\nf =\n";
    return "[\nErste\nZweite\n[1\n1110010111110\n" + regler + "[\nEins\n[2\n1110010111110\n" +
           regler +
           "#Parallel\n#Resonanzkurve\n#Effektivwerte\n#Achsen\n#Logarithmisch\n#AusschnittF0\n"
           "[\nZwei\n[#]\n";
}

// The session's state as options, read by the command line's reader and applied to the same
// lesson, is the state again: the options a teacher's link carries. A switch is named where
// it is on or the task starts with it; the cursor to a tenth, finer where a column of the
// curves is less (a period is 200 columns).
TEST(Optionen, GeschriebenUndGelesenDerselbeStand) {
    struct Fall {
        const char* name;
        std::size_t aufgabe;
        std::function<void(Sitzung&)> aendern;
        double cursor;         // as read back; -1 none
        const char* text;      // the cursor's option, "" none
        const char* schalter;  // the switches' options as written
    } const faelle[] = {
        {"the task's start", 0, [](Sitzung&) {}, -1, "", ""},
        {"values out of the built-in's ranges, no resistor, side by side", 0,
         [](Sitzung& s) {
             s.setzen(Sitzung::R, 4000);
             s.setzen(Sitzung::F, 300);
             s.ankreuzen(0, false);
             s.setParallel(true);
         },
         -1, "", ""},
        {"turning, axes, the cursor a tenth off a column's value", 0,
         [](Sitzung& s) {
             s.drehenUmschalten();
             s.umschalten(Schalter::achsen);
             s.cursorSetzen(39.99999763906236);
         },
         40, "40", "axes="},
        {"power view, a cursor at 300 Hz: 1/60 ms a column", 0,
         [](Sitzung& s) {
             s.setzen(Sitzung::F, 300);
             s.ansichtUmschalten(Ansichtsart::leistung);
             s.cursorSetzen(1.2512);
         },
         1.25, "1.25", ""},
        {"the second task as it starts", 1, [](Sitzung&) {}, -1, "",
         "values=eff axes= f-axis=log f-range=f0"},
        {"the second task's switches turned off", 1,
         [](Sitzung& s) {
             for (Schalter w :
                  {Schalter::effektiv, Schalter::achsen, Schalter::fLog, Schalter::umF0})
                 s.umschalten(w);
             s.cursorSetzen(95.5);
         },
         95.5, "95.5", "values=peak no-axes= f-axis=linear f-range=all"},
        {"the second task in series, the time curves", 1,
         [](Sitzung& s) {
             s.setParallel(false);
             s.ansichtUmschalten(Ansichtsart::resonanz);
         },
         -1, "", "values=eff axes="},
    };
    const Lektion l = lektionLesen(zweiAufgaben());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Sitzung s;
        s.lektionNehmen(l.zeilen, l.varianten);
        s.herkunft = Sitzung::Herkunft::beispiel;
        s.lektionsname = "zwei.lektion";
        s.aufgabeWaehlen(fall.aufgabe);
        fall.aendern(s);
        const std::vector<Angabe> angaben = optionenSchreiben(s);
        std::vector<std::string> argumente{"--export", "x.png"};
        std::string cursor, schalter;
        for (const std::string& w : alsArgumente(angaben)) argumente.push_back(w);
        for (const Angabe& a : angaben) {
            if (a.name == "cursor") cursor = a.wert;
            for (const char* n : {"values", "axes", "no-axes", "f-axis", "f-range"})
                if (a.name == n) schalter += (schalter.empty() ? "" : " ") + a.name + "=" + a.wert;
        }
        EXPECT_EQ(cursor, fall.text);
        EXPECT_EQ(schalter, fall.schalter);
        const Befehlszeile b = leseBefehlszeile(argumente);
        ASSERT_EQ(b.auftrag, Befehlszeile::ausgabe) << b.meldung;
        EXPECT_EQ(b.lektion, "zwei.lektion");
        EXPECT_EQ(b.aufgabe.value_or(1), std::int64_t(fall.aufgabe + 1));

        Sitzung t;  // as the export and the page take a lesson and its options
        t.lektionNehmen(l.zeilen, l.varianten);
        if (!b.aufgabe) t.aufgabeWaehlen(0);
        ASSERT_EQ(optionenAnwenden(b, t), "");
        EXPECT_EQ(t.aufgabe, s.aufgabe);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(t.wert(p), s.wert(p)) << p;
        EXPECT_EQ(t.angekreuzt, s.angekreuzt);
        EXPECT_EQ(t.parallel, s.parallel);
        EXPECT_EQ(t.ansicht, s.ansicht);
        EXPECT_EQ(t.drehen, s.drehen);
        EXPECT_EQ(t.schalter, s.schalter);
        EXPECT_DOUBLE_EQ(t.cursor, fall.cursor);
        EXPECT_EQ(t.ueberschrift, s.ueberschrift);
    }
}

// The built-in lesson goes by no name, a teacher's own neither (its lines go along):
// neither has "lesson", and the built-in's one task no "task".
TEST_F(Modell, EingebauteUndEigeneLektionOhneNamen) {
    for (const auto herkunft : {Sitzung::Herkunft::eingebaut, Sitzung::Herkunft::eigene}) {
        s.herkunft = herkunft;
        s.lektionsname = "alt.lektion";  // left from an example before
        for (const Angabe& a : optionenSchreiben(s)) {
            EXPECT_NE(a.name, "lesson");
            EXPECT_NE(a.name, "task");
        }
    }
}

// The switches' both ways, on the command line and in the address alike: the same verdict,
// the same words.
TEST_F(Modell, SchalterAnUndAusWieInDerAdresse) {
    struct Fall {
        std::vector<std::string> befehlszeile;
        std::vector<Angabe> adresse;
        std::string meldung;  // "" where taken
    } const faelle[] = {
        {{"--axes", "--no-axes"},
         {{"axes", ""}, {"no-axes", ""}},
         "--axes und --no-axes schließen einander aus"},
        {{"--no-axes", "--no-axes"},
         {{"no-axes", ""}, {"no-axes", "x"}},
         "--no-axes ist doppelt angegeben"},
        {{"--f-range", "all"}, {{"f-range", "all"}}, "--f-range gilt nur mit --view resonanz"},
        {{"--view", "resonanz", "--f-range", "alle"},
         {{"view", "resonanz"}, {"f-range", "alle"}},
         "--f-range erwartet VON..BIS in Hertz, VON ab 0 und kleiner als BIS, etwa 50..150, "
         "oder f0 oder all, nicht \"alle\""},
        {{"--axes", "--view", "resonanz", "--f-axis", "log", "--f-range", "f0"},
         {{"axes", ""}, {"view", "resonanz"}, {"f-axis", "log"}, {"f-range", "f0"}},
         ""},
        {{"--no-axes", "--view", "resonanz", "--f-axis", "linear", "--f-range", "all"},
         {{"no-axes", ""}, {"view", "resonanz"}, {"f-axis", "linear"}, {"f-range", "all"}},
         ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.befehlszeile.front());
        std::vector<std::string> zeile{"--export", "x.png"}, adresse{"--export", "x.png"};
        zeile.insert(zeile.end(), fall.befehlszeile.begin(), fall.befehlszeile.end());
        const std::vector<std::string> worte = alsArgumente(fall.adresse);
        adresse.insert(adresse.end(), worte.begin(), worte.end());
        const Befehlszeile a = leseBefehlszeile(zeile), b = leseBefehlszeile(adresse);
        EXPECT_EQ(a.meldung, fall.meldung);
        EXPECT_EQ(b.meldung, fall.meldung);
        if (!fall.meldung.empty()) continue;
        for (const Befehlszeile& x : {a, b}) {
            // On the second task of a lesson that starts with every switch on, or at the
            // built-in's start with every one off: the options turn them all.
            SetUp();
            const Lektion l = lektionLesen(zweiAufgaben());
            Sitzung t;
            t.lektionNehmen(l.zeilen, l.varianten);
            t.aufgabeWaehlen(1);
            const bool an = x.achsen == true;
            ASSERT_EQ(optionenAnwenden(x, an ? s : t), "");
            const Sitzung& z = an ? s : t;
            EXPECT_EQ(z.an(Schalter::achsen), an);
            EXPECT_EQ(z.an(Schalter::fLog), an);
            EXPECT_EQ(z.an(Schalter::umF0), an);
        }
    }
}

// The address' options as the command line's words: a switch without its value, the
// export's own options and unknown ones (a messenger's) passed over.
TEST(Optionen, AdresseAlsArgumente) {
    const std::vector<Angabe> adresse = {{"R", "5"},      {"axes", "ja"},   {"fbclid", "x1"},
                                         {"size", "9x9"}, {"export", "/x"}, {"lesson", ""},
                                         {"R", "6"},      {"scale", "2"}};
    EXPECT_EQ(alsArgumente(adresse),
              (std::vector<std::string>{"--R", "5", "--axes", "--lesson", "", "--R", "6"}));
}

// Lines as text read back as the same lines, an empty last line too.
TEST(Lektionsdatei, AlsTextDieselbenZeilen) {
    std::string crlf;
    for (char c : zweiAufgaben()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& t : {zweiAufgaben(), zweiAufgaben() + "\n\n", crlf}) {
        const Lektion l = lektionLesen(t);
        EXPECT_EQ(lektionLesen(alsText(l.zeilen)).zeilen, l.zeilen);
    }
}
}  // namespace
