// The tutor: the statement of a new exercise (step 1) and the fifteen steps of its guided
// solution, each a few lines appended to a panel, six of them with a drawing stage.
// Covers which lines each step writes and the order of its calls; the panels, the table text
// and the drawing are done by their own modules.
#pragma once

#include "drawing/dibuja.h"
#include "exercise/ejercicio.h"
#include "tutor/paneles.h"

#include <cstddef>
#include <string>
#include <vector>

// What the script works on, all owned by the main window.
struct Curso {
    tk::FuenteAleatoria& azar;
    Ejercicio& ej;
    TextoPaso& textoPaso;
    Entero16& nLineas; // statement lines written so far
    Paneles paneles;
    tk::PictureBox& Picture1;
    Papel& papel;
    float ux;         // horizontal layout unit, twips
    Byte& pasoActual; // the step the next "Ayuda" shows
    // Points under which no text of the drawing goes (dibuja); 0, the design's texts.
    float letraDibujo = 0;
};

// A new exercise, the table that numero (1 to 999 999) makes, with its statement shown; the
// next step is 2.
void nuevoEjercicio(Curso& c, std::int32_t numero);

// Shows step paso (1 to 16); any other number does nothing at all.
void leeEscribe(Byte paso, Curso& c);

// Draws again, at the current layout units, every stage that the steps shown so far (those
// before pasoActual) have drawn; nothing when none has.
void redibuja(Curso& c);

// The statement's lines (step 1) for this exercise, as the statement panel shows them.
std::vector<std::string> lineasEnunciado(const Ejercicio& ej);
// The statement's line, counted from 0, that holds the frequency table's heads; under them its
// rule, then one row per class.
inline constexpr std::size_t lineaTabla = 3;
// The lines of step paso (2 to 16) for this exercise and paper; none for any other number.
std::vector<std::string> lineasPaso(int paso, const Ejercicio& ej, const Papel& papel);
// How far the drawing has gone once the steps before pasoActual have been shown: the last
// stage they drew, Ninguna when none has.
Etapa etapaHasta(Byte pasoActual);
