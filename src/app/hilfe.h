// "Hilfe" (F1): the guide for teachers, the lesson guide and "Über Phasenlauf" in a window
// of their own, read from the same Markdown files as the documentation beside the source,
// so the two cannot say different things. Links lead from one part to another and to the
// sections of a part; Ctrl+F searches.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>

class Hilfefenster : public QWidget {
  public:
    explicit Hilfefenster(QWidget* eltern);
    void zeigen(const QString& teil = QStringLiteral("anleitung.md"));  // and raise it
    bool suchen(const QString& text);  // the next place from the cursor on, round to the top
    static QUrl quelle(const QString& teil);  // of a part in the program's resources

    QTextBrowser* text;
    QLineEdit* suche;
    QLabel* suchstand;

  private:
    // Headings get anchors (#their-words, as on the web), pictures the window's width.
    void aufbereiten();
};
