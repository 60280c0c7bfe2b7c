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
// not be started, a page not begun (a printer gone) or a file not written whole (a folder that
// cannot be written, a full disk): a file that was not written whole is not left behind.
bool pintaImpresion(QPrinter& impresora, const tk::Impresion& impresion);

} // namespace tkqt
