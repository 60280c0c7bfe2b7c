// The statement and help panels on every screen wide enough for the exercise: the statement
// is read from its first line, when it is shown and when the help panel opens below it.
#include "ayudante_qt.h"

#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace pruebaqt {
namespace {

// Whether every line of the list lies whole inside it.
bool todasALaVista(const tkqt::ListaQt& l) {
    const QRect vista = l.viewport()->rect();
    for (int i = 0; i < l.count(); ++i)
        if (!vista.contains(l.visualItemRect(l.item(i))))
            return false;
    return true;
}

// Statements of the fewest and of the most classes: 16 and 24 lines.
using Anchas_Enunciado = ConProgramaParam<int>;

TEST_P(Anchas_Enunciado, SeLeeDesdeSuPrimeraLineaAlAbrirLaAyuda) {
    Form1& f = p.p->form();
    const int nInt = GetParam();
    f.ej.nInt = nInt;
    f.ej.lim(0) = 600;
    for (int i = 1; i <= nInt; ++i) {
        f.ej.frec(i) = 5 + i % 7;
        f.ej.lim(i) = 600.0f + 500.0f * static_cast<float>(i);
    }
    f.ej.frecMax = 11;
    f.ej.nHogares = 100;
    tkqt::ListaQt& enunciado = p.lista("List1");
    const QSize pantalla = QGuiApplication::primaryScreen()->size();

    f.leeEscribe(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(enunciado.count(), nInt + 7);
    // The panel is made 28 uy a line, and a row is no taller: the whole statement shows.
    EXPECT_TRUE(todasALaVista(enunciado)) << pantalla.width() << "x" << pantalla.height();
    EXPECT_EQ(enunciado.verticalScrollBar()->value(), 0);

    f.leeEscribe(2); // the help panel opens and the statement panel is cut to 250 uy
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.lista("List2").isVisible());
    EXPECT_EQ(enunciado.verticalScrollBar()->value(), 0);
    EXPECT_EQ(enunciado.indexAt(QPoint(5, 2)).row(), 0);
    p.ventana().grab().save(artefacto(QString("ayuda_abierta_%1x%2_%3_clases.png")
                                          .arg(pantalla.width())
                                          .arg(pantalla.height())
                                          .arg(nInt)));
}

INSTANTIATE_TEST_SUITE_P(, Anchas_Enunciado, testing::Values(9, 17),
                         [](const auto& info) { return std::to_string(info.param) + "_clases"; });

} // namespace
} // namespace pruebaqt
