// An ordered list of text lines; reading outside it raises the list-index error.
#pragma once
#include <QString>
#include <QStringList>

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
