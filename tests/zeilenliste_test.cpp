#include "platform/zeilenliste.h"

#include <gtest/gtest.h>

#include "script/fehler.h"

namespace {
Zeilenliste liste(std::initializer_list<const char*> zeilen, bool sortiert = false) {
    Zeilenliste l;
    l.setSorted(sortiert);
    for (const char* z : zeilen) l.Add(QString::fromUtf8(z));
    return l;
}

TEST(Zeilenliste, IndexfehlerNenntDenIndex) {
    const Zeilenliste l = liste({"a", "b", "c"});
    struct Fall {
        int index;
        const char* meldung;
    } faelle[] = {{3, "Listenindex überschreitet das Maximum (3)"},
                  {-1, "Listenindex überschreitet das Maximum (-1)"},
                  {54, "Listenindex überschreitet das Maximum (54)"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.index);
        try {
            l[f.index];
            ADD_FAILURE() << "no error";
        } catch (const Fehler& e) {
            EXPECT_STREQ(e.what(), f.meldung);
        }
    }
    EXPECT_EQ(l[2], "c");
    EXPECT_THROW(Zeilenliste()[0], Fehler);
}

TEST(Zeilenliste, SucheGanzerZeilenOhneGrossKlein) {
    const Zeilenliste l = liste({"[", "Phasenlauf", "[11", "#C1", "[11"});
    struct Fall {
        const char* suche;
        int index;
    } faelle[] = {{"[11", 2}, {"phasenLAUF", 1},   {"#c1", 3},
                  {"[1", -1}, {"Phasenlauf ", -1}, {"", -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.suche);
        EXPECT_EQ(l.IndexOf(QString::fromUtf8(f.suche)), f.index);
    }
}

TEST(Zeilenliste, SortiertOhneGrossKleinUndOhneDoppelte) {
    const Zeilenliste l = liste({"beta", "Alpha", "ALPHA", "gamma", "Beta", " "}, true);
    EXPECT_EQ(l.alle(), (QStringList{" ", "Alpha", "beta", "gamma"}));
    Zeilenliste kopie;
    kopie.Assign(l);
    EXPECT_EQ(kopie.alle(), l.alle());
    kopie.Clear();
    EXPECT_EQ(kopie.Count(), 0);
    EXPECT_EQ(l.Count(), 4);
    // Unsorted lists keep order and duplicates.
    EXPECT_EQ(liste({"b", "a", "b"}).alle(), (QStringList{"b", "a", "b"}));
}
}  // namespace
