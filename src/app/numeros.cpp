/*
 * Raises numeric failures as ErrorEjecucion exceptions carrying Spanish messages.
 */
#include "app/numeros.h"

void errorDesbordamiento() {
    throw ErrorEjecucion("Desbordamiento");
}

void errorSubindice(long indice, long inferior, long superior) {
    // Arguments 7, 1, 5 end the text with "7 no está entre 1 y 5".
    throw ErrorEjecucion("Subíndice fuera del intervalo: " + std::to_string(indice) +
                         " no está entre " + std::to_string(inferior) + " y " +
                         std::to_string(superior));
}
