// The frequency table of the statement: heading, underline and one line per class, laid out
// with runs of blanks, written after the lines already in the buffer.
#include "exercise/ejercicio.h"
#include "tutor/tabla.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::string b(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

const std::string encabezado = b(34) + "Intervalo" + b(7) + "frecuencia";
const std::string subrayado = b(24) + std::string(24, '_');

std::string previa(int k) {
    return "previa " + std::to_string(k);
}

// A buffer whose every line still holds an earlier text.
TextoPaso bufferUsado() {
    TextoPaso stg;
    for (int k = 1; k <= 40; ++k)
        stg(k) = previa(k);
    return stg;
}

std::vector<std::string> lineas(const TextoPaso& stg) {
    std::vector<std::string> v;
    for (int k = 1; k <= 40; ++k)
        v.push_back(stg(k));
    return v;
}

// The earlier buffer with lines desde, desde + 1, ... replaced.
std::vector<std::string> esperado(int desde, const std::vector<std::string>& nuevas) {
    std::vector<std::string> v = lineas(bufferUsado());
    for (std::size_t j = 0; j < nuevas.size(); ++j)
        v[static_cast<std::size_t>(desde - 1) + j] = nuevas[j];
    return v;
}

TEST(TablaFrec, EjemploDeTresClasesTrasLasTresLineasIniciales) {
    Limites lim;
    lim(0) = 500;
    lim(1) = 800;
    lim(2) = 1100;
    lim(3) = 1400;
    Frecuencias frec;
    frec(1) = 7;
    frec(2) = 12;
    frec(3) = 5;
    TextoPaso stg = bufferUsado();
    Entero16 nl = 3;

    tablaFrec(3, lim, frec, stg, nl);

    const std::vector<std::string> tabla = {
        encabezado,
        subrayado,
        b(24) + "1" + b(8) + "500" + " -" + b(4) + "800" + b(9) + "7",
        b(24) + "2" + b(8) + "800" + " -" + b(2) + "1100" + b(7) + "12",
        b(24) + "3" + b(6) + "1100" + " -" + b(2) + "1400" + b(9) + "5",
    };
    EXPECT_EQ(nl.valor(), 8);
    EXPECT_EQ(lineas(stg), esperado(4, tabla));
    const std::size_t largos[] = {60, 48, 55, 53, 53};
    for (int k = 4; k <= 8; ++k)
        EXPECT_EQ(stg(k).size(), largos[k - 4]) << "line " << k;
}

TEST(TablaFrec, DiecisieteClasesDeMilPesosEnAdelanteConAncho700) {
    Limites lim;
    Frecuencias frec;
    for (int i = 0; i <= 17; ++i)
        lim(i) = 1000.0f + 700.0f * static_cast<float>(i);
    for (int i = 1; i <= 17; ++i)
        frec(i) = 12;
    frec(10) = 9;
    frec(17) = 9;
    TextoPaso stg = bufferUsado();
    Entero16 nl = 3;

    tablaFrec(17, lim, frec, stg, nl);

    EXPECT_EQ(nl.valor(), 22);
    EXPECT_EQ(stg(4), encabezado);
    EXPECT_EQ(stg(5), subrayado);
    // Class 10 at line 5 + 10, class 17 at line 5 + 17.
    const std::string clase10 = b(22) + "10" + b(6) + "7300" + " -" + b(2) + "8000" + b(9) + "9";
    const std::string clase17 = b(22) + "17" + b(6) + "12200" + " -" + b(2) + "12900" + b(9) + "9";
    EXPECT_EQ(stg(15), clase10);
    EXPECT_EQ(stg(22), clase17);
    EXPECT_EQ(stg(15).size(), 52u);
    EXPECT_EQ(stg(22).size(), 54u);
    // The first class: a four-digit lower limit gets no extra blanks.
    EXPECT_EQ(stg(6), b(24) + "1" + b(6) + "1000" + " -" + b(2) + "1700" + b(7) + "12");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(stg(k), previa(k)) << "line " << k;
    for (int k = 23; k <= 40; ++k)
        EXPECT_EQ(stg(k), previa(k)) << "line " << k;
}

TEST(TablaFrec, SinClasesEscribeSoloElEncabezadoYElSubrayado) {
    Limites lim;
    Frecuencias frec;
    TextoPaso stg = bufferUsado();
    Entero16 nl = 5;

    tablaFrec(0, lim, frec, stg, nl);

    EXPECT_EQ(nl.valor(), 7);
    EXPECT_EQ(lineas(stg), esperado(6, {encabezado, subrayado}));
}

// One class line: the indent follows the class number, the extra blanks the number of digits
// of each limit and of the frequency.
struct LineaDeClase {
    const char* nombre;
    int clase;
    float desde, hasta;
    int frec;
    std::string linea;
};

void PrintTo(const LineaDeClase& c, std::ostream* os) {
    *os << c.nombre;
}

class TablaFrecLinea : public testing::TestWithParam<LineaDeClase> {};

TEST_P(TablaFrecLinea, AlineaConBlancos) {
    const LineaDeClase& c = GetParam();
    Limites lim;
    Frecuencias frec;
    // The classes before it run up to its lower limit.
    for (int i = 0; i < c.clase; ++i)
        lim(i) = c.desde - 100.0f * static_cast<float>(c.clase - 1 - i);
    lim(c.clase) = c.hasta;
    for (int i = 1; i <= c.clase; ++i)
        frec(i) = 15;
    frec(c.clase) = c.frec;
    TextoPaso stg = bufferUsado();
    Entero16 nl = 0;

    tablaFrec(Byte(c.clase), lim, frec, stg, nl);

    EXPECT_EQ(nl.valor(), 2 + c.clase);
    EXPECT_EQ(stg(2 + c.clase), c.linea);
    EXPECT_EQ(stg(3 + c.clase), previa(3 + c.clase));
}

INSTANTIATE_TEST_SUITE_P(
    Clases, TablaFrecLinea,
    testing::Values(
        LineaDeClase{"limites_de_tres_cifras", 1, 500, 990, 20,
                     b(24) + "1" + b(8) + "500" + " -" + b(4) + "990" + b(7) + "20"},
        // 990 gets two extra blanks, 1000 none; a frequency of 10 none.
        LineaDeClase{"limite_990_y_1000", 9, 990, 1000, 10,
                     b(24) + "9" + b(8) + "990" + " -" + b(2) + "1000" + b(7) + "10"},
        LineaDeClase{"frecuencia_9_y_clase_9", 9, 3000, 3400, 9,
                     b(24) + "9" + b(6) + "3000" + " -" + b(2) + "3400" + b(9) + "9"},
        // From class 10 on, the indent is 22 blanks.
        LineaDeClase{"clase_10", 10, 1000, 1300, 10,
                     b(22) + "10" + b(6) + "1000" + " -" + b(2) + "1300" + b(7) + "10"},
        // A five-digit limit gets the blanks of a four-digit one: the line is one digit wider.
        LineaDeClase{"limite_de_cinco_cifras", 12, 9990, 10690, 20,
                     b(22) + "12" + b(6) + "9990" + " -" + b(2) + "10690" + b(7) + "20"},
        LineaDeClase{"dos_limites_de_cinco_cifras", 13, 10690, 11390, 5,
                     b(22) + "13" + b(6) + "10690" + " -" + b(2) + "11390" + b(9) + "5"}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
