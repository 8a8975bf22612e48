#include "app/speicherdialog.h"

#include <QAbstractItemView>
#include <QDir>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QStandardPaths>

#include "app/ausgabe.h"
#include "app/katalog.h"

namespace {
QString startordner() {
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(bilder).exists() ? bilder : QDir::homePath();
}
}  // namespace

QString Speicherdialog::ordner;

QIcon Speicherdialog::NurNamen::icon(const QFileInfo& info) const {
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
}

QString Speicherdialog::NurNamen::type(const QFileInfo& info) const {
    if (info.isDir()) return qtext(Text::artOrdner);
    const QString endung = info.suffix();
    if (const Dateiformat* f = formatZurEndung(endung.toStdString()))
        return QString::fromUtf8(f->art);
    if (endung.toLower() == QLatin1String("lektion")) return qtext(Text::artLektion);
    return qtext(Text::artDatei);
}

Speicherdialog::Speicherdialog(QWidget* eltern, const Zeichenauftrag& a)
    : QFileDialog(eltern, qtext(Text::bildSpeichern)) {
    setOption(DontUseNativeDialog);
    setIconProvider(&namen);
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    QStringList arten;
    for (const Dateiformat& f : dateiformate) arten << QString::fromUtf8(f.auswahl);
    setNameFilters(arten);
    setDefaultSuffix(QString::fromUtf8(dateiformate[0].endung));
    setDirectory(!ordner.isEmpty() && QDir(ordner).exists() ? ordner : startordner());
    selectFile(QString::fromStdString(namensvorschlag(a)) + '.' +
               QString::fromUtf8(dateiformate[0].endung));
}

QString Speicherdialog::datei() const { return selectedFiles().value(0); }

Bildformat Speicherdialog::format() const {
    const QString endung = QFileInfo(datei()).suffix().toLower();
    for (const Dateiformat& f : dateiformate)
        if (selectedNameFilter() == QString::fromUtf8(f.auswahl) &&
            endung == QString::fromUtf8(f.endung))
            return f.format;
    return formatVon(datei()).value_or(Bildformat::png);
}

// Before Qt asks whether to replace a file, the name has its extension (the default
// suffix is added to a name without one), and one of no format the picture is saved as is
// answered here, the dialog staying open.
void Speicherdialog::accept() {
    // A bare name takes the extension of the type chosen.
    const QString art = selectedNameFilter();
    for (const Dateiformat& f : dateiformate)
        if (art == QString::fromUtf8(f.auswahl)) setDefaultSuffix(QString::fromUtf8(f.endung));
    // The name field is what counts, not a file still marked in the list from before.
    for (auto* ansicht : findChildren<QAbstractItemView*>())
        if (ansicht->selectionModel()) ansicht->selectionModel()->clearSelection();
    const QString name = datei();
    if (!name.isEmpty() && !QFileInfo(name).isDir() && !formatVon(name)) {
        QMessageBox::warning(
            this, qtext(Text::bildSpeichern),
            qsatz(Text::nurFormate, QFileInfo(name).fileName(),
                  QString::fromStdString(formateText())));
        return;
    }
    QFileDialog::accept();
    // The folder the file went to, also where a path typed into the name field led.
    if (result() == Accepted) ordner = QFileInfo(datei()).absolutePath();
}
