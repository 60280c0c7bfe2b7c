#include "qt/escritorio_qt.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tkqt {

namespace {

// Replies of xcb are malloc'ed by it and freed with free.
struct LiberaXcb {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using RespuestaXcb = std::unique_ptr<T, LiberaXcb>;

// The window that property `atomo` of `ventana` names, or none.
xcb_window_t ventanaNombrada(xcb_connection_t* x, xcb_window_t ventana, xcb_atom_t atomo) {
    RespuestaXcb<xcb_get_property_reply_t> r(xcb_get_property_reply(
        x, xcb_get_property(x, 0, ventana, atomo, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->type != XCB_ATOM_WINDOW || r->format != 32 ||
        xcb_get_property_value_length(r.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(r.get()));
}

// A window manager that follows the desktop conventions (EWMH) says so on the root window with
// a window of its own that names itself the same way; a stale property left by one that has
// ended names no window any more.
bool hayGestorDeVentanasX11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* x = x11->connection();
    static constexpr char nombre[] = "_NET_SUPPORTING_WM_CHECK";
    RespuestaXcb<xcb_intern_atom_reply_t> atomo(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof nombre - 1, nombre), nullptr));
    if (!atomo || atomo->atom == XCB_ATOM_NONE)
        return false;
    const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    if (!pantalla)
        return false;
    const xcb_window_t gestor = ventanaNombrada(x, pantalla->root, atomo->atom);
    return gestor != XCB_WINDOW_NONE && ventanaNombrada(x, gestor, atomo->atom) == gestor;
}

bool esWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

Colocacion colocacionDelEscritorio() {
    if (esWayland())
        return Colocacion::Maximizada; // there is always a compositor
    if (QGuiApplication::platformName() == QLatin1String("xcb") && hayGestorDeVentanasX11())
        return Colocacion::Maximizada;
    return Colocacion::EnElOrigen;
}

bool areaSoloAlMaximizar() {
    return esWayland();
}

bool muestraMaximizada(QWidget& ventana, QRect area, int limiteMs) {
    ventana.setWindowState((ventana.windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) |
                           Qt::WindowMaximized);
    ventana.show();
    // Placed once the desktop shows it as large as the work area; where the area is not known
    // (on Wayland a window is shown only after the compositor has given it its size), or where
    // a window manager leaves a margin around maximised windows, once it has kept the same frame
    // for a moment after it was shown.
    static constexpr int quietaMs = 250;
    QElapsedTimer reloj, quieta;
    reloj.start();
    QRect ultimo;
    const auto colocada = [&] {
        const QWindow* w = ventana.windowHandle();
        if (!w || !w->isExposed())
            return false;
        const QRect marco = ventana.frameGeometry();
        if (!area.isEmpty() && marco.size() == area.size())
            return true;
        if (marco != ultimo || !quieta.isValid()) {
            ultimo = marco;
            quieta.start();
        }
        return quieta.elapsed() >= quietaMs;
    };
    // Sleeps of a few milliseconds of the event loop; user input waits for the start-up.
    static constexpr int pausaMs = 20;
    while (!colocada()) {
        const qint64 resta = limiteMs - reloj.elapsed();
        if (resta <= 0)
            return false;
        QEventLoop bucle;
        QTimer::singleShot(static_cast<int>(std::min<qint64>(resta, pausaMs)), &bucle,
                           &QEventLoop::quit);
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

} // namespace tkqt
