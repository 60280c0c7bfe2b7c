// The program's pages on a printer: the sheet's format read from it, and each page drawn on it
// as the program laid it out, millimetres converted to the printer's dots.
#pragma once

#include "toolkit/impresion.h"

#include <QPrinter>

namespace tkqt {

// The printer's sheet as it will be printed (its orientation applied), and the band along its
// edges that it cannot reach.
tk::FormatoPapel formatoDe(const QPrinter& impresora);

// Prints the pages on impresora, from the sheet's top-left corner; false if the printer could
// not be started or a page not begun (a file that cannot be written, a printer gone).
bool pintaImpresion(QPrinter& impresora, const tk::Impresion& impresion);

} // namespace tkqt
