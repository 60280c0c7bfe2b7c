// What a screen reader is told: the keyboard focus on the new line of a panel without any
// scrolling, the current line announced again on entering a panel, the caption read by its
// text, and the menu bar left alone by a late Alt key.
#include "ayudante_qt.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <vector>

namespace pruebaqt {
namespace {

// A window with a list of 44 lines that shows 30 rows, scrolled to show the last ones, and a
// second list to take the focus away.
struct VentanaConLista {
    VentanaConLista() {
        ventana.resize(400, 800);
        lista.setGeometry(0, 0, 300, 100);
        lista.addItem("medida");
        const int fila = lista.sizeHintForRow(0);
        lista.Clear();
        lista.resize(300, 30 * fila + 2 * lista.frameWidth());
        otra.setGeometry(0, 700, 300, 50);
        otra.AddItem("otra");
        for (int i = 0; i < 44; ++i)
            lista.AddItem("línea " + std::to_string(i));
    }
    int tope() {
        QCoreApplication::processEvents();
        return lista.verticalScrollBar()->value();
    }
    QWidget ventana;
    tkqt::ListaQt lista{&ventana};
    tkqt::ListaQt otra{&ventana};
};

struct CasoFoco {
    const char* nombre;
    int tope;            // the top line asked for
    int arriba;          // the first line that shows for it: 44 lines, 30 rows
    int linea;           // the line that gets the focus
    bool mostrarDespues; // the list is shown only after both
};

void PrintTo(const CasoFoco& c, std::ostream* os) {
    *os << c.nombre;
}

class EnfocaLineaQt : public testing::TestWithParam<CasoFoco> {};

TEST_P(EnfocaLineaQt, HaceActualLaLineaSinElegirlaNiDesplazar) {
    const CasoFoco& c = GetParam();
    VentanaConLista v;
    if (c.mostrarDespues)
        v.lista.hide();
    v.ventana.show();
    v.ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v.ventana));
    v.lista.setTopIndex(c.tope);

    v.lista.enfocaLinea(c.linea);
    if (c.mostrarDespues)
        v.lista.show();

    EXPECT_TRUE(v.lista.hasFocus());
    EXPECT_EQ(v.lista.currentIndex().row(), c.linea);
    EXPECT_TRUE(v.lista.selectedItems().isEmpty());
    EXPECT_EQ(v.tope(), c.arriba);

