// The histogram on squared paper: the fitting of the paper to the exercise and the six drawing
// stages, checked through a recording picture box.
#include "drawing/dibuja.h"

#include "toolkit_falso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using falso::Caja;
using falso::Linea;
using falso::Llamada;
using falso::Prop;
using falso::Registro;
using falso::Texto;

// The layout units of a screen of 1024 x 768 pixels (15360 x 11520 twips).
constexpr float uxNormal = 15.36f;
// The height in twips over 1000, times 0.95: 11.52 * 0.95 = 10.944. The width unit has no such
// factor. The paper measures 490 ux by 850 uy, which gives the 7526.4 x 9302.4 twips expected
// throughout.
constexpr float uyNormal = 10.944f;
// The layout units of a screen of 5120 x 2880 pixels (76800 x 43200 twips).
constexpr float uxGrande = 76.8f;
// Worked out in double and narrowed once, giving about 41.04, so the paper height is 850 * 41.04 =
// 34884 twips.
const float uyGrande = static_cast<float>(43200 / 1000.0 * 0.95);

// Grid, axes, fill and the two borders all differ, so a stroke drawn in the colour of another
// stage fails the comparison. The two borders are close: the first class has the slightly lighter
// one.
constexpr tk::Rgb gris{200, 200, 200};
constexpr tk::Rgb grisEjes{70, 70, 70};
constexpr tk::Rgb azul{0, 0, 255};
constexpr tk::Rgb bordePrimera{0, 0, 140};
constexpr tk::Rgb bordeResto{0, 0, 100};

// A hand-written exercise: the frequencies of classes 1 to nInt in order, their largest, and
// classes of equal width starting at lim0.
Ejercicio ejercicio(const std::vector<int>& frec, int frecMax, float lim0, float anchoClase) {
    // The largest frequency is taken from the caller and not checked against the list. It has to
    // be the true maximum, because the height of the paper and the position of the tallest bar are
    // derived from it.
    Ejercicio ej;
    ej.nInt = frec.size();
    int total = 0;
    for (std::size_t i = 0; i < frec.size(); ++i) {
        // Classes count from 1 and the vector from 0, hence the shift by one.
        ej.frec(static_cast<long>(i) + 1) = frec[i];
        total += frec[i];
    }
    // Runs one past the number of classes, since n classes have n + 1 limits. Ten classes of 500
    // from 750 give lim(0) = 750 up to lim(10) = 5750.
    for (int i = 0; i <= static_cast<int>(frec.size()); ++i)
        ej.lim(i) = lim0 + static_cast<float>(i) * anchoClase;
    ej.frecMax = frecMax;
    ej.nHogares = total;
    return ej;
}

// Ten classes from 750 pesos, 500 wide, the tallest (15 households) the last one.
Ejercicio ejemplo() {
    // The frequencies add up to 98 households. Most of the numbers written out below derive from
    // this exercise: 10 + 5 = 15 columns of 501.76 twips and 15 + 5 = 20 rows of 465.12.
    return ejercicio({7, 9, 11, 14, 13, 10, 8, 6, 5, 15}, 15, 750, 500);
}

// nInt classes of 5 to 7 households, but for the middle one, (nInt + 1) / 2, which holds
// frecMax; limits from 500 pesos, 300 wide.
Ejercicio ejercicioDe(int nInt, int frecMax) {
    // The other classes repeat 6, 7, 5. Nine classes with a maximum of 8 give 6, 7, 5, 6, 8, 5, 6,
    // 7, 5. frecMax must be above 7 for the middle class to be the single tallest one.
    std::vector<int> frec;
    for (int i = 1; i <= nInt; ++i)
        frec.push_back(i == (nInt + 1) / 2 ? frecMax : 5 + i % 3);
    return ejercicio(frec, frecMax, 500, 300);
}

// Puts the name of the box on an expected operation, so that it compares equal to what the
// recorder stores for Picture1.
Llamada en(falso::Op op) {
    return {"Picture1", std::move(op)};
}

// Only the lines, boxes and texts of a stretch of calls.
Registro trazos(const Registro& r) {
    // Drops property changes and clearings but keeps the strokes in their order, for tests where
    // the setup calls are beside the point.
    Registro salida;
    for (const auto& l : r)
        if (std::holds_alternative<Linea>(l.op) || std::holds_alternative<Caja>(l.op) ||
            std::holds_alternative<Texto>(l.op))
            salida.push_back(l);
    return salida;
}

// Extracts the operations of one type, without the box name. Order is kept within the type, but
// how lines, boxes and texts were interleaved is lost; tests that care about that compare the
// whole record.
template <typename T> std::vector<T> deTipo(const Registro& r) {
    std::vector<T> salida;
    for (const auto& l : r)
        if (const T* t = std::get_if<T>(&l.op))
            salida.push_back(*t);
    return salida;
}

// Picture1 with its recorder, and the paper variables of the main window.
struct HojaFalsa {
    // Has to stay declared before the picture box, which is handed a reference to it: members are
    // initialised in declaration order.
    Registro registro;
    falso::PictureBoxFalso hoja{registro, "Picture1"};
    Papel papel;
    float ux = uxNormal;
    float uy = uyNormal;

    // One call of dibuja, and the calls it made on the picture box.
    Registro etapa(const Ejercicio& ej, int n) {
        // Empties the record but not the box or the paper, so font, line width and size carry over
        // from earlier calls as they would in the window. The result is a copy and survives the
        // next clearing.
        registro.clear();
        dibuja(hoja, ej, papel, n, ux, uy);
        return registro;
    }
    // Stages 1 to n - 1 first, as the step script calls them, then stage n.
    Registro hasta(const Ejercicio& ej, int n) {
        // Returns the calls of stage n alone, because each stage clears the record first. The
        // earlier stages still matter through what they leave in the box, such as its size. For n
        // = 1 the loop does not run.
        for (int k = 1; k < n; ++k)
            etapa(ej, k);
        return etapa(ej, n);
    }
};

