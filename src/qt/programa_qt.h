// The whole program on Qt: the window built from the design tables and the main window's
// logic wired to it.
#pragma once

#include "app/form1.h"
#include "qt/ventana_qt.h"
#include "toolkit/azar.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace tkqt {

// Where the desktop offers no D-Bus session bus (startx, ssh -X, a kiosk), the program runs
// without one: Qt is kept from starting a bus of its own (dbus-launch), which would write
// files in the home folder and outlive the program. Call before the application exists.
void sinBusPropio();

// The application on the desktop's graphical screen. Where there is none (no X11 or Wayland
// display, or one that cannot be reached), it says so in one Spanish line on standard error
// and ends the process with status 1, instead of Qt's abort.
std::unique_ptr<QApplication> abreAplicacion(int& argc, char** argv);

// Fonts the program asks for by name that a Debian machine lacks are replaced by the
// metric-wise closest free font installed with it. Call once, after the application exists.
void registraFuentes();

class ProgramaQt {
public:
    ProgramaQt();
    // Runs the start-up. Where the desktop manages windows, the window is shown maximised
    // first, so that the layout knows the room it really has; elsewhere it is not shown yet.
    void carga();
    // Shows the window as this desktop wants it.
    void muestra();
    // The exit status, once the program has been ended (possibly before the event loop).
    std::optional<int> fin() const { return ventana_.fin(); }

    VentanaQt& ventana() { return ventana_; }
    Form1& form() { return form_; }

private:
    // Made first: the twips to the pixel that the window's controls are made with come from it.
    PantallaQt pantalla_;
    VentanaQt ventana_;
    tk::AzarReloj azar_;
    Form1 form_;
};

} // namespace tkqt
