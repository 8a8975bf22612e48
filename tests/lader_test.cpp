// The built-in lesson and the loader, with small fixture scripts for its edge cases.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "fenster_hilfe.h"
#include "script/eingebautes_skript.h"

namespace {
// A lesson with one title and variant 11: the given flags and tag block, then a
// description line and the end.
QStringList skriptMit(QStringList tags, const QString& flags = "1110010111110") {
    // The first "[" opens the title list and "[11" ends it, beginning the section whose next line
    // is the flags. After the caller's tags the second "[" closes the tag block, so "Text" is read
    // as the description up to "[#]". A "[" among the given tags closes the block earlier.
    QStringList z{"[", "Titel", "[11", flags};
    z += tags;
    z += QStringList{"[", "Text", "[#]"};
    return z;
}

// Empties the shared list of error boxes before the window is built, because loading happens
// during construction. What a test finds in fehlerboxen() afterwards therefore comes from this
// load and not from an earlier one.
std::unique_ptr<TFInter> geladen(const QStringList& zeilen) {
    fehlerboxen().clear();
    return neuesFenster(zeilen, false);
}

// The row numbers count from 0, so 53 is the last of the 54 lines. The lines are read back from
// the list box, which covers the way from the built-in table into the window as well as the table
// itself.
TEST(Skript, EingebautesSkriptZeichenGenau) {
    ASSERT_EQ(eingebautesSkript.size(), 54u);
    auto f = geladen(TFInter::eingebauteZeilen());
    const QStringList& items = f->ListBox1->Items.alle();
    ASSERT_EQ(items.size(), 54);
    struct Fall {
        int zeile;
        const char* text;
    } faelle[] = {{0, "["},
                  {1, "Phasenlauf"},
                  {2, "[11"},
                  {3, "1110010111110"},
                  {9, "R (Ohm) = "},
                  {15, "C (µF) ="},
                  {28, "f (Hz) ="},
                  {39, "R ändern"},
                  {43, " "},
                  {49, "["},
                  {51, ""},
                  {53, "[#]"},
                  {52, "Größen von Widerstand, Kondensator und Spule einstellen."}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        // Compared as UTF-8 bytes, so a wrongly decoded "µ" or "ä" fails, and so does a lost
        // trailing blank as in "R (Ohm) = ".
        EXPECT_EQ(items[fall.zeile].toUtf8(), QByteArray(fall.text));
    }
}

TEST(Lader, FensterNachDemStart) {
    auto f = geladen(TFInter::eingebauteZeilen());
    EXPECT_TRUE(fehlerboxen().empty());
    EXPECT_EQ(f->P14->Caption(), "Phasenlauf");
    // isHidden() tells whether a panel was itself hidden, whereas isVisible() would also depend on
    // the window being on the screen.
    for (Panel* p : {f->P23, f->P24, f->P21, f->P20, f->P28, f->P13, f->P19})
        EXPECT_FALSE(p->isHidden());
    // The member wert is a copy of the session's value taken when the table is built, so the table
    // must come after loading. The pointers are read later, in the loop.
    struct Regler {
        TrackBar* tb;
        int min, max, takt, pos, wert;
        Label *caption, *wertLabel;
        const char *text, *zahl;
    } regler[] = {{f->TB1, 5, 1000, 100, 100, f->sitzung.wertR, f->L2, f->L7, "R (Ohm) = ", "100"},
                  {f->TB2, 1, 1000, 100, 50, f->sitzung.wertC, f->L3, f->L8, "C (µF) =", "50"},
                  {f->TB3, 1, 1000, 100, 60, f->sitzung.wertL, f->L9, f->L10, "L (mH) =", "60"},
                  {f->TB4, 10, 1000, 100, 50, f->sitzung.wertF, f->L11, f->L12, "f (Hz) =", "50"}};
    for (const auto& r : regler) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(r.tb->Min(), r.min);
        EXPECT_EQ(r.tb->Max(), r.max);
        EXPECT_EQ(r.tb->Frequency(), r.takt);
        EXPECT_EQ(r.tb->Position(), r.pos);
        EXPECT_EQ(r.wert, r.pos);
        EXPECT_EQ(r.caption->Caption(), QString::fromUtf8(r.text));
        EXPECT_EQ(r.wertLabel->Caption(), r.zahl);
    }
    EXPECT_EQ(f->P20->height(), 48);
    EXPECT_EQ(f->P13->height(), 74);
    EXPECT_EQ(f->P19->height(), 59);
    EXPECT_EQ(f->CB1->text(), "Widerstand");
    EXPECT_EQ(f->CB2->text(), "Kondensator");
    EXPECT_EQ(f->CB3->text(), "Spule");
    EXPECT_TRUE(f->CB1->Checked() && f->CB2->Checked() && f->CB3->Checked());
    EXPECT_FALSE(f->CB4->Checked() || f->CB5->Checked() || f->CB6->Checked());
    EXPECT_EQ(f->CB4->text(), "");
    const QStringList radios{"R ändern", "C ändern", "L ändern", "f ändern", " "};
    const RadioButton* knoepfe[] = {f->r1, f->R2, f->R3, f->R4, f->R5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(knoepfe[i]->text(), radios[i]);
    EXPECT_TRUE(f->r1->Checked());
    EXPECT_EQ(f->HelpContext, 861);
    EXPECT_EQ(f->M2->Lines(),
              (QStringList{"Zeigerdiagramm eines Phasenlaufes", " ",
                           "Größen von Widerstand, Kondensator und Spule einstellen."}));
    EXPECT_EQ(f->sitzung.leser().geladen, "11");
}

// Once variant 11 is loaded, another Neuwert must not read the tags again: what the user has set
// since then stays. It still stops the running simulation, with the timer's interval back to 0 and
// the button's caption back to "Simulation", and redraws once.
TEST(Lader, ZweiterAufrufNimmtDenFruehenAusgang) {
    auto f = neuesFenster();
    f->D2->click();
    f->TB1->setPosition(300);
    f->CB3->setChecked(false);
    f->R2->setChecked(true);
    // Counting starts after the changes above, which may redraw by themselves, so that neu.n holds
    // just what Neuwert causes.
    const Neuzeichnungen neu(*f);
    const QStringList memo = f->M2->Lines();
    f->Neuwert(nullptr);
    EXPECT_FALSE(f->sitzung.simlauf);
    EXPECT_EQ(f->Timer1->Interval(), 0);
    EXPECT_EQ(f->D2->Caption(), "Simulation");
    EXPECT_EQ(f->TB1->Position(), 300);
    EXPECT_EQ(f->sitzung.wertR, 300);
    EXPECT_FALSE(f->CB3->Checked());
    EXPECT_TRUE(f->R2->Checked());
    EXPECT_EQ(f->M2->Lines(), memo);
    EXPECT_EQ(neu.n, 1);
    EXPECT_FALSE(f->sperre);
}

// The track bar limits the start value to its range while the session keeps the number as written:
// 2000 in 5..1000 gives position 1000 but wertR 2000, and the label shows 2000. A limit that would
// turn the range round is not taken: minimum 50 with maximum 10 leaves the minimum at 0, and
// maximum -10 leaves the design value 10. "1000 " with its blank counts as 0, so the minimum 5 is
// refused too and the position ends at 0, yet wertR is 100.
TEST(Lader, ReglerTags) {
    struct Fall {
        const char* name;
        QStringList operanden;  // maximum, minimum, tick interval, start
        int min, max, pos, wert;
    } faelle[] = {
        {"Start ausserhalb", {"1000", "5", "100", "2000"}, 5, 1000, 1000, 2000},
        {"Start unter dem Minimum", {"1000", "5", "100", "-3"}, 5, 1000, 5, -3},
        {"Minimum ueber Maximum", {"10", "50", "1", "5"}, 0, 10, 5, 5},
        {"negatives Maximum", {"-10", "1", "1", "4"}, 1, 10, 4, 4},
        {"Zahl mit Blank", {"1000 ", "5", "100", "100"}, 0, 0, 0, 100},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto f = geladen(skriptMit(QStringList{"#1"} + fall.operanden + QStringList{"R ="}));
        EXPECT_TRUE(fehlerboxen().empty());
        EXPECT_EQ(f->TB1->Min(), fall.min);
        EXPECT_EQ(f->TB1->Max(), fall.max);
        EXPECT_EQ(f->TB1->Position(), fall.pos);
        EXPECT_EQ(f->sitzung.wertR, fall.wert);
        EXPECT_EQ(f->L7->Caption(), QString::number(fall.wert));
        EXPECT_EQ(f->L2->Caption(), "R =");
    }
}

TEST(Lader, OperandenAlsTagsUndKlammern) {
    // "[" read as the height of "#5" ends the tag block after the tag's effect.
    auto a = geladen(skriptMit({"#5", "Widerstand", "[", "Zweiter Text", "#6", "x"}));
    EXPECT_EQ(a->CB1->text(), "Widerstand");
    // "[" is no number, so the height becomes 0 without an error box.
    EXPECT_EQ(a->P19->height(), 0);
    // Behind the bracket the lines are description, so "#6" is plain text here and CB2 gets no
    // caption. The "[" that skriptMit appends then ends the description, which is why its "Text"
    // is missing from the memo.
    EXPECT_EQ(a->M2->Lines(), (QStringList{"Zweiter Text", "#6", "x"}));
    EXPECT_EQ(a->CB2->text(), "");

    // "#6" as the height operand of "#5" is performed in the same pass.
    auto b = geladen(skriptMit({"#5", "Widerstand", "#6", "Kondensator"}));
    EXPECT_EQ(b->P19->height(), 0);
    EXPECT_EQ(b->CB2->text(), "Kondensator");

    // A tag with a trailing blank is passed over and its operand read as a tag line.
    auto c = geladen(skriptMit({"#6 ", "Kondensator", "#7", "Spule"}));
    EXPECT_EQ(c->CB2->text(), "");
    EXPECT_EQ(c->CB3->text(), "Spule");

    // "#C4" is not "#C4a"; "#1S" is not "#1"; both boxes stay checked whatever the lines.
    auto d = geladen(skriptMit({"#C4a", "#1S", "7", "#C1a", "#R2"}));
    EXPECT_TRUE(d->CB4->Checked());
    EXPECT_FALSE(d->CB5->Checked());
    EXPECT_FALSE(d->CB1->Checked());
    EXPECT_TRUE(d->CB2->Checked() && d->CB3->Checked());
    EXPECT_TRUE(d->R2->Checked());
    EXPECT_EQ(d->TB1->Max(), 10);  // design values: no "#1"
    EXPECT_TRUE(fehlerboxen().empty());
}

// "#4" takes a height for P20 ahead of the four numbers and the caption, "#RX" one for P13 ahead
// of the five radio captions. A height beyond what Qt allows a widget is cut to QWIDGETSIZE_MAX, a
// negative one to 0, and the operands after it are still read in their places.
TEST(Lader, UebergrosseUndNegativeHoehen) {
    auto f = geladen(skriptMit({"#4", "2147483647", "1000", "10", "100", "50", "f =", "#RX", "-5",
                                "a", "b", "c", "d", "e"}));
    EXPECT_TRUE(fehlerboxen().empty());
    EXPECT_EQ(f->P20->height(), QWIDGETSIZE_MAX);
    EXPECT_EQ(f->P13->height(), 0);
    EXPECT_EQ(f->sitzung.wertF, 50);
}

// The room a teacher's file may give the groups shown is what the panel has at the design
// size: at that limit the connection's group and the description's heading with three
// lines still show below them.
TEST(Lader, GruppenBisZuIhremRaum) {
    // R, C, L 48 each, f 57, the sweep 80, its choice 39: 320, and the boxes the rest
    auto f = geladen(skriptMit({"#5", "Widerstand", QString::number(gruppenraum - 320)}));
    EXPECT_TRUE(fehlerboxen().empty());
    // Gives the window its design size, since the positions compared below depend on the layout at
    // that size.
    f->resize(f->minimumSize().expandedTo(f->sizeHint()));
    ASSERT_EQ(f->P17->height(), 672);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it. Equality means that the two groups touch without overlapping.
    EXPECT_LE(f->Schaltart->geometry().bottom() + 1, f->P30->geometry().top());
    EXPECT_GE(f->P30->height(), 72);
    EXPECT_FALSE(f->Schaltart->isHidden());
}

// A long caption of a track bar ends in "…" before its value, whole in its tooltip and
// in the track bar's name.
TEST(Lader, LangeBeschriftungLaeuftNichtUnterDenWert) {
    const QString lang = QStringLiteral("Widerstand des Bauteils R in Ohm =");
    auto f = geladen(skriptMit({"#1", "1000", "5", "100", "100", lang}));
    // right() is the last column inside the label, so the limit of left() - 2 keeps at least one
    // column free before the value.
    EXPECT_LE(f->L2->geometry().right(), f->L7->geometry().left() - 2);
    EXPECT_TRUE(f->L2->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(f->L2->toolTip(), lang);
    // Caption() returns the full string although text() is shortened, so code that reads the
    // caption back does not see the "…". The accessible name below also drops the closing "=".
    EXPECT_EQ(f->L2->Caption(), lang);
    EXPECT_EQ(f->TB1->accessibleName(), QStringLiteral("Widerstand des Bauteils R in Ohm"));
    auto kurz = geladen(skriptMit({"#1", "1000", "5", "100", "100", "R ="}));
    EXPECT_EQ(kurz->L2->text(), "R =");
    EXPECT_TRUE(kurz->L2->toolTip().isEmpty());
}

// A flag missing from a short line counts as off. The second case has 11 characters and so lacks
// the twelfth, which is P13's, and that panel is hidden. In the third case the 0 in eleventh place
// hides P19.
TEST(Lader, FlagsZeile) {
    struct Fall {
        const char* flags;
        std::vector<bool> sichtbar;  // P23, P24, P21, P20, P28, P13, P19
    } faelle[] = {{"1110010111110", {1, 1, 1, 1, 1, 1, 1}},
                  {"11100101111", {1, 1, 1, 1, 1, 0, 1}},
                  {"1111111111011", {1, 1, 1, 1, 1, 1, 0}},
                  {"1011111101", {0, 1, 0, 1, 1, 0, 0}},
                  {"", {0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.flags);
        auto f = geladen(skriptMit({}, fall.flags));
        std::vector<bool> ist;
        for (Panel* p : {f->P23, f->P24, f->P21, f->P20, f->P28, f->P13, f->P19})
            ist.push_back(!p->isHidden());
        EXPECT_EQ(ist, fall.sichtbar);
    }
}

// Titles that differ only in case count as one, and the first spelling stays: "ALPHA" is dropped
// after "Alpha". The list is sorted, so P14 shows its first entry and not the first title in the
// script.
TEST(Lader, Titelliste) {
    fehlerboxen().clear();
    auto f = neuesFenster({"[", "beta", "Alpha", "ALPHA", "", "[11", "1", "[", "[#]"}, false);
    EXPECT_EQ(f->sitzung.titel(), (std::vector<std::string>{" ", "Alpha", "beta"}));
    EXPECT_EQ(f->P14->Caption(), " ");
    EXPECT_TRUE(fehlerboxen().empty());
}

TEST(Lader, TagblockOhneSchluss) {
    const QStringList zeilen{"[",    "Titel", "[11", "1110010111110", "#1",
                             "1000", "5",     "100", "100",           "R ="};
    auto f = geladen(zeilen);
    ASSERT_EQ(fehlerboxen().size(), 1u);
    // The ten lines have the indexes 0 to 9. Looking for the closing "[" after the caption "R ="
    // asks for index 10, and the message names that number.
    EXPECT_EQ(fehlerboxen()[0].second, "Listenindex überschreitet das Maximum (10)");
    EXPECT_FALSE(f->sperre);
    // The tag was performed before the reader ran off the end, and its effects are kept rather
    // than rolled back.
    EXPECT_EQ(f->sitzung.wertR, 100);
    EXPECT_EQ(f->TB1->Max(), 1000);
    EXPECT_EQ(f->sitzung.leser().geladen, "11");
    EXPECT_EQ(f->bild().size(), QSize(826, 672));  // the epilogue redrew
    f->show();                                     // and the controls work
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->TB1->setPosition(200);
    EXPECT_EQ(f->sitzung.wertR, 200);
}

TEST(Lader, FehlenderAbschnitt) {
    auto f = geladen({"[", "Titel", "[12", "1110010111110", "[", "Text", "[#]"});
    ASSERT_EQ(fehlerboxen().size(), 1u);
    // The search is for "[11" while the script has only "[12". Loading stops before any section
    // counts as loaded, so geladen stays empty, unlike after an unclosed tag block.
    EXPECT_EQ(fehlerboxen()[0].second, "Die Abschnittszeile \"[11\" fehlt im Skript.");
    EXPECT_FALSE(f->sperre);
    EXPECT_TRUE(f->sitzung.leser().geladen.empty());
}

// Mutated lessons, through the real window: they load to the end or stop with one of the
// two errors, and the window paints what they leave. (The reader alone meets 100 000 of
// them in the core tests.)
TEST(Lader, VeraenderteSkripte) {
    // The fixed seed gives the same mutations in each run, so a failure can be repeated with the
    // same number of runs.
    QRandomGenerator zufall(20261214);
    const QStringList basis = TFInter::eingebauteZeilen();
    const QRegularExpression erlaubt(
        R"(^(Listenindex überschreitet das Maximum \(\d+\)|Die Abschnittszeile "\[11" fehlt im Skript\.)$)");
    // qEnvironmentVariableIntValue gives 0 for a variable that is unset or no number, so those
    // cases fall back to 200 runs, as does a negative value.
    const int laeufe = qEnvironmentVariableIntValue("PHASEN_FUZZ_LAEUFE") > 0
                           ? qEnvironmentVariableIntValue("PHASEN_FUZZ_LAEUFE")
                           : 200;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        QStringList z = basis;
        const int eingriffe = 1 + zufall.bounded(4);
        // One to four changes. The check for an empty list is needed because removing or cutting
        // can leave no line, and z[i] would then have nothing to refer to.
        for (int e = 0; e < eingriffe && !z.isEmpty(); ++e) {
            const int i = zufall.bounded(z.size());
            switch (zufall.bounded(6)) {
                case 0:
                    z.removeAt(i);
                    break;
                case 4:
                    // The extremes of a 32-bit int, zero and a bracket are put where a number, a
                    // tag or a text may stand.
                    z[i] = QStringList{"2147483647", "-2147483648", "0", "["}[zufall.bounded(4)];
                    break;
                case 1:
                    z.insert(i, z[i]);
                    break;
                case 2:
                    z.swapItemsAt(i, zufall.bounded(z.size()));
                    break;
                case 3:
                    // Keeps the first i lines, so the script may end anywhere, even before its
                    // first line when i is 0.
                    z = z.mid(0, i);
                    break;
                default: {
                    QString& zeile = z[i];
                    const QChar zeichen(char16_t(u"[#1$-0 xAC"[zufall.bounded(10)]));
                    // An empty line has no character to replace, so it gets an insertion.
                    // Inserting may also happen behind the last character, hence the bound of
                    // size() + 1, while replacing needs an existing index.
                    if (zeile.isEmpty() || zufall.bounded(2))
                        zeile.insert(zufall.bounded(zeile.size() + 1), zeichen);
                    else
                        zeile[zufall.bounded(zeile.size())] = zeichen;
                }
            }
        }
        // Puts the whole mutated lesson into the failure message, so that it can be rebuilt as a
        // fixture.
        SCOPED_TRACE(z.join(" | ").toStdString());
        fehlerboxen().clear();
        TFInter f(z);
        // A load stops at its first error, so a second box would mean that it went on after one.
        ASSERT_LE(fehlerboxen().size(), 1u);
        if (!fehlerboxen().empty()) {
            ASSERT_TRUE(erlaubt.match(fehlerboxen()[0].second).hasMatch())
                << fehlerboxen()[0].second.toStdString();
        }
        // Only a title block without its end stops start-up before the loader; the first
        // show frees the controls then.
        if (f.sperre) {
            ASSERT_EQ(f.sitzung.variante, 0);
            f.FormShow(&f);
        }
        ASSERT_FALSE(f.sperre);
        // grab() paints the window without showing it. The picture is in device pixels, hence the
        // factor devicePixelRatio() in the comparison.
        const QImage bild = f.grab().toImage();
        ASSERT_EQ(bild.size(), f.size() * f.devicePixelRatio());
    }
}
}  // namespace
