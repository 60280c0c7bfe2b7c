// The exercise record (a grouped frequency table of household incomes) and its random
// generation. Covers the draws and the record's arithmetic; the statement text and the
// drawing read the record elsewhere.
#pragma once

#include "comun/numeros.h"
#include "toolkit/toolkit.h"

#include <cstdint>

using Frecuencias = Arreglo<Entero16, 1, 20>; // households per class
using Limites = Arreglo<float, 0, 20>;        // class limits in pesos

struct Ejercicio {
    Byte nInt;         // number of classes, 9 to 17
    Frecuencias frec;  // frec(i) for i = 1 to nInt
    Limites lim;       // class i runs from lim(i - 1) to lim(i)
    Entero16 frecMax;  // the largest frequency
    Entero16 nHogares; // the sum of the frequencies
    std::int32_t numero = 0; // the exercise's number, 1 to 999 999, that makes this table again; 0 before any
};

// One uniform draw between Vini and Vfin, stored into var with var's own rule: a single takes
// the value as it is, a whole number takes it rounded with halves to even. The two end values
// of a whole-number target are therefore half as likely as the inner ones.
void aleat(tk::FuenteAleatoria& azar, Entero16 Vini, Entero16 Vfin, Byte& var);
void aleat(tk::FuenteAleatoria& azar, Entero16 Vini, Entero16 Vfin, Entero16& var);
void aleat(tk::FuenteAleatoria& azar, Entero16 Vini, Entero16 Vfin, float& var);

// A new random table: nInt + 5 draws, in a fixed order. Leaves the entries beyond the new
// nInt as an earlier exercise left them.
void generaDatos(tk::FuenteAleatoria& azar, Byte& nInt, Limites& lim, Frecuencias& frec,
                 Entero16& nHogares);

// The largest of frec(1) to frec(nInt).
Entero16 calculaFrecMax(Byte nInt, const Frecuencias& frec);
