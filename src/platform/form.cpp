#include "platform/form.h"

#include <QEvent>
#include <QShowEvent>
#include <QScreen>

#include "platform/panel.h"

Form::Form(const QString& caption, QSize client)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      entwurf(client) {
    setWindowTitle(caption);
    setFixedSize(client);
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
    ausloesen(OnShow, this);
}

// Only a maximised window leaves the design size; restored, the frame is fixed again.
void Form::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        if (isMaximized()) {
            setMinimumSize(entwurf);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (!isFullScreen()) {
            setFixedSize(entwurf);
        }
    }
    QWidget::changeEvent(e);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ausrichtenIn(this);
}
