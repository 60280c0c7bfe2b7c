// What the desktop around the program is like: whether something manages its windows, and how
// the main window takes its place there.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>

class QScreen;
class QWidget;

namespace tkqt {

// Where the main window goes.
enum class Colocacion {
    // Nothing manages windows (a bare X server, the offscreen platform): the program places the
    // window itself, at the work area's origin, with the size the layout gives it.
    EnElOrigen,
    // A window manager or a compositor: the window is maximised, so that its title bar and
    // frame fit in the work area too, and it stays so whatever the layout asks for.
    Maximizada,
};

// The placement that suits the desktop the application runs on.
Colocacion colocacionDelEscritorio();

// Whether the desktop tells its applications nothing about its panels, so that the work area
// can be learnt only from the size a maximised window gets (Wayland).
bool areaSoloAlMaximizar();

// Whether the desktop keeps `ventana` maximised. On X11 this is the window manager's own record
// on the window (_NET_WM_STATE), which Qt's copy can miss when the manager takes the window
// over while it is being shown; elsewhere, Qt's.
bool maximizadaPorElEscritorio(const QWidget& ventana);

// Asks the desktop to maximise `ventana`, as often as it is called. On X11 the request goes
// straight to the window manager, so that asking again never restores the window first (which
// a manager would show, and which Qt would take for the window's own state); a window the
// manager has not taken over yet also carries the request in its own record, which a manager
// that starts later reads as it takes the window over. Elsewhere Qt's state is set, and set
// anew if Qt has it already.
void pideMaximizar(QWidget& ventana);

// Whether `ventana`, which the program shows, is nowhere on the X server's screen though
// nothing hides it on purpose: unmapped, and neither iconified by a window manager nor kept by
// one. A manager that takes a window over while it is being shown, or drops it, can leave it
// so. False elsewhere than on X11, and for a window the program has hidden or minimised.
bool perdidaDeVista(const QWidget& ventana);

// Whether a window manager keeps `ventana` as a normal window (ICCCM's WM_STATE), so that it can
// activate it. True elsewhere than on X11, where the desktop always keeps its windows.
bool gestionada(const QWidget& ventana);

// Asks the desktop to activate `ventana`, giving it the keyboard, as it activates a window being
// shown. On X11 the request goes straight to the window manager (the desktop conventions',
// from an application), which Qt would not send to a manager that started after it; elsewhere
// Qt asks.
void pideActivar(QWidget& ventana);

// Maps `ventana` again as it is, maximised in its own record: a running window manager takes
// it over and maximises it, as for any window being shown.
void vuelveAMostrar(QWidget& ventana);

// Runs `alColocarse` (if any) once, when the desktop first exposes the window, before anything
// of it is painted: the window has then the place and size the desktop gave it, and what
// `alColocarse` lays out is in the first picture the desktop shows. That picture is the whole
// window, and nothing of it is sent again for what was shown or moved before it. Call before
// the window is shown.
void antesDelPrimerMarco(QWidget& ventana, std::function<void()> alColocarse);

// Tells, through `aviso`, whenever the room the desktop gives to the window may have changed:
// a screen added, removed or changed (resolution, position, density, its work area), another
// primary screen, a window manager that starts or ends on X11, and a maximised window resized
// by the desktop. Several may come in a row for one change; what it means is for the caller
// to work out.
class VigiaEscritorio : public QObject, public QAbstractNativeEventFilter {
public:
    VigiaEscritorio(QWidget& ventana, std::function<void()> aviso);
    ~VigiaEscritorio() override;

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr* resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void sigue(QScreen* pantalla);
    // Asks the X server for the window manager's changes: on the root window, its property
    // naming the manager's own window; on that window, its end.
    void vigilaGestorX11();

    QWidget& ventana_;
    std::function<void()> aviso_;
    std::uint32_t atomoGestor_ = 0;   // _NET_SUPPORTING_WM_CHECK; 0 where not on X11
    std::uint32_t ventanaGestor_ = 0; // the window manager's window, 0 where none
};

} // namespace tkqt
