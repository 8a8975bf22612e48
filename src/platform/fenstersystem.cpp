#include "platform/fenstersystem.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace {
xcb_connection_t* verbindung() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <class Antwort>
std::unique_ptr<Antwort, decltype(&std::free)> eigen(Antwort* a) {
    return {a, &std::free};
}
}  // namespace

QSize echteGroesse(const QWidget& fenster) {
    xcb_connection_t* x = verbindung();
    if (!x || !fenster.windowHandle()) return fenster.size();
    const auto antwort = eigen(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, xcb_drawable_t(fenster.winId())), nullptr));
    if (!antwort) return fenster.size();
    // The server counts device pixels.
    const qreal v = fenster.devicePixelRatioF();
    return QSize(qRound(antwort->width / v), qRound(antwort->height / v));
}

bool maustasteUnten() {
    xcb_connection_t* x = verbindung();
    if (!x) return false;
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto antwort = eigen(xcb_query_pointer_reply(x, xcb_query_pointer(x, wurzel), nullptr));
    return antwort && (antwort->mask & XCB_BUTTON_MASK_1);
}
