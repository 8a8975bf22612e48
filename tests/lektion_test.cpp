// The lesson reader against a recording target: what a lesson sets, in which order,
// and how it fails.
#include "script/lektion.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

#include "script/eingebautes_skript.h"
#include "script/fehler.h"

namespace {
const char* const namen[] = {"TB1", "TB2", "TB3", "TB4", "L2",  "L3",  "L9",  "L11", "L7",
                             "L8",  "L10", "L12", "L15", "L18", "CB1", "CB2", "CB3", "CB4",
                             "CB5", "CB6", "r1",  "R2",  "R3",  "R4",  "R5",  "R6",  "P23",
                             "P24", "P21", "P20", "P28", "P13", "P19"};

// Every call as a line of text, and the tag loop's passes.
struct Aufnahme : Lektionsziel {
    std::vector<std::string> rufe;
    int paesse = 0;
    void auf(const std::string& s) { rufe.push_back(s); }
    static std::string n(Teil t) { return namen[int(t)]; }
    void setMin(Teil t, std::int32_t w) override { auf(n(t) + ".Min " + std::to_string(w)); }
    void setMax(Teil t, std::int32_t w) override { auf(n(t) + ".Max " + std::to_string(w)); }
    void setFrequency(Teil t, std::int32_t w) override {
        auf(n(t) + ".Frequency " + std::to_string(w));
    }
    void setPosition(Teil t, std::int32_t w) override {
        auf(n(t) + ".Position " + std::to_string(w));
    }
    void setWert(Teil t, std::int32_t w) override { auf(n(t) + ".Wert " + std::to_string(w)); }
    void setCaption(Teil t, std::string_view s) override {
        auf(n(t) + ".Caption " + std::string(s));
    }
    void setVisible(Teil t, bool an) override { auf(n(t) + ".Visible " + std::to_string(an)); }
    void setHeight(Teil t, std::int64_t h) override { auf(n(t) + ".Height " + std::to_string(h)); }
    void setChecked(Teil t, bool an) override { auf(n(t) + ".Checked " + std::to_string(an)); }
    void setHelpContext(std::int32_t h) override { auf("HelpContext " + std::to_string(h)); }
    void setSchaltart(bool p) override { auf("Parallel " + std::to_string(p)); }
    void setSchalter(Schalter s, bool e) override {
        auf("Schalter " + std::to_string(int(s)) + " " + std::to_string(e));
    }
    void setAnsicht(Ansichtsart a, bool d) override {
        auf("Ansicht " + std::to_string(int(a)) + " " + std::to_string(d));
    }
    void beschreibungLeeren() override { auf("M2.Clear"); }
    void beschreibungZeile(std::string_view z) override { auf("M2.Add " + std::string(z)); }
    void beschaeftigt() override { auf("sperre"); }
    void tagzeile(std::string_view) override { ++paesse; }
};

// One title and variant 11: the flags, the tag block, a description line and the end.
std::vector<std::string> skriptMit(std::vector<std::string> tags,
                                   const std::string& flags = "1110010111110") {
    std::vector<std::string> z{"[", "Titel", "[11", flags};
    z.insert(z.end(), tags.begin(), tags.end());
    z.insert(z.end(), {"[", "Text", "[#]"});
    return z;
}

std::vector<std::string> eingebaut() {
    return {eingebautesSkript.begin(), eingebautesSkript.end()};
}

// The calls between the flags and the description, without the boxes every pass checks.
std::vector<std::string> tagRufe(const Aufnahme& a) {
    std::vector<std::string> r;
    for (const auto& s : a.rufe)
        if (s.find(".Visible") == std::string::npos && s != "CB2.Checked 1" &&
            s != "CB3.Checked 1" && s.rfind("M2.", 0) != 0)
            r.push_back(s);
    return r;
}

TEST(Lektion, EingebauteLektion) {
    Lektionsleser l(eingebaut());
    EXPECT_EQ(l.titel(), std::vector<std::string>{"Phasenlauf"});
    EXPECT_EQ(l.position, 3);
    Aufnahme a;
    l.laden("11", a);
    EXPECT_EQ(a.paesse, 14);  // "#1" … "#7", "#C1", "#RX", "#R1", "#U", "#Sb", "#H", "["
    EXPECT_EQ(l.geladen, "11");
    const std::vector<std::string> anfang(a.rufe.begin(), a.rufe.begin() + 14);
    EXPECT_EQ(anfang, (std::vector<std::string>{
                          "P23.Visible 1", "P24.Visible 1", "P21.Visible 1", "P20.Visible 1",
                          "P28.Visible 1", "P13.Visible 1", "P19.Visible 1", "TB1.Min 0",
                          "TB1.Max 1000", "TB1.Min 5", "TB1.Frequency 100", "TB1.Position 100",
                          "TB1.Wert 100", "L2.Caption R (Ohm) = "}));
    EXPECT_EQ(a.rufe.back(), "M2.Add Größen von Widerstand, Kondensator und Spule einstellen.");
    EXPECT_NE(std::find(a.rufe.begin(), a.rufe.end(), "HelpContext 861"), a.rufe.end());

    // The same variant again: looked up, nothing set.
    Aufnahme b;
    l.laden("11", b);
    EXPECT_TRUE(b.rufe.empty());
    EXPECT_EQ(b.paesse, 0);
    EXPECT_EQ(l.position, 4);  // past the flags line
}

TEST(Lektion, ReglerTagOeffnetErstDenBereich) {
    Lektionsleser l(skriptMit({"#4", "2", "1000", "10", "100", "50", "f ="}));
    Aufnahme a;
    l.laden("11", a);
    EXPECT_EQ(tagRufe(a),
              (std::vector<std::string>{"P20.Height 96", "TB4.Min 0", "TB4.Max 1000", "TB4.Min 10",
                                        "TB4.Frequency 100", "TB4.Position 50", "TB4.Wert 50",
                                        "L11.Caption f ="}));
}

TEST(Lektion, OperandenAlsTagsUndKlammern) {
    struct Fall {
        const char* name;
        std::vector<std::string> tags;
        std::vector<std::string> rufe;
        int paesse;
    } faelle[] = {
        // "[" read as the height of "#5" ends the tag block after the tag's effect.
        {"Klammer als Operand",
         {"#5", "Widerstand", "[", "Zweiter Text"},
         {"CB1.Caption Widerstand", "P19.Height 0"},
         1},
        // "#6" as the height operand of "#5" is performed in the same pass.
        {"Tag als Operand",
         {"#5", "Widerstand", "#6", "Kondensator"},
         {"CB1.Caption Widerstand", "P19.Height 0", "CB2.Caption Kondensator"},
         2},
        // A tag with a trailing blank is passed over, its operand read as a tag line.
        {"Tag mit Blank", {"#6 ", "Kondensator", "#7", "Spule"}, {"CB3.Caption Spule"}, 4},
        // "#C4" is not "#C4a", "#1S" not "#1"; "#R2" makes the window busy first.
        {"aehnliche Tags",
         {"#C4a", "#1S", "7", "#C1a", "#R2"},
         {"CB4.Checked 1", "CB1.Checked 0", "sperre", "R2.Checked 1"},
         5},
        {"C4 kreuzt zwei", {"#C4"}, {"CB4.Checked 1", "CB5.Checked 1"}, 2},
        {"R setzt die Hoehe",
         {"#R", "a", "b", "c", "d", "e"},
         {"sperre", "P13.Height 90", "r1.Caption a", "R2.Caption b", "R3.Caption c", "R4.Caption d",
          "R5.Caption e"},
         2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Lektionsleser l(skriptMit(f.tags));
        Aufnahme a;
        l.laden("11", a);
        EXPECT_EQ(tagRufe(a), f.rufe);
        EXPECT_EQ(a.paesse, f.paesse);
    }
}

TEST(Lektion, FlaggenZeigenDieGruppen) {
    struct Fall {
        const char* flags;
        const char* sichtbar;  // P23, P24, P21, P20, P28, P13, P19
    } faelle[] = {{"1110010111110", "1111111"},
                  {"11100101111", "1111101"},
                  {"1111111111011", "1111110"},
                  {"1011111101", "0101100"},
                  {"", "0000000"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.flags);
        Lektionsleser l(skriptMit({}, f.flags));
        Aufnahme a;
        l.laden("11", a);
        std::string ist;
        for (const auto& s : a.rufe)
            if (s.find(".Visible") != std::string::npos) ist += s.back();
        EXPECT_EQ(ist, f.sichtbar);
    }
}

TEST(Lektion, FehlerMitIhremText) {
    struct Fall {
        const char* name;
        std::vector<std::string> zeilen;
        const char* text;
    } faelle[] = {
        {"Tagblock ohne Schluss",
         {"[", "Titel", "[11", "1110010111110", "#1", "1000", "5", "100", "100", "R ="},
         "Listenindex überschreitet das Maximum (10)"},
        {"Abschnitt fehlt",
         {"[", "Titel", "[12", "1", "[", "Text", "[#]"},
         "Die Abschnittszeile \"[11\" fehlt im Skript"},
        {"Flags fehlen", {"[", "Titel", "[11"}, "Listenindex überschreitet das Maximum (3)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Lektionsleser l(f.zeilen);
        Aufnahme a;
        try {
            l.laden("11", a);
            ADD_FAILURE() << "no error";
        } catch (const Fehler& e) {
            EXPECT_STREQ(e.what(), f.text);
        }
    }
    Lektionsleser ohneSchluss({"[", "Titel"});
    EXPECT_THROW(ohneSchluss.titel(), Fehler);
}

// A size change in the middle of a load starts a second load of the same variant: it
// finds it applied, and the first goes on from where the second left the reader.
TEST(Lektion, VerschachtelteLadung) {
    struct Verschachtelt : Aufnahme {
        Lektionsleser* l = nullptr;
        bool einmal = true;
        void setHeight(Teil t, std::int64_t h) override {
            Aufnahme::setHeight(t, h);
            if (std::exchange(einmal, false)) l->laden("11", *this);
        }
    } a;
    Lektionsleser l(skriptMit({"#5", "Widerstand", "7", "#6", "Kondensator"}));
    a.l = &l;
    l.laden("11", a);
    // The inner load put the reader back past the flags: the block is read once more.
    EXPECT_EQ(tagRufe(a), (std::vector<std::string>{"CB1.Caption Widerstand", "P19.Height 7",
                                                    "CB1.Caption Widerstand", "P19.Height 7",
                                                    "CB2.Caption Kondensator"}));
}

// Mutated lessons load to the end or stop with one of the two errors; nothing else.
TEST(Lektion, HunderttausendVeraenderteLektionen) {
    std::mt19937 zufall(20261214);
    auto bis = [&](std::size_t n) { return std::size_t(zufall() % n); };
    const std::vector<std::string> basis = eingebaut();
    auto erlaubt = [](std::string_view t) {
        const std::string_view index = "Listenindex überschreitet das Maximum (";
        if (t == "Die Abschnittszeile \"[11\" fehlt im Skript") return true;
        if (t.substr(0, index.size()) != index || t.size() < index.size() + 2 || t.back() != ')')
            return false;
        const std::string_view zahl = t.substr(index.size(), t.size() - index.size() - 1);
        return std::all_of(zahl.begin(), zahl.end(), [](char c) { return std::isdigit(c) != 0; });
    };
    LeeresLektionsziel ziel;
    int fehler = 0;
    for (int lauf = 0; lauf < 100000; ++lauf) {
        std::vector<std::string> z = basis;
        for (int e = 0, eingriffe = 1 + int(bis(4)); e < eingriffe && !z.empty(); ++e) {
            const std::size_t i = bis(z.size());
            switch (bis(6)) {
                case 0:
                    z.erase(z.begin() + long(i));
                    break;
                case 1:
                    z.insert(z.begin() + long(i), z[i]);
                    break;
                case 2:
                    std::swap(z[i], z[bis(z.size())]);
                    break;
                case 3:
                    z.resize(i);
                    break;
                case 4:
                    z[i] = std::vector<std::string>{"2147483647", "-2147483648", "0", "["}[bis(4)];
                    break;
                default: {
                    const char zeichen = "[#1$-0 xAC"[bis(10)];
                    if (z[i].empty() || bis(2))
                        z[i].insert(bis(z[i].size() + 1), 1, zeichen);
                    else
                        z[i][bis(z[i].size())] = zeichen;
                }
            }
        }
        Lektionsleser l(std::move(z));
        try {
            l.titel();
            l.laden("11", ziel);
        } catch (const Fehler& e) {
            ++fehler;
            ASSERT_TRUE(erlaubt(e.what())) << e.what();
        }
    }
    EXPECT_GT(fehler, 1000);  // the mutations do reach the error paths
    EXPECT_LT(fehler, 100000);
}
}  // namespace
