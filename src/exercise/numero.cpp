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

namespace {

// A field of an address with its escapes decoded; where one is not whole (%zz, a % at the end),
// the field as it is, as browsers read it.
std::string decodifica(std::string_view campo, bool masEsBlanco) {
    std::string r;
    const auto cifra = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    for (std::size_t i = 0; i < campo.size(); ++i) {
        if (campo[i] == '+' && masEsBlanco) {
            r += ' ';
        } else if (campo[i] != '%') {
            r += campo[i];
        } else if (i + 2 < campo.size() && cifra(campo[i + 1]) >= 0 && cifra(campo[i + 2]) >= 0) {
            r += static_cast<char>(cifra(campo[i + 1]) * 16 + cifra(campo[i + 2]));
            i += 2;
        } else {
            return std::string(campo);
        }
    }
    return r;
}

// The value of the field "ejercicio" among campos (separated by "&").
std::optional<std::string> campoEjercicio(std::string_view campos, bool masEsBlanco) {
    static constexpr std::string_view nombre = "ejercicio";
    while (true) {
        const std::size_t fin = campos.find('&');
        const std::string campo = decodifica(campos.substr(0, fin), masEsBlanco);
        const std::size_t igual = campo.find('=');
        if (igual != std::string::npos) {
            std::string_view n(campo.data(), igual);
            while (!n.empty() && (n.front() == ' ' || n.front() == '\t'))
                n.remove_prefix(1);
            while (!n.empty() && (n.back() == ' ' || n.back() == '\t'))
                n.remove_suffix(1);
            bool es = n.size() == nombre.size();
            for (std::size_t k = 0; es && k < n.size(); ++k)
                es = (n[k] | 0x20) == nombre[k];
            if (es)
                return campo.substr(igual + 1);
        }
        if (fin == std::string_view::npos)
            return std::nullopt;
        campos.remove_prefix(fin + 1);
    }
}

} // namespace

std::optional<std::string> numeroDeLaDireccion(std::string_view direccion) {
    const std::size_t almohadilla = direccion.find('#');
    if (almohadilla != std::string_view::npos) {
        if (auto v = campoEjercicio(direccion.substr(almohadilla + 1), false))
            return v;
        direccion = direccion.substr(0, almohadilla);
    }
    if (direccion.starts_with('?'))
        return campoEjercicio(direccion.substr(1), true);
    return std::nullopt;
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
