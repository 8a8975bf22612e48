#include "platform/zeilenliste.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>
#include <functional>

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

namespace {
// A line broken by a measure that counts: every letter 7 wide, a wide one 16, a mark 0.
struct Zaehlmass {
    int aufrufe = 0;
    qsizetype einheiten = 0;  // code units measured, together
    qreal breite(QStringView z) const {
        return z.front().unicode() >= 0x4E00                    ? 16
               : z.front().category() == QChar::Mark_NonSpacing ? 0
                                                                : 7;
    }
    std::function<qreal(QStringView)> messen() {
        return [this](QStringView z) {
            ++aufrufe;
            einheiten += z.size();
            return breite(z);
        };
    }
};

// The rows of a line, for every kind of line and at every length: the line again when
// joined, each row within the width unless it is one letter, broken at blanks where
// there are some, inside a word only where one is wider; and each letter measured once,
// so that a line eight times as long costs eight times as much, never the square.
TEST(Zeilenliste, UmbruchMisstJedesZeichenEinmal) {
    constexpr qreal breite = 150;
    struct Fall {
        const char* name;
        QString (*zeile)(int n);  // about n code units
        bool imWort;
    } const faelle[] = {
        {"ein Wort ohne Blanks", [](int n) { return QString(n, 'x'); }, true},
        {"Wörter", [](int n) { return QStringLiteral("Spule ").repeated(n / 6); }, false},
        {"Buchstaben mit Akzent", [](int n) { return QStringLiteral("e\u0301").repeated(n / 2); },
         true},
        {"ein Buchstabe mit sehr vielen Akzenten",
         [](int n) { return QStringLiteral("a") + QString(n, QChar(0x0301)); }, false},
        {"Schriftzeichen ohne Blanks", [](int n) { return QString(n, QChar(0x6587)); }, false},
        {"ein Wort nach Wörtern",
         [](int n) {
             return QStringLiteral("Die Spule ") + QString(n, 'x') + QStringLiteral(" Ende");
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        int aufrufe[2] = {};
        for (int stufe = 0; stufe < 2; ++stufe) {
            const QString zeile = f.zeile(stufe == 0 ? 1 << 13 : 1 << 16);
            Zaehlmass mass;
            const Umbruch u = zeileUmbrechen(zeile, breite, mass.messen());
            aufrufe[stufe] = mass.aufrufe;
            EXPECT_LE(mass.einheiten, zeile.size());
            EXPECT_EQ(u.zeilen.join(QString()), zeile);
            EXPECT_EQ(u.imWort, f.imWort);
            for (const QString& z : u.zeilen) {
                QTextBoundaryFinder zeichen(QTextBoundaryFinder::Grapheme, z);
                qreal w = 0, ohneBlanks = 0;
                int buchstaben = 0;
                for (qsizetype von = 0, bis; von < z.size(); von = bis, ++buchstaben) {
                    bis = zeichen.toNextBoundary();
                    w += mass.breite(QStringView(z).mid(von, bis - von));
                    if (!z[von].isSpace()) ohneBlanks = w;
                }
                if (buchstaben > 1) {
                    ASSERT_LE(ohneBlanks, breite) << z.left(80).toStdString();
                }
                // A row ends at a blank where the line has them, not inside a word.
                if (!f.imWort && z != u.zeilen.back() && zeile.contains(' ')) {
                    ASSERT_TRUE(z.endsWith(' ')) << z.toStdString();
                }
            }
        }
        EXPECT_LE(aufrufe[1], 9 * aufrufe[0]);  // the line is 8 times as long
    }
}
}  // namespace
