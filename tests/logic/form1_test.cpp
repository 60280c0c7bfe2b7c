// Start-up of the main window: the layout units, the placement of every panel, the screen
// resolution notice, and the menu at start-up.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

namespace {

using falso::FormularioFalso;

TEST(Arranque, PantallaDeDisenio1024x768) {
    // The width is 4/3 of the height, and 15360 x 11520 twips is 1024 x 768 pixels at 15 twips
    // each.
    FormularioFalso f; // 15360 x 11520 twips
    f.form.Form_Load();

    // ux is a thousandth of the width, 15360 / 1000, and uy a thousandth of 95 % of the height,
    // 11520 x 0.95 / 1000. The lengths expected below are multiples of them: 109.44 is 10 uy, for
    // left edges too, 7372.8 is 480 ux, and the window's 11191.68 is the screen height less 30 uy.
    EXPECT_FLOAT_EQ(f.form.ux, 15.36f);
    EXPECT_FLOAT_EQ(f.form.uy, 10.944f);
    EXPECT_FLOAT_EQ(f.ventana.height, 11191.68f);
    EXPECT_EQ(f.ventana.caption, disenio::tituloVentana);
    EXPECT_FLOAT_EQ(f.List1.left, 109.44f);
    EXPECT_FLOAT_EQ(f.List1.top, 109.44f);
    EXPECT_FLOAT_EQ(f.List1.width, 7372.8f);
    EXPECT_FLOAT_EQ(f.List2.left, 109.44f);
    EXPECT_FLOAT_EQ(f.List2.width, 7372.8f);
    // List1 keeps its design height until a statement sizes it.
    EXPECT_FLOAT_EQ(f.List2.top, 3270 + 109.44f + 109.44f);
    EXPECT_FLOAT_EQ(f.Picture1.left, 7559.04f);
    EXPECT_FLOAT_EQ(f.Picture1.top, 109.44f);
    EXPECT_FLOAT_EQ(f.Label1.left, 460.8f);
    // The label hangs from the bottom of the shortened window, 11191.68, whereas Picture2 below is
    // centred on the full 15360 x 11520 screen, at 4552.5 and 3712.5.
    EXPECT_FLOAT_EQ(f.Label1.top, 11191.68f - f.Label1.height - 90 * 10.944f);
    EXPECT_EQ(f.Label1.caption, "Cerros de Serrandel, V Región");
    EXPECT_FLOAT_EQ(f.Picture2.left, (15360 - 6255) / 2.0f);
    EXPECT_FLOAT_EQ(f.Picture2.top, (11520 - 4095) / 2.0f);
    EXPECT_EQ(f.List1.fontSize, 11);
    EXPECT_EQ(f.List2.fontSize, 11);

    for (auto* c : {&f.List1, &f.List2, &f.List3, &f.List4, &f.List5})
        EXPECT_FALSE(c->visible) << c->nombre();
    EXPECT_FALSE(f.Picture1.visible);
    EXPECT_FALSE(f.Picture2.visible);
    EXPECT_TRUE(f.List5.items.empty());
    EXPECT_EQ(f.menu(), (std::vector<bool>{true, false, false, false, true, true, true}));
    EXPECT_EQ(f.form.pasoActual, 1);
    EXPECT_EQ(f.form.nPasos, 0);
    EXPECT_TRUE(f.azar.semillas.empty()) << "each exercise seeds the source with its number";
    EXPECT_EQ(f.azar.sorteos, 0);
}

// The record keeps calls in order, so this pins sequence as well as values: the full screen size
// comes first, then the fonts, then the final position with the reduced height, and no panel is
// placed within these nine calls.
TEST(Arranque, LaVentanaSeAjustaAntesDeColocarLosPaneles) {
    FormularioFalso f;
    f.form.Form_Load();
    const falso::Registro esperado = {
        {"Form1", falso::Prop{"Width", 15360}},
        {"Form1", falso::Prop{"Height", 11520}},
        {"List1", falso::Prop{"FontSize", 11}},
        {"List2", falso::Prop{"FontSize", 11}},
        {"Form1", falso::Prop{"Top", 0}},
        {"Form1", falso::Prop{"Height", 11191.68}},
        {"Form1", falso::Prop{"Left", 0}},
        {"Form1", falso::Prop{"Width", 15360}},
        {"Form1", falso::Caption{std::string(disenio::tituloVentana)}},
    };
    // This has to stop the test on a shorter record, since begin() + 9 below would run past its
    // end. The 9 is the length of esperado and changes with it.
    ASSERT_GE(f.registro.size(), esperado.size());
    EXPECT_EQ(falso::Registro(f.registro.begin(), f.registro.begin() + 9), esperado);
}

struct Ancho {
    float twips;
    float puntosListas;
    bool aviso;
    bool panelRojo;
    // GoogleTest finds this by argument lookup and prints the width of a failing case instead of
    // its raw bytes.
    friend void PrintTo(const Ancho& a, std::ostream* os) { *os << a.twips << " twips"; }
};

class AnchoDePantalla : public testing::TestWithParam<Ancho> {};

TEST_P(AnchoDePantalla, FuentesAvisoYMenu) {
    const Ancho& a = GetParam();
    // The height keeps the 4:3 shape, so 12000 twips wide gives 9000 high.
    FormularioFalso f(a.twips, a.twips * 0.75f);
    f.form.Form_Load();

    EXPECT_EQ(f.List1.fontSize, a.puntosListas);
    EXPECT_EQ(f.List2.fontSize, a.puntosListas);
    EXPECT_EQ(f.List5.visible, a.aviso);
    EXPECT_EQ(f.Picture2.visible, a.panelRojo);
    // With the notice up, only the last menu entry stays enabled, so no exercise can be started
    // from the menu.
    const std::vector<bool> conAviso{false, false, false, false, false, false, true};
    const std::vector<bool> sinAviso{true, false, false, false, true, true, true};
    EXPECT_EQ(f.menu(), a.aviso ? conAviso : sinAviso);
}

// The widths sit in pairs on both sides of each limit: 14001 keeps 11 points and 14000 drops to 8,
// 13000 has no notice and 12999 has it, 12000 leaves Picture2 hidden and 11999 shows it. Moving a
// limit by one twip fails a case.
INSTANTIATE_TEST_SUITE_P(
    Limites, AnchoDePantalla,
    testing::Values(Ancho{14001, 11, false, false}, Ancho{14000, 8, false, false},
                    Ancho{13000, 8, false, false}, Ancho{12999, 8, true, false},
                    Ancho{12000, 8, true, false}, Ancho{11999, 8, true, true}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.twips)) + "_twips"; });

