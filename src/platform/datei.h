// A file written whole or not at all: through a temporary file in the target's folder,
// renamed over the target once complete. Only an ordinary file is ever replaced; the
// name is taken byte for byte as given.
#pragma once
#include <QByteArray>
#include <QString>

// False, with the reason as one German sentence, where it fails; nothing is left behind.
bool dateiSchreiben(const QByteArray& pfad, const QByteArray& daten, QString& grund);
