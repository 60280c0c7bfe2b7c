#include "tutor/hablada.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

bool esNumero(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

bool esDigito(char c) {
    return c >= '0' && c <= '9';
}

// A row of the frequency table is, between blanks of any length: class number, lower limit,
// "-", upper limit, frequency.
std::optional<std::string> filaDeTabla(const std::string& linea) {
    // Split at the blanks by hand: a string stream would bring the whole of iostreams into the
    // web page.
    std::vector<std::string> piezas;
    for (std::size_t i = linea.find_first_not_of(' '); i != std::string::npos;) {
        const std::size_t fin = linea.find(' ', i);
        piezas.push_back(linea.substr(i, fin - i));
        i = linea.find_first_not_of(' ', fin);
    }
    if (piezas.size() != 5 || piezas[2] != "-")
        return std::nullopt;
    for (const std::size_t i : {0u, 1u, 3u, 4u})
        if (!esNumero(piezas[i]))
            return std::nullopt;
    return "Intervalo " + piezas[0] + ": de " + piezas[1] + " a " + piezas[3] + ", frecuencia " +
           piezas[4];
}

struct Signo {
    std::string_view escrito, hablado;
};
// Each written with one blank either side, as the steps write them.
constexpr std::array<Signo, 3> signos = {{
    {" - ", " menos "},
    {" x ", " por "},
    {" = ", " igual a "},
}};

} // namespace

bool esRegla(const std::string& linea) {
    return linea.find('_') != std::string::npos &&
           linea.find_first_not_of(" _") == std::string::npos;
}

namespace {

bool esTextoCorrido(const std::string& linea) {
    return linea.find_first_not_of(' ') != std::string::npos && !esRegla(linea) &&
           !filaDeTabla(linea);
}

} // namespace

bool sigueEnLaSiguiente(const std::string& linea, const std::string& siguiente) {
    if (!esTextoCorrido(linea) || !esTextoCorrido(siguiente))
        return false;
    const char ultimo = linea[linea.find_last_not_of(' ')];
    return std::string_view(".:?!").find(ultimo) == std::string_view::npos;
}

std::string formaHablada(const std::string& linea) {
    if (linea.find_first_not_of(' ') == std::string::npos)
        return "en blanco";
    // A rule drawn with underscores says nothing by its characters: a screen reader would be
    // silent on it.
    if (esRegla(linea))
        return "línea";
    if (auto fila = filaDeTabla(linea))
        return *fila;
    std::string hablada;
    for (std::size_t i = 0; i < linea.size();) {
        const Signo* signo = nullptr;
        for (const Signo& s : signos)
            if (linea.compare(i, s.escrito.size(), s.escrito) == 0)
                signo = &s;
        const std::size_t despues = signo ? i + signo->escrito.size() : 0;
        if (signo && i > 0 && esDigito(linea[i - 1]) && despues < linea.size() &&
            esDigito(linea[despues])) {
            hablada += signo->hablado;
            i = despues;
        } else {
            hablada += linea[i++];
        }
    }
    return hablada;
}

void agregaLinea(tk::ListBox& lista, const std::string& linea) {
    lista.AddItem(linea);
    const std::string hablada = formaHablada(linea);
    if (hablada != linea)
        lista.setLineaHablada(lista.NewIndex(), hablada);
    if (esRegla(linea))
        lista.setFormaLinea(lista.NewIndex(), tk::FormaLinea::Regla);
}
