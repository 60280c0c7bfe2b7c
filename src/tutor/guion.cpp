#include "tutor/guion.h"

#include "exercise/numero.h"
#include "tutor/tabla.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// What a step does besides writing its lines: the stage it draws and the arrangement of the
// panels it makes, if any.
struct Paso {
    Etapa etapa = Etapa::Ninguna;
    Disposicion disposicion = Disposicion::Ninguna;
};

// Indexed by step number. Step 1 is the statement, written by enunciado(); step 2 arranges
// before it writes and draws after; every other step draws before it writes and arranges after.
constexpr std::array<Paso, ultimoPaso + 1> guion = [] {
    std::array<Paso, ultimoPaso + 1> g{};
    g[2] = {.etapa = Etapa::Hoja, .disposicion = Disposicion::Solucion};
    g[9] = {.etapa = Etapa::Ejes, .disposicion = Disposicion::Ninguna};
    g[10] = {.etapa = Etapa::RotulosHorizontales, .disposicion = Disposicion::Ninguna};
    g[12] = {.etapa = Etapa::RotulosVerticales, .disposicion = Disposicion::Ninguna};
    g[14] = {.etapa = Etapa::PrimerRectangulo, .disposicion = Disposicion::Ninguna};
    g[16] = {.etapa = Etapa::Rectangulos, .disposicion = Disposicion::Fin};
    return g;
}();

std::string N(Entero16 n) {
    return texto(n);
}

void compone(TextoPaso& textoPaso, const std::vector<std::string>& lineas) {
    for (std::size_t i = 0; i < lineas.size(); ++i)
        textoPaso(static_cast<long>(i) + 1) = lineas[i];
}

// The statement's lines composed in t, from line 1; nLineas is left past the table.
void componeEnunciado(const Ejercicio& ej, TextoPaso& t, Entero16& nLineas) {
    t(1) = " Se dispone de la siguiente información tabulada, acerca ";
    t(2) = " de las rentas familiares de " + N(ej.nHogares) + " hogares de cierta ciudad ";
    t(3) = " latinoamericana, en pesos locales:";
    nLineas = 3;
    tablaFrec(ej.nInt, ej.lim, ej.frec, t, nLineas);
    t(nLineas + 1) = "";
    t(nLineas + 2) = " Construya un histograma de estos datos.";
}

void enunciado(Curso& c) {
    TextoPaso& t = c.textoPaso;
    componeEnunciado(c.ej, t, c.nLineas);
    const Byte lineas = Byte(c.nLineas + 2);
    ajustaListas(Disposicion::Enunciado, lineas, c.paneles);
    escribe(c.paneles.List1, lineas, t);
    // The table's heading, its rule and its rows: up to line nLineas, counted from 1.
    for (int i = static_cast<int>(lineaTabla); i < c.nLineas.valor(); ++i)
        c.paneles.List1.setFormaLinea(i, tk::FormaLinea::Fila);
}

} // namespace

std::vector<std::string> lineasPaso(int paso, const Ejercicio& ej, const Papel& papel) {
    const Entero16 alto = ej.frecMax + 3;
    const Entero16 ancho = Entero16(ej.nInt) + 3;
    const Entero16 filas = 2 * papel.nFil;
    const Entero16 columnas = 2 * papel.nCol;
    switch (paso) {
    case 2:
        return {" RESOLUCION", " ", " Primero se debe distribuir el histograma en forma  ",
                " armónica dentro de la hoja de papel"};
    case 3:
        return {" ",
                " El alto del histograma es igual a la frecuencia máxima, " + N(ej.frecMax) + ",",
                " a lo que hay que agregar espacio para el eje horizontal y sus ",
                " rótulos (unas 3 unidades). Queda en " + N(alto) + " unidades."};
    case 4:
        return {" ",
                " El ancho  es igual al número de intervalos, " + N(Entero16(ej.nInt)) +
                    ", más un espacio",
                " para el eje vertical y los rótulos (también 3). ",
                " Con lo que queda en " + N(ancho) + " unidades."};
    case 5:
        return {" ", " Nuestra hoja cuadriculada tiene " + N(filas) + " filas (horizontales) por ",
                std::string(" ").append(N(columnas)) + " columnas (verticales). "};
    case 6:
        return {"", " Por lo tanto podemos usar dos cuadritos por unidad de ",
                " medida, tanto horizontal como vertical.", "",
                " Con esto estaríamos ocupando un espacio de"};
    case 7:
        return {" ",
                " 2 x " + N(alto) + " = " + N(2 * alto) + " filas por 2 x " + N(ancho) + " = " +
                    N(2 * ancho) + " columnas.",
                " ",
                " Nos sobran " + N(filas) + " - " + N(2 * alto) + " = " + N(filas - 2 * alto) +
                    " filas y" + " " + N(columnas) + " - " + N(2 * ancho) + " = " +
                    N(columnas - 2 * ancho) + " columnas."};
    case 8:
        return {"", " Centramos el histograma dibujando el eje horizontal dejando ",
                std::string(" ").append(N(2 * Entero16(papel.margInf))) +
                    " filas debajo y el eje vertical dejando " + N(2 * Entero16(papel.margIzq)) +
                    " columnas",
                " la izquierda."};
    case 9:
        return {" ", " Ahora agregamos los rótulos del eje horizontal, que ",
                " corresponden a los límites de los intervalos (uno por ",
                " medio, por falta de espacio)."};
    case 10:
        return {" ", " y los del eje vertical. Pero antes, recordemos que el ancho de",
                " cada rectángulo es igual a la longitud del respectivo intervalo.",
                " Y el área es proporcional a"};
    case 11:
        return {" la frecuencia respectiva.", " ",
                " En nuestro caso (y es lo usual), como las longitudes de los  ",
                " intervalos son iguales, las frecuencias resultan ser ", " proporcionales a "};
    case 12:
        return {" las alturas de los rectángulos. Por lo tanto, los rótulos del eje ",
                " vertical corresponden a las frecuencias."};
    case 13:
        return {" ", " Finalmente estamos en condiciones de dibujar los rectángulos. ",
                " El primero tiene altura " + N(ej.frec(1)) + " en la escala de frecuencias"};
    case 14:
        return {" ", " y siguen los restantes"};
    case 15:
        return {" ", " lo que nos permite tener una visión general de la forma como ",
                " se distribuyen los datos"};
    case 16:
        return {" ",
                " Observación: Un histograma, así como cualquier gráfico, debe tener un título,",
                " descripción y unidad de medida de los ejes, y los rótulos correspondientes.",
                " " + std::string(50, '_'), "  "};
    default:
        return {};
    }
}

