// The histogram on squared paper, one stage per call: 1 the paper with its grid and title,
// 2 the axes, 3 and 4 the labels of the horizontal and vertical axes with their titles,
// 5 the first rectangle, 6 the other rectangles. Every call first fits the paper to the
// exercise and writes its size back; only stage 1 clears the picture.
//
// Positions are twips in the picture box (origin top-left, y downwards). Corners are held in
// 32 bits, so that the paper of a very large screen (over 32767 twips) still draws.
#pragma once

#include "drawing/papel.h"
#include "exercise/ejercicio.h"
#include "toolkit/toolkit.h"

#include <string>
#include <vector>

namespace colores {
inline constexpr tk::Rgb cuadricula{200, 200, 200};
inline constexpr tk::Rgb ejes{70, 70, 70};
inline constexpr tk::Rgb barra{0, 0, 255};
inline constexpr tk::Rgb bordePrimera{0, 0, 140};
inline constexpr tk::Rgb borde{0, 0, 100};
} // namespace colores

// The stages, in the order the step script draws them.
enum class Etapa : std::uint8_t {
    Ninguna = 0, // only fits the paper
    Hoja = 1,    // the paper sized, cleared and shown, its grid and title
    Ejes,
    RotulosHorizontales, // the class limits and the axis's title
    RotulosVerticales,   // the frequencies and the axis's title
    PrimerRectangulo,
    Rectangulos, // those of the other classes
};

// Draws stage etapa (any number but those of Etapa only fits the paper) and writes the fitted
// paper back. ux and uy are the window's layout units in twips. Each stage also leaves on the
// picture a description in words of everything drawn up to it. letraMinima: points under which
// no text of the drawing goes, its texts then placed apart and inside the paper by their size,
// with fewer labels where all would not fit (a phone's small paper, whose texts are read
// there); 0, the design's texts where it puts them.
void dibuja(tk::PictureBox& hoja, const Ejercicio& ej, Papel& papel, Byte etapa, float ux, float uy,
            float letraMinima = 0);

// The grid of stage 1 alone: lines every half unit across the whole picture, whose size is
// the paper's, none on its edges.
void cuadricula(tk::PictureBox& hoja, const Papel& papel);

// In words, what stages 1 to etapa draw, for those who cannot see it: one short sentence of
// the whole, and its parts to be read one at a time.
struct Descripcion {
    std::string resumen;
    std::vector<std::string> partes; // the sheet, its title, the axes, their labels, each bar
    bool operator==(const Descripcion&) const = default;
};
Descripcion describeHasta(const Ejercicio& ej, const Papel& papel, Etapa etapa);

// In one short sentence, what stage etapa adds to the picture, for a screen reader to say once
// the step that draws it has been shown; empty for Etapa::Ninguna or a number that is no stage.
std::string anuncioDe(Etapa etapa);
