// The window's colours beyond the diagram's, and the one way they are set.
#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

inline const QColor hellgrau(240, 240, 240);    // panels, spin edits, the memo
inline const QColor marine(0, 0, 128);          // the header's and the description's captions
inline const QColor tinte(0, 0, 0);             // the text on those grounds
inline const QColor kastenfeld(255, 255, 255);  // a check box's field under its mark

inline void setzeFarbe(QWidget* w, QPalette::ColorRole rolle, QColor farbe) {
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

// A ground of ours comes with the text colour it was made for: under the desktop's, light
// on a dark or high-contrast theme, the text on our light grey would not be seen. The
// disabled text stays the desktop's.
inline void setzeGrund(QWidget* w, QPalette::ColorRole grund, QColor farbe) {
    const QPalette::ColorRole text =
        grund == QPalette::Base ? QPalette::Text : QPalette::WindowText;
    QPalette p = w->palette();
    p.setColor(grund, farbe);
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive})
        p.setColor(gruppe, text, tinte);
    w->setPalette(p);
}

// A check box or radio button stands on our ground: its caption takes the text colour made
// for it, in whichever role the style draws it (Fusion the window's, Adwaita the field's),
// and the field under its mark, drawn in the field's text colour, is as light as that.
inline void wieAufUnseremGrund(QWidget* kasten) {
    QPalette p = kasten->palette();
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::WindowText, tinte);
        p.setColor(gruppe, QPalette::Text, tinte);
        p.setColor(gruppe, QPalette::Base, kastenfeld);
    }
    kasten->setPalette(p);
}
