// Every command from the keyboard: Alt and the caption's underlined letter, or F10 and the
// arrow keys on the menu bar.
#include "ayudante_qt.h"

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace pruebaqt {
namespace {

struct Atajo {
    Comando comando;
    Qt::Key tecla;
};

using En1024_Teclado = ConPrograma;

// "Ejercicio" by its letter: the statement takes the focus, and the student goes abajo lines
// down it.
void alEnunciado(Programa& p, int abajo) {
    QTest::keyClick(&p.ventana(), Qt::Key_E, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.lista("List1").hasFocus());
    for (int i = 0; i < abajo; ++i)
        QTest::keyClick(&p.lista("List1"), Qt::Key_Down);
}

// With the statement shown and its list holding the focus, F10 takes the bar from there and
// Right, pressed derechas times, goes to comando, which Enter chooses.
void eligeDesdeLaBarra(Programa& p, int derechas, Comando comando) {
    ASSERT_NO_FATAL_FAILURE(alEnunciado(p, 0));
    QMenuBar* barra = p.ventana().menuBar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    for (int i = 0; i < derechas; ++i)
        QTest::keyClick(barra, Qt::Key_Right);
    ASSERT_EQ(barra->activeAction(), &p.accion(comando));
    QTest::keyClick(barra, Qt::Key_Return);
    QCoreApplication::processEvents();
}

TEST_F(En1024_Teclado, AltYLaLetraEligenCadaComando) {
    const auto pulsa = [&](Qt::Key tecla) {
        QTest::keyClick(&p.ventana(), tecla, Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    pulsa(Qt::Key_E); // Ejercicio
    EXPECT_TRUE(p.lista("List1").isVisible());
    pulsa(Qt::Key_A); // Ayuda
    EXPECT_TRUE(p.lista("List2").isVisible());
    pulsa(Qt::Key_D); // Descripción
    EXPECT_TRUE(p.lista("List4").isVisible());
    pulsa(Qt::Key_C); // Acerca de
    EXPECT_TRUE(p.lista("List3").isVisible());
    pulsa(Qt::Key_R); // Rehacer
    EXPECT_FALSE(p.lista("List2").isVisible());
    EXPECT_FALSE(p.lista("List3").isVisible());
    pulsa(Qt::Key_B); // Borrar
    EXPECT_FALSE(p.lista("List1").isVisible());
}

TEST_F(En1024_Teclado, F10YFlechasRecorrenLaBarra) {
    QTest::keyClick(&p.ventana(), Qt::Key_F10);
    QCoreApplication::processEvents();
    QMenuBar* barra = p.ventana().menuBar();
    EXPECT_EQ(barra->activeAction(), &p.accion(Comando::Ejercicio));
    // The arrows stop at disabled commands too, and Enter there does nothing.
    QTest::keyClick(barra, Qt::Key_Right);
    EXPECT_EQ(barra->activeAction(), &p.accion(Comando::Ayuda));
    QTest::keyClick(barra, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.lista("List2").isVisible());
    EXPECT_FALSE(p.lista("List1").isVisible());
    for (int i = 0; i < 4; ++i) // past Rehacer, Borrar and Practicar
        QTest::keyClick(barra, Qt::Key_Right);
    EXPECT_EQ(barra->activeAction(), &p.accion(Comando::Descripcion));
    QTest::keyClick(barra, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.lista("List4").isVisible());
}

// Alt and the letter of a disabled command take the bar to that command, where a screen reader
// says it is unavailable; Escape goes back to where the student was.
TEST_F(En1024_Teclado, ElAtajoDeUnComandoDeshabilitadoLoMuestra) {
    ASSERT_TRUE(p.activa());
    QMenuBar* barra = p.ventana().menuBar();
    p.resuelto();
    tkqt::ListaQt& ayuda = p.lista("List2");
    ASSERT_TRUE(ayuda.hasFocus());
    ASSERT_FALSE(p.accion(Comando::Ayuda).isEnabled());
    const int lineas = ayuda.count();

    p.alt(Qt::Key_A);
    EXPECT_TRUE(barra->hasFocus());
    EXPECT_EQ(barra->activeAction(), &p.accion(Comando::Ayuda));
    EXPECT_EQ(ayuda.count(), lineas);
    p.tecla(Qt::Key_Escape);
    EXPECT_TRUE(ayuda.hasFocus());

    // "Ejercicio" is off from step 2 on; an enabled command still runs at once.
    p.alt(Qt::Key_E);
    EXPECT_EQ(barra->activeAction(), &p.accion(Comando::Ejercicio));
    p.tecla(Qt::Key_Escape);
    p.alt(Qt::Key_D);
    EXPECT_TRUE(p.lista("List4").isVisible());
    EXPECT_TRUE(p.lista("List4").hasFocus());
}

TEST_F(En1024_Teclado, AltSoloTomaLaBarraYEscapeLaDeja) {
    QMenuBar* barra = p.ventana().menuBar();
    QTest::keyPress(&p.ventana(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&p.ventana(), Qt::Key_Alt);
    QCoreApplication::processEvents();
    EXPECT_EQ(barra->activeAction(), &p.accion(Comando::Ejercicio));
    QTest::keyClick(barra, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.lista("List1").isVisible());

    QTest::keyClick(&p.ventana(), Qt::Key_F10);
    ASSERT_TRUE(barra->hasFocus());
    QTest::keyClick(barra, Qt::Key_Escape);
    EXPECT_FALSE(barra->hasFocus());
    EXPECT_EQ(barra->activeAction(), nullptr);
}

// "Borrar" from the bar hides the line the student came from: the caption takes the focus, as
// at the start, so that a screen reader says where the student is.
TEST_F(En1024_Teclado, BorrarDesdeLaBarraDejaElFocoEnElPie) {
    ASSERT_TRUE(p.activa());
    ASSERT_NO_FATAL_FAILURE(eligeDesdeLaBarra(p, 3, Comando::Borrar));
    EXPECT_FALSE(p.lista("List1").isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &p.ventana().etiqueta("Label1"));
}

// A panel opened from the bar by the keyboard, from the statement's third line: closed with
// Escape, it gives the focus back to that line, as one opened by its letter does.
TEST_F(En1024_Teclado, UnPanelAbiertoDesdeLaBarraDevuelveElFocoALaLineaDeAntes) {
    ASSERT_TRUE(p.activa());
    ASSERT_NO_FATAL_FAILURE(alEnunciado(p, 2));
    tkqt::ListaQt& enunciado = p.lista("List1");
    const int linea = enunciado.currentRow();
    QMenuBar* barra = p.ventana().menuBar();
    QTest::keyClick(&enunciado, Qt::Key_F10);
    for (int i = 0;
         i < barra->actions().size() && barra->activeAction() != &p.accion(Comando::Descripcion);
         ++i)
        QTest::keyClick(barra, Qt::Key_Right);
    ASSERT_EQ(barra->activeAction(), &p.accion(Comando::Descripcion));
    QTest::keyClick(barra, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.lista("List4").hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.lista("List4").isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &enunciado);
    EXPECT_EQ(enunciado.currentRow(), linea);
}

// The bar taken from a line and left by Escape gives the focus back to that line.
TEST_F(En1024_Teclado, EscapeDejaLaBarraEnLaLineaDeAntes) {
    ASSERT_TRUE(p.activa());
    ASSERT_NO_FATAL_FAILURE(alEnunciado(p, 1));
    tkqt::ListaQt& enunciado = p.lista("List1");
    const int linea = enunciado.currentRow();
    QMenuBar* barra = p.ventana().menuBar();
    QTest::keyClick(&enunciado, Qt::Key_F10);
    QTest::keyClick(barra, Qt::Key_Right);
    ASSERT_TRUE(barra->hasFocus());
    QTest::keyClick(barra, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &enunciado);
    EXPECT_EQ(enunciado.currentRow(), linea);
}

TEST_F(En1024_Teclado, EnterYEspacioNoDisparanComandosOcultos) {
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(&p.ventana(), tecla);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(p.lista("List1").isVisible());
    EXPECT_FALSE(p.lista("List3").isVisible());
    EXPECT_FALSE(p.lista("List4").isVisible());
    EXPECT_TRUE(p.ventana().isVisible());
}

} // namespace
} // namespace pruebaqt
