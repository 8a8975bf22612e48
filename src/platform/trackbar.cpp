#include "platform/trackbar.h"

#include <QProxyStyle>

namespace {
// The thumb is 18 pixels long whatever the desktop style says.
class Daumenstil : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        return m == PM_SliderLength ? 18 : QProxyStyle::pixelMetric(m, o, w);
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

void TrackBar::setMin(int wert) {
    if (wert <= maximum()) vonCode([&] { setMinimum(wert); });
}

void TrackBar::setMax(int wert) {
    if (wert >= minimum()) vonCode([&] { setMaximum(wert); });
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
