// The whole program on Qt: the window built from the design tables and the main window's
// logic wired to it.
#pragma once

#include "app/form1.h"
#include "qt/ventana_qt.h"
#include "toolkit/azar.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>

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
    // Where the program places the window itself, runs the start-up, so that the window is
    // laid out before it is shown. Where the desktop manages windows the start-up waits for
    // muestra().
    void carga();
    // Shows the window as this desktop wants it. Where the desktop manages windows, the window is
    // maximised, and the start-up runs once the desktop has given it its place, before its first
    // picture: the layout knows the room it really has, and that picture is the final one.
    void muestra();
    // From now on the window follows the desktop as it changes (see reajusta).
    void sigueAlEscritorio();
    // The window laid out anew for the desktop as it is now, if that has changed since the
    // last layout: placed or maximised as the desktop now wants, on the primary screen, and
    // the main window's layout made again for its work area. The keyboard focus stays where
    // it was.
    void reajusta();
    // Ctrl+P: the system's print dialog, then what the window shows of the exercise on the
    // printer chosen (its "print to file" makes a PDF). Nothing happens while no exercise is
    // shown, as with any program's print command when there is nothing to print.
    void imprime();
    // What the window shows of the exercise, printed on impresora as it is set up; false if
    // there was nothing to print or the printer failed, which the user is told.
    bool imprimeEn(QPrinter& impresora);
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
    // Desktop changes come in bursts (an output unplugged changes the screens, then the work
    // area, then the window's size): they are gathered for a moment, then laid out once.
    QTimer reajuste_;
    std::unique_ptr<VigiaEscritorio> vigia_;
    QSize tamanoReajustado_; // the window's size at the last layout, logical pixels
    // A window manager that has only just started may miss the request to maximise: it is
    // asked again a few times while the window's frame does not lie in the work area.
    void compruebaMaximizada(int intentos);
};

} // namespace tkqt
