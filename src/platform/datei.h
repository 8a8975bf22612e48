// A file written whole or not at all: through a temporary file in the target's folder,
// renamed over the target once complete. Only an ordinary file is ever replaced: a link
// is neither written through nor replaced. The name is taken byte for byte as given.
// And a small file read without ever blocking.
#pragma once
#include <QByteArray>
#include <QString>

// False, with the reason as one German sentence, where it fails; nothing is left behind.
bool dateiSchreiben(const QByteArray& pfad, const QByteArray& daten, QString& grund);

// A folder and the folders above it, as far as they are missing; false with the reason
// as one German sentence (a file where a folder should be is named).
bool ordnerAnlegen(const QByteArray& pfad, QString& grund);

// An ordinary file (through links) of at most `hoechstens` bytes, read whole. A pipe, a
// device or a folder of that name is never read from, so nothing waits or reads on
// without end. The reason where it is not read, in German, begins in lower case.
enum class Gelesen { ja, fehlt, nein };
Gelesen dateiLesen(const QByteArray& pfad, qint64 hoechstens, QByteArray& daten, QString& grund);
