// The core's texts as the widgets take them.
#pragma once
#include <QString>

#include "diagram/texte.h"

inline QString qtext(Text t) {
    const std::string_view s = text(t);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
