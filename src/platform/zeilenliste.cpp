/*
 * Keeps text lines in the order they were added or, once sorted, in locale order, and breaks one
 * line into rows by measured width. A sorted list looks a new line up ignoring case before it
 * searches for the place to insert it. Breaking works apart from the list: one pass over the
 * letters carries the row's start, its width and the last permitted break.
 */
#include "platform/zeilenliste.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "script/fehler.h"

namespace {
bool davor(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded()) < 0;
}
}  // namespace

const QString& Zeilenliste::Strings(int index) const {
    if (index < 0 || index >= Count()) throw listenindexFehler(index);
    return zeilen[index];
}

int Zeilenliste::IndexOf(const QString& zeile) const {
    for (int i = 0; i < Count(); ++i)
        if (QString::compare(zeilen[i], zeile, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int Zeilenliste::Add(const QString& zeile) {
    if (!sortiert) {
        zeilen.append(zeile);
        return Count() - 1;
    }
    const int bekannt = IndexOf(zeile);
    if (bekannt >= 0) return bekannt;
    // The binary search relies on the order setSorted() made, hence the same comparison.
    const auto stelle = std::upper_bound(zeilen.begin(), zeilen.end(), zeile, davor);
    const int index = int(stelle - zeilen.begin());
    zeilen.insert(index, zeile);
    return index;
}

void Zeilenliste::setSorted(bool s) {
    sortiert = s;
    // Duplicates already present stay, and switching sorting off leaves the order as it is.
    if (s) std::stable_sort(zeilen.begin(), zeilen.end(), davor);
}

Umbruch zeileUmbrechen(const QString& zeile, qreal breite,
                       const std::function<qreal(QStringView zeichen)>& messen) {
    Umbruch u;
    QTextBoundaryFinder zeichen(QTextBoundaryFinder::Grapheme, zeile);
    QTextBoundaryFinder stellen(QTextBoundaryFinder::Line, zeile);
    // The row from `anfang`, `breit` wide with its blanks at the end; the last place in it
    // where the line may break, and the width before that place.
    qsizetype anfang = 0, bruch = 0;
    qreal breit = 0, breitBisBruch = 0;
    qsizetype naechsteStelle = stellen.toNextBoundary();
    for (qsizetype von = 0, bis; von < zeile.size(); von = bis) {
        bis = zeichen.toNextBoundary();
        if (bis < 0) bis = zeile.size();
        while (naechsteStelle >= 0 && naechsteStelle < von)
            naechsteStelle = stellen.toNextBoundary();
        if (naechsteStelle == von && von > anfang) bruch = von, breitBisBruch = breit;
        const QStringView z = QStringView(zeile).mid(von, bis - von);
        const qreal w = messen(z);
        // Blanks at a row's end take no room.
        if (breit + w > breite && !z.front().isSpace() && von > anfang) {
            if (bruch > anfang) {
                u.zeilen << zeile.mid(anfang, bruch - anfang);
                anfang = bruch;
                // The letters after the break take their width along: "ab cd" at width 3, each
                // letter 1 wide, breaks before c and leaves 3 - 3 = 0.
                breit -= breitBisBruch;
            }
            // No break in this row, or the carried rest is still too wide: cut before this letter,
            // unless it starts the row.
            if (breit + w > breite && von > anfang) {
                u.zeilen << zeile.mid(anfang, von - anfang);
                u.imWort = true;
                anfang = von;
                breit = 0;
            }
        }
        breit += w;
    }
    // An empty line still gives one empty row.
    if (anfang < zeile.size() || u.zeilen.isEmpty()) u.zeilen << zeile.mid(anfang);
    return u;
}
