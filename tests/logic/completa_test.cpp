// The solution seen to its end: the toolkit hears of it once per exercise, when the last step
// shows (a course platform records the exercise as completed).
#include "toolkit_falso.h"

#include <gtest/gtest.h>

namespace {

using disenio::Comando;

TEST(SolucionCompleta, SeAvisaAlMostrarseElUltimoPasoYSoloEntonces) {
    falso::FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(Comando::Ayuda); // before any exercise: nothing shown
    f.form.ejecuta(Comando::Ejercicio);
    for (int paso = 2; paso < 16; ++paso)
        f.form.ejecuta(Comando::Ayuda);
    EXPECT_EQ(f.ventana.completas, 0) << "step 15 is not the end";
    f.form.ejecuta(Comando::Ayuda);
    EXPECT_EQ(f.ventana.completas, 1) << "step 16";
    f.form.ejecuta(Comando::Ayuda); // unavailable now: nothing more is shown
    f.form.ejecuta(Comando::Borrar);
    EXPECT_EQ(f.ventana.completas, 1);

    // Another exercise seen to its end tells it again.
    f.form.ejecuta(Comando::Ejercicio);
    f.form.ejecuta(Comando::Ayuda);
    f.form.ejecuta(Comando::Rehacer);
    for (int paso = 2; paso <= 16; ++paso)
        f.form.ejecuta(Comando::Ayuda);
    EXPECT_EQ(f.ventana.completas, 2);
}

} // namespace
