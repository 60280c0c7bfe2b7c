// The two text panels: appending composed lines with escribe, and the three arrangements of
// ajustaListas, checked against the calls recorded on the list boxes and menu items.
#include "toolkit_falso.h"
#include "tutor/paneles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using falso::AddItem;
using falso::Clear;
using falso::Llamada;
using falso::Prop;
using falso::Registro;
using falso::sinOrden;

// The vertical unit of a 1024 x 768 screen, in twips.
constexpr float uy = 10.944f;

// ---------------------------------------------------------------------------------------------
// escribe

std::string linea(int k) {
    return " línea " + std::to_string(k) + "  ";
}

struct Agregado {
    const char* nombre;
    int previos; // items the panel holds already
    int filas;   // rows it shows
    int lineas;  // lines appended
    int pedido;  // the top index asked for
    int arriba;  // the first item shown afterwards
};

void PrintTo(const Agregado& c, std::ostream* os) {
    *os << c.nombre;
}

class Escribe : public testing::TestWithParam<Agregado> {};

TEST_P(Escribe, AgregaLasLineasYPideComoPrimeraLaPenultima) {
    const Agregado& c = GetParam();
    Registro registro;
    falso::ListBoxFalso lista{registro, "List2"};
    lista.filas = c.filas;
    for (int k = 0; k < c.previos; ++k)
        lista.items.push_back("anterior " + std::to_string(k));
    TextoPaso stg;
    for (int k = 1; k <= 40; ++k)
        stg(k) = linea(k);

    escribe(lista, Byte(c.lineas), stg);

    Registro esperado;
    for (int k = 1; k <= c.lineas; ++k)
        esperado.push_back({"List2", AddItem{linea(k)}});
    esperado.push_back({"List2", Prop{"TopIndex", static_cast<double>(c.pedido)}});
    esperado.push_back({"List2", falso::Enfoca{c.previos}}); // every line here has text
    EXPECT_EQ(registro, esperado);
    ASSERT_EQ(lista.items.size(), static_cast<std::size_t>(c.previos + c.lineas));
    EXPECT_EQ(lista.items.back(), linea(c.lineas));
    EXPECT_EQ(lista.topIndex, c.arriba);
}

