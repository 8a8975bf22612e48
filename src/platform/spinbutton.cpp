/*
 * A square button split by its diagonal into an upper and a lower half, which repeats its click
 * while held. festgehalten is the half that was pressed, aktuell the same half while the pointer
 * is on it and keine otherwise. A press clicks at once and starts the clock; wiederholen carries
 * on until the release clears both.
 */
#include "platform/spinbutton.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
constexpr int ersteVerzoegerung = 400;  // ms from the press to the first repeat
constexpr int wiederholrate = 100;      // ms between repeats
}  // namespace

namespace {
// A screen reader announces it as the button it is, not as an anonymous area.
QAccessibleInterface* zugangZumKnopf(const QString&, QObject* o) {
    auto* k = dynamic_cast<SpinButton*>(o);
    // Null for any other object leaves it to the other accessibility factories.
    return k ? new QAccessibleWidget(k, QAccessible::Button) : nullptr;
}
}  // namespace

SpinButton::SpinButton(QWidget* eltern, QPoint ort, Uhr& uhr)
    : QWidget(eltern), takt(uhr, [this] { wiederholen(); }) {
    // The static's initialiser runs once, so the factory is installed once however many buttons
    // there are.
    static const bool eingerichtet = (QAccessible::installFactory(zugangZumKnopf), true);
    (void)eingerichtet;
    setGeometry(QRect(ort, QSize(20, 20)));
    setFocusPolicy(Qt::NoFocus);
}

SpinButton::Haelfte SpinButton::haelfteBei(QPoint p) const {
    // Multiplied out by the width to stay in whole numbers. At 20 × 20, (5, 5) gives 200 against
    // 400 and is oben; (15, 15) gives 600 and is unten; the diagonal itself counts as oben.
    if (!rect().contains(p)) return keine;
    // Below the diagonal from (0, h) to (w, 0): y > h - x·h/w.
    return p.y() * width() + p.x() * height() > width() * height() ? unten : oben;
}

void SpinButton::wiederholen() {
    if (festgehalten == keine) return takt.aus();
    // The first ring comes from the single delay; from then on the clock repeats at the shorter
    // interval.
    if (!takt.wiederholt()) takt.alle(wiederholrate);
    // With the pointer off the pressed half the clock runs on without clicking, so clicks resume
    // when it returns.
    if (aktuell != keine) ausloesen(OnClick, this);
}

void SpinButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Set before OnClick runs, so that the handler finds the pressed half in place.
    festgehalten = aktuell = haelfteBei(e->position().toPoint());
    update();
    takt.einmal(ersteVerzoegerung);
    ausloesen(OnClick, this);
}

void SpinButton::mouseMoveEvent(QMouseEvent* e) {
    // Moving onto the other half counts as leaving: a held press never changes direction.
    const Haelfte neu = haelfteBei(e->position().toPoint()) == festgehalten ? festgehalten : keine;
    if (neu != aktuell) {
        aktuell = neu;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    takt.aus();
    festgehalten = aktuell = keine;
    update();
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), h = height();
    auto haelfte = [&](const QPolygon& flaeche, Haelfte welche) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(aktuell == welche ? QPalette::Mid : QPalette::Button));
        p.drawPolygon(flaeche);
    };
    haelfte(QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(0, h)}), oben);
    haelfte(QPolygon({QPoint(w, 0), QPoint(w, h), QPoint(0, h)}), unten);
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    // The outline pen draws one pixel beyond the given width and height, hence the - 1.
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, 0);
    p.setBrush(palette().color(QPalette::ButtonText));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(6, 4), QPoint(9, 8)}));        // up
    p.drawPolygon(QPolygon({QPoint(11, 12), QPoint(17, 12), QPoint(14, 16)}));  // down
}
