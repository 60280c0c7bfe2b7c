#include "qt/escritorio_qt.h"

#include "qt/registro_qt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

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

xcb_connection_t* conexionX11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t raizX11(xcb_connection_t* x) {
    const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    return pantalla ? pantalla->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The X server's atom for nombre, made if missing: a window manager that starts later uses that
// very atom.
xcb_atom_t atomo(xcb_connection_t* x, std::string_view nombre) {
    RespuestaXcb<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(nombre.size()), nombre.data()),
        nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atom by which a window manager names its own window on the root window.
xcb_atom_t atomoGestor(xcb_connection_t* x) {
    return atomo(x, "_NET_SUPPORTING_WM_CHECK");
}

// A window manager that follows the desktop conventions (EWMH) says so on the root window with
// a window of its own that names itself the same way; a stale property left by one that has
// ended names no window any more.
xcb_window_t gestorDeVentanasX11(xcb_connection_t* x, xcb_atom_t atomo) {
    const xcb_window_t raiz = raizX11(x);
    if (raiz == XCB_WINDOW_NONE || atomo == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const xcb_window_t gestor = ventanaNombrada(x, raiz, atomo);
    if (gestor != XCB_WINDOW_NONE && ventanaNombrada(x, gestor, atomo) == gestor)
        return gestor;
    return XCB_WINDOW_NONE;
}

bool hayGestorDeVentanasX11() {
    xcb_connection_t* x = conexionX11();
    return x && gestorDeVentanasX11(x, atomoGestor(x)) != XCB_WINDOW_NONE;
}

// Adds `mascara` to the events this connection asks of `ventana`, keeping those Qt asks for.
void pideEventos(xcb_connection_t* x, xcb_window_t ventana, std::uint32_t mascara) {
    RespuestaXcb<xcb_get_window_attributes_reply_t> atributos(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, ventana), nullptr));
    if (!atributos)
        return; // gone already
    const std::uint32_t eventos = atributos->your_event_mask | mascara;
    xcb_change_window_attributes(x, ventana, XCB_CW_EVENT_MASK, &eventos);
    xcb_flush(x);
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

bool maximizadaPorElEscritorio(const QWidget& ventana) {
    xcb_connection_t* x =
        QGuiApplication::platformName() == QLatin1String("xcb") ? conexionX11() : nullptr;
    if (!x || !ventana.windowHandle())
        return ventana.windowState() & Qt::WindowMaximized;
    const xcb_atom_t estado = atomo(x, "_NET_WM_STATE");
    const xcb_atom_t vertical = atomo(x, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = atomo(x, "_NET_WM_STATE_MAXIMIZED_HORZ");
    if (estado == XCB_ATOM_NONE || vertical == XCB_ATOM_NONE || horizontal == XCB_ATOM_NONE)
        return false;
    static constexpr std::uint32_t estadosMaximos = 32; // far more than any manager sets
    RespuestaXcb<xcb_get_property_reply_t> r(
        xcb_get_property_reply(x,
                               xcb_get_property(x, 0, static_cast<xcb_window_t>(ventana.winId()),
                                                estado, XCB_ATOM_ATOM, 0, estadosMaximos),
                               nullptr));
    if (!r || r->type != XCB_ATOM_ATOM || r->format != 32)
        return false;
    const auto* atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    bool v = false, h = false;
    for (int i = 0; i < n; ++i) {
        v = v || atomos[i] == vertical;
        h = h || atomos[i] == horizontal;
    }
    return v && h;
}

namespace {

xcb_connection_t* conexionDe(const QWidget& ventana) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !ventana.windowHandle())
        return nullptr;
    return conexionX11();
}

xcb_window_t ventanaX(const QWidget& ventana) {
    return static_cast<xcb_window_t>(ventana.winId());
}

// ICCCM's WM_STATE, which a window manager puts on each window it keeps: its first value is
// the state (0 withdrawn, 1 normal, 3 iconic); none where no manager keeps the window.
std::optional<std::uint32_t> estadoIcccm(xcb_connection_t* x, xcb_window_t ventana) {
    const xcb_atom_t wmState = atomo(x, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return std::nullopt;
    RespuestaXcb<xcb_get_property_reply_t> r(xcb_get_property_reply(
        x, xcb_get_property(x, 0, ventana, wmState, wmState, 0, 1), nullptr));
    if (!r || r->type != wmState || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
}

constexpr std::uint32_t retirada = 0; // WithdrawnState

// The two atoms of a maximised window in _NET_WM_STATE.
std::array<xcb_atom_t, 2> atomosMaximizada(xcb_connection_t* x) {
    return {atomo(x, "_NET_WM_STATE_MAXIMIZED_VERT"), atomo(x, "_NET_WM_STATE_MAXIMIZED_HORZ")};
}

// Writes the maximised state in the window's own record, as a client may while no window
// manager keeps the window; the other states a manager set stay.
void anotaMaximizada(xcb_connection_t* x, xcb_window_t ventana) {
    const xcb_atom_t estado = atomo(x, "_NET_WM_STATE");
    if (estado == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> atomos;
    static constexpr std::uint32_t estadosMaximos = 32; // far more than any manager sets
    RespuestaXcb<xcb_get_property_reply_t> r(xcb_get_property_reply(
        x, xcb_get_property(x, 0, ventana, estado, XCB_ATOM_ATOM, 0, estadosMaximos), nullptr));
    if (r && r->type == XCB_ATOM_ATOM && r->format == 32) {
        const auto* leidos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
        atomos.assign(leidos, leidos + xcb_get_property_value_length(r.get()) / 4);
    }
    for (const xcb_atom_t a : atomosMaximizada(x))
        if (std::find(atomos.begin(), atomos.end(), a) == atomos.end())
            atomos.push_back(a);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, ventana, estado, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atomos.size()), atomos.data());
}

} // namespace

void pideMaximizar(QWidget& ventana) {
    xcb_connection_t* x = conexionDe(ventana);
    if (!x) {
        qCDebug(registroVentana).noquote() << "se pide maximizar a Qt";
        // Qt passes on no request for the state it has already.
        if (ventana.windowState() & Qt::WindowMaximized)
            ventana.setWindowState(ventana.windowState() & ~Qt::WindowMaximized);
        ventana.setWindowState((ventana.windowState() & ~Qt::WindowMinimized) |
                               Qt::WindowMaximized);
        return;
    }
    if (!(ventana.windowState() & Qt::WindowMaximized)) {
        // Qt's record first: it asks the manager itself, and its state stays the desktop's.
        ventana.setWindowState((ventana.windowState() & ~Qt::WindowMinimized) |
                               Qt::WindowMaximized);
    }
    const xcb_window_t w = ventanaX(ventana);
    const bool sinGestor = !estadoIcccm(x, w);
    qCDebug(registroVentana).noquote()
        << "se pide maximizar al gestor de ventanas"
        << (sinGestor ? "(aún no la tiene: anotado también en la ventana)" : "");
    if (sinGestor)
        anotaMaximizada(x, w);
    // The request of the desktop conventions (EWMH): add both maximised states, from an
    // application.
    const auto [vertical, horizontal] = atomosMaximizada(x);
    xcb_client_message_event_t mensaje{};
    mensaje.response_type = XCB_CLIENT_MESSAGE;
    mensaje.format = 32;
    mensaje.window = w;
    mensaje.type = atomo(x, "_NET_WM_STATE");
    static constexpr std::uint32_t anadir = 1; // _NET_WM_STATE_ADD
    static constexpr std::uint32_t deUnaAplicacion = 1;
    mensaje.data.data32[0] = anadir;
    mensaje.data.data32[1] = vertical;
    mensaje.data.data32[2] = horizontal;
    mensaje.data.data32[3] = deUnaAplicacion;
    xcb_send_event(x, 0, raizX11(x),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&mensaje));
    xcb_flush(x);
}

