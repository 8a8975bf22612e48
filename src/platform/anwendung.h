// The application object: title, event loop, and the error box. Handlers' errors are
// caught where the handler is called; the event loop catches whatever else escapes.
#pragma once
#include <QApplication>
#include <QTranslator>
#include <exception>
#include <functional>

class Anwendung : public QApplication {
  public:
    Anwendung(int& argc, char** argv);

    void setTitle(const QString& titel);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Shows the error in the error box captioned with the title.
    static void zeigeFehler(const std::exception& fehler);
    // The message as the box shows it: a full stop after a last character above ".".
    static QString fehlertext(const QString& meldung);
    // The box itself: a modal critical message box; tests put a recorder in its place.
    static std::function<void(const QString& titel, const QString& text)> fehlerbox;

  private:
    QTranslator qtDeutsch;
};
