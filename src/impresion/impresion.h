// The exercise on paper: a worksheet (the statement whole, the exercise's number and squared
// paper to draw the histogram on) and, once steps have been shown, the teacher's solution (the
// same, headed as the solution, with the drawing so far on the squared paper and every step
// shown, whole). Laid out here in millimetres on sheets of a given format; the toolkits only
// render the sheets.
#pragma once

#include "drawing/dibuja.h"
#include "exercise/ejercicio.h"
#include "toolkit/impresion.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Where the frequency table lies among the statement's lines, counted from 0: its columns' heads
// on line cabecera, a rule under them, then its filas rows, one per class.
struct TablaMostrada {
    std::size_t cabecera = 0;
    std::size_t filas = 0;
};

// What the window shows of the exercise, to be put on paper.
struct LoMostrado {
    const Ejercicio& ej;
    std::vector<std::string> enunciado;          // the statement's lines; none: nothing shown
    std::optional<TablaMostrada> tabla;          // in the statement, if it has one
    std::vector<std::vector<std::string>> pasos; // the lines of each step shown, in order
    Etapa dibujo = Etapa::Ninguna;               // how far the drawing has gone
    // A practice's questions, in order (none in a course), and the line under each: its answer
    // ("Filas: 44   Columnas: 34"), or where the worksheet leaves room to write a number, an
    // underscore alone ("Respuesta: _"), made as long as the sheet has room for; "" for none.
    std::vector<std::string> preguntas = {};
    std::vector<std::string> respuestas = {};
};

namespace impresion {
// The squares of the printed paper, millimetres: a school notebook's where they fit, never
// smaller than ladoMinimoJunto beside the statement (the paper then takes a page of its own).
inline constexpr int ladoPreferido = 5;
inline constexpr int ladoMinimoJunto = 4;
// The least margin on every edge, millimetres: clear of what printers cannot reach.
inline constexpr double margen = 12;
// Font sizes, points: the texts, the heading with the exercise's number, the page numbers.
inline constexpr double puntosTexto = 10;
inline constexpr double puntosCabecera = 13;
inline constexpr double puntosPie = 8;
// A line of text is this many times its font size high.
inline constexpr double interlineado = 1.25;
inline constexpr double mmPorPunto = 25.4 / 72;

// The width a text takes at this size, millimetres: an estimate that errs on the wide side
// for the program's font, so that a text placed by it is not cut off.
double anchoEstimado(const std::string& texto, double puntos);
} // namespace impresion

// The pages of what is shown, on sheets of this format; none when no exercise is shown. The
// worksheet's first page is headed by the exercise's number and has lines for the student's
// name and the date; the solution's (once steps are shown) is headed "Solución" with the
// number, and has no such lines. To a reader who hears the sheet, the heading is its title, the
// statement's text paragraphs around its frequency table, which is a table (the class, its
// interval and its frequency), the paper a figure, and each step a paragraph.
tk::Impresion componeHojas(const LoMostrado& mostrado, const tk::FormatoPapel& formato);

// What a sheet printed before there is any exercise says, where the printing cannot be
// refused (a browser's own print command), rather than coming out blank.
inline constexpr std::array<const char*, 2> sinEjercicioQueImprimir = {
    "No hay ningún ejercicio que imprimir.", "Elija «Ejercicio» primero y vuelva a imprimir."};
tk::Impresion hojaSinEjercicio(const tk::FormatoPapel& formato);
