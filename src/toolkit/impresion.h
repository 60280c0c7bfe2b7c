// A page to print, as the program lays it out and each toolkit renders it: text lines, lines
// and boxes at their places on the sheet. Lengths are millimetres from the sheet's top-left
// corner, y downwards; font sizes are points. The program decides every place; a toolkit only
// converts millimetres to its device and draws.
#pragma once

#include "toolkit/toolkit.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace tk {

// A sheet of paper, portrait, millimetres.
struct FormatoPapel {
    double ancho = 0, alto = 0;
    // The band along every edge that the printer cannot reach, millimetres (0 for a file).
    double margenMinimo = 0;
    bool operator==(const FormatoPapel&) const = default;
};

inline constexpr FormatoPapel A4{210, 297};
inline constexpr FormatoPapel Carta{215.9, 279.4}; // US Letter

// One line of text with its top-left corner at (x, y), in the program's font. In a table (see
// BloqueImpreso) it is a row, and celdas says where each of its cells begins in texto (bytes;
// the first at 0, with the blanks before its word), the first row's cells being the columns'
// heads; a text of a table without cells is a rule drawn between its rows, not read.
struct TextoImpreso {
    double x = 0, y = 0;
    std::string texto;
    double puntos = 0;
    bool negrita = false;
    std::vector<std::size_t> celdas = {};
    bool operator==(const TextoImpreso&) const = default;
};

// A box with corners (x1, y1) and (x2, y2), as a picture box's Line: an outline box of zero
// width or height is a straight line. grosor is the outline's width, millimetres.
struct TrazoImpreso {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color;
    Relleno relleno = Relleno::Contorno;
    double grosor = 0;
    bool operator==(const TrazoImpreso&) const = default;
};

using ElementoImpreso = std::variant<TrazoImpreso, TextoImpreso>;

// A picture on a sheet: its elements from desde up to (not including) hasta draw it, inside
// the box with its top-left corner at (x, y) and of ancho x alto. descripcion says in words what
// it shows, for a reader who cannot see it (the alternative text of a tagged PDF).
struct FiguraImpresa {
    std::size_t desde = 0, hasta = 0;
    double x = 0, y = 0, ancho = 0, alto = 0;
    std::string descripcion;
    bool operator==(const FiguraImpresa&) const = default;
};

// What some texts of a sheet are together, to a reader who hears the sheet rather than sees it
// (the structure of a tagged PDF): its title, a paragraph, a table whose texts are its rows, or
// a question of a practice with the room for its answer (or the answer): an item of a list, the
// questions one after another being one list.
enum class Funcion { Titulo, Parrafo, Tabla, Pregunta };

// The texts among a sheet's elements from desde up to (not including) hasta, and what they are.
struct BloqueImpreso {
    Funcion funcion = Funcion::Parrafo;
    std::size_t desde = 0, hasta = 0;
    bool operator==(const BloqueImpreso&) const = default;
};

// One sheet, drawn in the order of its elements (later ones over earlier ones), which is also
// the order they are read in. A text in no block and no figure is read as a text alone.
struct PaginaImpresa {
    std::vector<ElementoImpreso> elementos;
    std::vector<FiguraImpresa> figuras; // in the order of their elements, none overlapping
    std::vector<BloqueImpreso> bloques; // the same, none overlapping a figure
    bool operator==(const PaginaImpresa&) const = default;
};

// What goes on paper: the sheets, all of one format, in order. None when there is nothing to
// print.
struct Impresion {
    FormatoPapel formato;
    std::vector<PaginaImpresa> paginas;
    bool operator==(const Impresion&) const = default;
};

} // namespace tk