INSTANTIATE_TEST_SUITE_P(
    Paneles, Escribe,
    testing::Values(
        // Items 0 to 2; the panel has room for all three and shows them from item 0.
        Agregado{"tres_en_panel_vacio", 0, 30, 3, 1, 0},
        // 44 items, 30 rows: the last 30 are in view.
        Agregado{"cuatro_en_panel_de_40_con_30_filas", 40, 30, 4, 42, 14},
        Agregado{"panel_que_aun_cabe_no_se_desplaza", 10, 30, 5, 13, 0},
        Agregado{"panel_que_se_pasa_por_dos", 28, 30, 4, 30, 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(EscribeTexto, AgregaCadaLineaTalCualYLasNuncaEscritasVacias) {
    Registro registro;
    falso::ListBoxFalso lista{registro, "List1"};
    TextoPaso stg;
    stg(1) = "  Con blancos delante y detrás   ";
    // stg(2) was never written.
    stg(3) = " fin";
    stg(4) = " no se agrega";

    escribe(lista, 3, stg);

    EXPECT_EQ(registro, (Registro{{"List1", AddItem{"  Con blancos delante y detrás   "}},
                                  {"List1", AddItem{""}},
                                  {"List1", AddItem{" fin"}},
                                  {"List1", Prop{"TopIndex", 1}},
                                  {"List1", falso::Enfoca{0}}}));
    EXPECT_EQ(lista.items,
              (std::vector<std::string>{"  Con blancos delante y detrás   ", "", " fin"}));
}

// ---------------------------------------------------------------------------------------------
// ajustaListas

// The panels and menu items of the main window as start-up leaves them: both lists hidden,
// List1 at 10 uy from the top, "Ejercicio" enabled, "Ayuda" and "Rehacer" disabled.
class AjustaListas : public testing::Test {
protected:
    AjustaListas() {
        List1.top = 10 * uy;
        List1.left = 10 * uy;
        List1.height = 3270;
        List2.top = 5040;
        List2.height = 1650;
        List1.items = {"enunciado anterior"};
        List2.items = {"paso anterior", "otro paso"};
    }

    std::vector<bool> menu() const { return {mEJER.enabled, mAYUD.enabled, mREHA.enabled}; }

    Registro registro;
    falso::ListBoxFalso List1{registro, "List1"}, List2{registro, "List2"};
    falso::MenuItemFalso mEJER{registro, "mEJER", true}, mAYUD{registro, "mAYUD", false},
        mREHA{registro, "mREHA", false};
    float altoList1 = 0;
    Byte nPasos = 0;
    Paneles p{List1, List2, mEJER, mAYUD, mREHA, uy, altoList1, nPasos};
};

TEST_F(AjustaListas, EnunciadoAyudaYFinOrdenanPanelesYMenu) {
    // The statement, 18 lines: 18 * 28 = 504 uy.
    ajustaListas(Disposicion::Enunciado, 18, p);
    EXPECT_EQ(sinOrden(registro), sinOrden({{"List1", Clear{}},
                                            {"List2", Clear{}},
                                            {"List1", Prop{"Height", 5515.78}},
                                            {"List1", Prop{"Visible", 1}},
                                            {"mAYUD", Prop{"Enabled", 1}}}));
    EXPECT_TRUE(List1.items.empty());
    EXPECT_TRUE(List2.items.empty());
    EXPECT_FLOAT_EQ(altoList1, 504 * uy);
    EXPECT_EQ(nPasos, Byte(16));
    EXPECT_EQ(menu(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(List2.visible);

    // The solution opens: List1 cut to 250 uy, List2 10 uy below it (260 uy below List1's top), 650
    // uy high.
    registro.clear();
    ajustaListas(Disposicion::Solucion, 4, p);
    EXPECT_EQ(sinOrden(registro), sinOrden({{"List1", Prop{"Height", 2736}},
                                            {"List2", Prop{"Top", 2954.88}},
                                            {"List2", Prop{"Height", 7113.6}},
                                            {"List2", Prop{"Visible", 1}},
                                            {"mEJER", Prop{"Enabled", 0}},
                                            {"mREHA", Prop{"Enabled", 1}}}));
    EXPECT_NEAR(List2.top - List1.top, 260 * uy, 0.01);
    EXPECT_FLOAT_EQ(List1.top, 10 * uy);
    EXPECT_FLOAT_EQ(altoList1, 504 * uy);
    EXPECT_EQ(nPasos, Byte(16));
    EXPECT_EQ(menu(), (std::vector<bool>{false, true, true}));

    // The end: only "Ayuda" goes off.
    registro.clear();
    ajustaListas(Disposicion::Fin, 5, p);
    EXPECT_EQ(registro, (Registro{{"mAYUD", Prop{"Enabled", 0}}}));
    EXPECT_EQ(menu(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(nPasos, Byte(16));
}

TEST_F(AjustaListas, LaAyudaDejaComoEstaUnEnunciadoDeHasta250uy) {
    for (const float alto : {250 * uy, 2000.0f}) {
        SCOPED_TRACE(alto);
        registro.clear();
        altoList1 = alto;
        List1.height = alto;

        ajustaListas(Disposicion::Solucion, 4, p);

        const double topList2 = alto == 2000.0f ? 2218.88 : 2954.88;
        EXPECT_EQ(sinOrden(registro), sinOrden({{"List2", Prop{"Top", topList2}},
                                                {"List2", Prop{"Height", 7113.6}},
                                                {"List2", Prop{"Visible", 1}},
                                                {"mEJER", Prop{"Enabled", 0}},
                                                {"mREHA", Prop{"Enabled", 1}}}));
        EXPECT_FLOAT_EQ(List1.height, alto);
    }
}

TEST_F(AjustaListas, OtrosTiposNoCambianNada) {
    altoList1 = 1234.5f;
    nPasos = 7;
    mAYUD.enabled = true;
    for (const int kind : {0, 4, -1}) {
        SCOPED_TRACE(kind);
        ajustaListas(static_cast<Disposicion>(kind), 18, p);
        EXPECT_EQ(registro, Registro{});
        EXPECT_EQ(altoList1, 1234.5f);
        EXPECT_EQ(nPasos, Byte(7));
        EXPECT_EQ(menu(), (std::vector<bool>{true, true, false}));
        EXPECT_EQ(List1.items.size(), 1u);
        EXPECT_EQ(List2.items.size(), 2u);
    }
}

// A list box that does not keep the height it is given: what the statement panel took is read
// back, so altoList1 and the top edge of List2 follow it.
struct AlturaAjustada {
    const char* nombre;
    std::function<float(float)> alturaTomada;
    float altoList1;      // after the statement
    Registro trasLaAyuda; // the calls when the solution opens
};

void PrintTo(const AlturaAjustada& c, std::ostream* os) {
    *os << c.nombre;
}

class AjustaListasAlturaAjustada : public AjustaListas,
                                   public testing::WithParamInterface<AlturaAjustada> {};

TEST_P(AjustaListasAlturaAjustada, AltoYPosicionSiguenLoQueTomoLaLista) {
    const AlturaAjustada& c = GetParam();
    List1.alturaTomada = c.alturaTomada;

    ajustaListas(Disposicion::Enunciado, 18, p);
    // What was asked for is recorded, what was taken is kept.
    EXPECT_EQ(sinOrden(falso::de(registro, "List1")), sinOrden({{"List1", Clear{}},
                                                                {"List1", Prop{"Height", 5515.78}},
                                                                {"List1", Prop{"Visible", 1}}}));
    EXPECT_FLOAT_EQ(altoList1, c.altoList1);

    registro.clear();
    ajustaListas(Disposicion::Solucion, 4, p);
    EXPECT_EQ(sinOrden(registro), sinOrden(c.trasLaAyuda));
}

// Whole rows of 270 twips.
float filasDe270(float t) {
    return std::floor(t / 270) * 270;
}
// No taller than 2700 twips.
float hasta2700(float t) {
    return std::min(t, 2700.0f);
}

INSTANTIATE_TEST_SUITE_P(Listas, AjustaListasAlturaAjustada,
                         testing::Values(
                             // 5515.776 takes 20 rows, 5400; then 2736 takes 10 rows, 2700.
                             AlturaAjustada{"filas_enteras",
                                            filasDe270,
                                            5400,
                                            {{"List1", Prop{"Height", 2736}},
                                             {"List2", Prop{"Top", 2918.88}},
                                             {"List2", Prop{"Height", 7113.6}},
                                             {"List2", Prop{"Visible", 1}},
                                             {"mEJER", Prop{"Enabled", 0}},
                                             {"mREHA", Prop{"Enabled", 1}}}},
                             // The statement panel took 2700, already below 250 uy: it is not cut.
                             AlturaAjustada{"altura_maxima",
                                            hasta2700,
                                            2700,
                                            {{"List2", Prop{"Top", 2918.88}},
                                             {"List2", Prop{"Height", 7113.6}},
                                             {"List2", Prop{"Visible", 1}},
                                             {"mEJER", Prop{"Enabled", 0}},
                                             {"mREHA", Prop{"Enabled", 1}}}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
