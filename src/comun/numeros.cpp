#include "comun/numeros.h"

#include <charconv>

void errorDesbordamiento() {
    throw ErrorEjecucion("Desbordamiento");
}

void errorSubindice(long indice, long inferior, long superior) {
    throw ErrorEjecucion("Subíndice fuera del intervalo: " + std::to_string(indice) +
                         " no está entre " + std::to_string(inferior) + " y " +
                         std::to_string(superior));
}

std::string textoPesos(float pesos) {
    char buf[32];
    const auto fin = std::to_chars(buf, buf + sizeof buf, pesos, std::chars_format::fixed, 0).ptr;
    return std::string(buf, fin);
}
