// The program's pages in the page's print-only element: what the browser prints (Ctrl+P, its
// print menu) instead of the screen. Each sheet a box of its size in CSS millimetres, its
// lines and boxes in an SVG whose unit is the millimetre, its texts placed over it; a picture
// (the squared paper) a box of its own on the sheet, an image to screen readers and in a tagged
// PDF, named by its description.
#pragma once

#include "toolkit/impresion.h"

#include <algorithm>

namespace tkweb {

// The page cannot know which paper the browser's print dialog will be given, so it lays out
// for the part of the sheet that A4 and Letter have in common: it prints whole on either.
inline constexpr tk::FormatoPapel hojaComun{std::min(tk::A4.ancho, tk::Carta.ancho),
                                            std::min(tk::A4.alto, tk::Carta.alto)};

// Puts the pages into the print-only element, replacing what it held; returns how many.
int imprimeEnLaPagina(const tk::Impresion& impresion);

} // namespace tkweb
