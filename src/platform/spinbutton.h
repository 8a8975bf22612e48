// A 20 × 20 button of two halves, divided by the diagonal from the bottom-left to the
// top-right corner. Pressing a half raises OnClick at once, again after 400 ms and then
// every 100 ms while the left button stays down on that half; off it the repeat pauses.
#pragma once
#include <QWidget>

#include "platform/ereignis.h"
#include "platform/uhr.h"

class SpinButton : public QWidget {
  public:
    enum Haelfte { keine, oben, unten };

    SpinButton(QWidget* eltern, QPoint ort, Uhr& uhr);

    Haelfte gedrueckt() const { return aktuell; }  // readable during OnClick
    Haelfte haelfteBei(QPoint p) const;
    const Wecker& wiederholung() const { return takt; }
    void wiederholen();  // one tick of the repeat

    Ereignis OnClick;  // top and bottom clicks both

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    Haelfte festgehalten = keine;  // the half the press began on
    Haelfte aktuell = keine;       // that half while the pointer is on it
    Wecker takt;
};
