#include "exercise/ejercicio.h"

namespace {

// Vini + d * r formed in double precision and rounded once to single.
float sorteo(tk::FuenteAleatoria& azar, Entero16 Vini, Entero16 Vfin) {
    const float r = azar.Rnd();
    const Entero16 d = Vfin - Vini;
    return static_cast<float>(static_cast<double>(Vini) +
                              static_cast<double>(static_cast<float>(d)) * static_cast<double>(r));
}

} // namespace

void aleat(tk::FuenteAleatoria& azar, Entero16 Vini, Entero16 Vfin, Byte& var) {
    var = redondea<Byte>(sorteo(azar, Vini, Vfin));
}

void aleat(tk::FuenteAleatoria& azar, Entero16 Vini, Entero16 Vfin, Entero16& var) {
    var = redondea<Entero16>(sorteo(azar, Vini, Vfin));
}

void aleat(tk::FuenteAleatoria& azar, Entero16 Vini, Entero16 Vfin, float& var) {
    var = sorteo(azar, Vini, Vfin);
}

void generaDatos(tk::FuenteAleatoria& azar, Byte& nInt, Limites& lim, Frecuencias& frec,
                 Entero16& nHogares) {
    // Three groups of classes: a short rise, a tall middle and a longer low tail.
    Byte c1, c2, c3;
    aleat(azar, 2, 5, c1);
    nHogares = 0;
    for (int i = 1; i <= c1.valor(); ++i) {
        aleat(azar, 6, 12, frec(i));
        nHogares = frec(i) + nHogares;
    }
    aleat(azar, 3, 5, c2);
    for (int i = c1.valor() + 1; i <= (c1 + c2).valor(); ++i) {
        aleat(azar, 8, 20, frec(i));
        nHogares = frec(i) + nHogares;
    }
    aleat(azar, 4, 7, c3);
    nInt = c1 + c2 + c3;
    for (int i = (c1 + c2).valor() + 1; i <= nInt.valor(); ++i) {
        aleat(azar, 5, 10, frec(i));
        nHogares = frec(i) + nHogares;
    }

    // Limits: multiples of 10 pesos, all classes of one width.
    aleat(azar, 50, 100, lim(0));
    lim(0) = static_cast<float>(10 * redondea<Entero16>(lim(0)));
    float w;
    aleat(azar, 30, 70, w);
    w = static_cast<float>(10 * redondea<Entero16>(w));
    for (int i = 1; i <= nInt.valor(); ++i)
        lim(i) = lim(i - 1) + w;
}

Entero16 calculaFrecMax(Byte nInt, const Frecuencias& frec) {
    Entero16 frecMax = frec(1);
    for (int i = 2; i <= nInt.valor(); ++i)
        if (frec(i) > frecMax)
            frecMax = frec(i);
    return frecMax;
}
