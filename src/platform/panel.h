// A panel: a coloured area with an optional centred caption that lays out its aligned
// children the way the window expects: top ones from the top, then bottom ones, then
// left and right ones, and one that fills the rest. A hidden child takes no room. Check
// boxes and radio buttons that the panel's height cuts off are hidden.
#pragma once
#include <QColor>
#include <QWidget>

#include "platform/ereignis.h"

enum class Ausrichtung { keine, oben, unten, links, rechts, fuellen };

void setzeAusrichtung(QWidget* kind, Ausrichtung a);
void ausrichtenIn(QWidget* eltern);  // lays out the aligned children of any widget

class Panel : public QWidget {
  public:
    Panel(QWidget* eltern, Ausrichtung a, QRect entwurf, QColor farbe);

    void setCaption(const QString& text);
    const QString& Caption() const { return caption; }
    void setHeight(qint64 hoehe);  // held within 0..QWIDGETSIZE_MAX; re-lays the parent's stack
    void setVisible(bool sichtbar) override;
    void ausrichten();

    Ereignis OnResize;  // when the panel's size really changes

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    void elternAusrichten();
    QString caption;
    QSize gemeldet;  // the size OnResize last saw
};