bool perdidaDeVista(const QWidget& ventana) {
    xcb_connection_t* x = conexionDe(ventana);
    if (!x || !ventana.isVisible() || ventana.windowState() & Qt::WindowMinimized)
        return false;
    const xcb_window_t w = ventanaX(ventana);
    RespuestaXcb<xcb_get_window_attributes_reply_t> atributos(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, w), nullptr));
    if (!atributos || atributos->map_state != XCB_MAP_STATE_UNMAPPED)
        return false;
    const auto estado = estadoIcccm(x, w);
    return !estado || *estado == retirada;
}

bool gestionada(const QWidget& ventana) {
    xcb_connection_t* x = conexionDe(ventana);
    if (!x)
        return true;
    static constexpr std::uint32_t normal = 1; // NormalState
    return estadoIcccm(x, ventanaX(ventana)) == normal;
}

void pideActivar(QWidget& ventana) {
    xcb_connection_t* x = conexionDe(ventana);
    if (!x) {
        ventana.activateWindow();
        return;
    }
    qCDebug(registroVentana).noquote() << "se pide al gestor de ventanas que la active";
    xcb_client_message_event_t mensaje{};
    mensaje.response_type = XCB_CLIENT_MESSAGE;
    mensaje.format = 32;
    mensaje.window = ventanaX(ventana);
    mensaje.type = atomo(x, "_NET_ACTIVE_WINDOW");
    static constexpr std::uint32_t deUnaAplicacion = 1;
    mensaje.data.data32[0] = deUnaAplicacion;
    // No time of a user's action: the student has done nothing in the window since the manager
    // came, and a manager lets a window with none take the keyboard where no other has it.
    mensaje.data.data32[1] = XCB_CURRENT_TIME;
    mensaje.data.data32[2] = XCB_WINDOW_NONE; // no window of the program's has it now
    xcb_send_event(x, 0, raizX11(x),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&mensaje));
    xcb_flush(x);
}

