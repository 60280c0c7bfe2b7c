// The two text panels of an exercise: the statement panel List1 and the help panel List2.
// Covers appending composed lines to a panel and the three arrangements of the panels and of
// the menu items that go with them; what the lines say is the step script's business.
#pragma once

#include "comun/numeros.h"
#include "app/toolkit/toolkit.h"

#include <string>

// The shared line buffer: every text bound for a panel is composed in lines 1 to k.
using TextoPaso = Arreglo<std::string, 1, 40>;

// Appends stg(1) to stg(lineas) to lista and scrolls it to its end.
void escribe(tk::ListBox& lista, Byte lineas, const TextoPaso& stg);

// What the arrangements work on, all owned by the main window.
struct Paneles {
    tk::ListBox& List1;
    tk::ListBox& List2;
    tk::MenuItem& mEJER;
    tk::MenuItem& mAYUD;
    tk::MenuItem& mREHA;
    float uy;         // vertical layout unit, twips
    float& altoList1; // height List1 took for the statement, twips
    Byte& nPasos;     // number of the last step
};

// Kind 1: the statement of n lines is about to be shown. Kind 2: the guided solution opens.
// Kind 3: its last step has been shown. Any other kind does nothing.
void ajustaListas(Entero16 kind, Byte n, Paneles& p);
