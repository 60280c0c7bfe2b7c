// How a line of a panel is spoken by a screen reader when its characters alone would be heard
// wrong: a row of the frequency table run together into one long number, the signs of the
// arithmetic lost, a blank line or a rule heard as silence.
#pragma once

#include "toolkit/toolkit.h"

#include <string>

// The spoken form of linea: a row of the frequency table as "Intervalo 2: de 1600 a 2230,
// frecuencia 8"; in any other line, " - ", " x " and " = " between two numbers as " menos ",
// " por " and " igual a "; a line of blanks only (or none) as "en blanco"; a rule, underscores
// and blanks only, as "línea". Any other line is spoken as shown.
std::string formaHablada(const std::string& linea);

// A rule: underscores, with blanks around them at most.
bool esRegla(const std::string& linea);

// Whether linea, running text, ends in the middle of its sentence (with no full stop, colon,
// question or exclamation mark) and siguiente, running text too, goes on with it: the two
// read as one paragraph where lines wrap. A blank line, a rule or a table's row is no running
// text.
bool sigueEnLaSiguiente(const std::string& linea, const std::string& siguiente);

// Appends linea to lista and, when its spoken form differs from it, gives that line its
// spoken form; a rule is marked as one.
void agregaLinea(tk::ListBox& lista, const std::string& linea);
