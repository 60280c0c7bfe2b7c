// The menu commands: which items are enabled at each moment of a run, and the description and
// credits panels that two of them open and close.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

namespace {

using disenio::Comando;
using falso::FormularioFalso;
using M = std::vector<bool>; // Ejercicio, Ayuda, Rehacer, Borrar, Descripción, Acerca de, Salir

constexpr Comando E = Comando::Ejercicio, A = Comando::Ayuda, R = Comando::Rehacer,
                  B = Comando::Borrar;

struct Momento {
    const char* nombre;
    float anchoPantalla;
    std::vector<Comando> comandos;
    M menu;
    int pasoActual;
    friend void PrintTo(const Momento& m, std::ostream* os) { *os << m.nombre; }
};

class Disponibilidad : public testing::TestWithParam<Momento> {};

TEST_P(Disponibilidad, SoloLoQueCorresponde) {
    const Momento& m = GetParam();
    FormularioFalso f(m.anchoPantalla, m.anchoPantalla * 0.75f);
    f.form.Form_Load();
    for (Comando c : m.comandos)
        f.form.ejecuta(c);
    EXPECT_EQ(f.menu(), m.menu);
    EXPECT_EQ(f.form.pasoActual, m.pasoActual);
}

std::vector<Comando> y(std::vector<Comando> a, int ayudas, std::vector<Comando> b = {}) {
    a.insert(a.end(), static_cast<std::size_t>(ayudas), A);
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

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
    const auto tamano = f.registro.size();
    f.form.ejecuta(A);
    EXPECT_EQ(f.registro.size(), tamano);
    EXPECT_EQ(f.form.pasoActual, 1);
}

TEST(Comandos, EjercicioDosVecesEmpiezaElSegundoDesdeElPaso1) {
    FormularioFalso f(15360, 11520, {0.25f});
    f.form.Form_Load();
    f.form.ejecuta(E);
    f.azar.valores = {0.0f};
    f.form.ejecuta(E);
    EXPECT_EQ(f.List1.items.size(), 16u); // the 9 classes of the second exercise
    f.form.ejecuta(A);
    EXPECT_EQ(f.List2.items.front(), " RESOLUCION");
    EXPECT_EQ(f.form.papel.nCol, 14);
}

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

const std::vector<std::string> descripcion = {
    "",
    "  Ejercicio sobre construcción de histogramas. ",
    "  Trate de resolver el ejercicio por su cuenta.",
    "  Cuando no sepa cómo seguir, presione 'Ayuda'.",
    "  Presione 'Rehacer' y tendrá el mismo ejercicio con otros valores.",
    "",
};

const std::vector<std::string> creditos = {
    "", "   Recurso didáctico desarrollado por", "   Ondrelo", "   Polvarin", "   Quillantar", "",
};

TEST(Informacion, DescripcionSeAlternaSinCrecer) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(Comando::Descripcion);
    EXPECT_TRUE(f.List4.visible);
    EXPECT_EQ(f.List4.items, descripcion);
    f.form.ejecuta(Comando::Descripcion);
    EXPECT_FALSE(f.List4.visible);
    f.form.ejecuta(Comando::Descripcion);
    EXPECT_TRUE(f.List4.visible);
    EXPECT_EQ(f.List4.items, descripcion);
    EXPECT_EQ(falso::de(f.registro, "List4").back(), (falso::Llamada{"List4", falso::AddItem{""}}));
}

TEST(Informacion, GeometriaAlAbrir) {
    FormularioFalso f;
    f.form.Form_Load();
    const auto desde = f.registro.size();
    f.form.ejecuta(Comando::AcercaDe);
    const falso::Registro abrir(f.registro.begin() + static_cast<long>(desde),
                                f.registro.begin() + static_cast<long>(desde) + 6);
    EXPECT_EQ(abrir, (falso::Registro{
                         {"List3", falso::Prop{"Top", 109.44}},
                         {"List3", falso::Prop{"Height", falso::centesimas(140 * 10.944f)}},
                         {"List3", falso::Prop{"Left", falso::centesimas(550 * 15.36f)}},
                         {"List3", falso::Prop{"Width", falso::centesimas(350 * 15.36f)}},
                         {"List3", falso::Clear{}},
                         {"List3", falso::Prop{"Visible", 1}},
                     }));
    f.form.ejecuta(Comando::Descripcion);
    EXPECT_FLOAT_EQ(f.List4.top, 109.44f);
    EXPECT_FLOAT_EQ(f.List4.height, 170 * 10.944f);
    EXPECT_FLOAT_EQ(f.List4.left, 153.6f);
    EXPECT_FLOAT_EQ(f.List4.width, 450 * 15.36f);
}

TEST(Informacion, AmbosPanelesAbiertosALaVezYNadaMasCambia) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(E);
    f.form.ejecuta(A);
    const auto menu = f.menu();
    const auto paso = f.form.pasoActual;
    f.form.ejecuta(Comando::Descripcion);
    f.form.ejecuta(Comando::AcercaDe);
    EXPECT_TRUE(f.List3.visible);
    EXPECT_TRUE(f.List4.visible);
    EXPECT_EQ(f.List3.items, creditos);
    EXPECT_EQ(f.List4.items, descripcion);
    EXPECT_EQ(f.menu(), menu);
    EXPECT_EQ(f.form.pasoActual, paso);
    // The guided solution goes on undisturbed.
    f.form.ejecuta(A);
    EXPECT_EQ(f.List2.items.size(), 8u);
    EXPECT_EQ(f.List2.items[5], " El alto del histograma es igual a la frecuencia máxima, 14,");
}

TEST(Informacion, AcercaDeDejaSusLineasEnElBufer) {
    FormularioFalso f;
    f.form.Form_Load();
    for (int i = 1; i <= 40; ++i)
        f.form.textoPaso(i) = "antes " + std::to_string(i);
    f.form.ejecuta(Comando::AcercaDe);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(f.form.textoPaso(i), creditos[static_cast<std::size_t>(i - 1)]);
    for (int i = 6; i <= 40; ++i)
        EXPECT_EQ(f.form.textoPaso(i), "antes " + std::to_string(i));
}

class OcultanLosPaneles : public testing::TestWithParam<Comando> {};

TEST_P(OcultanLosPaneles, YElSiguienteClicLosAbre) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(E);
    f.form.ejecuta(A);
    f.form.ejecuta(Comando::Descripcion);
    f.form.ejecuta(Comando::AcercaDe);
    f.form.ejecuta(GetParam());
    EXPECT_FALSE(f.List3.visible);
    EXPECT_FALSE(f.List4.visible);
    f.form.ejecuta(Comando::AcercaDe);
    EXPECT_TRUE(f.List3.visible);
    EXPECT_EQ(f.List3.items, creditos);
}

INSTANTIATE_TEST_SUITE_P(BorrarYRehacer, OcultanLosPaneles, testing::Values(B, R),
                         [](const auto& info) {
                             return std::string(info.param == B ? "Borrar" : "Rehacer");
                         });

TEST(Informacion, EjercicioNoCierraUnPanelAbierto) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(Comando::Descripcion);
    f.form.ejecuta(E);
    EXPECT_TRUE(f.List4.visible);
}

} // namespace