// The margins of two units on the left and below are fixed for every exercise. The units are
// compared as floats with a tolerance of a few representable steps, since they come from divisions
// such as 7526.4 / 15.
void esperaPapel(const Papel& p, int nCol, int nFil, float anchoUnidad, float altoUnidad) {
    EXPECT_EQ(p.nCol.valor(), nCol);
    EXPECT_EQ(p.nFil.valor(), nFil);
    EXPECT_EQ(static_cast<int>(p.margIzq), 2);
    EXPECT_EQ(static_cast<int>(p.margInf), 2);
    EXPECT_FLOAT_EQ(p.anchoUnidad, anchoUnidad);
    EXPECT_FLOAT_EQ(p.altoUnidad, altoUnidad);
}

// --- Ten classes, tallest 15, on a 1024 x 768 screen, with a box that keeps its size ---

TEST(DibujaEjemplo, AjustaElPapelAlEjercicio) {
    HojaFalsa h;
    h.etapa(ejemplo(), 1);
    esperaPapel(h.papel, 15, 20, 501.76f, 465.12f);
}

// The whole record is compared, so the order counts too: the box takes its size first, is then
// cleared, and gets its line width before the first stroke. A title drawn before the clearing
// would be lost.
TEST(DibujaEjemplo, Etapa1DimensionaLimpiaYCuadriculaElPapelYPoneElTitulo) {
    HojaFalsa h;
    // The half units are 465.12 / 2 = 232.56 and 501.76 / 2 = 250.88, rounded to 233 and 251
    // before multiplying. Twenty rows give 2 * 20 - 1 = 39 inner lines and fifteen columns 29. One
    // more of either would fall off the paper: 40 * 233 = 9320 and 30 * 251 = 7530. The title
    // stands 2 units from the left and 0.4 from the top.
    Registro esperado{en(Prop{"FontSize", 12}),  en(Prop{"Height", 9302.4}),
                      en(Prop{"Width", 7526.4}), en(falso::Cls{}),
                      en(Prop{"DrawWidth", 1}),  en(Prop{"Visible", 1})};
    // Half-unit squares of 251 x 233 twips; no line on an edge of the 7526 x 9302 paper.
    for (int k = 1; k <= 39; ++k)
        esperado.push_back(en(Linea{0, k * 233, 7526, k * 233, gris}));
    for (int k = 1; k <= 29; ++k)
        esperado.push_back(en(Linea{k * 251, 9302, k * 251, 0, gris}));
    esperado.push_back(en(Texto{1003.52, 186.05, " Histograma de rentas Familiares", 12}));

    EXPECT_EQ(h.etapa(ejemplo(), 1), esperado);
    EXPECT_TRUE(h.hoja.visible);
}

// The axes cross at 2 * 501.76 = 1003.52, rounded to 1004, and 9302.4 - 2 * 465.12 = 8372.16,
// rounded to 8372. Both stop one unit short of the opposite edge: at 465 from the top, and at
// 7526.4 - 501.76 = 7024.64, so 7025, on the right.
TEST(DibujaEjemplo, Etapa2TrazaLosEjesOscurosYDobles) {
    HojaFalsa h;
    const Registro esperado{en(Prop{"FontSize", 12}), en(Prop{"DrawWidth", 2}),
                            en(Linea{1004, 8372, 1004, 465, grisEjes}),
                            en(Linea{1004, 8372, 7025, 8372, grisEjes})};
    EXPECT_EQ(h.hasta(ejemplo(), 2), esperado);
}

TEST(DibujaEjemplo, Etapa3RotulaLosLimitesParesYElEjeHorizontal) {
    HojaFalsa h;
    const Registro esperado{en(Prop{"FontSize", 12}),
                            en(Prop{"FontSize", 8}),
                            en(Texto{1304.58, 8604.72, "750", 8}),
                            en(Texto{2308.10, 8604.72, "1750", 8}),
                            en(Texto{3311.62, 8604.72, "2750", 8}),
                            en(Texto{4315.14, 8604.72, "3750", 8}),
                            en(Texto{5318.66, 8604.72, "4750", 8}),
                            en(Texto{6322.18, 8604.72, "5750", 8}),
                            en(Texto{6322.18, 8837.28, "Rentas (pesos)", 8})};
    EXPECT_EQ(h.hasta(ejemplo(), 3), esperado);
}

// Each label starts 0.2 unit above the height of its value, so that for 0 is at 9302.4 - 2.2 *
// 465.12 = 8279.14. The top label, 16, exceeds the largest frequency, and the title goes one unit
// above it, at 372.10.
TEST(DibujaEjemplo, Etapa4RotulaLasFrecuenciasParesYElEjeVertical) {
    HojaFalsa h;
    // 15 / 2 = 7.5 rounds to 8: labels 0 to 16, 930.24 twips (two units) apart.
    const double alturas[] = {8279.14, 7348.90, 6418.66, 5488.42, 4558.18,
                              3627.94, 2697.70, 1767.46, 837.22};
    Registro esperado{en(Prop{"FontSize", 12}), en(Prop{"FontSize", 8})};
    for (int i = 0; i <= 8; ++i)
        esperado.push_back(en(Texto{501.76, alturas[i], " " + std::to_string(2 * i) + " ", 8}));
    esperado.push_back(en(Texto{501.76, 372.10, "frec", 8}));
    EXPECT_EQ(h.hasta(ejemplo(), 4), esperado);
}

// Class 1 spans units 3 to 4 from the left, 1505 to 2007. Its 7 households reach 18 - 7 = 11 units
// from the top, 11 * 465.12 = 5116.32. The fill has to come before the border, or it would paint
// over it.
TEST(DibujaEjemplo, Etapa5PintaLaPrimeraClaseConBordeClaro) {
    HojaFalsa h;
    const Registro esperado{en(Prop{"FontSize", 12}), en(Caja{1505, 8372, 2007, 5116, azul, true}),
                            en(Caja{1505, 8372, 2007, 5116, bordePrimera, false})};
    EXPECT_EQ(h.hasta(ejemplo(), 5), esperado);
}

TEST(DibujaEjemplo, Etapa6PintaLasDemasClasesEnOrden) {
    HojaFalsa h;
    struct Barra {
        int x1, x2, y2;
    };
    // Classes 2 to 10; a class of f households reaches (18 - f) units from the top.
    const Barra barras[] = {{2007, 2509, 4186}, {2509, 3011, 3256}, {3011, 3513, 1860},
                            {3512, 4014, 2326}, {4014, 4516, 3721}, {4516, 5018, 4651},
                            {5018, 5520, 5581}, {5519, 6021, 6047}, {6021, 6523, 1395}};
    Registro esperado{en(Prop{"FontSize", 12})};
    for (const Barra& b : barras) {
        esperado.push_back(en(Caja{b.x1, 8372, b.x2, b.y2, azul, true}));
        esperado.push_back(en(Caja{b.x1, 8372, b.x2, b.y2, bordeResto, false}));
    }
    EXPECT_EQ(h.hasta(ejemplo(), 6), esperado);
}

