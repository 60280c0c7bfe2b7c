// The whole program on Qt: the window built from the design tables and the main window's
// logic wired to it.
#pragma once

#include "app/form1.h"
#include "qt/ventana_qt.h"
#include "toolkit/azar.h"

#include <QApplication>
#include <QPrinter>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace tkqt {

// Where the desktop offers no D-Bus session bus (startx, ssh -X, a kiosk), the program runs
// without one: Qt is kept from starting a bus of its own (dbus-launch), which would write
// files in the home folder and outlive the program. Call before the application exists.
void sinBusPropio();

// The application on the desktop's graphical screen. Where there is none (no X11 or Wayland
// display, or one that cannot be reached), it says so in one Spanish line on standard error
// and ends the process with status 1, instead of Qt's abort.
// A QT_SCALE_FACTOR that is a number but cannot serve is ignored too, with one Spanish line:
// the application is then made again at the desktop's own scale. Where the desktop's scale
// leaves the work area too few pixels for the layout, the application is made again at the
// scale the program keeps (escalaPropia), so that Qt draws every text at it. Where the X
// server's connection breaks later, the program ends with one Spanish line and status 1.
std::unique_ptr<QApplication> abreAplicacion(int& argc, char** argv);

// Whether a scale of `razon` device pixels to the logical pixel, leaving a work area of `area`
// logical pixels, lets the program lay its window out: at least one device pixel to the pixel,
// and a work area that the program's own rule (twipsPorPixelPara) fits the layout in without
// spreading one logical pixel over more than two of the layout's.
bool escalaSirve(double razon, QSizeF area);

// Qt's own texts in Spanish: the buttons, labels and messages of its standard dialogs (the print
// dialog), from Qt's translations (Debian's qt6-translations-l10n). Where they are missing, one
// Spanish line on standard error says why the dialogs speak English. Call once the application
// exists; the texts stay Spanish while the translator lives.
std::unique_ptr<QTranslator> traduceQt();

// Fonts the program asks for by name that a Debian machine lacks are replaced by the
// metric-wise closest free font installed with it. Call once, after the application exists.
void registraFuentes();

// A text from outside (the command line) as it can be written to a terminal: its control
// characters and any byte that is no UTF-8 shown as \xNN rather than sent, and a text longer
// than 40 characters cut there, with "…".
std::string textoSeguro(std::string_view texto);

// What the command line asks of the program, besides Qt's own options: --ejercicio N (or
// --ejercicio=N) makes the first "Ejercicio" exercise N, as a teacher shares it; --help (or -h)
// and --version ask for the usage and the version alone. Anything else that is not one of Qt's
// options is refused, so that a misspelt option is not taken for none.
struct Ordenes {
    std::int32_t numero = 0; // 0 when none is asked for
    // When the command line is refused (a number that is not a whole number from 1 to
    // 999 999, or the option without one): the one line to write on standard error.
    std::string error;
    // For --help and --version: what to write on standard output before ending with status 0,
    // without starting the program.
    std::string salida;
};
Ordenes leeOrdenes(int argc, char** argv);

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
    // From now on SIGTERM, SIGINT and SIGHUP (a session logging out, Ctrl+C in a terminal, the
    // terminal closed) end the program as "Salir" does, from the event loop, also while a
    // dialog is open; before, they keep their default action. Call once per process.
    void terminaConSenales();
    // The window laid out anew for the desktop as it is now, if that has changed since the
    // last layout: placed or maximised as the desktop now wants, on the primary screen, and
    // the main window's layout made again for its work area. The keyboard focus stays where
    // it was.
    void reajusta();
    // The same for a given placement and work area (logical pixels, in the screen's
    // coordinates), whatever the primary screen says.
    void reajustaEn(Colocacion colocacion, QRect area);
    // Ctrl+P: the system's print dialog, then what the window shows of the exercise on the
    // printer chosen (its "print to file" makes a PDF). Nothing happens while no exercise is
    // shown, as with any program's print command when there is nothing to print.
    void imprime();
    // What the window shows of the exercise, printed on impresora as it is set up; false if
    // there was nothing to print or the printer failed, which the user is told (a full disk
    // apart: that there is no room).
    bool imprimeEn(QPrinter& impresora);
    // The exit status, once the program has been ended (possibly before the event loop).
    std::optional<int> fin() const { return ventana_.fin(); }

    VentanaQt& ventana() { return ventana_; }
    Form1& form() { return form_; }

private:
    // Made first: the twips to the pixel that the window's controls are made with come from it.
    PantallaQt pantalla_;
    VentanaQt ventana_;
    // Each exercise asked for without a number draws it from the system's entropy.
    tk::Azar azar_{[] { return std::random_device{}(); }};
    Form1 form_;
    // Desktop changes come in bursts (an output unplugged changes the screens, then the work
    // area, then the window's size): they are gathered for a moment, then laid out once.
    QTimer reajuste_;
    std::unique_ptr<VigiaEscritorio> vigia_;
    std::unique_ptr<QSocketNotifier> senales_; // the signals' pipe, read in the event loop
    QSize tamanoReajustado_; // the window's size at the last layout, logical pixels
    // What the focus' moves are told to the program through: made after the program's logic
    // and gone before it, as the window's own end moves the focus.
    QObject sigueFoco_;
};

} // namespace tkqt
