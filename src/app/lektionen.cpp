// The teacher's own lessons in the window: opened from a file or dropped on the window,
// a variant chosen under "Aufgabe", the state saved as a lesson, and the lessons that
// come with the program under "Beispiellektionen".
#include "app/lektionen.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include "app/katalog.h"
#include "app/speicherdialog.h"
#include "app/uphasenlauf.h"
#include "diagram/dateiformate.h"
#include "platform/anwendung.h"
#include "platform/datei.h"

bool lektionsdateiLesen(const QString& datei, Lektion& lektion, QString& fehler) {
    const QFileInfo info(datei);
    const QString name = info.fileName();
    // Only an ordinary file is read: a pipe or a device would block the window.
    if (!info.exists()) {
        // A link that leads nowhere, or round in a circle, is there: say what it is.
        fehler = qsatz(info.isSymLink() ? Text::verknuepfungInsLeere : Text::lektionFehlt, name);
        return false;
    }
    if (!info.isFile()) {
        fehler = qsatz(Text::lektionUngewoehnlich, name);
        return false;
    }
    if (info.size() > qint64(groessteLektion)) {
        fehler = qsatz(Text::lektionZuGross, name);
        return false;
    }
    // Opened without waiting and checked again as opened: a pipe put in its place since
    // the checks above is not waited on either.
    QByteArray bytes;
    QString grund;
    if (dateiLesen(QFile::encodeName(datei), qint64(groessteLektion), bytes, grund) !=
        Gelesen::ja) {
        fehler = grund.isEmpty() ? qsatz(Text::lektionFehlt, name)
                                 : qsatz(Text::lektionUnlesbar, name, grund);
        return false;
    }
    try {
        lektion = lektionLesen(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const Lektionsfehler& e) {
        fehler = QString::fromStdString(lektionsmeldung(info.fileName().toStdString(), e));
        return false;
    }
    return true;
}

QStringList beispiellektionen() {
    // Installed, they lie in share/ beside the program's bin/; the build tree links them
    // into its own share/, for its program and, one folder down, its tests.
    const QString bei = QCoreApplication::applicationDirPath();
    for (const QString& ordner : {bei + QStringLiteral("/../share/phasenlauf/lektionen"),
                                  bei + QStringLiteral("/share/phasenlauf/lektionen")}) {
        const QDir d(ordner);
        if (!d.exists()) continue;
        QStringList dateien;
        for (const QString& n : d.entryList({QStringLiteral("*.lektion")}, QDir::Files, QDir::Name))
            dateien << d.absoluteFilePath(n);
        return dateien;
    }
    return {};
}

namespace {
// Where the last lesson was opened or saved, for the rest of the run: the lesson dialogs
// open there.
QString lektionsordner;
}  // namespace

bool TFInter::lektionOeffnen(const QString& datei, QString& fehler) {
    Lektion l;
    if (!lektionsdateiLesen(datei, l, fehler)) return false;
    lektionAnwenden(l.zeilen, l.varianten);
    lektionsordner = QFileInfo(datei).absolutePath();
    return true;
}

// The lesson replaces the one before; its first variant starts as the program does (a
// running sweep stops with the load).
void TFInter::lektionAnwenden(const std::vector<std::string>& zeilen,
                              const std::vector<Variante>& neu) {
    sitzung.lektionNehmen(zeilen, neu);
    aufgabenZeigen();
    varianteWaehlen(0);
}

void TFInter::aufgabenZeigen() {
    aufgabeMenue->clear();
    qDeleteAll(aufgabeMenue->findChildren<QActionGroup*>());  // the last lesson's
    auto* gruppe = new QActionGroup(aufgabeMenue);
    const std::vector<Variante>& aufgaben = sitzung.aufgaben();
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        QAction* a = aufgabeMenue->addAction(QString::fromStdString(aufgaben[i].titel));
        a->setCheckable(true);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            if (!wirdZerstoert()) ausloesen([this, i](QObject*) { varianteWaehlen(i); }, this);
        });
    }
    aufgabeMenue->menuAction()->setVisible(aufgaben.size() > 1);
}

