// The frequency table of the statement as text, laid out with runs of blanks for the
// proportional font of the panels.
#pragma once

#include "exercise/ejercicio.h"
#include "tutor/paneles.h"

// Writes the heading, the underline and one line per class into stg(nl + 1) to
// stg(nl + 2 + n), and leaves nl past them.
void tablaFrec(Byte n, const Limites& lim, const Frecuencias& frec, TextoPaso& stg, Entero16& nl);
