/*
 * Sets up the Qt application in German and brings exceptions escaping from event handling to an
 * error box. notify() catches them, zeigeFehler() picks the caption and fehlerbox, a replaceable
 * function, shows the message.
 */
#include "platform/anwendung.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include "diagram/texte.h"

std::function<void(const QString&, const QString&)> Anwendung::fehlerbox =
    [](const QString& titel, const QString& text) { QMessageBox::critical(nullptr, titel, text); };

// The program speaks German whatever the desktop's language, Qt's own dialogs too:
// their texts come from Qt's German translation (Debian's qt6-translations-l10n).
Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
    // If the translation is not found, nothing is installed and Qt keeps its built-in texts.
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtDeutsch);
}

void Anwendung::setTitle(const QString& titel) {
    setApplicationName(titel);
    setApplicationDisplayName(titel);
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        zeigeFehler(fehler);
        // The event counts as handled, and the event loop goes on.
        return true;
    }
}

QString Anwendung::fehlertext(const QString& meldung) {
    // "voll" becomes "voll."; a final "!" sorts below the full stop and stays alone.
    if (!meldung.isEmpty() && meldung.back() > QChar('.')) return meldung + '.';
    return meldung;
}

void Anwendung::zeigeFehler(const std::exception& fehler) {
    // Without an application object the caption comes from the catalogue.
    const QString titel = QCoreApplication::instance() ? QCoreApplication::applicationName()
                                                       : QString::fromUtf8(text(Text::programm));
    fehlerbox(titel, fehlertext(QString::fromUtf8(fehler.what())));
}
