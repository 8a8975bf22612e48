// What the X server says about a top-level window, where Qt runs on X11. Qt takes its
// own resize request for granted; the window manager may hold on to another size.
#pragma once
#include <QSize>

class QWidget;

QSize echteGroesse(const QWidget& fenster);  // the client size on the screen; size() without X
bool maustasteUnten();                       // the left button is down, on the frame too
// Maximised in one direction only (_NET_WM_STATE), which Qt's window state leaves out.
bool halbMaximiert(const QWidget& fenster);
