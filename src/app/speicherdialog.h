// "Bild speichern" (a picture, or the numbers behind it as CSV): Qt's own file dialog in
// German, that never looks into a file to tell its type (a device or /proc would block
// the window), starts in the pictures folder and keeps the folder for the run, proposes
// a name that says what the picture shows, and settles the extension before it asks
// whether to replace a file.
#pragma once
#include <QFileDialog>
#include <QFileIconProvider>

#include "diagram/dateiformate.h"

class Speicherdialog : public QFileDialog {
  public:
    // Proposes the name of what the request draws (namensvorschlag).
    Speicherdialog(QWidget* eltern, const Zeichenauftrag& a);
    QString datei() const;  // the chosen name, with its extension
    // What to write: the type chosen where the name has its extension, else the name's.
    Bildformat format() const;

    // Icons (the style's, never empty) and types by the name alone.
    class NurNamen : public QFileIconProvider {
      public:
        QIcon icon(const QFileInfo& info) const override;
        QString type(const QFileInfo& info) const override;
    };

  protected:
    void accept() override;

  private:
    NurNamen namen;
    static QString ordner;  // where the last picture went, for the rest of the run
};