TEST(Arranque, AvisoDeResolucionEnPantallaEstrecha) {
    FormularioFalso f(12000, 9000); // 800 x 600 pixels
    f.form.Form_Load();

    EXPECT_EQ(f.List5.items, (std::vector<std::string>{
                                 "",
                                 "  PARA  UTILIZAR  ESTE  RECURSO  DIDACTICO",
                                 "    DEBE  CONFIGURAR  LA  PANTALLA  CON",
                                 "      RESOLUCION  1024 X 768  PIXELES",
                             }));
    EXPECT_EQ(f.List5.fontSize, 15);
    EXPECT_FLOAT_EQ(f.List5.width, 8000);
    EXPECT_FLOAT_EQ(f.List5.height, 4000);
    // The notice is centred on the screen: top 2500 and left 2000.
    EXPECT_FLOAT_EQ(f.List5.top, (9000 - 4000) / 2.0f);
    EXPECT_FLOAT_EQ(f.List5.left, (12000 - 8000) / 2.0f);
    EXPECT_TRUE(f.List5.visible);
}

TEST(Arranque, ElAvisoSeCentraConLaAlturaQueTomoLaLista) {
    FormularioFalso f(12000, 9000);
    // The list answers 3900 whatever height it is asked for, so the top must be 2550. Centring
    // with the requested 4000 would give 2500 and fail.
    f.List5.alturaTomada = [](float) { return 3900.0f; }; // whole rows only
    f.form.Form_Load();
    EXPECT_FLOAT_EQ(f.List5.top, (9000 - 3900) / 2.0f);
}

using disenio::Comando;
constexpr Comando todos[] = {Comando::Ejercicio, Comando::Ayuda,       Comando::Rehacer,
                             Comando::Borrar,    Comando::Descripcion, Comando::AcercaDe,
                             Comando::Salir};

