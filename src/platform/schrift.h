// Fonts in pixels, designed at 96 pixels per inch; Verdana where it is installed,
// DejaVu Sans, which has the same wide, open shapes, where it is not.
#pragma once
#include <QFont>

QString schriftfamilie();
int punktZuPixel(double punkte);  // round(points × 96 / 72)
QFont schrift(int pixel, bool fett = false, bool kursiv = false);