void vuelveAMostrar(QWidget& ventana) {
    xcb_connection_t* x = conexionDe(ventana);
    if (!x)
        return;
    const xcb_window_t w = ventanaX(ventana);
    qCDebug(registroVentana).noquote() << "la ventana se mapea de nuevo, maximizada";
    anotaMaximizada(x, w);
    xcb_map_window(x, w);
    xcb_flush(x);
}

bool areaSoloAlMaximizar() {
    return esWayland();
}

namespace {

// Watches the window for its first exposure; the window system's events come to the QWindow,
// which paints the widgets only once its own handler has them.
class PrimerMarco : public QObject {
public:
    PrimerMarco(QWidget& ventana, std::function<void()> alColocarse)
        : QObject(ventana.windowHandle()), ventana_(ventana), alColocarse_(std::move(alColocarse)) {
        ventana.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (e->type() != QEvent::Expose || !static_cast<QWindow*>(objeto)->isExposed())
            return false;
        objeto->removeEventFilter(this);
        deleteLater();
        if (alColocarse_)
            alColocarse_();
        // The first exposure paints the whole window. Qt also queued a repaint of its own for
        // every widget shown or moved before then, which would come after it and send parts
        // of the same picture again: those are dropped.
        QCoreApplication::removePostedEvents(&ventana_, QEvent::UpdateLater);
        for (QWidget* w : ventana_.findChildren<QWidget*>())
            QCoreApplication::removePostedEvents(w, QEvent::UpdateLater);
        return false; // the window then paints what was laid out
    }

private:
    QWidget& ventana_;
    std::function<void()> alColocarse_;
};

} // namespace

void antesDelPrimerMarco(QWidget& ventana, std::function<void()> alColocarse) {
    ventana.winId(); // the native window, whose events are watched
    new PrimerMarco(ventana, std::move(alColocarse));
}

