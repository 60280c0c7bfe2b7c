// A whole course through clicks on the menu bar, as a student would take it.
#include "ayudante_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace pruebaqt {
namespace {

using M = std::vector<bool>;

using En1024_Curso = ConPrograma;

TEST_F(En1024_Curso, EjercicioQuinceAyudasRehacerYBorrar) {
    p.elige(Comando::Ejercicio);
    const Form1& form = p.p->form();
    const int nInt = form.ej.nInt.valor();
    tkqt::ListaQt& enunciado = p.lista("List1");
    tkqt::ListaQt& ayuda = p.lista("List2");
    EXPECT_TRUE(enunciado.isVisible());
    EXPECT_EQ(enunciado.count(), nInt + 7);
    EXPECT_EQ(enunciado.item(0)->text(),
              " Se dispone de la siguiente información tabulada, acerca ");
    EXPECT_EQ(enunciado.item(nInt + 6)->text(), " Construya un histograma de estos datos.");
    EXPECT_FALSE(ayuda.isVisible());
    EXPECT_EQ(p.habilitados(), (M{true, true, false, true, true, true, true}));

    p.elige(Comando::Ayuda);
    EXPECT_TRUE(ayuda.isVisible());
    EXPECT_TRUE(p.dibujo("Picture1").isVisible());
    EXPECT_EQ(Programa::lineas(ayuda).first(), " RESOLUCION");
    EXPECT_EQ(p.habilitados(), (M{false, true, true, true, true, true, true}));
    // The statement panel is cut to 250 uy and the help panel opens below it.
    EXPECT_EQ(enunciado.height(), 182);
    EXPECT_EQ(ayuda.y(), enunciado.y() + enunciado.height() + 7);

    for (int i = 3; i <= 16; ++i) {
        EXPECT_TRUE(p.accion(Comando::Ayuda).isEnabled()) << "paso " << i;
        p.elige(Comando::Ayuda);
    }
    const QStringList lineas = Programa::lineas(ayuda);
    ASSERT_EQ(lineas.size(), 56);
    EXPECT_EQ(lineas[5], QString(" El alto del histograma es igual a la frecuencia máxima, %1,")
                             .arg(form.ej.frecMax.valor()));
    EXPECT_EQ(lineas.last(), "  ");
    EXPECT_EQ(p.habilitados(), (M{false, false, true, true, true, true, true}));
    // The help panel keeps its end in view.
    QCoreApplication::processEvents();
    EXPECT_EQ(ayuda.verticalScrollBar()->value(), ayuda.verticalScrollBar()->maximum());
    EXPECT_GT(ayuda.verticalScrollBar()->maximum(), 0);

    // The picture holds the finished histogram: blue bars over the paper.
    const QImage img = p.dibujo("Picture1").grab().toImage();
    EXPECT_GT(pixelesAzules(img), 1000);
    p.ventana().grab().save(artefacto("curso_completo_1024.png"));

    // "Ayuda" is off; a click on it changes nothing.
    p.elige(Comando::Ayuda);
    EXPECT_EQ(ayuda.count(), 56);

    p.elige(Comando::Rehacer);
    EXPECT_TRUE(enunciado.isVisible());
    EXPECT_EQ(enunciado.count(), form.ej.nInt.valor() + 7);
    EXPECT_FALSE(ayuda.isVisible());
    EXPECT_EQ(ayuda.count(), 0);
    EXPECT_FALSE(p.dibujo("Picture1").isVisible());
    EXPECT_EQ(p.habilitados(), (M{false, true, true, true, true, true, true}));

    p.elige(Comando::Borrar);
    EXPECT_FALSE(enunciado.isVisible());
    EXPECT_EQ(p.habilitados(), (M{true, false, false, false, true, true, true}));
}

TEST_F(En1024_Curso, DescripcionYAcercaDeDesdeElMenu) {
    p.elige(Comando::Descripcion);
    p.elige(Comando::AcercaDe);
    EXPECT_TRUE(p.lista("List4").isVisible());
    EXPECT_TRUE(p.lista("List3").isVisible());
    EXPECT_EQ(Programa::lineas(p.lista("List3")),
              (QStringList{"", "   Recurso didáctico desarrollado por", "   Ondrelo", "   Polvarin",
                           "   Quillantar", ""}));
    EXPECT_EQ(Programa::lineas(p.lista("List4")).size(), 6);
    p.elige(Comando::Descripcion);
    EXPECT_FALSE(p.lista("List4").isVisible());
    EXPECT_TRUE(p.lista("List3").isVisible());
}

// A run-time error in the last step, and menu commands that reach the program while its
// message is open, as a screen reader's actions would: none runs, no second message appears,
// and once the message is acknowledged the program ends with status 1.
TEST_F(En1024_Curso, TrasUnErrorSoloSeAceptaElAviso) {
    p.elige(Comando::Ejercicio);
    for (int i = 2; i <= 14; ++i)
        p.elige(Comando::Ayuda);
    p.p->form().ej.nInt = 25; // step 16 then reads classes past the end of the table
    p.elige(Comando::Ayuda);
    ASSERT_EQ(p.p->form().pasoActual, 16);

    int avisos = -1;
    bool menuActivo = true;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* aviso = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!aviso)
            return;
        vigia.stop();
        menuActivo = p.ventana().menuBar()->isEnabled();
        for (Comando c : {Comando::Ayuda, Comando::Descripcion, Comando::AcercaDe, Comando::Rehacer,
                          Comando::Borrar})
            p.accion(c).trigger();
        QCoreApplication::processEvents();
        avisos = static_cast<int>(p.ventana().findChildren<QMessageBox*>().size());
        aviso->accept();
    });
    vigia.start();
    p.elige(Comando::Ayuda);

    EXPECT_EQ(avisos, 1);
    EXPECT_FALSE(menuActivo);
    EXPECT_EQ(p.ventana().fin(), 1);
    EXPECT_FALSE(p.ventana().isVisible());
    EXPECT_FALSE(p.lista("List4").isVisible());
    EXPECT_FALSE(p.lista("List3").isVisible());
    EXPECT_EQ(p.p->form().pasoActual, 16);
}

} // namespace
} // namespace pruebaqt