// --- The same exercise with a box that holds its size in whole pixels of 15 twips ---

TEST(DibujaEnPixeles, MideLaCuadriculaDesdeElTamanoQueTomaLaHoja) {
    // The box rounds the size it is given to whole pixels: 9302.4 / 15 = 620.16 becomes 620 pixels
    // or 9300 twips, and 501.76 becomes 502 pixels or 7530. The grid lines must reach these real
    // edges, while their spacing and the title still follow the units of the requested size.
    HojaFalsa h;
    h.hoja.medida = falso::Medida::PixelEntero;
    const Registro dibujo = trazos(h.etapa(ejemplo(), 1));
    EXPECT_EQ(h.hoja.Height(), 9300);
    EXPECT_EQ(h.hoja.Width(), 7530);

    Registro esperado;
    for (int k = 1; k <= 39; ++k)
        esperado.push_back(en(Linea{0, k * 233, 7530, k * 233, gris}));
    for (int k = 1; k <= 29; ++k)
        esperado.push_back(en(Linea{k * 251, 9300, k * 251, 0, gris}));
    esperado.push_back(en(Texto{1003.52, 186.05, " Histograma de rentas Familiares", 12}));
    EXPECT_EQ(dibujo, esperado);
}

// The base moves with the real height, 9300 - 930.24 = 8369.76, so 8370, and the horizontal axis
// ends at 7530 - 501.76 = 7028.24, so 7028. The top of the bar stays at 5116 because it is
// measured from the upper edge in units.
TEST(DibujaEnPixeles, LosEjesYLaBaseSeMidenDesdeElTamanoQueTomaLaHoja) {
    HojaFalsa h;
    h.hoja.medida = falso::Medida::PixelEntero;
    const Registro ejes = trazos(h.hasta(ejemplo(), 2));
    EXPECT_EQ(ejes, (Registro{en(Linea{1004, 8370, 1004, 465, grisEjes}),
                              en(Linea{1004, 8370, 7028, 8370, grisEjes})}));

    h.etapa(ejemplo(), 3);
    h.etapa(ejemplo(), 4);
    const Registro primera = trazos(h.etapa(ejemplo(), 5));
    EXPECT_EQ(primera, (Registro{en(Caja{1505, 8370, 2007, 5116, azul, true}),
                                 en(Caja{1505, 8370, 2007, 5116, bordePrimera, false})}));
}

// --- Stage numbers that draw nothing ---

class DibujaEtapaSinDibujo : public testing::TestWithParam<int> {};

TEST_P(DibujaEtapaSinDibujo, SoloAjustaElPapelYLaLetra) {
    // The first exercise leaves a paper of 22 by 25 units, so finding 15 by 20 afterwards proves
    // that the fitting runs even when nothing is drawn. Stage 3 is chosen because it ends with
    // font size 8, which makes the return to 12 visible.
    HojaFalsa h;
    // Another exercise drew first and left its paper, and font size 8.
    h.hasta(ejercicioDe(17, 20), 3);
    const float alto = h.hoja.Height();
    const float ancho = h.hoja.Width();

    EXPECT_EQ(h.etapa(ejemplo(), GetParam()), Registro{en(Prop{"FontSize", 12})});
    esperaPapel(h.papel, 15, 20, 501.76f, 465.12f);
    EXPECT_EQ(h.hoja.fontSize, 12);
    EXPECT_EQ(h.hoja.Height(), alto);
    EXPECT_EQ(h.hoja.Width(), ancho);
}

// The values lie just below, just above and far above the drawing stages 1 to 6. The suffix keeps
// to letters, digits and underscores, as GoogleTest requires of test names.
INSTANTIATE_TEST_SUITE_P(Etapas, DibujaEtapaSinDibujo, testing::Values(0, 7, 255),
                         [](const auto& info) { return "etapa_" + std::to_string(info.param); });

// --- Exercises of several sizes ---

struct Forma {
    // The whole numbers are written out instead of derived in the tests, so a change in rounding
    // cannot slip into both sides of a comparison.
    const char* nombre;
    int nInt, frecMax;
    int nCol, nFil;
    float anchoUnidad, altoUnidad;
    int medioAncho, medioAlto; // a half unit, rounded
    // Inner grid lines, two per unit less the one that would lie on the edge: 2 * nFil - 1 and 2 *
    // nCol - 1. For 13 rows and 14 columns that is 25 and 27.
    int horizontales, verticales;
    int base;      // the horizontal axis: 2 units above the bottom edge, rounded
    int cumbre;    // 3 units below the top edge, rounded: where the tallest class ends
    int izquierda; // the vertical axis: 2 units from the left edge, rounded
};

