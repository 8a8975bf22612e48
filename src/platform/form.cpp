#include "platform/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
// The screen's scale factor, set while the program runs; Qt's public interface sets it
// only from the environment at the start.
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/fenstersystem.h"
#include "platform/panel.h"

namespace {
// Room a window manager's frame takes around the client area, before it says so itself.
constexpr int rahmenBreite = 8, rahmenHoehe = 32;
constexpr int nachfrageMs = 300;  // how long the window system has to grant the design size
}  // namespace

Form::Form(const QString& caption, QSize client, Uhr& u)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      uhr(u),
      entwurf(client),
      bildwecker(u, [this] {
          QEvent bitte(QEvent::UpdateRequest);
          QCoreApplication::sendEvent(this, &bitte);
      }) {
    setWindowTitle(caption);
    nachfrage.setSingleShot(true);
    connect(&nachfrage, &QTimer::timeout, this, &Form::nachfragen);
    einpassen();
    zentrieren();
}

// A fixed size (minimum = maximum) would make window managers refuse to maximise; so the
// minimum is the design size and the normal state snaps back to it. On a screen too small
// for it (a projector at 1280 × 720, or a large zoom) the window is maximised; restored
// there, it takes no more than the work area, frame and all.
void Form::einpassen() {
    if (windowState() & Qt::WindowFullScreen) return;
    if (entwurfPasst()) {
        setMinimumSize(entwurf);
        if (vonSelbstMaximiert) setWindowState(windowState() & ~Qt::WindowMaximized);
        vonSelbstMaximiert = false;
        if (!(windowState() & Qt::WindowMaximized)) resize(entwurf);
        return;
    }
    if (const QScreen* s = screen()) {
        const QSize passend =
            entwurf.boundedTo(s->availableSize() - QSize(rahmenBreite, rahmenHoehe));
        setMinimumSize(passend);
        if (!(windowState() & Qt::WindowMaximized)) resize(passend);
    }
    if (!(windowState() & Qt::WindowMaximized)) {
        vonSelbstMaximiert = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void Form::vergroessern(double f) {
    if (f == faktor) return;
    faktor = f;
    // Qt scales the windows of a screen by the screen's factor: set while they are open,
    // it holds for them from their next layout on. Every screen, so that the window keeps
    // its size when it moves to another.
    for (QScreen* s : QGuiApplication::screens()) QHighDpiScaling::setScreenFactor(s, f);
    // The window keeps its size in device pixels until the window system is heard again:
    // say it once more, so that its logical size follows the new factor. Queued behind
    // what the window system said before, not ahead of it: a state it reported earlier
    // must not overtake the one just asked for.
    if (QWindow* w = windowHandle(); w && w->handle())
        QWindowSystemInterface::handleGeometryChange(w, w->handle()->geometry());
    // The window manager keeps the least size in device pixels: tell it anew, or it holds
    // the window at the old factor's size once it is restored.
    const QSize kleinste = minimumSize();
    setMinimumSize(0, 0);
    setMinimumSize(kleinste);
    einpassen();
    if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        QTimer::singleShot(nachfrageMs, this, [this] {
            if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) zentrieren();
        });
}

double Form::grundskala() const {
    const QScreen* s = screen();
    return (s ? s->devicePixelRatio() : 1) / faktor;
}

QSize Form::schirmGeraetepixel() const {
    const QScreen* s = screen();
    return s ? (QSizeF(s->geometry().size()) * s->devicePixelRatio()).toSize() : QSize();
}

bool Form::entwurfPasst() const {
    const QScreen* s = screen();
    return !s || (entwurf + QSize(rahmenBreite, rahmenHoehe)).boundedTo(s->availableSize()) ==
                     entwurf + QSize(rahmenBreite, rahmenHoehe);
}

bool Form::freieGroesse() const {
    return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || !entwurfPasst() ||
           halbMaximiert(*this);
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

// The children follow only a size the window really keeps. A size passing by in the
// normal state (a drag on the frame corner, a resize request) is refused without laying
// anything out, so the loader does not run and a sweep goes on.
void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (size() == entwurf) gehalten = QSize();
    if (size() == entwurf || size() == gehalten || freieGroesse())
        ausrichtenIn(this);
    else
        QTimer::singleShot(0, this, &Form::entwurfsgroesse);
}

// Checked once the events of the moment are handled, since a window manager may report
// a maximised window's new size before its new state.
void Form::entwurfsgroesse() {
    if (size() == entwurf || size() == gehalten || freieGroesse()) return ausrichtenIn(this);
    resize(entwurf);
    nachfrage.start(nachfrageMs);
}

// Qt takes its request for granted. A window manager that holds on to another size
// (half maximised, tiled) has it taken, and laid out like a maximised window's.
void Form::nachfragen() {
    if (maustasteUnten()) return nachfrage.start(nachfrageMs);  // the frame is still dragged
    const QSize echt = echteGroesse(*this);
    if (echt == size()) return;
    gehalten = echt;
    resize(echt);
}

// The frame's size is known once the window manager has framed the window: centre the
// frame, not the client area, and never with the title bar above the work area.
void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (zentriert || !isVisible() || frameGeometry() == geometry() || freieGroesse()) return;
    zentriert = true;
    zentrieren();
}

// Restored from maximised or full screen, the frame is centred again once the window
// manager has given back the size: on a small screen it was never placed with its frame.
void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    const auto vorher = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    const auto gross = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((vorher & gross) && !(windowState() & gross))
        QTimer::singleShot(nachfrageMs, this, [this, gross] {
            if (windowState() & gross) return;
            // Where the manager's frame is larger than reckoned, the client gives way.
            if (const QScreen* s = screen()) {
                const QSize passend =
                    size().boundedTo(s->availableSize() - (frameGeometry().size() - size()));
                if (passend != size()) {
                    setMinimumSize(minimumSize().boundedTo(passend));
                    resize(passend);
                }
            }
            zentrieren();
        });
}

int Form::bildabstandMs() const {
    const QScreen* s = screen();
    const qreal hz = s && s->refreshRate() > 0 ? s->refreshRate() : 60;
    return std::max(1, int(1000 / hz));
}

// Qt asks the window to paint its changed controls whenever the event loop comes round,
// a thousand times a second while the sweep runs. A request that comes before the
// screen's next frame waits for it; whatever changes meanwhile is painted together.
bool Form::event(QEvent* e) {
    if (e->type() == QEvent::UpdateRequest) {
        // A frame clock of the window's own may ring a little before this one's time.
        constexpr std::int64_t spiel = 2'000'000;
        const std::int64_t seit = uhr.jetzt() - letztesBild;
        const std::int64_t abstand = std::int64_t(bildabstandMs()) * 1000000 - spiel;
        if (seit < abstand) {
            if (!bildwecker.aktiv()) bildwecker.einmal(int((abstand - seit + 999999) / 1000000));
            return true;
        }
        letztesBild = uhr.jetzt();
        ausloesen(OnBild, this);
    }
    return QWidget::event(e);
}

void Form::zentrieren() {
    const QScreen* s = screen();
    if (!s) return;
    const QRect bereich = s->availableGeometry();
    QRect rahmen = frameGeometry();
    rahmen.moveCenter(bereich.center());
    move(std::max(rahmen.left(), bereich.left()), std::max(rahmen.top(), bereich.top()));
}
