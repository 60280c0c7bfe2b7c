#include "tutor/tabla.h"

void tablaFrec(Byte n, const Limites& lim, const Frecuencias& frec, TextoPaso& stg, Entero16& nl) {
    // Two more blanks stand in front of a number one digit shorter than its column's usual
    // width, which keeps the columns roughly straight in a proportional font.
    const auto P = [](bool corto) { return corto ? "  " : ""; };

    stg(nl + 1) = "                                  Intervalo       frecuencia";
    stg(nl + 2) = "                        ________________________";
    nl = nl + 2;
    for (int i = 1; i <= n.valor(); ++i) {
        // In four appends: class number, lower limit, upper limit, frequency.
        std::string linea = P(i < 10);
        linea.append(22, ' ').append(std::to_string(i)).append(5, ' ');
        linea.append(" ").append(P(lim(i - 1) < 1000)).append(textoPesos(lim(i - 1))).append(" - ");
        linea.append(" ").append(P(lim(i) < 1000)).append(textoPesos(lim(i))).append("  ");
        linea.append("     ").append(P(frec(i) < 10)).append(texto(frec(i)));
        stg(nl + i) = std::move(linea);
    }
    nl = nl + Entero16(n);
}
