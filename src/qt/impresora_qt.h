// The program's pages on a printer: the sheet's format read from it, and each page drawn on it
// as the program laid it out, millimetres converted to the printer's dots.
#pragma once

#include "toolkit/impresion.h"

#include <QPrinter>

namespace tkqt {

// The printer's sheet as it will be printed (its orientation applied), and the band along its
// edges that it cannot reach.
tk::FormatoPapel formatoDe(const QPrinter& impresora);

// How a print ended.
enum class FinImpresion {
    Hecha,
    // A file that the disk had no room for (full, over the user's quota, or past the largest
    // file it takes).
    SinSitio,
    // The printer could not be started, a page not begun (a printer gone), or a file not
    // written for another reason (a folder that is missing or cannot be written).
    Fallida,
};

// Prints the pages on impresora, from the sheet's top-left corner. A file that was not written
// whole is not left behind.
FinImpresion pintaImpresion(QPrinter& impresora, const tk::Impresion& impresion);

} // namespace tkqt
