/*
 * Asks the X server directly for a window's size, its maximised state and the left mouse button,
 * waiting for the reply to each request. Where Qt does not run on X11, or no reply comes, the
 * answer falls back to Qt's own size or to false.
 */
#include "platform/fenstersystem.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
xcb_connection_t* verbindung() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The caller owns an xcb reply, which comes from malloc: this frees it on every way out.
template <class Antwort>
std::unique_ptr<Antwort, decltype(&std::free)> eigen(Antwort* a) {
    return {a, &std::free};
}
}  // namespace

QSize echteGroesse(const QWidget& fenster) {
    xcb_connection_t* x = verbindung();
    // Before the native window exists, winId() would create one just for this question.
    if (!x || !fenster.windowHandle()) return fenster.size();
    const auto antwort = eigen(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, xcb_drawable_t(fenster.winId())), nullptr));
    if (!antwort) return fenster.size();
    // The server counts device pixels.
    const qreal v = fenster.devicePixelRatioF();
    // 1500 device pixels at a ratio of 1.5 make 1000 logical ones.
    return QSize(qRound(antwort->width / v), qRound(antwort->height / v));
}

namespace {
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    // The 1 asks only for an atom that already exists; otherwise the answer is XCB_ATOM_NONE.
    const auto antwort = eigen(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 1, uint16_t(std::strlen(name)), name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
}
}  // namespace

bool halbMaximiert(const QWidget& fenster) {
    xcb_connection_t* x = verbindung();
    if (!x || !fenster.windowHandle()) return false;
    static const xcb_atom_t zustand = atom(x, "_NET_WM_STATE"),
                            senkrecht = atom(x, "_NET_WM_STATE_MAXIMIZED_VERT"),
                            waagerecht = atom(x, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const auto antwort = eigen(xcb_get_property_reply(
        x, xcb_get_property(x, 0, xcb_window_t(fenster.winId()), zustand, XCB_ATOM_ATOM, 0, 32),
        nullptr));
    // A window without the property is answered with format 0.
    if (!antwort || antwort->format != 32) return false;
    const auto* atome = static_cast<const xcb_atom_t*>(xcb_get_property_value(antwort.get()));
    const int n = xcb_get_property_value_length(antwort.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < n; ++i)
        if (atome[i] == senkrecht || atome[i] == waagerecht) return true;
    return false;
}

bool maustasteUnten() {
    xcb_connection_t* x = verbindung();
    if (!x) return false;
    // The button mask does not depend on the root asked, so the first screen's will do.
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto antwort = eigen(xcb_query_pointer_reply(x, xcb_query_pointer(x, wurzel), nullptr));
    return antwort && (antwort->mask & XCB_BUTTON_MASK_1);
}
