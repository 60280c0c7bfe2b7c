#include "drawing/papel.h"

Papel ajustaPapel(const Ejercicio& ej, float ux, float uy) {
    Papel p;
    // Products in double precision, divisors and results in single, as the units are kept.
    p.anchoUnidad = static_cast<float>(static_cast<double>(ux) * anchoPapel /
                                       static_cast<float>(Entero16(ej.nInt) + unidadesDeMas));
    p.altoUnidad = static_cast<float>(static_cast<double>(uy) * altoPapel /
                                      static_cast<float>(ej.frecMax + unidadesDeMas));
    p.medioAncho = redondea<Entero16>(p.anchoUnidad / 2);
    p.medioAlto = redondea<Entero16>(p.altoUnidad / 2);
    p.nCol = Entero16(ej.nInt) + unidadesDeMas;
    p.nFil = ej.frecMax + unidadesDeMas;
    // Half the spare units on each side: 5 / 2 rounds to 2, halves to even.
    p.margIzq = redondea<Byte>(static_cast<double>(p.nCol - Entero16(ej.nInt)) / 2);
    p.margInf = redondea<Byte>(static_cast<double>(p.nFil - ej.frecMax) / 2);
    // Every other limit, as far as the last even one; the even frequencies up to about half
    // the largest, rounded halves to even.
    p.ultimoRotuloX = ej.nInt.valor() / 2;
    p.ultimoRotuloY = redondea<Entero16>(static_cast<double>(ej.frecMax) / 2).valor();
    for (int i = 0; i <= p.ultimoRotuloX; ++i)
        p.limitesRotulados.push_back(2 * i);
    return p;
}
