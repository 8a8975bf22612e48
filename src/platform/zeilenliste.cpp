#include "platform/zeilenliste.h"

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
    const auto stelle = std::upper_bound(zeilen.begin(), zeilen.end(), zeile, davor);
    const int index = int(stelle - zeilen.begin());
    zeilen.insert(index, zeile);
    return index;
}

void Zeilenliste::setSorted(bool s) {
    sortiert = s;
    if (s) std::stable_sort(zeilen.begin(), zeilen.end(), davor);
}
