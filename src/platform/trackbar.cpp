#include "platform/trackbar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include "sitzung/regler.h"

namespace {
// The thumb is 18 pixels long whatever the desktop style says. The ticks are our own:
// the style's loop stops short of the maximum when the range is no multiple of the
// interval, and walks every tick of a huge range however close they lie.
class Daumenstil : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        return m == PM_SliderLength ? 18 : QProxyStyle::pixelMetric(m, o, w);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override {
        const auto* regler = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (cc != CC_Slider || !regler || !(regler->subControls & SC_SliderTickmarks))
            return QProxyStyle::drawComplexControl(cc, o, p, w);
        QStyleOptionSlider ohne(*regler);
        ohne.subControls &= ~SC_SliderTickmarks;
        QProxyStyle::drawComplexControl(cc, &ohne, p, w);
        striche(*regler, p, w);
    }

  private:
    // Below the groove, as the desktop style places them: the ends one pixel longer.
    void striche(const QStyleOptionSlider& o, QPainter* p, const QWidget* w) const {
        const int laenge = pixelMetric(PM_SliderLength, &o, w);
        const int tief = pixelMetric(PM_SliderTickmarkOffset, &o, w);
        const int spanne = o.rect.width() - laenge;
        auto strich = [&](qint64 wert, bool ende) {
            const int x =
                sliderPositionFromValue(o.minimum, o.maximum, int(wert), spanne, o.upsideDown) +
                laenge / 2;
            p->drawLine(x, o.rect.bottom() - (ende ? 1 : 2), x, o.rect.bottom() - tief);
        };
        p->save();
        p->setPen(o.palette.window().color().darker(140));
        strich(o.minimum, true);
        const qint64 bereich = qint64(o.maximum) - o.minimum;
        const qint64 abstand = o.tickInterval > 0 ? o.tickInterval : std::max(o.singleStep, 1);
        // Single ticks only where they stand at least 2 pixels apart.
        if (bereich > 0 && abstand * spanne >= 2 * bereich)
            for (qint64 v = o.minimum + abstand; v < o.maximum; v += abstand) strich(v, false);
        if (bereich > 0) strich(o.maximum, true);
        p->restore();
    }
};
}  // namespace

TrackBar::TrackBar(QWidget* eltern) : QSlider(Qt::Horizontal, eltern) {
    auto* stil = new Daumenstil;
    stil->setParent(this);
    setStyle(stil);
    setTickPosition(QSlider::TicksBelow);
    setRange(0, 10);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(5);
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { ++meldungen; });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { ++meldungen; });
}

template <class Aenderung>
void TrackBar::vonCode(Aenderung aendern) {
    const int alt = value();
    aendern();
    if (value() != alt) ausloesen(OnChange, this);
}

void TrackBar::setPosition(int wert) {
    vonCode([&] { setValue(wert); });
}

// The range rules are the model's: a limit that would cross the other one is ignored.
void TrackBar::setMin(int wert) {
    Regler r{minimum(), maximum(), tickInterval(), value()};
    if (r.setMin(wert) || r.min == wert) vonCode([&] { setRange(r.min, r.max); });
}

void TrackBar::setMax(int wert) {
    Regler r{minimum(), maximum(), tickInterval(), value()};
    if (r.setMax(wert) || r.max == wert) vonCode([&] { setRange(r.min, r.max); });
}

// The slider applies a learner's move inside the event; the notifications it counted
// are passed on once the move is complete, one OnChange each.
bool TrackBar::event(QEvent* e) {
    ++tiefe;
    const bool behandelt = QSlider::event(e);
    if (--tiefe == 0) {
        while (meldungen > 0) {
            --meldungen;
            ausloesen(OnChange, this);
        }
    }
    return behandelt;
}

void TrackBar::sliderChange(SliderChange aenderung) {
    if (aenderung == SliderValueChange && imTakt) {
        ungemalt = true;
        return;
    }
    QSlider::sliderChange(aenderung);
}

void TrackBar::setImTakt(bool an) {
    imTakt = an;
    if (!an) nachmalen();
}

void TrackBar::nachmalen() {
    if (!ungemalt) return;
    ungemalt = false;
    update();
}
