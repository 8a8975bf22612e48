#include "platform/form.h"

#include <QEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "platform/panel.h"

Form::Form(const QString& caption, QSize client)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      entwurf(client) {
    setWindowTitle(caption);
    // A fixed size (minimum = maximum) would make window managers refuse to maximise;
    // so the minimum is the design size and the normal state snaps back to it.
    setMinimumSize(client);
    resize(client);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Form::erzeugt() { ausloesen(OnCreate, this); }

void Form::zerstoeren() {
    if (zerstoerung) return;
    zerstoerung = true;
    ausloesen(OnDestroy, this);
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (gezeigt || e->spontaneous()) return;
    gezeigt = true;
    // A window worked with the keyboard shows where the focus is from the start, not
    // only after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    ausloesen(OnShow, this);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ausrichtenIn(this);
    if (size() != entwurf && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        QTimer::singleShot(0, this, &Form::entwurfsgroesse);
}

// Dragging the frame does not change the window: the normal state keeps the design size.
// Checked once the events of the moment are handled, since a window manager may report
// a maximised window's new size before its new state.
void Form::entwurfsgroesse() {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != entwurf)
        resize(entwurf);
}