    // Leaving and coming back with Tab keeps the line and the scroll as they are.
    v.otra.setFocus(Qt::TabFocusReason);
    v.lista.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(v.lista.currentIndex().row(), c.linea);
    EXPECT_EQ(v.tope(), c.arriba);
    EXPECT_TRUE(v.lista.selectedItems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cualquiera, EnfocaLineaQt,
    testing::Values(CasoFoco{"linea_por_encima_de_lo_visible", 42, 14, 0, false},
                    CasoFoco{"linea_por_debajo_de_lo_visible", 0, 0, 40, false},
                    CasoFoco{"ultima_linea_visible", 0, 0, 29, false},
                    CasoFoco{"lista_oculta_mostrada_despues", 42, 14, 2, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Qt tells screen readers about the line that becomes current while a list has the focus, so
// entering a list makes its line current again once the focus is there.
TEST(Cualquiera_Lector, EntrarEnUnaListaVuelveAHacerActualSuLinea) {
    VentanaConLista v;
    v.ventana.show();
    v.ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v.ventana));
    v.lista.enfocaLinea(7);
    v.otra.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    std::vector<int> conFoco; // lines made current while the list has the focus
    QObject::connect(v.lista.selectionModel(), &QItemSelectionModel::currentChanged,
                     [&](const QModelIndex& i) {
                         if (v.lista.hasFocus() && i.isValid())
                             conFoco.push_back(i.row());
                     });

    v.lista.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(conFoco, std::vector<int>{7});

    // A line given while the list has the focus is made current at once, and only once.
    conFoco.clear();
    v.lista.enfocaLinea(12);
    QCoreApplication::processEvents();
    EXPECT_EQ(conFoco, std::vector<int>{12});
}

// Only the focus frame around the current line tells a sighted user where the focus is.
TEST(En1024_Lector, ElFocoSoloAgregaElMarcoDeLaLineaActual) {
    Programa p;
    ASSERT_TRUE(p.activa());
    p.elige(Comando::Ejercicio);
    tkqt::ListaQt& enunciado = p.lista("List1");
    ASSERT_TRUE(enunciado.hasFocus());
    EXPECT_EQ(enunciado.currentIndex().row(), 0);
    EXPECT_TRUE(enunciado.selectedItems().isEmpty());
    EXPECT_EQ(enunciado.verticalScrollBar()->value(), 0);

    // As after a keyboard user's Tab, when styles draw the focus frame.
    p.ventana().setAttribute(Qt::WA_KeyboardFocusChange);
    const QImage conFoco = enunciado.grab().toImage();
    p.ventana().menuBar()->setFocus(); // the focus elsewhere, nothing else changed
    QCoreApplication::processEvents();
    const QImage sinFoco = enunciado.grab().toImage();
    ASSERT_EQ(conFoco.size(), sinFoco.size());
    const QRect linea = enunciado.visualItemRect(enunciado.item(0))
                            .translated(enunciado.viewport()->pos())
                            .adjusted(-1, -1, 1, 1);
    int distintos = 0, fuera = 0;
    for (int x = 0; x < conFoco.width(); ++x)
        for (int y = 0; y < conFoco.height(); ++y)
            if (conFoco.pixel(x, y) != sinFoco.pixel(x, y)) {
                ++distintos;
                fuera += !linea.contains(x, y);
            }
    EXPECT_EQ(fuera, 0);
    EXPECT_GT(distintos, 0); // the frame itself
}

TEST(En1024_Lector, CadaPasoLlevaElFocoASuPrimeraLineaConTexto) {
    Programa p;
    ASSERT_TRUE(p.activa());
    p.elige(Comando::Ejercicio);
    tkqt::ListaQt& ayuda = p.lista("List2");
    p.elige(Comando::Ayuda);
    EXPECT_TRUE(ayuda.hasFocus());
    EXPECT_EQ(ayuda.currentItem()->text(), " RESOLUCION");
    p.elige(Comando::Ayuda); // step 3 begins with a blank line
    EXPECT_EQ(ayuda.currentIndex().row(), 5);
    for (int paso = 4; paso <= 16; ++paso)
        p.elige(Comando::Ayuda);
    EXPECT_TRUE(ayuda.hasFocus());
    EXPECT_EQ(ayuda.currentItem()->text().trimmed().left(12), "Observación:");
    // The newest lines stay at the bottom, as without the focus.
    QCoreApplication::processEvents();
    EXPECT_EQ(ayuda.verticalScrollBar()->value(), ayuda.verticalScrollBar()->maximum());
    EXPECT_TRUE(ayuda.selectedItems().isEmpty());
}

TEST(En1024_Lector, CerrarUnPanelDevuelveElFocoADondeEstaba) {
    Programa p;
    ASSERT_TRUE(p.activa());
    p.elige(Comando::Ejercicio);
    p.elige(Comando::Ayuda);
    p.elige(Comando::Ayuda);
    tkqt::ListaQt& ayuda = p.lista("List2");
    ASSERT_TRUE(ayuda.hasFocus());
    const int linea = ayuda.currentIndex().row();

    p.elige(Comando::Descripcion);
    tkqt::ListaQt& descripcion = p.lista("List4");
    EXPECT_TRUE(descripcion.hasFocus());
    EXPECT_EQ(descripcion.currentIndex().row(), 1); // its first line with text
    p.elige(Comando::AcercaDe);
    EXPECT_TRUE(p.lista("List3").hasFocus());
    // Closed in the order they opened: the credits still show, and get the focus back.
    p.elige(Comando::Descripcion);
    EXPECT_TRUE(p.lista("List3").hasFocus());
    p.elige(Comando::AcercaDe);
    EXPECT_TRUE(ayuda.hasFocus());
    EXPECT_EQ(ayuda.currentIndex().row(), linea);
}

TEST(En1024_Lector, ElPieDeFotoSeLeePorSuTextoYSeAlcanzaConTab) {
    Programa p;
    ASSERT_TRUE(p.activa());
    tkqt::EtiquetaQt& pie = p.ventana().etiqueta("Label1");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&pie);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Cerros de Serrandel, V Región");
    EXPECT_EQ(a->text(QAccessible::Description), "Pie de la fotografía");
    // With every panel closed it is the one thing that can hold the focus.
    EXPECT_TRUE(pie.hasFocus());
}

// Qt's accessibility bridge hands every key back late, posted again, once a screen reader has
// seen it: the Alt of Alt+E comes again after the command has moved the focus.
TEST(En1024_Lector, UnAltRepetidoNoTomaLaBarraDeMenu) {
    Programa p;
    ASSERT_TRUE(p.activa());
    p.elige(Comando::Ejercicio);
    ASSERT_TRUE(p.lista("List1").hasFocus());
    QWindow* ventana = p.ventana().windowHandle();
    QCoreApplication::postEvent(ventana,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(ventana,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.lista("List1").hasFocus());
    EXPECT_EQ(p.ventana().menuBar()->activeAction(), nullptr);
}

using En800_Lector = ConPrograma;

TEST_F(En800_Lector, ElAvisoTieneElFocoEnSuPrimeraLineaConTexto) {
    ASSERT_TRUE(p.activa());
    tkqt::ListaQt& aviso = p.lista("List5");
    EXPECT_TRUE(aviso.hasFocus());
    EXPECT_EQ(aviso.currentIndex().row(), 1);
    EXPECT_TRUE(aviso.selectedItems().isEmpty());
    EXPECT_EQ(aviso.verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace pruebaqt
