// Lesson files on disk: read only from an ordinary file of at most 1 MiB, checked
// completely, with an error that names the file and the line; and where the lessons
// that come with the program are.
#pragma once
#include <QString>
#include <QStringList>

#include "app/katalog.h"
#include "script/lektionsdatei.h"

inline const QString lektionsendung = QStringLiteral("lektion");
inline const QString lektionsfilter = qtext(Text::lektionsfilter);

// False and the reason in German ("„x.lektion“, Zeile 5: …") where the file is no lesson.
bool lektionsdateiLesen(const QString& datei, Lektion& lektion, QString& fehler);

// The lessons that come with the program, by file name: installed beside it, or in the
// source tree for a build run from there.
QStringList beispiellektionen();
