// The main window's frame: the design client size, which dragging the frame does not
// change; close, maximise and minimise under every window manager; centred, frame and
// all, on the work area; OnCreate, OnShow, OnDestroy. It paints no more often than the
// screen shows frames, however often its controls ask.
#pragma once
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "platform/ereignis.h"
#include "platform/uhr.h"

class Form : public QWidget {
  public:
    Form(const QString& caption, QSize client, Uhr& uhr);

    int HelpContext = 0;
    Ereignis OnCreate, OnShow, OnDestroy;
    Ereignis OnBild;            // a frame is about to be painted: bring what it shows up to date
    Uhr& uhr;                   // the clock of the window's timers and frames
    int bildabstandMs() const;  // between two frames of the screen

    // The whole window at `faktor` times its size, on every screen, as a desktop at that
    // scale draws it: fonts, lines and pictures in device pixels, the layout unchanged in
    // logical pixels. The window grows up to the work area and is maximised beyond it.
    void vergroessern(double faktor);
    double vergroesserung() const { return faktor; }
    // Device pixels per logical pixel of the screen without the window's own factor, and
    // the screen's size in device pixels.
    double grundskala() const;
    QSize schirmGeraetepixel() const;
    QSize entwurfsflaeche() const { return entwurf; }

  protected:
    // The derived window calls these once its controls exist, and as it goes.
    void erzeugt();     // runs OnCreate; an error is shown and the window still opens
    void zerstoeren();  // runs OnDestroy once; no handler runs after it has begun
    bool wirdZerstoert() const { return zerstoerung; }

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

  private:
    bool entwurfPasst() const;  // the design frame fits on the work area
    bool freieGroesse() const;  // the window system's size holds: maximised, full, or no room
    void entwurfsgroesse();
    void nachfragen();
    void zentrieren();
    void einpassen();  // the design size where it fits on the work area, maximised where not

    QSize entwurf;
    QSize gehalten;     // a size the window system held on to against the design size
    QTimer nachfrage;   // after asking for the design size: was it granted?
    Wecker bildwecker;  // a frame held back until its time
    std::int64_t letztesBild = INT64_MIN / 2;  // [ns on uhr]
    bool gezeigt = false;
    bool zentriert = false;
    bool zerstoerung = false;
    bool vonSelbstMaximiert = false;  // maximised since the design size did not fit
    double faktor = 1;
};
