#include "exercise/numero.h"

#include "comun/numeros.h"

#include <string>

bool esNumeroDeEjercicio(std::int32_t numero) {
    return numero >= numeroMinimo && numero <= numeroMaximo;
}

std::optional<std::int32_t> leeNumero(std::string_view texto) {
    // The blanks around it: space, tab and the line ends.
    const auto blanco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!texto.empty() && blanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back()))
        texto.remove_suffix(1);
    if (texto.empty())
        return std::nullopt;
    std::int32_t valor = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9')
            return std::nullopt;
        valor = valor * 10 + (c - '0');
        // Past the largest number no more digits can bring it back (leading zeros are read
        // before this can happen), and the value stays far from overflowing.
        if (valor > numeroMaximo)
            return std::nullopt;
    }
    if (!esNumeroDeEjercicio(valor))
        return std::nullopt;
    return valor;
}

std::int32_t numeroAlAzar(tk::FuenteAleatoria& azar) {
    constexpr std::uint64_t cuantos = numeroMaximo - numeroMinimo + 1;
    // The largest multiple of cuantos that 32 bits hold: values from it up are drawn again, so
    // that no number is favoured (otherwise the first 971 590 would each have one chance more
    // in 2^32 than the others).
    constexpr std::uint64_t tope = (std::uint64_t{1} << 32) / cuantos * cuantos;
    // A draw is refused with a chance of about 1 in 4 400; a source refused this many times in
    // a row gives no entropy at all.
    constexpr int intentos = 64;
    for (int k = 0; k < intentos; ++k) {
        const std::uint64_t bits = azar.entropia();
        if (bits < tope)
            return numeroMinimo + static_cast<std::int32_t>(bits % cuantos);
    }
    throw ErrorEjecucion("La fuente de entropía del sistema no da valores al azar");
}

void siembraNumero(tk::FuenteAleatoria& azar, std::int32_t numero) {
    if (!esNumeroDeEjercicio(numero))
        throw ErrorEjecucion("Número de ejercicio fuera de rango: " + std::to_string(numero));
    azar.semilla(static_cast<std::uint32_t>(numero));
}
