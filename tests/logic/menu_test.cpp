// The menu commands: which items are enabled at each moment of a run, and what each command
// does to the exercise.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

namespace {

using disenio::Comando;
using falso::FormularioFalso;
using M = std::vector<bool>; // Ejercicio, Ayuda, Rehacer, Borrar, Descripción, Acerca de, Salir

constexpr Comando E = Comando::Ejercicio, A = Comando::Ayuda, R = Comando::Rehacer,
                  B = Comando::Borrar;

// One row of the table: a screen width, the commands run after start-up, and the state expected at
// the end. PrintTo makes a failure show the row's name instead of its raw contents.
struct Momento {
    const char* nombre;
    float anchoPantalla;
    std::vector<Comando> comandos;
    M menu;
    // The step the next "Ayuda" will show, not the last one shown: it is 2 once "Ejercicio" has
    // put up the statement.
    int pasoActual;
    friend void PrintTo(const Momento& m, std::ostream* os) { *os << m.nombre; }
};

class Disponibilidad : public testing::TestWithParam<Momento> {};

TEST_P(Disponibilidad, SoloLoQueCorresponde) {
    const Momento& m = GetParam();
    FormularioFalso f(m.anchoPantalla, m.anchoPantalla * 0.75f);
    f.form.Form_Load();
    // Commands go straight to the form even when their menu item is disabled, so rows such as two
    // "Ayuda" before any exercise check that the form itself ignores them.
    for (Comando c : m.comandos)
        f.form.ejecuta(c);
    EXPECT_EQ(f.menu(), m.menu);
    EXPECT_EQ(f.form.pasoActual, m.pasoActual);
}

// Builds long command lists: `a`, then `ayudas` times "Ayuda", then `b`. For example, y({E}, 15,
// {R}) is "Ejercicio", fifteen "Ayuda" and "Rehacer".
std::vector<Comando> y(std::vector<Comando> a, int ayudas, std::vector<Comando> b = {}) {
    a.insert(a.end(), static_cast<std::size_t>(ayudas), A);
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The step goes from 2 after "Ejercicio" up by one with each "Ayuda" and stops at 17, so 15 and 17
// presses end alike. "Borrar" leaves it where it was, 4 after two presses; it is the next
// "Ejercicio" that takes it back to 2.
INSTANTIATE_TEST_SUITE_P(
    Momentos, Disponibilidad,
    testing::Values(
        Momento{"arranque", 15360, {}, M{1, 0, 0, 0, 1, 1, 1}, 1},
        Momento{"arranque_estrecho", 12000, {}, M{0, 0, 0, 0, 0, 0, 1}, 1},
        Momento{"ejercicio", 15360, {E}, M{1, 1, 0, 1, 1, 1, 1}, 2},
        Momento{"paso2", 15360, {E, A}, M{0, 1, 1, 1, 1, 1, 1}, 3},
        Momento{"paso15", 15360, y({E}, 14), M{0, 1, 1, 1, 1, 1, 1}, 16},
        Momento{"paso16", 15360, y({E}, 15), M{0, 0, 1, 1, 1, 1, 1}, 17},
        Momento{"ayuda_tras_paso16", 15360, y({E}, 17), M{0, 0, 1, 1, 1, 1, 1}, 17},
        Momento{"rehacer", 15360, {E, A, A, R}, M{0, 1, 1, 1, 1, 1, 1}, 2},
        Momento{"rehacer_tras_paso16", 15360, y({E}, 15, {R}), M{0, 1, 1, 1, 1, 1, 1}, 2},
        Momento{"borrar", 15360, {E, A, A, B}, M{1, 0, 0, 0, 1, 1, 1}, 4},
        Momento{"borrar_y_ejercicio", 15360, {E, A, A, B, E}, M{1, 1, 0, 1, 1, 1, 1}, 2},
        Momento{"ayuda_antes_de_ejercicio", 15360, {A, A}, M{1, 0, 0, 0, 1, 1, 1}, 1},
        Momento{"ejercicio_dos_veces", 15360, {E, E}, M{1, 1, 0, 1, 1, 1, 1}, 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Comandos, AyudaAntesDelPrimerEjercicioNoHaceNada) {
    FormularioFalso f;
    f.form.Form_Load();
    // The call record must not grow at all: the ignored command may not even rewrite a property
    // with the value it already has.
    const auto tamano = f.registro.size();
    f.form.ejecuta(A);
    EXPECT_EQ(f.registro.size(), tamano);
    EXPECT_EQ(f.form.pasoActual, 1);
}

TEST(Comandos, EjercicioDosVecesEmpiezaElSegundoDesdeElPaso1) {
    FormularioFalso f(15360, 11520, {0.25f});
    f.form.Form_Load();
    f.form.ejecuta(E);
    // Changing the source between the two exercises gives them different sizes, so leftovers of
    // the first would show in the line count or in the sheet's columns: 9 classes plus 5 make 14.
    f.azar.valores = {0.0f};
    f.form.ejecuta(E);
    EXPECT_EQ(f.List1.items.size(), 16u); // the 9 classes of the second exercise
    f.form.ejecuta(A);
    EXPECT_EQ(f.List2.items.front(), " RESOLUCION");
    EXPECT_EQ(f.form.papel.nCol, 14);
}

// "Borrar" hides the panels, and a new exercise brings back only the statement. The help list must
// already be empty then, or the next "Ayuda" would show steps of the erased exercise above its
// own.
TEST(Comandos, BorrarAMitadYEjercicioOcultaAyudaYDibujoHastaElPaso2) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(E);
    f.form.ejecuta(A);
    f.form.ejecuta(A);
    f.form.ejecuta(B);
    for (auto* c : {&f.List1, &f.List2})
        EXPECT_FALSE(c->visible) << c->nombre();
    EXPECT_FALSE(f.Picture1.visible);

    f.form.ejecuta(E);
    EXPECT_TRUE(f.List1.visible);
    EXPECT_FALSE(f.List2.visible);
    EXPECT_FALSE(f.Picture1.visible);
    EXPECT_TRUE(f.List2.items.empty());
    f.form.ejecuta(A);
    EXPECT_TRUE(f.List2.visible);
    EXPECT_TRUE(f.Picture1.visible);
}

} // namespace
