// The core's texts as the widgets take them.
#pragma once
#include <QString>

#include "diagram/texte.h"

inline QString qtext(Text t) {
    const std::string_view s = text(t);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A message with its places filled by the widgets' strings.
template <class... Teile>
QString qsatz(Text t, const Teile&... teile) {
    const auto sicht = [](const QByteArray& b) {
        return std::string_view(b.constData(), std::size_t(b.size()));
    };
    return QString::fromStdString(satz(t, {sicht(teile.toUtf8())...}));
}
