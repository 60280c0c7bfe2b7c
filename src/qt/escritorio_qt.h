// What the desktop around the program is like: whether something manages its windows, and how
// the main window takes its place there.
#pragma once

#include <QRect>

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

// Shows the window maximised and waits, at most limiteMs milliseconds of the event loop, until
// the desktop has given it its place: its frame as large as `area` where the area is known (an
// empty one where not). Returns whether that happened in time.
bool muestraMaximizada(QWidget& ventana, QRect area, int limiteMs);

} // namespace tkqt
