#include "app/speicherdialog.h"

#include <QAbstractItemView>
#include <QDir>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QStandardPaths>

#include "app/ausgabe.h"

namespace {
const QString png = QStringLiteral("PNG-Bild (*.png)"),
              svg = QStringLiteral("SVG-Grafik, bearbeitbar (*.svg)"),
              csv = QStringLiteral("CSV-Tabelle, die Zahlen der Ansicht (*.csv)");

QString startordner() {
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(bilder).exists() ? bilder : QDir::homePath();
}
}  // namespace

QString Speicherdialog::ordner;

QIcon Speicherdialog::NurNamen::icon(const QFileInfo& info) const {
    return QAbstractFileIconProvider::icon(info.isDir() ? Folder : File);
}

QString Speicherdialog::NurNamen::type(const QFileInfo& info) const {
    if (info.isDir()) return QStringLiteral("Ordner");
    const QString endung = info.suffix().toLower();
    if (endung == QLatin1String("png")) return QStringLiteral("PNG-Bild");
    if (endung == QLatin1String("svg")) return QStringLiteral("SVG-Grafik");
    if (endung == QLatin1String("csv")) return QStringLiteral("CSV-Tabelle");
    if (endung == QLatin1String("lektion")) return QStringLiteral("Phasenlauf-Lektion");
    return QStringLiteral("Datei");
}

QString Speicherdialog::vorschlag(const Schaltung& s) {
    QString name = QStringLiteral("Zeigerdiagramm");
    if (s.widerstand) name += QStringLiteral(" R%1").arg(s.R);
    if (s.kondensator) name += QStringLiteral(" C%1").arg(s.C);
    if (s.spule) name += QStringLiteral(" L%1").arg(s.L);
    return name + QStringLiteral(" f%1").arg(s.f);
}

Speicherdialog::Speicherdialog(QWidget* eltern, const Schaltung& s)
    : QFileDialog(eltern, QStringLiteral("Bild speichern")) {
    setOption(DontUseNativeDialog);
    setIconProvider(&namen);
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    setNameFilters({png, svg, csv});
    setDefaultSuffix(QStringLiteral("png"));
    setDirectory(!ordner.isEmpty() && QDir(ordner).exists() ? ordner : startordner());
    selectFile(vorschlag(s) + QStringLiteral(".png"));
}

QString Speicherdialog::datei() const { return selectedFiles().value(0); }

// Before Qt asks whether to replace a file, the name has its extension (the default
// suffix is added to a name without one), and one that is neither .png nor .svg is
// answered here, the dialog staying open.
void Speicherdialog::accept() {
    // A bare name takes the extension of the type chosen.
    const QString art = selectedNameFilter();
    setDefaultSuffix(art == svg   ? QStringLiteral("svg")
                     : art == csv ? QStringLiteral("csv")
                                  : QStringLiteral("png"));
    // The name field is what counts, not a file still marked in the list from before.
    for (auto* ansicht : findChildren<QAbstractItemView*>())
        if (ansicht->selectionModel()) ansicht->selectionModel()->clearSelection();
    const QString name = datei();
    if (!name.isEmpty() && !QFileInfo(name).isDir() && !formatVon(name)) {
        QMessageBox::warning(this, QStringLiteral("Bild speichern"),
                             QStringLiteral("„%1“: gespeichert werden können nur PNG-Bilder "
                                            "(.png), SVG-Grafiken (.svg) und CSV-Tabellen "
                                            "(.csv).")
                                 .arg(QFileInfo(name).fileName()));
        return;
    }
    QFileDialog::accept();
    if (result() == Accepted) ordner = directory().absolutePath();
}
