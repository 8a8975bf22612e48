// "Bild speichern" (a picture, or the numbers behind it as CSV): Qt's own file dialog in
// German, that never looks into a file to tell its type (a device or /proc would block
// the window), starts in the pictures folder and keeps the folder for the run, proposes
// a name that says what the picture shows, and settles the extension before it asks
// whether to replace a file.
#pragma once
#include <QAbstractFileIconProvider>
#include <QFileDialog>

#include "diagram/kreis.h"

class Speicherdialog : public QFileDialog {
  public:
    Speicherdialog(QWidget* eltern, const Schaltung& s);
    QString datei() const;  // the chosen name, with its extension

    // "Zeigerdiagramm R100 C50 L60 f50", the components that are in the circuit.
    static QString vorschlag(const Schaltung& s);

    // Icons and types by the name alone.
    class NurNamen : public QAbstractFileIconProvider {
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
