// The exercise record and its random generation: the uniform draw aleat, generaDatos and the
// largest frequency.
#include "exercise/ejercicio.h"
#include "exercise/numero.h"
#include "toolkit/azar.h"
#include "toolkit_falso.h"
#include "tutor/tabla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// For sources seeded by the tests themselves.
std::uint32_t sinEntropia() {
    return 0;
}

// The largest value the random source can give: 1 - 2^-24.
constexpr float casiUno = 1.0f - 0x1p-24f;

// ---------------------------------------------------------------------------------------------
// aleat: one draw, stored with the target's own rule.

enum class Destino { Byte8, Entero16b, Simple };

struct Sorteo {
    const char* nombre;
    float r;
    int Vini, Vfin;
    Destino destino;
    double esperado;
};

void PrintTo(const Sorteo& c, std::ostream* os) {
    *os << c.nombre;
}

class AleatUnSorteo : public testing::TestWithParam<Sorteo> {};

TEST_P(AleatUnSorteo, GuardaElValorConLaReglaDelDestino) {
    const Sorteo& c = GetParam();
    falso::AzarFalso azar({c.r});
    double obtenido = 0;
    switch (c.destino) {
    case Destino::Byte8: {
        Byte v = 77;
        aleat(azar, c.Vini, c.Vfin, v);
        obtenido = v.valor();
        break;
    }
    case Destino::Entero16b: {
        Entero16 v = -77;
        aleat(azar, c.Vini, c.Vfin, v);
        obtenido = v.valor();
        break;
    }
    case Destino::Simple: {
        float v = -77;
        aleat(azar, c.Vini, c.Vfin, v);
        obtenido = v;
        break;
    }
    }
    EXPECT_EQ(obtenido, c.esperado);
    EXPECT_EQ(azar.sorteos, 1) << "every aleat takes exactly one value";
}