VigiaEscritorio::VigiaEscritorio(QWidget& ventana, std::function<void()> aviso)
    : ventana_(ventana), aviso_(std::move(aviso)) {
    for (QScreen* pantalla : QGuiApplication::screens()) {
        qCDebug(registroPantalla).noquote()
            << "pantalla" << pantalla->name() << pantalla->geometry() << "área de trabajo"
            << pantalla->availableGeometry() << "razón" << pantalla->devicePixelRatio()
            << (pantalla == QGuiApplication::primaryScreen() ? "(principal)" : "");
        sigue(pantalla);
    }
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* pantalla) {
        qCDebug(registroPantalla).noquote()
            << "pantalla añadida:" << pantalla->name() << pantalla->geometry();
        sigue(pantalla);
        aviso_();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* pantalla) {
        qCDebug(registroPantalla).noquote() << "pantalla quitada:" << pantalla->name();
        aviso_();
    });
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* pantalla) {
        qCDebug(registroPantalla).noquote()
            << "otra pantalla principal:"
            << (pantalla ? pantalla->name() : QStringLiteral("ninguna"));
        aviso_();
    });
    ventana_.installEventFilter(this);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        vigilaGestorX11();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

VigiaEscritorio::~VigiaEscritorio() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void VigiaEscritorio::sigue(QScreen* pantalla) {
    connect(pantalla, &QScreen::geometryChanged, this, [this, pantalla](QRect r) {
        qCDebug(registroPantalla).noquote() << "pantalla" << pantalla->name() << "cambia a" << r;
        aviso_();
    });
    connect(pantalla, &QScreen::availableGeometryChanged, this, [this, pantalla](QRect r) {
        qCDebug(registroPantalla).noquote()
            << "pantalla" << pantalla->name() << "con otra área de trabajo:" << r;
        aviso_();
    });
    connect(pantalla, &QScreen::logicalDotsPerInchChanged, this, [this, pantalla](qreal ppp) {
        qCDebug(registroPantalla).noquote()
            << "pantalla" << pantalla->name() << "con otros puntos por pulgada lógicos:" << ppp;
        aviso_();
    });
    connect(pantalla, &QScreen::physicalDotsPerInchChanged, this, [this, pantalla](qreal ppp) {
        qCDebug(registroPantalla).noquote()
            << "pantalla" << pantalla->name() << "con otros puntos por pulgada físicos:" << ppp;
        aviso_();
    });
}

bool VigiaEscritorio::eventFilter(QObject* objeto, QEvent* evento) {
    // A maximised window is sized by the desktop, and only then is its room known.
    if (objeto == &ventana_ && evento->type() == QEvent::Resize &&
        ventana_.windowState() & Qt::WindowMaximized)
        aviso_();
    return false;
}

void VigiaEscritorio::vigilaGestorX11() {
    xcb_connection_t* x = conexionX11();
    if (!x)
        return;
    atomoGestor_ = atomoGestor(x);
    pideEventos(x, raizX11(x), XCB_EVENT_MASK_PROPERTY_CHANGE);
    ventanaGestor_ = gestorDeVentanasX11(x, atomoGestor_);
    if (ventanaGestor_ != XCB_WINDOW_NONE)
        pideEventos(x, ventanaGestor_, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
}

bool VigiaEscritorio::nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) {
    if (atomoGestor_ == 0 || tipo != "xcb_generic_event_t")
        return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensaje);
    static constexpr std::uint8_t sinBitDeEnvio = 0x7f; // the high bit: sent by a client
    switch (evento->response_type & sinBitDeEnvio) {
    case XCB_PROPERTY_NOTIFY:
        if (reinterpret_cast<const xcb_property_notify_event_t*>(evento)->atom == atomoGestor_) {
            vigilaGestorX11();
            qCDebug(registroPantalla).noquote()
                << (ventanaGestor_ != 0 ? "un gestor de ventanas anuncia su ventana"
                                        : "ningún gestor de ventanas anunciado");
            aviso_();
        }
        break;
    case XCB_DESTROY_NOTIFY:
        // A window manager that ends without a word, or is killed.
        if (ventanaGestor_ != 0 &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(evento)->window == ventanaGestor_) {
            ventanaGestor_ = 0;
            qCDebug(registroPantalla).noquote() << "el gestor de ventanas terminó";
            aviso_();
        }
        break;
    default:
        break;
    }
    return false; // Qt still handles every event
}

} // namespace tkqt
