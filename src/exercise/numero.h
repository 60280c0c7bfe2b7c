// The exercise's number: a whole number from 1 to 999 999 that seeds the random source before
// the exercise's draws, so that it makes the same table again, in every build. It is what a
// teacher writes on the board and a student types to get that table.
#pragma once

#include "toolkit/toolkit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::int32_t numeroMinimo = 1;
constexpr std::int32_t numeroMaximo = 999'999; // six digits: easy to write down and dictate

bool esNumeroDeEjercicio(std::int32_t numero);

// The number written as text (on the command line, in the page's address), as a teacher may
// have typed or pasted it: decimal digits, leading zeros too, for a value from 1 to 999 999,
// with any blanks around them (spaces, tabs, line ends). A sign, a separator,
// a blank between the digits or anything else gives nothing.
std::optional<std::int32_t> leeNumero(std::string_view texto);

// The number a web address asks for, as a teacher may have typed, pasted or added it to an open
// page: the value of the field "ejercicio" among the fields of its fragment (after "#",
// separated by "&"; the page keeps its own number there, so it wins), or else among those of
// its query (after "?", where "+" is a blank); the name in any letter case, with blanks around
// it; escapes (%20) decoded where they are whole. direccion is the address from its query on
// (a page's location.search followed by its location.hash). The value as written, for
// leeNumero; nothing where the address asks for no number.
std::optional<std::string> numeroDeLaDireccion(std::string_view direccion);

// A number for an exercise asked for without one, from the system's entropy: every number
// from 1 to 999 999 as likely as any other.
std::int32_t numeroAlAzar(tk::FuenteAleatoria& azar);

// The random source set to the start of the values of exercise numero.
void siembraNumero(tk::FuenteAleatoria& azar, std::int32_t numero);
