/*
 * Lays out aligned children by cutting strips off the parent's rectangle, and paints the panel's
 * ground and caption. The alignment is kept as a dynamic property, so any widget can take part,
 * not only a Panel. A change of height or visibility makes a parent Panel lay out its children
 * again; each laid-out Panel then does the same for its own.
 */
#include "platform/panel.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

#include "platform/farben.h"

namespace {
constexpr const char* eigenschaft = "ausrichtung";

// A widget that was never given an alignment reads as 0, which is keine, and is left where it
// stands.
Ausrichtung ausrichtungVon(const QObject* o) {
    return Ausrichtung(o->property(eigenschaft).toInt());
}
}  // namespace

void setzeAusrichtung(QWidget* kind, Ausrichtung a) { kind->setProperty(eigenschaft, int(a)); }

// gemeldet starts at the design size, so a first resize event at that size does not run OnResize.
Panel::Panel(QWidget* eltern, Ausrichtung a, QRect entwurf, QColor farbe)
    : QWidget(eltern), gemeldet(entwurf.size()) {
    setzeAusrichtung(this, a);
    setGeometry(entwurf);
    setAutoFillBackground(true);
    setzeGrund(this, QPalette::Window, farbe);
}

void Panel::setCaption(const QString& text) {
    caption = text;
    update();
}

void Panel::setHeight(qint64 hoehe) {
    // Resized before the parent lays out, since the layout reads each child's present height.
    resize(width(), int(std::clamp<qint64>(hoehe, 0, QWIDGETSIZE_MAX)));
    elternAusrichten();
}

void Panel::setVisible(bool sichtbar) {
    QWidget::setVisible(sichtbar);
    elternAusrichten();
}

void Panel::elternAusrichten() {
    if (auto* eltern = dynamic_cast<Panel*>(parentWidget())) eltern->ausrichten();
}

void Panel::ausrichten() {
    ausrichtenIn(this);
    // A check box or radio button that the panel cuts off at its bottom is of no use:
    // hidden, it shows no stray pixels and takes no focus, by Tab or by the arrow keys.
    for (QObject* o : children()) {
        if (!qobject_cast<QCheckBox*>(o) && !qobject_cast<QRadioButton*>(o)) continue;
        auto* w = static_cast<QWidget*>(o);
        // In a panel 100 high, a box 20 high fits at y = 80 (its bottom is 99) and is hidden at y
        // = 81. It is shown again once the panel is high enough.
        w->setVisible(w->y() >= 0 && w->geometry().bottom() <= rect().bottom());
    }
}

void ausrichtenIn(QWidget* eltern) {
    QRect rest = eltern->rect();
    const auto kinder = eltern->children();
    auto lege = [&](Ausrichtung welche, auto platz) {
        for (QObject* o : kinder) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isHidden() || ausrichtungVon(w) != welche) continue;
            platz(w);
            // Before the window is shown Qt holds resize events back: lay out at once.
            if (auto* panel = dynamic_cast<Panel*>(w)) panel->ausrichten();
        }
    };
    lege(Ausrichtung::oben, [&](QWidget* w) {
        w->setGeometry(rest.left(), rest.top(), rest.width(), w->height());
        rest.setTop(rest.top() + w->height());
    });
    // QRect's bottom is its last row: with 100 rows left, a child 20 high moves it from 99 to 79
    // and takes the rows from 80.
    lege(Ausrichtung::unten, [&](QWidget* w) {
        rest.setBottom(rest.bottom() - w->height());
        w->setGeometry(rest.left(), rest.bottom() + 1, rest.width(), w->height());
    });
    lege(Ausrichtung::links, [&](QWidget* w) {
        w->setGeometry(rest.left(), rest.top(), w->width(), rest.height());
        rest.setLeft(rest.left() + w->width());
    });
    lege(Ausrichtung::rechts, [&](QWidget* w) {
        rest.setRight(rest.right() - w->width());
        w->setGeometry(rest.right() + 1, rest.top(), w->width(), rest.height());
    });
    // The filler goes last, when the strips are gone from rest; it takes nothing off, so two
    // fillers would lie on each other.
    lege(Ausrichtung::fuellen, [&](QWidget* w) { w->setGeometry(rest); });
}

void Panel::paintEvent(QPaintEvent*) {
    if (caption.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, caption);
}

void Panel::resizeEvent(QResizeEvent*) {
    ausrichten();
    if (size() == gemeldet) return;
    // Noted before the handler runs, so that a resize made inside it is compared with the new
    // size.
    gemeldet = size();
    ausloesen(OnResize, this);
}
