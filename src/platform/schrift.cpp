/*
 * Picks the font family once per run and builds fonts of a given pixel size.
 */
#include "platform/schrift.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

QString schriftfamilie() {
    static const QString familie = QFontDatabase::families().contains(QStringLiteral("Verdana"))
                                       ? QStringLiteral("Verdana")
                                       : QStringLiteral("DejaVu Sans");
    return familie;
}

// 9 points give 12 pixels; 10 points give 13.33, rounded to 13.
int punktZuPixel(double punkte) { return int(std::nearbyint(punkte * 96.0 / 72.0)); }

QFont schrift(int pixel, bool fett, bool kursiv) {
    QFont f(schriftfamilie());
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}
