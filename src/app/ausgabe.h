// The diagram taken out of the program, for worksheets and slides: as an image, as an
// SVG picture, as the value table's text, and as a file that is written whole or not
// at all.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "diagram/dateiformate.h"
#include "diagram/diagramm.h"

inline QSize qGroesse(Groesse g) { return {g.breite, g.hoehe}; }
inline Groesse groesse(QSize g) { return {g.width(), g.height()}; }
// The size a drawing area is drawn at (see zeichengroesse).
inline QSize zeichengroesse(QSize flaeche) { return qGroesse(zeichengroesse(groesse(flaeche))); }
// Scales a picture drawn at the larger size smoothly onto the area's image.
void verkleinern(const QImage& gross, QImage& flaeche);

// Each with the request's area, at one pixel per logical pixel.
QImage alsBild(const Zeichenauftrag& a);
QByteArray alsSvg(const Zeichenauftrag& a);   // the same drawing as shapes and text
QString alsTabelle(const Zeichenauftrag& a);  // "Spannung Ug<TAB>10<TAB>V", a row a line
QByteArray alsPng(const QImage& bild);
// The numbers behind the view, for a German spreadsheet unless told otherwise.
QByteArray alsCsv(const Zeichenauftrag& a, Csvform form = Csvform::deutsch);

std::optional<Bildformat> formatVon(const QString& datei);  // by the name's extension
QByteArray alsFormat(Bildformat format, const Zeichenauftrag& a, const QImage& bild);

struct Befehlszeile;
// What --export asks for: the lesson's start state with the given values, circuit, size
// and view; false and the reason in German where a value lies outside its track bar.
bool exportansicht(const Befehlszeile& b, Zeichenauftrag& a, QString& fehler);

// Writes through a temporary file in the same folder, renamed once complete; false and
// the reason in German where it fails, leaving nothing behind. Only an ordinary file is
// replaced. The name as bytes, exactly as given (it need not be UTF-8).
bool schreiben(const QByteArray& datei, const QByteArray& daten, QString& fehler);
