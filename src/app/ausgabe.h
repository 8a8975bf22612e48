// The diagram taken out of the program, for worksheets and slides: as an image, as an
// SVG picture, as the value table's text, and as a file that is written whole or not
// at all.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "diagram/diagramm.h"

// One picture of the diagram: the circuit and the size of its drawing area.
struct Ansicht {
    Schaltung schaltung;
    QSize groesse{826, 672};  // logical pixels, as the window's drawing area
    Ansichten ansichten;      // the moving views, as the window shows them
};

// The size a drawing area is drawn at: its own, or, below the smallest size at which the
// layout holds, enlarged in its proportions until it reaches that size; the picture is
// then scaled down smoothly to the area.
QSize zeichengroesse(QSize flaeche);
// Scales a picture drawn at the larger size smoothly onto the area's image.
void verkleinern(const QImage& gross, QImage& flaeche);

QImage alsBild(const Ansicht& a);      // one pixel per logical pixel
QByteArray alsSvg(const Ansicht& a);   // the same drawing as shapes and text
QString alsTabelle(const Ansicht& a);  // "Spannung Ug<TAB>10<TAB>V", a row a line
QByteArray alsPng(const QImage& bild);
QByteArray alsCsv(const Ansicht& a);   // the numbers behind the view, for a spreadsheet

enum class Bildformat { png, svg, csv };
std::optional<Bildformat> formatVon(const QString& datei);  // by the name's extension
QByteArray alsFormat(Bildformat format, const Ansicht& a, const QImage& bild);

struct Befehlszeile;
// What --export asks for: the lesson's start state with the given values, circuit, size
// and view; false and the reason in German where a value lies outside its track bar.
bool exportansicht(const Befehlszeile& b, Ansicht& a, QString& fehler);

// Writes through a temporary file in the same folder, renamed once complete; false and
// the reason in German where it fails, leaving nothing behind. Only an ordinary file is
// replaced. The name as bytes, exactly as given (it need not be UTF-8).
bool schreiben(const QByteArray& datei, const QByteArray& daten, QString& fehler);