// A course up to step 15, with the exercise record broken from outside: the next step, 16,
// draws classes past the end of the table.
void hastaElPasoQueFalla(FormularioFalso& f) {
    // The exercise is step 1 and the thirteen helps are steps 2 to 14, so nInt is changed with
    // step 15 pending. Step 15 only writes text and still succeeds, which leaves 16 as the next
    // step.
    f.form.Form_Load();
    f.form.ejecuta(Comando::Ejercicio);
    for (int i = 0; i < 13; ++i)
        f.form.ejecuta(Comando::Ayuda);
    f.form.ej.nInt = 25;
    f.form.ejecuta(Comando::Ayuda);
    ASSERT_EQ(f.form.pasoActual, 16);
    ASSERT_TRUE(f.ventana.errores.empty());
}

TEST(ErrorEnTiempoDeEjecucion, SeMuestraYTerminaElPrograma) {
    FormularioFalso f;
    hastaElPasoQueFalla(f);
    f.form.ejecuta(Comando::Ayuda);
    // The first help fails and this second one must be ignored, or there would be two messages and
    // two exit statuses.
    f.form.ejecuta(Comando::Ayuda);

    ASSERT_EQ(f.ventana.errores.size(), 1u);
    EXPECT_TRUE(f.ventana.errores[0].starts_with("Error en tiempo de ejecución: Subíndice"))
        << f.ventana.errores[0];
    EXPECT_EQ(f.ventana.fin, std::vector<int>{1});
}

// While the message waits for the user, commands may still reach the program (a screen
// reader can choose menu items): none of them runs, no second message is stacked, and after
// the acknowledgement the program ends with status 1 and answers nothing more.
TEST(ErrorEnTiempoDeEjecucion, MientrasSeMuestraYDespuesNingunComandoCorre) {
    FormularioFalso f;
    hastaElPasoQueFalla(f);
    // It lives outside the lambda because the checks after the acknowledgement compare with it
    // too.
    std::size_t llamadasAlMostrar = 0;
    f.ventana.mientrasSeMuestra = [&] {
        // Step 16 may already have made calls before failing, so the baseline is taken when the
        // message opens.
        llamadasAlMostrar = f.registro.size();
        for (Comando c : todos)
            f.form.ejecuta(c);
        EXPECT_EQ(f.registro.size(), llamadasAlMostrar);
        EXPECT_TRUE(f.ventana.fin.empty());
    };
    f.form.ejecuta(Comando::Ayuda);
    ASSERT_EQ(f.ventana.errores.size(), 1u);
    EXPECT_EQ(f.ventana.fin, std::vector<int>{1});
    // A step that fails does not advance the counter.
    EXPECT_EQ(f.form.pasoActual, 16);

    for (Comando c : todos)
        f.form.ejecuta(c);
    EXPECT_EQ(f.registro.size(), llamadasAlMostrar);
    EXPECT_EQ(f.ventana.errores.size(), 1u);
    EXPECT_EQ(f.ventana.fin, std::vector<int>{1});
}

TEST(ErrorEnTiempoDeEjecucion, EnElArranqueTerminaAntesDeCualquierComando) {
    FormularioFalso f(12000, 9000); // narrow: the notice is sized
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which cannot serve as a function giving a height.
    f.List5.alturaTomada = [](float) -> float { throw std::overflow_error("Desbordamiento"); };
    // carga, unlike the direct Form_Load of the other tests, is expected to turn the exception
    // into a message and an exit status.
    f.form.carga();
    EXPECT_EQ(f.ventana.errores,
              std::vector<std::string>{"Error en tiempo de ejecución: Desbordamiento"});
    EXPECT_EQ(f.ventana.fin, std::vector<int>{1});
    // Leaving after the failure must not add a status 0 behind the 1.
    f.form.ejecuta(Comando::Salir);
    EXPECT_EQ(f.ventana.fin, std::vector<int>{1});
}

TEST(Salir, TerminaConEstadoCeroYNadaMasCorre) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(Comando::Salir);
    EXPECT_EQ(f.ventana.fin, std::vector<int>{0});
    const std::size_t llamadas = f.registro.size();
    // The list includes Salir itself, so a second exit must not record another 0.
    for (Comando c : todos)
        f.form.ejecuta(c);
    EXPECT_EQ(f.registro.size(), llamadas);
    EXPECT_EQ(f.ventana.fin, std::vector<int>{0});
    EXPECT_TRUE(f.ventana.errores.empty());
}

} // namespace