// To add a row, start from 7526.4 / (nInt + 5) and 9302.4 / (frecMax + 5). For 12 classes up to 11
// these are 442.73 and 581.4; the half units round to 221 and 291, the base is 9302.4 - 1162.8 =
// 8139.6, so 8140, the top of the tallest bar 3 * 581.4 = 1744.2, so 1744, and the left axis 885.
const Forma formas[] = {
    {"nueve_clases_hasta_8", 9, 8, 14, 13, 537.6f, 715.569231f, 269, 358, 25, 27, 7871, 2147, 1075},
    {"diez_clases_hasta_15", 10, 15, 15, 20, 501.76f, 465.12f, 251, 233, 39, 29, 8372, 1395, 1004},
    {"doce_clases_hasta_11", 12, 11, 17, 16, 442.729412f, 581.4f, 221, 291, 31, 33, 8140, 1744,
     885},
    {"diecisiete_clases_hasta_20", 17, 20, 22, 25, 342.109091f, 372.096f, 171, 186, 49, 43, 8558,
     1116, 684},
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failures
// instead of the raw bytes of the struct.
void PrintTo(const Forma& f, std::ostream* os) {
    *os << f.nombre;
}

std::string nombreDeForma(const testing::TestParamInfo<Forma>& info) {
    return info.param.nombre;
}

class DibujaForma : public testing::TestWithParam<Forma> {};

// A new box and a new paper for each stage, so that a result left over from the previous round
// cannot satisfy the check.
TEST_P(DibujaForma, CadaLlamadaAjustaElPapelConMargenesDeDosUnidades) {
    const Forma& f = GetParam();
    for (int etapa = 1; etapa <= 6; ++etapa) {
        HojaFalsa h;
        h.hasta(ejercicioDe(f.nInt, f.frecMax), etapa);
        SCOPED_TRACE(etapa);
        esperaPapel(h.papel, f.nCol, f.nFil, f.anchoUnidad, f.altoUnidad);
    }
}

TEST_P(DibujaForma, LaCuadriculaTieneLineasCadaMediaUnidadYNingunaEnElBorde) {
    const Forma& f = GetParam();
    HojaFalsa h;
    const Registro dibujo = trazos(h.etapa(ejercicioDe(f.nInt, f.frecMax), 1));

    // Whatever the exercise, the paper is 7526.4 x 9302.4 twips.
    EXPECT_NEAR(h.hoja.Width(), 7526.4, 0.01);
    EXPECT_NEAR(h.hoja.Height(), 9302.4, 0.01);
    Registro esperado;
    for (int k = 1; k <= f.horizontales; ++k)
        esperado.push_back(en(Linea{0, k * f.medioAlto, 7526, k * f.medioAlto, gris}));
    for (int k = 1; k <= f.verticales; ++k)
        esperado.push_back(en(Linea{k * f.medioAncho, 9302, k * f.medioAncho, 0, gris}));
    // The expected position goes through centesimas so that it is held to hundredths of a twip,
    // like the recorded texts; otherwise the exact comparison of the records would fail on the
    // remaining decimals.
    esperado.push_back(
        en(Texto{falso::centesimas(2.0 * f.anchoUnidad), falso::centesimas(0.4 * f.altoUnidad),
                 " Histograma de rentas Familiares", 12}));
    EXPECT_EQ(dibujo, esperado);

    // Checks the margin rule on the recorded lines themselves, independently of the counts in the
    // table. A line with equal heights at both ends is horizontal and must stay off the top and
    // bottom edges; the others must stay off the sides.
    for (const Linea& l : deTipo<Linea>(dibujo)) {
        if (l.y1 == l.y2) {
            EXPECT_GT(l.y1, 0);
            EXPECT_LT(l.y1, 9302);
        } else {
            EXPECT_GT(l.x1, 0);
            EXPECT_LT(l.x1, 7526);
        }
    }
}

TEST_P(DibujaForma, LosEjesSeCruzanADosUnidadesDeLosBordes) {
    const Forma& f = GetParam();
    HojaFalsa h;
    const auto ejes = deTipo<Linea>(h.hasta(ejercicioDe(f.nInt, f.frecMax), 2));
    // nearbyint takes halves to the even number in the default rounding mode. Each axis stops one
    // unit from the far edge, hence a single altoUnidad here and the subtraction of a single
    // anchoUnidad below.
    const int arriba = static_cast<int>(std::nearbyint(f.altoUnidad));
    const int derecha = static_cast<int>(std::nearbyint(7526.4 - f.anchoUnidad));
    EXPECT_EQ(ejes, (std::vector<Linea>{{f.izquierda, f.base, f.izquierda, arriba, grisEjes},
                                        {f.izquierda, f.base, derecha, f.base, grisEjes}}));
}

TEST_P(DibujaForma, LasBarrasSeApoyanEnLaBaseYLaMasAltaLlegaATresUnidadesDelBorde) {
    const Forma& f = GetParam();
    const Ejercicio ej = ejercicioDe(f.nInt, f.frecMax);
    HojaFalsa h;
    // Joins stages 5 and 6 so that class i is found at a fixed place: its fill at 2 * (i - 1) and
    // its border right after. The size is asserted first because the loop indexes the vector
    // without checks.
    Registro barras = h.hasta(ej, 5);
    for (const auto& l : h.etapa(ej, 6))
        barras.push_back(l);
    const auto cajas = deTipo<Caja>(barras);
    ASSERT_EQ(cajas.size(), 2u * static_cast<unsigned>(f.nInt));

    for (int i = 1; i <= f.nInt; ++i) {
        SCOPED_TRACE(i);
        const Caja& relleno = cajas[2 * (i - 1)];
        const Caja& borde = cajas[2 * (i - 1) + 1];
        EXPECT_EQ(relleno.color, azul);
        EXPECT_TRUE(relleno.lleno);
        EXPECT_EQ(borde.color, i == 1 ? bordePrimera : bordeResto);
        EXPECT_FALSE(borde.lleno);
        EXPECT_EQ((std::vector{borde.x1, borde.y1, borde.x2, borde.y2}),
                  (std::vector{relleno.x1, relleno.y1, relleno.x2, relleno.y2}));
        EXPECT_EQ(relleno.y1, f.base);
        // Class i spans i + 2 to i + 3 units from the left edge.
        EXPECT_NEAR(relleno.x1, (i + 2) * f.anchoUnidad, 0.5);
        // The right edge gets twice the tolerance of the left one because it can carry two
        // roundings, that of the left edge and that of the width: 3513 against an exact 3512.32 in
        // the ten-class example.
        EXPECT_NEAR(relleno.x2, (i + 3) * f.anchoUnidad, 1.0);
        if (i > 1) { // neighbours share their edge to within one twip
            EXPECT_LE(std::abs(relleno.x1 - cajas[2 * (i - 2)].x2), 1);
        }
        // The tallest class is the middle one and must end exactly three units from the top; the
        // rest, being lower, end further down, at a larger y.
        if (ej.frec(i) == ej.frecMax)
            EXPECT_EQ(relleno.y2, f.cumbre);
        else
            EXPECT_GT(relleno.y2, f.cumbre);
    }
}

INSTANTIATE_TEST_SUITE_P(Ejercicios, DibujaForma, testing::ValuesIn(formas), nombreDeForma);

TEST(DibujaPapel, EjerciciosDeDistintoTamanoDanElMismoPapel) {
    HojaFalsa pequeno, grande;
    const Registro a = pequeno.etapa(ejercicioDe(9, 8), 1);
    const Registro b = grande.etapa(ejercicioDe(17, 20), 1);
    // Positions 1 and 2 of the record are the height and the width, right after the font size that
    // opens each call. Changing the order of those settings in stage 1 breaks these indices.
    EXPECT_EQ(a[1], en(Prop{"Height", 9302.4}));
    EXPECT_EQ(b[1], en(Prop{"Height", 9302.4}));
    EXPECT_EQ(a[2], en(Prop{"Width", 7526.4}));
    EXPECT_EQ(b[2], en(Prop{"Width", 7526.4}));
    // Only the units and the number of grid lines differ.
    EXPECT_NE(pequeno.papel.anchoUnidad, grande.papel.anchoUnidad);
    EXPECT_NE(pequeno.papel.altoUnidad, grande.papel.altoUnidad);
    // 25 + 27 = 52 lines for the small exercise against 49 + 43 = 92 for the large one.
    EXPECT_NE(deTipo<Linea>(a).size(), deTipo<Linea>(b).size());
}

// --- Axis labels ---

struct RotulosHorizontales {
    // The expected values of stage 3. The title shares the x of the last label, so xTitulo depends
    // on how many labels there are: with nine classes the fifth and last starts at (8 + 2.6) *
    // 537.6 = 5698.56.
    const char* nombre;
    Ejercicio ej;
    float anchoUnidad;
    std::vector<std::string> textos; // lim(0), lim(2), ... up to lim(2 * (nInt / 2))
    double y;                        // half a unit below the base line
    double xTitulo, yTitulo;         // where the last label starts, one unit above the bottom
};

void PrintTo(const RotulosHorizontales& c, std::ostream* os) {
    *os << c.nombre;
}

class DibujaRotulosHorizontales : public testing::TestWithParam<RotulosHorizontales> {};

TEST_P(DibujaRotulosHorizontales, UnLimiteDeCadaDosYElTituloBajoElUltimo) {
    const RotulosHorizontales& c = GetParam();
    HojaFalsa h;
    const auto textos = deTipo<Texto>(h.hasta(c.ej, 3));
    // One text more than the labels, the title. It is asserted, not just expected, because the
    // loop and the look at the last label index by the size of the expected list.
    ASSERT_EQ(textos.size(), c.textos.size() + 1);
    for (std::size_t i = 0; i < c.textos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textos[i].texto, c.textos[i]);
        // 0.4 unit left of limit 2i, which lies 2i + 3 units from the left edge.
        EXPECT_NEAR(textos[i].x, (2.0 * static_cast<double>(i) + 2.6) * c.anchoUnidad, 0.011);
        EXPECT_EQ(textos[i].y, c.y);
        EXPECT_EQ(textos[i].puntos, 8);
    }
    EXPECT_EQ(textos.back(), (Texto{c.xTitulo, c.yTitulo, "Rentas (pesos)", 8}));
    EXPECT_EQ(textos.back().x, textos[c.textos.size() - 1].x);
}

