// The window laid out again for another screen during a course, with real widgets: every control
// where a fresh start on that screen puts it, the photograph's caption included, and the focus
// through a screen too narrow for the exercise and back.
#include "ayudante_qt.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pruebaqt {
namespace {

using tkqt::Colocacion;

// Any exercise's number: both windows get the same exercise from it.
constexpr std::int32_t numero = 2718;

// The program started on a bare screen whose work area is `area` logical pixels.
std::unique_ptr<tkqt::ProgramaQt> arrancaEn(QSize area) {
    auto p = std::make_unique<tkqt::ProgramaQt>();
    p->reajustaEn(Colocacion::EnElOrigen, QRect(QPoint(0, 0), area));
    p->carga();
    p->form().pideNumero(numero);
    p->ventana().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&p->ventana()));
    return p;
}

// The course this test follows: the statement, nine steps and the description.
void sigueElCurso(tkqt::ProgramaQt& p) {
    p.form().ejecuta(Comando::Ejercicio);
    for (int i = 0; i < 9; ++i)
        p.form().ejecuta(Comando::Ayuda);
    p.form().ejecuta(Comando::Descripcion);
    QCoreApplication::processEvents();
}

// Everything a student sees of the two windows is the same.
void igualesALaVista(tkqt::ProgramaQt& a, tkqt::ProgramaQt& b) {
    QCoreApplication::processEvents();
    EXPECT_EQ(a.ventana().frameGeometry(), b.ventana().frameGeometry());
    const auto igual = [](QWidget& x, QWidget& y) {
        const std::string n = x.objectName().toStdString();
        EXPECT_EQ(x.isVisible(), y.isVisible()) << n;
        if (!y.isVisible())
            return;
        EXPECT_EQ(x.geometry(), y.geometry()) << n;
        EXPECT_EQ(x.font().pointSizeF(), y.font().pointSizeF()) << n;
    };
    for (const char* n : {"List1", "List2", "List3", "List4", "List5"}) {
        tkqt::ListaQt &x = a.ventana().lista(n), &y = b.ventana().lista(n);
        igual(x, y);
        if (y.isVisible()) {
            EXPECT_EQ(Programa::lineas(x), Programa::lineas(y)) << n;
            EXPECT_EQ(x.verticalScrollBar()->value(), y.verticalScrollBar()->value()) << n;
        }
    }
    for (const char* n : {"Picture1", "Picture2"}) {
        tkqt::DibujoQt &x = a.ventana().dibujo(n), &y = b.ventana().dibujo(n);
        igual(x, y);
        if (y.isVisible()) {
            EXPECT_EQ(x.operaciones(), y.operaciones()) << n;
        }
    }
    tkqt::EtiquetaQt &x = a.ventana().etiqueta("Label1"), &y = b.ventana().etiqueta("Label1");
    igual(x, y);
    EXPECT_EQ(x.text(), y.text());
    for (int c = 0; c <= static_cast<int>(Comando::Salir); ++c)
        EXPECT_EQ(a.ventana().accion(static_cast<Comando>(c)).isEnabled(),
                  b.ventana().accion(static_cast<Comando>(c)).isEnabled())
            << c;
}

struct Tamano {
    const char* nombre;
    QSize area; // logical pixels
    friend void PrintTo(const Tamano& t, std::ostream* os) { *os << t.nombre; }
};

class En1024_Reajuste : public testing::TestWithParam<Tamano> {};

TEST_P(En1024_Reajuste, ComoUnArranqueEnLaNuevaPantalla) {
    const QSize area = GetParam().area;
    auto antes = arrancaEn({1024, 768});
    sigueElCurso(*antes);
    antes->reajustaEn(Colocacion::EnElOrigen, QRect(QPoint(0, 0), area));

    auto nueva = arrancaEn(area);
    // On a screen too narrow for it there is no course to follow: only "Salir" can be chosen.
    if (nueva->ventana().accion(Comando::Ejercicio).isEnabled())
        sigueElCurso(*nueva);
    igualesALaVista(*antes, *nueva);
    // The caption below the steps panel, which does not cover it.
    if (nueva->ventana().lista("List2").isVisible()) {
        EXPECT_GE(antes->ventana().etiqueta("Label1").y(),
                  antes->ventana().lista("List2").geometry().bottom());
    }

    // And back: as it was on the design screen.
    antes->reajustaEn(Colocacion::EnElOrigen, QRect(0, 0, 1024, 768));
    auto disenio = arrancaEn({1024, 768});
    sigueElCurso(*disenio);
    igualesALaVista(*antes, *disenio);
}

INSTANTIATE_TEST_SUITE_P(
    , En1024_Reajuste,
    testing::Values(Tamano{"Grande", {1280, 1024}}, Tamano{"Panoramica", {1280, 800}},
                    Tamano{"ConBarraDeTareas", {1024, 738}}, Tamano{"Estrecha", {900, 700}},
                    Tamano{"ConAviso", {800, 600}}, Tamano{"ConAvisoYPanelRojo", {640, 480}}),
    [](const auto& info) { return std::string(info.param.nombre); });

std::string conFoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "ninguno";
}

// Through a screen too narrow for the exercise and back, twice: the notice takes the focus each
// time it shows, and gives it back to where the student was, a step line or the caption.
TEST(En1024_ReajusteFoco, ElAvisoTomaElFocoYLoDevuelve) {
    auto p = arrancaEn({1024, 768});
    p->ventana().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p->ventana()));
    sigueElCurso(*p);
    p->form().ejecuta(Comando::Descripcion); // closed again: the focus back on the steps
    tkqt::ListaQt& pasos = p->ventana().lista("List2");
    pasos.setCurrentRow(pasos.count() - 3); // the student walked up two lines
    QCoreApplication::processEvents();
    ASSERT_TRUE(pasos.hasFocus());

    tkqt::EtiquetaQt& pie = p->ventana().etiqueta("Label1");
    for (QWidget* donde : std::vector<QWidget*>{&pasos, &pasos, &pie}) {
        donde->setFocus(Qt::OtherFocusReason);
        const int fila = pasos.currentRow();
        p->reajustaEn(Colocacion::EnElOrigen, QRect(0, 0, 800, 600));
        QCoreApplication::processEvents();
        EXPECT_TRUE(p->ventana().lista("List5").hasFocus()) << "foco en " << conFoco();
        p->reajustaEn(Colocacion::EnElOrigen, QRect(0, 0, 1024, 768));
        QCoreApplication::processEvents();
        EXPECT_TRUE(donde->hasFocus()) << "foco en " << conFoco();
        EXPECT_EQ(pasos.currentRow(), fila);
    }
}

} // namespace
} // namespace pruebaqt
