// What the benchmarks of the Qt layer share: the real program's window, started and shown as
// at start-up, and its menu commands chosen one at a time.
#pragma once

#include "qt/programa_qt.h"

#include <QApplication>

namespace medida {

// Runs the start-up and shows the window, with every event that posts handled.
inline void muestra(tkqt::ProgramaQt& programa) {
    programa.carga();
    programa.ventana().show();
    QApplication::processEvents();
}

// The command, then every event it posted: layout, and the paint of what it changed.
inline void elige(tkqt::ProgramaQt& programa, disenio::Comando c) {
    programa.form().ejecuta(c);
    QApplication::processEvents();
}

} // namespace medida
