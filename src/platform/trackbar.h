// A horizontal track bar. Setting Position, Min or Max from code clamps and raises
// OnChange only when the position really moves; a new Min above Max, or Max below Min,
// is ignored (the rules of Regler, which the model keeps). Every scroll notification of a move by
// the learner (drag, keys, a click beside the thumb, the end of a drag) raises OnChange, also when
// the position stays.
#pragma once
#include <QSlider>

#include "platform/ereignis.h"

class TrackBar : public QSlider {
  public:
    explicit TrackBar(QWidget* eltern);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    int Frequency() const { return tickInterval(); }
    void setMin(int wert);
    void setMax(int wert);
    void setPosition(int wert);
    void setFrequency(int wert) { setTickInterval(wert); }

    Ereignis OnChange;

    // While the window paints on a clock (a sweep runs), a new position is painted with
    // the next frame, when nachmalen() comes: a tick then only moves the value.
    void setImTakt(bool an);
    void nachmalen();

  protected:
    bool event(QEvent* e) override;
    void sliderChange(SliderChange aenderung) override;

  private:
    template <class Aenderung>
    void vonCode(Aenderung aendern);
    int meldungen = 0;  // scroll notifications of the input event being handled
    int tiefe = 0;
    bool imTakt = false;
    bool ungemalt = false;  // moved in the clock's frame, not painted yet
};
