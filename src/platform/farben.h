// The window's colours beyond the diagram's, and the one way they are set.
#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

inline const QColor hellgrau(240, 240, 240);  // panels, spin edits, the memo
inline const QColor marine(0, 0, 128);        // the header's and the description's captions

inline void setzeFarbe(QWidget* w, QPalette::ColorRole rolle, QColor farbe) {
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
}
