// The whole program on Qt: the window built from the design tables and the main window's
// logic wired to it.
#pragma once

#include "app/form1.h"
#include "app/toolkit/azar.h"
#include "app/toolkit/qt/ventana_qt.h"

#include <optional>

namespace tkqt {

// Fonts the program asks for by name that a Debian machine lacks are replaced by the
// metric-wise closest free font installed with it. Call once, after the application exists.
void registraFuentes();

class ProgramaQt {
public:
    ProgramaQt();
    // Runs the start-up; the window is not shown yet.
    void carga();
    // The exit status, once the program has been ended (possibly before the event loop).
    std::optional<int> fin() const { return ventana_.fin(); }

    VentanaQt& ventana() { return ventana_; }
    Form1& form() { return form_; }

private:
    VentanaQt ventana_;
    PantallaQt pantalla_;
    tk::AzarReloj azar_;
    Form1 form_;
};

} // namespace tkqt
