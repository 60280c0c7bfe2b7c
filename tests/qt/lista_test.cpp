// A list box of the Qt layer: lines appended, and the top line asked for, also too near the end.
#include "ayudante_qt.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace pruebaqt {
namespace {

struct CasoTope {
    int lineas;
    int pedido;
    int esperado; // the first line shown
    friend void PrintTo(const CasoTope& c, std::ostream* os) {
        *os << c.lineas << " líneas, pide " << c.pedido;
    }
};

class TopIndexQt : public testing::TestWithParam<CasoTope> {};

// A box 30 rows high, shown or only shown after the lines went in.
TEST_P(TopIndexQt, MuestraLasUltimasFilasSiFaltanLineas) {
    for (bool mostrarAntes : {true, false}) {
        QWidget ventana;
        ventana.resize(400, 800);
        tkqt::ListaQt lista(&ventana);
        lista.setGeometry(0, 0, 300, 100);
        lista.addItem("medida");
        const int fila = lista.sizeHintForRow(0);
        lista.Clear();
        const int marco = 2 * lista.frameWidth();
        lista.resize(300, 30 * fila + marco);
        if (mostrarAntes) {
            ventana.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        } else {
            lista.hide();
            ventana.show();
        }
        for (int i = 0; i < GetParam().lineas; ++i)
            lista.AddItem("línea " + std::to_string(i));
        EXPECT_EQ(lista.NewIndex(), GetParam().lineas - 1);
        lista.setTopIndex(GetParam().pedido);
        if (!mostrarAntes) {
            lista.show();
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(lista.verticalScrollBar()->value(), GetParam().esperado) << mostrarAntes;
        EXPECT_EQ(lista.indexAt(QPoint(5, 2)).row(), GetParam().esperado) << mostrarAntes;
    }
}

INSTANTIATE_TEST_SUITE_P(Cualquiera, TopIndexQt,
                         testing::Values(CasoTope{44, 42, 14}, CasoTope{44, 10, 10},
                                         CasoTope{3, 1, 0}, CasoTope{31, 29, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.lineas) + "_lineas_pide_" +
                                    std::to_string(info.param.pedido);
                         });

struct CasoUnaVez {
    int lineas;
    int pedido;
    int filasDespues; // the box's new height, in rows
    int esperado;     // the first line shown after that
    friend void PrintTo(const CasoUnaVez& c, std::ostream* os) {
        *os << c.lineas << " líneas, pide " << c.pedido << ", luego " << c.filasDespues << " filas";
    }
};

class TopIndexUnaVezQt : public testing::TestWithParam<CasoUnaVez> {};

// The top line asked for is one scroll: a box 30 rows high then made shorter keeps its top
// line, also when the request was for a line further down that the box could not reach; made
// taller, it shows its last lines rather than an empty end.
TEST_P(TopIndexUnaVezQt, CambiarLaAlturaNoVuelveAPedirla) {
    QWidget ventana;
    ventana.resize(400, 800);
    tkqt::ListaQt lista(&ventana);
    lista.addItem("medida");
    const int fila = lista.sizeHintForRow(0);
    lista.Clear();
    const int marco = 2 * lista.frameWidth();
    lista.setGeometry(0, 0, 300, 30 * fila + marco);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    for (int i = 0; i < GetParam().lineas; ++i)
        lista.AddItem("línea " + std::to_string(i));
    lista.setTopIndex(GetParam().pedido);
    QCoreApplication::processEvents();
    lista.resize(300, GetParam().filasDespues * fila + marco);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista.indexAt(QPoint(5, 2)).row(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Cualquiera, TopIndexUnaVezQt,
                         testing::Values(CasoUnaVez{21, 19, 10, 0}, CasoUnaVez{40, 5, 10, 5},
                                         CasoUnaVez{40, 38, 10, 10}, CasoUnaVez{40, 25, 35, 5}),
                         [](const auto& info) {
                             return std::to_string(info.param.lineas) + "_lineas_pide_" +
                                    std::to_string(info.param.pedido) + "_luego_" +
                                    std::to_string(info.param.filasDespues) + "_filas";
                         });

// A row is exactly the font's line height, at every size the panels use.
TEST(Cualquiera_Lista, UnaFilaEsLaAlturaDeLaLetra) {
    QWidget ventana;
    tkqt::ListaQt lista(&ventana);
    lista.AddItem(" Se dispone de la siguiente información tabulada");
    for (float puntos : {8.0f, 8.25f, 9.0f, 9.75f, 11.0f, 15.0f}) {
        lista.setFontSize(puntos);
        EXPECT_EQ(lista.sizeHintForRow(0), QFontMetrics(lista.font()).height()) << puntos;
    }
}

TEST(Cualquiera_Lista, LaAlturaLeidaEsLaQueTomo) {
    QWidget ventana;
    tkqt::ListaQt lista(&ventana);
    lista.setHeight(5515.776f); // 367.7 pixels
    EXPECT_FLOAT_EQ(lista.Height(), 368 * 15);
    lista.setTop(109.44f);
    EXPECT_FLOAT_EQ(lista.Top(), 7 * 15);
}

} // namespace
} // namespace pruebaqt