INSTANTIATE_TEST_SUITE_P(
    Valores, AleatUnSorteo,
    testing::Values(
        // A single takes the value unrounded.
        Sorteo{"simple_sin_redondear", 0.25f, 50, 100, Destino::Simple, 62.5},
        Sorteo{"simple_exacto", 0.5f, 30, 70, Destino::Simple, 50.0},
        Sorteo{"simple_desde_cero", 0.0f, 50, 100, Destino::Simple, 50.0},
        // 4.99999982 is rounded once to single precision and reaches the upper bound.
        Sorteo{"simple_alcanza_el_tope", casiUno, 2, 5, Destino::Simple, 5.0},
        Sorteo{"simple_alcanza_el_tope_100", casiUno, 50, 100, Destino::Simple, 100.0},
        // r = 671097 / 2^24: 50 + 50 r = 52 + 418 / 2^24 = 52.0000249..., which lies 6.53 steps
        // of 2^-18 above 52 and therefore becomes 52 + 7 steps. Rounding d * r to single before
        // the sum would give 52 + 6 steps instead.
        Sorteo{"simple_redondeo_unico", 671097 * 0x1p-24f, 50, 100, Destino::Simple,
               52.0 + 7 * 0x1p-18},
        // Whole numbers: to the nearest, halves to the even neighbour.
        Sorteo{"byte_2_75_a_3", 0.25f, 2, 5, Destino::Byte8, 3},
        Sorteo{"byte_3_5_sube_a_4", 0.5f, 2, 5, Destino::Byte8, 4},
        Sorteo{"byte_3_5_sube_a_4_grupo_medio", 0.25f, 3, 5, Destino::Byte8, 4},
        Sorteo{"byte_5_5_sube_a_6", 0.5f, 4, 7, Destino::Byte8, 6},
        Sorteo{"byte_2_5_baja_a_2", 0.5f, 0, 5, Destino::Byte8, 2},
        Sorteo{"byte_alcanza_el_tope", casiUno, 4, 7, Destino::Byte8, 7},
        Sorteo{"entero_7_5_sube_a_8", 0.25f, 6, 12, Destino::Entero16b, 8},
        Sorteo{"entero_7_5_sube_a_8_ultimo_grupo", 0.5f, 5, 10, Destino::Entero16b, 8},
        Sorteo{"entero_10_5_baja_a_10", 0.5f, 8, 13, Destino::Entero16b, 10},
        Sorteo{"entero_62_5_baja_a_62", 0.25f, 50, 100, Destino::Entero16b, 62},
        Sorteo{"entero_cero_da_el_minimo", 0.0f, 8, 20, Destino::Entero16b, 8},
        Sorteo{"entero_alcanza_el_tope", casiUno, 8, 20, Destino::Entero16b, 20}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Azar, DaValoresEnCeroUnoSinLlegarNuncaAUno) {
    tk::Azar azar{sinEntropia};
    azar.semilla(20240601u);
    float menor = 1, mayor = 0;
    for (int k = 0; k < 1'000'000; ++k) {
        const float r = azar.Rnd();
        ASSERT_GE(r, 0.0f) << "draw " << k;
        ASSERT_LT(r, 1.0f) << "draw " << k;
        menor = std::min(menor, r);
        mayor = std::max(mayor, r);
    }
    // The whole interval is covered.
    EXPECT_LT(menor, 1e-4f);
    EXPECT_GT(mayor, 1 - 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// generaDatos with a source that gives the same value for every draw.

struct Fijo {
    const char* nombre;
    float r;
    int c1, c2, c3;
    int nInt;
    int frecPrimero, frecMedio, frecUltimo;
    int nHogares;
    int frecMax;
    float lim0, ancho, limUltimo;
    int sorteos;
};

void PrintTo(const Fijo& f, std::ostream* os) {
    *os << f.nombre;
}

class GeneraDatosFijo : public testing::TestWithParam<Fijo> {};

TEST_P(GeneraDatosFijo, DaElEjercicioDeEseValor) {
    const Fijo& f = GetParam();
    falso::AzarFalso azar({f.r});

    // generaDatos reads none of the earlier values, and leaves those beyond the new nInt.
    Ejercicio e;
    e.nInt = 20;
    e.nHogares = 1234;
    for (int i = 1; i <= 20; ++i)
        e.frec(i) = 99;
    for (int i = 0; i <= 20; ++i)
        e.lim(i) = -1.0f;

    generaDatos(azar, e.nInt, e.lim, e.frec, e.nHogares);
    e.frecMax = calculaFrecMax(e.nInt, e.frec);

    ASSERT_EQ(e.nInt.valor(), f.nInt);
    ASSERT_EQ(f.c1 + f.c2 + f.c3, f.nInt);
    for (int i = 1; i <= f.nInt; ++i) {
        const int esperada = i <= f.c1          ? f.frecPrimero
                             : i <= f.c1 + f.c2 ? f.frecMedio
                                                : f.frecUltimo;
        EXPECT_EQ(e.frec(i).valor(), esperada) << "class " << i;
    }
    EXPECT_EQ(e.nHogares.valor(), f.nHogares);
    EXPECT_EQ(e.frecMax.valor(), f.frecMax);
    EXPECT_EQ(e.lim(0), f.lim0);
    EXPECT_EQ(e.lim(1) - e.lim(0), f.ancho);
    for (int i = 1; i <= f.nInt; ++i)
        EXPECT_EQ(e.lim(i), f.lim0 + static_cast<float>(i) * f.ancho) << "limit " << i;
    EXPECT_EQ(e.lim(f.nInt), f.limUltimo);
    EXPECT_EQ(azar.sorteos, f.sorteos);

    for (int i = f.nInt + 1; i <= 20; ++i) {
        EXPECT_EQ(e.frec(i).valor(), 99) << "class " << i;
        EXPECT_EQ(e.lim(i), -1.0f) << "limit " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Valores, GeneraDatosFijo,
    testing::Values(
        Fijo{"cero", 0.0f, 2, 3, 4, 9, 6, 8, 5, 56, 8, 500, 300, 3200, 14},
        // 7.5 and 3.5 go up to the even neighbour, the first limit 62.5 goes down to 62.
        Fijo{"un_cuarto", 0.25f, 3, 4, 5, 12, 8, 11, 6, 98, 11, 620, 400, 5420, 17},
        Fijo{"un_medio", 0.5f, 4, 4, 6, 14, 9, 14, 8, 140, 14, 750, 500, 7750, 19},
        // Rounding to single precision reaches every upper bound.
        Fijo{"casi_uno", casiUno, 5, 5, 7, 17, 12, 20, 10, 230, 20, 1000, 700, 12900, 22}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CalculaFrecMax, TomaLaMayorDeLasClasesDelEjercicio) {
    Frecuencias frec;
    const int valores[] = {7, 12, 5, 19, 19, 8, 20};
    for (int i = 1; i <= 7; ++i)
        frec(i) = valores[i - 1];
    frec(8) = 50; // beyond nInt: not part of the table
    EXPECT_EQ(calculaFrecMax(7, frec).valor(), 20);
    EXPECT_EQ(calculaFrecMax(5, frec).valor(), 19);
    EXPECT_EQ(calculaFrecMax(3, frec).valor(), 12);
    EXPECT_EQ(calculaFrecMax(1, frec).valor(), 7);
}

TEST(CalculaFrecMax, RepetidaOEnLaPrimeraClase) {
    Frecuencias frec;
    const int empatadas[] = {5, 9, 12, 12, 7};
    for (int i = 1; i <= 5; ++i)
        frec(i) = empatadas[i - 1];
    EXPECT_EQ(calculaFrecMax(5, frec), 12);
    frec(1) = 20;
    EXPECT_EQ(calculaFrecMax(5, frec), 20);
}

TEST(GeneraDatos, UnSegundoEjercicioMasCortoDejaLasClasesViejasSinMostrarlas) {
    Ejercicio e;
    falso::AzarFalso alto({casiUno});
    generaDatos(alto, e.nInt, e.lim, e.frec, e.nHogares);
    ASSERT_EQ(e.nInt.valor(), 17);

    falso::AzarFalso bajo({0.0f});
    generaDatos(bajo, e.nInt, e.lim, e.frec, e.nHogares);
    e.frecMax = calculaFrecMax(e.nInt, e.frec);
    ASSERT_EQ(e.nInt.valor(), 9);
    EXPECT_EQ(e.nHogares.valor(), 56);
    EXPECT_EQ(e.frecMax.valor(), 8);

    // Classes 10 to 17 are those of the first exercise: class 10 closes its middle group
    // (frequency 20), 11 to 17 are its last group (frequency 10); limits 1000 + 700 i.
    for (int i = 10; i <= 17; ++i) {
        EXPECT_EQ(e.frec(i).valor(), i == 10 ? 20 : 10) << "class " << i;
        EXPECT_EQ(e.lim(i), 1000.0f + 700.0f * static_cast<float>(i)) << "limit " << i;
    }
    for (int i = 18; i <= 20; ++i) {
        EXPECT_EQ(e.frec(i).valor(), 0) << "class " << i;
        EXPECT_EQ(e.lim(i), 0.0f) << "limit " << i;
    }

    // The statement's table shows the nine new classes and nothing of the old ones.
    TextoPaso stg;
    for (int k = 1; k <= 40; ++k)
        stg(k) = "previa";
    Entero16 nl = 3;
    tablaFrec(e.nInt, e.lim, e.frec, stg, nl);
    EXPECT_EQ(nl.valor(), 14);
    EXPECT_EQ(stg(14), std::string(24, ' ') + "9" + std::string(6, ' ') + "2900" + " -" +
                           std::string(2, ' ') + "3200" + std::string(9, ' ') + "5");
    for (int k = 15; k <= 40; ++k)
        EXPECT_EQ(stg(k), "previa") << "line " << k;
    for (int k = 4; k <= 14; ++k)
        for (int i = 10; i <= 17; ++i) {
            const std::string viejo = std::to_string(1000 + 700 * i);
            EXPECT_EQ(stg(k).find(viejo), std::string::npos) << "line " << k << ": " << viejo;
        }
}

// ---------------------------------------------------------------------------------------------
// Long seeded runs of the program's own random source.

// The observed share of an outcome lies within five standard errors of its probability.
void esperaProporcion(long veces, long total, double p, const std::string& que) {
    const double errorTipico = std::sqrt(p * (1 - p) / static_cast<double>(total));
    EXPECT_NEAR(static_cast<double>(veces) / static_cast<double>(total), p, 5 * errorTipico) << que;
}

TEST(AleatEstadistica, LosExtremosSonLaMitadDeProbablesQueLosInteriores) {
    tk::Azar azar{sinEntropia};
    azar.semilla(12345u);
    constexpr long total = 200'000;
    std::map<int, long> veces;
    for (long k = 0; k < total; ++k) {
        Entero16 v;
        aleat(azar, 6, 12, v);
        ++veces[v.valor()];
    }
    ASSERT_EQ(veces.begin()->first, 6);
    ASSERT_EQ(veces.rbegin()->first, 12);
    EXPECT_EQ(veces.size(), 7u);
    for (int v = 6; v <= 12; ++v)
        esperaProporcion(veces[v], total, v == 6 || v == 12 ? 1.0 / 12 : 1.0 / 6,
                         "value " + std::to_string(v));
}

using Distribucion = std::map<int, double>;

// Whole numbers from a to b, the two ends half as likely as the inner values.
Distribucion extremosAMedias(int a, int b, int paso = 1) {
    Distribucion d;
    const double interior = 1.0 / ((b - a) / paso);
    for (int v = a; v <= b; v += paso)
        d[v] = v == a || v == b ? interior / 2 : interior;
    return d;
}

Distribucion suma(const Distribucion& x, const Distribucion& y) {
    Distribucion d;
    for (const auto& [a, pa] : x)
        for (const auto& [b, pb] : y)
            d[a + b] += pa * pb;
    return d;
}

void esperaDistribucion(const std::map<int, long>& veces, long total, const Distribucion& d,
                        const std::string& que) {
    for (const auto& [v, n] : veces)
        EXPECT_TRUE(d.contains(v)) << que << " takes the unexpected value " << v;
    for (const auto& [v, p] : d) {
        const auto it = veces.find(v);
        esperaProporcion(it == veces.end() ? 0 : it->second, total, p,
                         que + " = " + std::to_string(v));
    }
}

// The classes, the first limit and the width of total exercises, each made by nuevo, follow
// their probabilities.
template <typename F> void esperaProbabilidadesDeLaTabla(long total, F&& nuevo) {
    // The three group sizes, each with its ends half as likely.
    const Distribucion c1{{2, 1.0 / 6}, {3, 1.0 / 3}, {4, 1.0 / 3}, {5, 1.0 / 6}};
    const Distribucion c2{{3, 1.0 / 4}, {4, 1.0 / 2}, {5, 1.0 / 4}};
    const Distribucion c3{{4, 1.0 / 6}, {5, 1.0 / 3}, {6, 1.0 / 3}, {7, 1.0 / 6}};
    const Distribucion nInt = suma(suma(c1, c2), c3);
    ASSERT_EQ(nInt.begin()->first, 9);
    ASSERT_EQ(nInt.rbegin()->first, 17);

    std::map<int, long> clases, primerLimite, ancho;
    Ejercicio e;
    for (long k = 0; k < total; ++k) {
        nuevo(k, e);
        ++clases[e.nInt.valor()];
        ++primerLimite[static_cast<int>(e.lim(0))];
        ++ancho[static_cast<int>(e.lim(1) - e.lim(0))];
    }
    esperaDistribucion(clases, total, nInt, "nInt");
    esperaDistribucion(primerLimite, total, extremosAMedias(500, 1000, 10), "lim(0)");
    esperaDistribucion(ancho, total, extremosAMedias(300, 700, 10), "width");
}

TEST(GeneraDatosEstadistica, ClasesPrimerLimiteYAnchoSiguenSusProbabilidades) {
    tk::Azar azar{sinEntropia};
    azar.semilla(777u);
    esperaProbabilidadesDeLaTabla(
        200'000, [&](long, Ejercicio& e) { generaDatos(azar, e.nInt, e.lim, e.frec, e.nHogares); });
}

// Each exercise the first of its number's sequence, as the program makes them: the numbers
// keep the probabilities of a long run of one sequence.
TEST(GeneraDatosEstadistica, LosNumerosDeEjercicioGuardanLasProbabilidades) {
    tk::Azar azar{sinEntropia};
    constexpr long total = 100'000;
    constexpr long salto = numeroMaximo / total; // numbers spread over the whole range
    esperaProbabilidadesDeLaTabla(total, [&](long k, Ejercicio& e) {
        siembraNumero(azar, static_cast<std::int32_t>(numeroMinimo + k * salto));
        generaDatos(azar, e.nInt, e.lim, e.frec, e.nHogares);
    });
}

bool esMultiploDeDiez(float x) {
    return x == std::floor(x) && std::fmod(x, 10.0f) == 0;
}

// Some split of the classes into a first group of 2 to 5, a middle one of 3 to 5 and a last
// one of 4 to 7 has every frequency inside its group's range.
bool cabeEnTresGrupos(const Ejercicio& e) {
    const int n = e.nInt.valor();
    for (int c1 = 2; c1 <= 5; ++c1)
        for (int c2 = 3; c2 <= 5; ++c2) {
            const int c3 = n - c1 - c2;
            if (c3 < 4 || c3 > 7)
                continue;
            bool cabe = true;
            for (int i = 1; i <= n; ++i) {
                const int f = e.frec(i).valor();
                if (i <= c1)
                    cabe = cabe && f >= 6 && f <= 12;
                else if (i <= c1 + c2)
                    cabe = cabe && f >= 8 && f <= 20;
                else
                    cabe = cabe && f >= 5 && f <= 10;
            }
            if (cabe)
                return true;
        }
    return false;
}

void compruebaEjercicio(const Ejercicio& e, const Ejercicio& anterior) {
    const int n = e.nInt.valor();
    ASSERT_GE(n, 9);
    ASSERT_LE(n, 17);
    EXPECT_TRUE(cabeEnTresGrupos(e));

    int sumaFrec = 0, mayor = 0;
    for (int i = 1; i <= n; ++i) {
        sumaFrec += e.frec(i).valor();
        mayor = std::max(mayor, static_cast<int>(e.frec(i).valor()));
    }
    EXPECT_EQ(e.nHogares.valor(), sumaFrec);
    EXPECT_GE(e.nHogares.valor(), 56);
    EXPECT_LE(e.nHogares.valor(), 230);
    EXPECT_EQ(e.frecMax.valor(), mayor);
    EXPECT_GE(e.frecMax.valor(), 8);

    const float w = e.lim(1) - e.lim(0);
    EXPECT_TRUE(esMultiploDeDiez(e.lim(0))) << e.lim(0);
    EXPECT_GE(e.lim(0), 500.0f);
    EXPECT_LE(e.lim(0), 1000.0f);
    EXPECT_TRUE(esMultiploDeDiez(w)) << w;
    EXPECT_GE(w, 300.0f);
    EXPECT_LE(w, 700.0f);
    for (int i = 1; i <= n; ++i) {
        EXPECT_TRUE(esMultiploDeDiez(e.lim(i))) << "limit " << i << " = " << e.lim(i);
        EXPECT_EQ(e.lim(i), e.lim(0) + static_cast<float>(i) * w) << "limit " << i;
        EXPECT_GT(e.lim(i), e.lim(i - 1)) << "limit " << i;
    }
    EXPECT_GE(e.lim(n), 3200.0f);
    EXPECT_LE(e.lim(n), 12900.0f);

    for (int i = n + 1; i <= 20; ++i) {
        EXPECT_EQ(e.frec(i), anterior.frec(i)) << "class " << i << " beyond nInt";
        EXPECT_EQ(e.lim(i), anterior.lim(i)) << "limit " << i << " beyond nInt";
    }
}

// Counts the values taken from another source.
class AzarContado : public tk::FuenteAleatoria {
public:
    explicit AzarContado(tk::FuenteAleatoria& fuente) : fuente_(fuente) {}
    std::uint32_t entropia() override { return fuente_.entropia(); }
    void semilla(std::uint32_t valor) override { fuente_.semilla(valor); }
    float Rnd() override {
        ++sorteos;
        return fuente_.Rnd();
    }
    int sorteos = 0;

private:
    tk::FuenteAleatoria& fuente_;
};

TEST(GeneraDatosEstadistica, CadaEjercicioDeUnaLargaSerieEsUnaTablaValida) {
    tk::Azar reloj{sinEntropia};
    reloj.semilla(4242u);
    AzarContado azar(reloj);
    Ejercicio e;
    for (int k = 0; k < 100'000; ++k) {
        const Ejercicio anterior = e;
        azar.sorteos = 0;
        generaDatos(azar, e.nInt, e.lim, e.frec, e.nHogares);
        e.frecMax = calculaFrecMax(e.nInt, e.frec);
        SCOPED_TRACE("exercise " + std::to_string(k));
        EXPECT_EQ(azar.sorteos, e.nInt.valor() + 5);
        compruebaEjercicio(e, anterior);
        if (testing::Test::HasFailure())
            break;
    }
}

} // namespace