// Integer division decides the last label. Ten classes reach lim(10) = 5750, the end of the last
// class, while seventeen stop at lim(16) = 1000 + 16 * 700 = 12200 and leave 12900 without one.
INSTANTIATE_TEST_SUITE_P(
    Clases, DibujaRotulosHorizontales,
    testing::Values(
        // An odd number of classes: the last limit, 3200, has no label.
        RotulosHorizontales{"nueve_clases",
                            ejercicio({6, 6, 8, 8, 8, 5, 5, 5, 5}, 8, 500, 300),
                            537.6f,
                            {"500", "1100", "1700", "2300", "2900"},
                            8229.05,
                            5698.56,
                            8586.83},
        RotulosHorizontales{"diez_clases",
                            ejemplo(),
                            501.76f,
                            {"750", "1750", "2750", "3750", "4750", "5750"},
                            8604.72,
                            6322.18,
                            8837.28},
        RotulosHorizontales{
            "diecisiete_clases",
            ejercicio({12, 12, 12, 12, 12, 20, 20, 20, 20, 20, 10, 10, 10, 10, 10, 10, 10}, 20,
                      1000, 700),
            342.109091f,
            {"1000", "2400", "3800", "5200", "6600", "8000", "9400", "10800", "12200"},
            8744.26,
            6363.23,
            8930.30}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct RotulosVerticales {
    int frecMax;
    int ultimo; // the top label: frecMax / 2 rounded, halves to even, times 2
};

void PrintTo(const RotulosVerticales& c, std::ostream* os) {
    *os << "frecMax " << c.frecMax;
}

class DibujaRotulosVerticales : public testing::TestWithParam<RotulosVerticales> {};

TEST_P(DibujaRotulosVerticales, LasFrecuenciasParesHastaLaMitadRedondeadaYElTituloEncima) {
    const RotulosVerticales& c = GetParam();
    HojaFalsa h;
    const auto textos = deTipo<Texto>(h.hasta(ejercicioDe(10, c.frecMax), 4));
    // The unit height in double, from the same 850 * 10.944 twips of paper: 9302.4 / 18 = 516.8
    // for a maximum of 13.
    const double alto = 10.944 * 850 / (c.frecMax + 5);

    std::vector<std::string> esperados;
    for (int n = 0; n <= c.ultimo; n += 2)
        esperados.push_back(" " + std::to_string(n) + " ");
    esperados.push_back("frec");
    std::vector<std::string> leidos;
    for (const Texto& t : textos)
        leidos.push_back(t.texto);
    // Has to stop the test on a mismatch, since the checks below rely on there being at least one
    // label before the title.
    ASSERT_EQ(leidos, esperados);

    for (std::size_t i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(textos[i].texto);
        EXPECT_EQ(textos[i].x, 501.76);
        EXPECT_EQ(textos[i].puntos, 8);
        if (i + 1 < textos.size()) { // 0.2 unit above the height of the value 2i
            EXPECT_NEAR(textos[i].y, 9302.4 - (2.0 * static_cast<double>(i) + 2.2) * alto, 0.011);
        }
    }
    // The title one unit above the top label.
    EXPECT_NEAR(textos.back().y, textos[textos.size() - 2].y - alto, 0.011);
}

// Both directions of rounding to even are covered: 7.5 goes up to 8 and the labels pass the
// maximum, while 6.5 goes down to 6, so they end at 12, below a tallest class of 13. 5.5 goes up
// to 6, and 4 is already whole.
INSTANTIATE_TEST_SUITE_P(MitadRedondeada, DibujaRotulosVerticales,
                         testing::Values(RotulosVerticales{15, 16}, RotulosVerticales{13, 12},
                                         RotulosVerticales{11, 12}, RotulosVerticales{8, 8}),
                         [](const auto& info) {
                             return "hasta_" + std::to_string(info.param.frecMax);
                         });

// --- What the box keeps from one call to the next ---

// The description in words names the same labels the drawing prints, also where frecMax / 2
// and nInt / 2 are not whole.
class DescripcionYDibujo : public testing::TestWithParam<int> {};

TEST_P(DescripcionYDibujo, NombranLosMismosRotulos) {
    // The same odd number serves as class count and largest frequency. With 9, integer division
    // ends the limits at lim(8), and 4.5 rounds to 4, ending the frequencies at 8.
    const Ejercicio ej = ejercicioDe(GetParam(), GetParam());
    HojaFalsa h;
    const auto textosDe = [](const Registro& r) {
        std::vector<std::string> t;
        for (const auto& texto : deTipo<Texto>(r))
            t.push_back(texto.texto);
        t.pop_back(); // the axis's title
        return t;
    };
    h.etapa(ej, 1);
    h.etapa(ej, 2);
    const auto limites = textosDe(h.etapa(ej, 3));
    const auto frecuencias = textosDe(h.etapa(ej, 4));

    // Rebuilds the list as the description writes it: a space before the first label and a comma
    // with a space before the others, as in " 500, 1100".
    std::string nombrados;
    for (const auto& l : limites)
        nombrados += (nombrados.empty() ? " " : ", ") + l;
    const auto& partes = h.hoja.partes;
    // Four stages leave six parts: the sheet, the title, the two axes and the two sets of labels.
    // The count is asserted because the last two are then read by index.
    ASSERT_EQ(partes.size(), 6u);
    EXPECT_EQ(partes[4], "Rótulos del eje horizontal, «Rentas (pesos)»:" + nombrados + ".");
    EXPECT_EQ(frecuencias.front(), " 0 ");
    EXPECT_EQ(partes[5],
              "Rótulos del eje vertical, «frec»: de 0 a" + frecuencias.back() + "de 2 en 2.");
}

INSTANTIATE_TEST_SUITE_P(Impares, DescripcionYDibujo, testing::Values(9, 13, 17),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(DibujaEstado, LetraYGrosorTrasCadaEtapa) {
    struct Tras {
        int etapa;
        float fontSize;
        int drawWidth;
    };
    // Stages 5 and 6 set no width: the rectangles are drawn at the axes' 2.
    const Tras tras[] = {{1, 12, 1}, {2, 12, 2}, {3, 8, 2}, {4, 8, 2},
                         {5, 12, 2}, {6, 12, 2}, {0, 12, 2}};
    // One box for the whole table, because the rows describe what is left over from the previous
    // ones. Stage 0 comes last to show that it resets the font to 12 but leaves the line width at
    // 2.
    HojaFalsa h;
    for (const Tras& t : tras) {
        h.etapa(ejemplo(), t.etapa);
        SCOPED_TRACE(t.etapa);
        EXPECT_EQ(h.hoja.fontSize, t.fontSize);
        EXPECT_EQ(h.hoja.drawWidth, t.drawWidth);
    }
}

// On a paper narrower than that of the narrowest screen laid out as designed (ux 13, a phone's
// column), the title and the labels shrink with it, down to seven tenths of their size.
TEST(DibujaEstado, LaLetraMenguaConUnPapelMasEstrechoQueElDeCualquierEscritorio) {
    struct Caso {
        float ux;
        float titulo, rotulos; // points
    };
    // The factor is ux / 13, held between 0.7 and 1. At 11.7 it is 0.9, giving 10.8 and 7.2
    // points; at 9.1 it is exactly 0.7, and at 6 it would be 0.46 but stays at 0.7. Above 13 the
    // letters do not grow.
    const Caso casos[] = {{19.2f, 12, 8},       {uxNormal, 12, 8},  {13, 12, 8},
                          {11.7f, 10.8f, 7.2f}, {9.1f, 8.4f, 5.6f}, {6, 8.4f, 5.6f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ux);
        HojaFalsa h;
        h.ux = c.ux;
        // Keeps the proportions of the normal screen: 15.36 * 0.7125 = 10.944.
        h.uy = c.ux * 0.7125f;
        for (const falso::Texto& t : deTipo<falso::Texto>(h.hasta(ejemplo(), 1)))
            EXPECT_FLOAT_EQ(static_cast<float>(t.puntos), c.titulo) << t.texto;
        for (const int etapa : {3, 4})
            for (const falso::Texto& t : deTipo<falso::Texto>(h.etapa(ejemplo(), etapa)))
                EXPECT_FLOAT_EQ(static_cast<float>(t.puntos), c.rotulos) << t.texto;
    }
}

// A clearing in any later stage would wipe out what the earlier ones drew, since the picture is
// built up over six separate calls on the same box.
TEST(DibujaEstado, SoloLaEtapa1LimpiaLaHoja) {
    HojaFalsa h;
    for (int etapa = 1; etapa <= 6; ++etapa) {
        const Registro r = h.etapa(ejemplo(), etapa);
        const bool limpia = std::find(r.begin(), r.end(), en(falso::Cls{})) != r.end();
        EXPECT_EQ(limpia, etapa == 1) << etapa;
    }
}

class DibujaRepetida : public testing::TestWithParam<int> {};

// The comparison covers the property settings too, so a stage has to set its font and width again
// even when the box already holds them. The size must not drift with repetition either.
TEST_P(DibujaRepetida, RepetirUnaEtapaVuelveATrazarLoMismo) {
    HojaFalsa h;
    const Registro primera = h.hasta(ejemplo(), GetParam());
    const Registro segunda = h.etapa(ejemplo(), GetParam());
    EXPECT_EQ(segunda, primera);
    EXPECT_NEAR(h.hoja.Height(), 9302.4, 0.01);
    EXPECT_NEAR(h.hoja.Width(), 7526.4, 0.01);
}

// The end of Range is excluded, so this runs stages 2 to 6.
INSTANTIATE_TEST_SUITE_P(Etapas, DibujaRepetida, testing::Range(2, 7),
                         [](const auto& info) { return "etapa_" + std::to_string(info.param); });

// --- Screens large and small ---

TEST(DibujaPantallaGrande, UnaPantallaDe5120PixelesDibujaElPapelEntero) {
    // Coordinates such as 37632 and 34884 exceed 32767, the largest signed 16-bit value, so these
    // stages show that positions are held in something wider. Each call is asserted not to throw,
    // because the later checks need its record.
    HojaFalsa h;
    h.ux = uxGrande;
    h.uy = uyGrande;
    const Ejercicio ej = ejemplo();

    Registro papel;
    ASSERT_NO_THROW(papel = h.etapa(ej, 1));
    // 0.8075 of 43200 twips high, 0.49 of 76800 wide.
    EXPECT_NEAR(h.hoja.Height(), 34884, 1);
    EXPECT_NEAR(h.hoja.Width(), 37632, 1);
    esperaPapel(h.papel, 15, 20, 2508.8f, 1744.2f);
    const auto lineas = deTipo<Linea>(papel);
    ASSERT_EQ(lineas.size(), 39u + 29u);
    // The half units are 872.1 and 1254.4, rounded to 872 and 1254. The 39 horizontal lines come
    // first, so index 38 is the last of them and index 39 the first vertical one.
    EXPECT_EQ(lineas.front(), (Linea{0, 872, 37632, 872, gris}));
    EXPECT_EQ(lineas[38], (Linea{0, 39 * 872, 37632, 39 * 872, gris}));
    EXPECT_EQ(lineas[39], (Linea{1254, 34884, 1254, 0, gris}));
    EXPECT_EQ(lineas.back(), (Linea{29 * 1254, 34884, 29 * 1254, 0, gris}));
    EXPECT_EQ(deTipo<Texto>(papel),
              (std::vector<Texto>{{5017.6, 697.68, " Histograma de rentas Familiares", 12}}));

    Registro ejes;
    ASSERT_NO_THROW(ejes = h.etapa(ej, 2));
    EXPECT_EQ(deTipo<Linea>(ejes), (std::vector<Linea>{{5018, 31396, 5018, 1744, grisEjes},
                                                       {5018, 31396, 35123, 31396, grisEjes}}));

    ASSERT_NO_THROW(h.etapa(ej, 3));
    ASSERT_NO_THROW(h.etapa(ej, 4));

    Registro primera;
    ASSERT_NO_THROW(primera = h.etapa(ej, 5));
    EXPECT_EQ(deTipo<Caja>(primera).front(), (Caja{7526, 31396, 10035, 19186, azul, true}));

    Registro resto;
    ASSERT_NO_THROW(resto = h.etapa(ej, 6));
    // The last bar starts at 12 * 2508.8 = 30105.6, so 30106, and a rounded unit of 2509 takes it
    // to 32615. Its 15 households end 3 * 1744.2 = 5232.6 from the top, rounded to 5233.
    EXPECT_EQ(deTipo<Caja>(resto).back(), (Caja{30106, 31396, 32615, 5233, bordeResto, false}));
}

struct Pantalla {
    const char* nombre;
    float ux, uy;
    falso::Medida medida;
};

// Both screens appear with an exact box and with one that rounds to pixels, since the two cases
// put the base and the far ends of the lines in different places.
const Pantalla pantallas[] = {
    {"normal", uxNormal, uyNormal, falso::Medida::Exacta},
    {"normal_en_pixeles", uxNormal, uyNormal, falso::Medida::PixelEntero},
    {"grande", uxGrande, uyGrande, falso::Medida::Exacta},
    {"grande_en_pixeles", uxGrande, uyGrande, falso::Medida::PixelEntero},
};

void PrintTo(const Pantalla& p, std::ostream* os) {
    *os << p.nombre;
}

class DibujaSinError : public testing::TestWithParam<std::tuple<Pantalla, Forma>> {};

// Runs each screen with each exercise, 4 * 4 = 16 cases. The expectations are relations derived
// from the box and the paper after drawing, so a new screen or exercise needs no further numbers
// here.
TEST_P(DibujaSinError, LasSeisEtapasCabenEnElPapel) {
    const auto& [pantalla, forma] = GetParam();
    const Ejercicio ej = ejercicioDe(forma.nInt, forma.frecMax);
    HojaFalsa h;
    h.ux = pantalla.ux;
    h.uy = pantalla.uy;
    h.hoja.medida = pantalla.medida;

    Registro todo;
    for (int etapa = 1; etapa <= 6; ++etapa) {
        Registro r;
        ASSERT_NO_THROW(r = h.etapa(ej, etapa)) << "etapa " << etapa;
        todo.insert(todo.end(), r.begin(), r.end());
    }

    // Read back from the box, not computed from ux and uy, because a box in whole pixels ends up
    // with a slightly different size and the base is measured from that.
    const double W = h.hoja.Width();
    const double H = h.hoja.Height();
    const int medioAlto = static_cast<int>(std::nearbyint(h.papel.altoUnidad / 2));
    const int base = static_cast<int>(std::nearbyint(H - 2 * h.papel.altoUnidad));

    const auto lineas = deTipo<Linea>(todo);
    const int horizontales = 2 * h.papel.nFil.valor() - 1;
    ASSERT_GT(lineas.size(), static_cast<std::size_t>(horizontales));
    // Stage 1 draws its horizontal lines before any other, so the last of them sits at this index.
    // It is the one where the error of multiplying a rounded half unit is largest.
    const Linea& ultima = lineas[static_cast<std::size_t>(horizontales) - 1];
    EXPECT_EQ(ultima.y1, horizontales * medioAlto);
    EXPECT_EQ(ultima.x2, static_cast<int>(std::nearbyint(W)));
    // The horizontal axis lies on the base line.
    EXPECT_EQ(lineas.back().y1, base);
    EXPECT_EQ(lineas.back().y2, base);

    for (const Linea& l : lineas)
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, std::nearbyint(W));
            EXPECT_GE(y, 0);
            EXPECT_LE(y, std::nearbyint(H));
        }
    const auto cajas = deTipo<Caja>(todo);
    EXPECT_EQ(cajas.size(), 2u * static_cast<unsigned>(forma.nInt));
    // Heights grow downwards, so a bar standing on the base has its top at a smaller y than its
    // bottom. The strict comparisons also rule out bars of no height or touching the edges of the
    // paper.
    for (const Caja& c : cajas) {
        EXPECT_EQ(c.y1, base);
        EXPECT_GT(c.x1, 0);
        EXPECT_LT(c.x2, W);
        EXPECT_GT(c.y2, 0);
        EXPECT_LT(c.y2, c.y1);
    }
}

// Joins both names, as in normal_nueve_clases_hasta_8, so each pair must give a different text for
// the test names to stay unique.
INSTANTIATE_TEST_SUITE_P(Pantallas, DibujaSinError,
                         testing::Combine(testing::ValuesIn(pantallas), testing::ValuesIn(formas)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    std::get<1>(info.param).nombre;
                         });

// A text's box on the paper, twips, with the widths of a wide sans-serif font (Verdana's, the
// widest of the fonts the toolkits use): a digit 0.636 em, a blank 0.352, any other character
// 0.6, a line 1.215 em high.
struct CajaTexto {
    double izq, arriba, der, abajo;
    std::string texto;
};

CajaTexto cajaDe(const Texto& t) {
    const double em = t.puntos * 20;
    double ancho = 0;
    for (std::size_t i = 0; i < t.texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(t.texto[i]);
        if ((c & 0xC0) == 0x80)
            continue;
        ancho += c == ' ' ? 0.352 : c >= '0' && c <= '9' ? 0.636 : 0.6;
    }
    return {t.x, t.y, t.x + ancho * em, t.y + 1.215 * em, t.texto};
}

// On a phone's small paper, where the texts may go no smaller than 11 pixels, every text of
// the drawing keeps that size, inside the paper and apart from every other, "Rentas (pesos)"
// and "frec" included, at every size an exercise can have; the description names the labels
// the paper shows.
TEST(DibujaLegible, LosTextosNoSeTocanNiSalenDelPapel) {
    // ux of the drawing in a column: a phone turned sideways (844 x 390), a small phone
    // upright (320 x 568), a phone upright (390 x 844).
    for (const float ux : {7.08f, 7.74f, 11.45f})
        for (int nInt = 9; nInt <= 17; ++nInt)
            for (int frecMax = 8; frecMax <= 20; ++frecMax) {
                std::vector<int> frec(static_cast<std::size_t>(nInt), 5);
                frec[static_cast<std::size_t>(nInt / 2)] = frecMax;
                // The widest labels an exercise can have: five digits from the fourth class on.
                const Ejercicio ej = ejercicio(frec, frecMax, 1000, 700);
                const float uy = ux * 0.7125f;
                Registro r;
                falso::PictureBoxFalso hoja(r, "Picture1");
                Papel papel;
                for (int etapa = 1; etapa <= 6; ++etapa)
                    dibuja(hoja, ej, papel, Byte(etapa), ux, uy, 8.25f);
                std::vector<CajaTexto> cajas, barras;
                for (const auto& op : falso::dibujo(r)) {
                    if (const auto* t = std::get_if<Texto>(&op)) {
                        EXPECT_GE(t->puntos, 8.25) << t->texto;
                        cajas.push_back(cajaDe(*t));
                    } else if (const auto* c = std::get_if<Caja>(&op); c && c->lleno) {
                        barras.push_back({double(std::min(c->x1, c->x2)),
                                          double(std::min(c->y1, c->y2)),
                                          double(std::max(c->x1, c->x2)),
                                          double(std::max(c->y1, c->y2)), "barra"});
                    }
                }
                const std::string caso = "ux " + std::to_string(ux) + ", " + std::to_string(nInt) +
                                         " clases, frecMax " + std::to_string(frecMax);
                ASSERT_GE(cajas.size(), 6U) << caso;
                for (std::size_t a = 0; a < cajas.size(); ++a) {
                    const CajaTexto& c = cajas[a];
                    EXPECT_GE(c.izq, -0.5) << caso << ": «" << c.texto << "»";
                    EXPECT_GE(c.arriba, -0.5) << caso << ": «" << c.texto << "»";
                    EXPECT_LE(c.der, hoja.width + 0.5) << caso << ": «" << c.texto << "»";
                    EXPECT_LE(c.abajo, hoja.height + 0.5) << caso << ": «" << c.texto << "»";
                    for (const CajaTexto& d : barras)
                        EXPECT_FALSE(c.izq < d.der && d.izq < c.der && c.arriba < d.abajo &&
                                     d.arriba < c.abajo)
                            << caso << ": «" << c.texto << "» sobre una barra";
                    for (std::size_t b = a + 1; b < cajas.size(); ++b) {
                        const CajaTexto& d = cajas[b];
                        EXPECT_FALSE(c.izq < d.der && d.izq < c.der && c.arriba < d.abajo &&
                                     d.arriba < c.abajo)
                            << caso << ": «" << c.texto << "» y «" << d.texto << "»";
                    }
                }
                // What the description names is what the paper shows.
                const Descripcion desc = describeHasta(ej, papel, Etapa::Rectangulos);
                std::string rotulos = "Rótulos del eje horizontal, «Rentas (pesos)»:";
                for (std::size_t i = 0; i < cajas.size(); ++i)
                    if (cajas[i].arriba > hoja.height / 2 && cajas[i].texto != "Rentas (pesos)" &&
                        cajas[i].texto.find(' ') == std::string::npos)
                        rotulos += (rotulos.back() == ':' ? " " : ", ") + cajas[i].texto;
                EXPECT_EQ(desc.partes.at(4), rotulos + ".") << caso;
                EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [](const CajaTexto& c) {
                    return c.texto == "Rentas (pesos)";
                }));
            }
}

// Where no minimum is asked for, the design's texts where it puts them.
TEST(DibujaLegible, SinMinimoLosTextosDelDiseno) {
    const Ejercicio ej = ejemplo();
    Registro r1, r2;
    falso::PictureBoxFalso a(r1, "Picture1"), b(r2, "Picture1");
    Papel p1, p2;
    for (int etapa = 1; etapa <= 4; ++etapa) {
        dibuja(a, ej, p1, Byte(etapa), uxNormal, uyNormal);
        dibuja(b, ej, p2, Byte(etapa), uxNormal, uyNormal, 0);
    }
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(p1.limitesRotulados, (std::vector<int>{0, 2, 4, 6, 8, 10}));
}

} // namespace
