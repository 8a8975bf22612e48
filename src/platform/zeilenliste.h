// An ordered list of text lines; reading outside it raises the list-index error. And one
// line broken into rows of a width.
#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

class Zeilenliste {
  public:
    int Count() const { return int(zeilen.size()); }
    const QString& Strings(int index) const;  // throws Fehler outside 0..Count-1
    const QString& operator[](int index) const { return Strings(index); }
    int IndexOf(const QString& zeile) const;  // first equal line ignoring case, or -1
    int Add(const QString& zeile);            // sorted: in order, a known line is ignored
    void Clear() { zeilen.clear(); }
    void Assign(const Zeilenliste& quelle) { zeilen = quelle.zeilen; }

    // A sorted list orders its lines by the locale ignoring case.
    bool Sorted() const { return sortiert; }
    void setSorted(bool s);

    const QStringList& alle() const { return zeilen; }

  private:
    QStringList zeilen;
    bool sortiert = false;
};

// A line broken into rows at most `breite` wide: where a line may break (after a blank, a
// hyphen, …) as long as a row fits, inside a word only where the word alone is wider
// (`imWort`), never inside a letter with its marks; a letter wider than a row stands alone.
// `messen` gives the width of one letter with its marks; each is measured once, so the
// cost grows with the line's length however long its words. The rows joined are the line.
struct Umbruch {
    QStringList zeilen;
    bool imWort = false;
};
Umbruch zeileUmbrechen(const QString& zeile, qreal breite,
                       const std::function<qreal(QStringView zeichen)>& messen);
