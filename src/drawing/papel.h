// The squared paper fitted to an exercise: its size in units, one unit in twips, the margins
// to the axes and which labels the axes carry. The drawing, its description in words and the
// step texts all take the paper from here, so they cannot disagree.
#pragma once

#include "comun/numeros.h"
#include "exercise/ejercicio.h"

#include <vector>

// The paper is always anchoPapel ux by altoPapel uy, about half the screen's width and four
// fifths of its height; only its units change with the exercise.
inline constexpr double anchoPapel = 490;
inline constexpr double altoPapel = 850;
// Units of paper beyond the histogram in each direction, for the margins, axes and labels.
inline constexpr int unidadesDeMas = 5;

struct Papel {
    Entero16 nCol, nFil;   // size in units
    Byte margIzq, margInf; // units from the left and bottom edges to the axes
    float anchoUnidad = 0; // one unit, twips
    float altoUnidad = 0;
    Entero16 medioAncho, medioAlto; // half a unit, rounded: the side of a grid square, twips
    // The horizontal axis is labelled with every other class limit, lim(0), lim(2), ...,
    // lim(2 * ultimoRotuloX); the vertical one with the even frequencies 0, 2, ...,
    // 2 * ultimoRotuloY.
    int ultimoRotuloX = 0;
    int ultimoRotuloY = 0;
    // The labels drawn of those: the limits lim(j) for j in limitesRotulados, left to right,
    // and the frequencies 0, pasoFrecuencias, 2 pasoFrecuencias... up to 2 * ultimoRotuloY.
    // As designed, all of them; in a larger type on a small paper, fewer (dibuja).
    std::vector<int> limitesRotulados;
    int pasoFrecuencias = 2;
};

// The paper for this exercise on a screen with layout units ux and uy (twips).
Papel ajustaPapel(const Ejercicio& ej, float ux, float uy);
