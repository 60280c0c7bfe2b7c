// The two text panels of an exercise: the statement panel List1 and the help panel List2.
// Covers appending composed lines to a panel and the three arrangements of the panels and of
// the menu items that go with them; what the lines say is the step script's business.
#pragma once

#include "comun/numeros.h"
#include "toolkit/toolkit.h"

#include <cstdint>
#include <string>
#include <vector>

// The shared line buffer: every text bound for a panel is composed in lines 1 to k.
using TextoPaso = Arreglo<std::string, 1, 40>;

// Appends stg(1) to stg(lineas) to lista, scrolls it to its end and gives the keyboard focus to
// the first new line that has something to read.
void escribe(tk::ListBox& lista, Byte lineas, const TextoPaso& stg);

// The number of the guided solution's last step; the statement is step 1.
inline constexpr std::uint8_t ultimoPaso = 16;

// Heights and gaps of the panels, in vertical layout units (uy).
inline constexpr int altoLineaEnunciado = 28;     // a statement line: one row of the panel's font
inline constexpr int altoEnunciadoConAyuda = 250; // the statement's most, with the help below it
inline constexpr int altoAyuda = 650;        // the help panel, down to near the window's bottom
inline constexpr int separacionPaneles = 10; // between the panels, and above the first

// The three arrangements of the panels and of the menu items that go with them.
enum class Disposicion : std::int16_t {
    Ninguna = 0,   // the panels stay as they are
    Enunciado = 1, // the statement is about to be shown
    Solucion = 2,  // the guided solution opens under it
    Fin = 3,       // its last step has been shown
};

// Whether a line has something to read: more than blanks.
bool tieneTexto(const std::string& linea);

// nuevas are the last lines of lista, just appended: the keyboard focus goes to the first of
// them that has something to read, or to the first of them when none has, so that a screen
// reader reads what is new. Nothing scrolls.
void enfocaNuevas(tk::ListBox& lista, const std::vector<std::string>& nuevas);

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

// The statement panel sized for its n lines, with the height it took kept in altoList1.
void dimensionaEnunciado(Byte n, Paneles& p);
// The help panel placed under the statement panel, which is shortened if need be to leave it
// room.
void colocaAyuda(Paneles& p);

// Arranges the panels for the moment kind; n is the number of statement lines, used only by
// Disposicion::Enunciado. Ninguna, or a value that is none of Disposicion's, does nothing.
void ajustaListas(Disposicion kind, Byte n, Paneles& p);
