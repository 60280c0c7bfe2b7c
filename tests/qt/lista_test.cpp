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