std::vector<std::string> lineasEnunciado(const Ejercicio& ej) {
    TextoPaso t;
    Entero16 nLineas;
    componeEnunciado(ej, t, nLineas);
    std::vector<std::string> lineas;
    for (int i = 1; i <= (nLineas + 2).valor(); ++i)
        lineas.push_back(t(i));
    return lineas;
}

Etapa etapaHasta(Byte pasoActual) {
    Etapa hasta = Etapa::Ninguna;
    const int ultimo = std::min<int>(pasoActual.valor() - 1, ultimoPaso);
    for (int paso = 2; paso <= ultimo; ++paso)
        if (const Etapa e = guion[static_cast<std::size_t>(paso)].etapa; e != Etapa::Ninguna)
            hasta = e;
    return hasta;
}

void nuevoEjercicio(Curso& c, std::int32_t numero) {
    siembraNumero(c.azar, numero);
    c.ej.numero = numero;
    generaDatos(c.azar, c.ej.nInt, c.ej.lim, c.ej.frec, c.ej.nHogares);
    c.ej.frecMax = calculaFrecMax(c.ej.nInt, c.ej.frec);
    leeEscribe(1, c);
    c.pasoActual = 2;
}

void leeEscribe(Byte paso, Curso& c) {
    if (paso < 1 || paso > ultimoPaso)
        return;
    if (paso == 1) {
        enunciado(c);
        return;
    }
    const Paso& p = guion[paso.valor()];
    const auto lineas = lineasPaso(paso.valor(), c.ej, c.papel);
    const Byte n = Byte(static_cast<long long>(lineas.size()));
    compone(c.textoPaso, lineas);
    const auto dibujaEtapa = [&] {
        dibuja(c.Picture1, c.ej, c.papel, static_cast<std::uint8_t>(p.etapa), c.ux, c.paneles.uy,
               c.letraDibujo);
    };
    if (p.disposicion == Disposicion::Solucion) {
        // The guided solution opens: the help panel first, then the paper beside it.
        ajustaListas(p.disposicion, n, c.paneles);
        escribe(c.paneles.List2, n, c.textoPaso);
        dibujaEtapa();
        c.Picture1.setVisible(true);
    } else {
        if (p.etapa != Etapa::Ninguna)
            dibujaEtapa();
        escribe(c.paneles.List2, n, c.textoPaso);
        ajustaListas(p.disposicion, n, c.paneles);
    }
    // Last, after the step's first line has been given the focus and is being read: a screen
    // reader user hears that the picture beside the text has changed, and how.
    if (p.etapa != Etapa::Ninguna)
        c.Picture1.anunciaCambio(anuncioDe(p.etapa));
}

void redibuja(Curso& c) {
    const int hasta = std::min<int>(c.pasoActual.valor() - 1, ultimoPaso);
    for (int paso = 2; paso <= hasta; ++paso)
        if (const Etapa e = guion[static_cast<std::size_t>(paso)].etapa; e != Etapa::Ninguna)
            dibuja(c.Picture1, c.ej, c.papel, static_cast<std::uint8_t>(e), c.ux, c.paneles.uy,
                   c.letraDibujo);
}
