#include "comun/numeros.h"

#include <cstdio>

void errorDesbordamiento() {
    throw ErrorEjecucion("Desbordamiento");
}

void errorSubindice(long indice, long inferior, long superior) {
    throw ErrorEjecucion("Subíndice fuera del intervalo: " + std::to_string(indice) +
                         " no está entre " + std::to_string(inferior) + " y " +
                         std::to_string(superior));
}

std::string textoPesos(float pesos) {
    // The exact decimal value rounded to a whole number, halves to even: both C libraries the
    // program is built with (glibc on the desktop, musl in the browser) print it exactly, and
    // the browser's C++ library has no floating-point to_chars. 48 bytes hold the largest float.
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(pesos));
    return std::string(buf, static_cast<std::size_t>(n));
}
