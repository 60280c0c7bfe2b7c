// The description and credits panels that "Descripción" and "Acerca de" open and close: their
// lines, their place, and what else of the window they leave alone.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

namespace {

using disenio::Comando;
using falso::FormularioFalso;

constexpr Comando E = Comando::Ejercicio, A = Comando::Ayuda, R = Comando::Rehacer,
                  B = Comando::Borrar;

// The blank first entry puts the first real text at index 1, which is where the focus must land
// when the panel opens.
const std::vector<std::string> descripcion = {
    "",
    "  Ejercicio sobre construcción de histogramas. ",
    "  Trate de resolver el ejercicio por su cuenta.",
    "  Cuando no sepa cómo seguir, presione 'Ayuda'.",
    "  Presione 'Rehacer' y tendrá el mismo ejercicio con otros valores.",
    "",
};

// The closing blank counts as a line of the panel but, unlike the first five, is not expected in
// the step buffer.
const std::vector<std::string> creditos = {
    "", "   Recurso didáctico desarrollado por", "   Ondrelo", "   Polvarin", "   Quillantar", "",
};

// The same command opens, closes and reopens the panel. Comparing the whole list after the second
// opening proves the old lines were cleared first; otherwise the six lines would have become
// twelve.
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
    // Read from its first text on.
    EXPECT_EQ(falso::de(f.registro, "List4").back(), (falso::Llamada{"List4", falso::Enfoca{1}}));
}

// Positions are design units times a scale: 15.36 across and 10.944 down. The description spans
// units 10 to 460 and the credits 550 to 900, so both fit side by side: 7065.6 ends the first,
// 8448 starts the second.
TEST(Informacion, GeometriaAlAbrir) {
    FormularioFalso f;
    f.form.Form_Load();
    const auto desde = f.registro.size();
    f.form.ejecuta(Comando::AcercaDe);
    // Only the six calls right after the command are compared, in order: the panel is placed and
    // sized, emptied, then shown, all before any line is added.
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
    // Menu and step are saved with a course under way, so that any change the two panels made to
    // them would show.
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

// All 40 buffer entries get a recognisable text beforehand, so an overwrite outside the first five
// is caught as well as a missing line. Buffer entry i holds credits line i - 1, since the buffer
// counts from 1 and the vector from 0.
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

// "Ejercicio" and "Ayuda" run first because "Rehacer" is only enabled once a step has been shown.
// The last click must open the credits: if hiding left the toggle believing the panel was still
// open, that click would close it instead.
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

// Unlike "Borrar" and "Rehacer", starting an exercise leaves an open description in place.
TEST(Informacion, EjercicioNoCierraUnPanelAbierto) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(Comando::Descripcion);
    f.form.ejecuta(E);
    EXPECT_TRUE(f.List4.visible);
}

} // namespace