void TFInter::lektionsmenues() {
    aufgabeMenue = new QMenu(qtext(Text::aufgabe), this);
    beispielMenue = new QMenu(qtext(Text::beispiellektionen), this);
    for (const QString& datei : beispiellektionen()) {
        Lektion l;
        QString fehler;
        if (!lektionsdateiLesen(datei, l, fehler)) continue;  // checked by the tests
        // Every task of the example, each opening the lesson at that task.
        if (!beispielMenue->isEmpty()) beispielMenue->addSeparator();
        for (std::size_t i = 0; i < l.varianten.size(); ++i) {
            QAction* a = beispielMenue->addAction(QString::fromStdString(l.varianten[i].titel));
            connect(a, &QAction::triggered, this, [this, datei, i] {
                if (wirdZerstoert()) return;
                QString fehler;
                if (!lektionOeffnen(datei, fehler))
                    Anwendung::fehlerbox(QCoreApplication::applicationName(), fehler);
                else if (i > 0)
                    varianteWaehlen(i);
            });
        }
    }
    beispielMenue->menuAction()->setVisible(!beispielMenue->isEmpty());
    Kontextmenue->addSeparator();
    Kontextmenue->addMenu(aufgabeMenue);
    Kontextmenue->addMenu(beispielMenue);
}

Lektionsstand TFInter::lektionsstand() const { return sitzung.lektionsstand(); }

bool TFInter::lektionSpeichernUnter(const QString& datei, QString& fehler) {
    return schreiben(QFile::encodeName(datei),
                     QByteArray::fromStdString(lektionSchreiben(lektionsstand())), fehler);
}

namespace {
QString startordner() {
    if (!lektionsordner.isEmpty() && QDir(lektionsordner).exists()) return lektionsordner;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(dokumente).exists() ? dokumente : QDir::homePath();
}

// Qt's own dialog in German, that tells files by their names only.
void einrichten(QFileDialog& d, QFileDialog::AcceptMode art, Speicherdialog::NurNamen& namen) {
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setIconProvider(&namen);
    d.setAcceptMode(art);
    d.setNameFilters({lektionsfilter, qtext(Text::alleDateien)});
    d.setDirectory(startordner());
}
}  // namespace

void TFInter::lektionOeffnenDialog() {
    Speicherdialog::NurNamen namen;
    QFileDialog d(this, qtext(Text::lektionOeffnen));
    einrichten(d, QFileDialog::AcceptOpen, namen);
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    lektionsordner = d.directory().absolutePath();
    QString fehler;
    if (!lektionOeffnen(d.selectedFiles().front(), fehler))
        Anwendung::fehlerbox(QCoreApplication::applicationName(), fehler);
}

void TFInter::lektionSpeichernDialog() {
    Speicherdialog::NurNamen namen;
    QFileDialog d(this, qtext(Text::alsLektionSpeichern));
    einrichten(d, QFileDialog::AcceptSave, namen);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(lektionsendung);
    // The title proposes the name, as a plain file name in the folder the dialog shows.
    const std::string name =
        dateinameAus(P14->Caption().toStdString(), text(Text::lektionsname));
    d.selectFile(QString::fromStdString(name) + QStringLiteral(".lektion"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    lektionsordner = d.directory().absolutePath();
    QString fehler;
    if (!lektionSpeichernUnter(d.selectedFiles().front(), fehler))
        Anwendung::fehlerbox(QCoreApplication::applicationName(), fehler);
}

namespace {
QString ersteDatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls()) return {};
    for (const QUrl& u : daten->urls())
        if (u.isLocalFile()) return u.toLocalFile();
    return {};
}
}  // namespace

void TFInter::dragEnterEvent(QDragEnterEvent* e) {
    if (!ersteDatei(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TFInter::dropEvent(QDropEvent* e) {
    const QString datei = ersteDatei(e->mimeData());
    if (datei.isEmpty()) return;
    e->acceptProposedAction();
    QString fehler;
    if (!lektionOeffnen(datei, fehler))
        Anwendung::fehlerbox(QCoreApplication::applicationName(), fehler);
}
