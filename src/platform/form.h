// The main window's frame: the design client size, which dragging the frame does not
// change; close, maximise and minimise under every window manager; centred, frame and
// all, on the work area; OnCreate, OnShow, OnDestroy.
#pragma once
#include <QTimer>
#include <QWidget>

#include "platform/ereignis.h"

class Form : public QWidget {
  public:
    Form(const QString& caption, QSize client);

    int HelpContext = 0;
    Ereignis OnCreate, OnShow, OnDestroy;

  protected:
    // The derived window calls these once its controls exist, and as it goes.
    void erzeugt();     // runs OnCreate; an error is shown and the window still opens
    void zerstoeren();  // runs OnDestroy once; no handler runs after it has begun
    bool wirdZerstoert() const { return zerstoerung; }

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    bool entwurfPasst() const;  // the design frame fits on the work area
    bool freieGroesse() const;  // the window system's size holds: maximised, full, or no room
    void entwurfsgroesse();
    void nachfragen();
    void zentrieren();

    QSize entwurf;
    QSize gehalten;    // a size the window system held on to against the design size
    QTimer nachfrage;  // after asking for the design size: was it granted?
    bool gezeigt = false;
    bool zentriert = false;
    bool zerstoerung = false;
};
