// The main window's frame: the design client size, which dragging the frame does not
// change; close and maximise but no minimise; centred when first shown; OnCreate,
// OnShow, OnDestroy.
#pragma once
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

  private:
    void entwurfsgroesse();
    QSize entwurf;
    bool gezeigt = false;
    bool zerstoerung = false;
};
