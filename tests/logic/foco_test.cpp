// Where the keyboard focus goes, so that a screen reader reads what is new: the first line with
// text of a new statement, of each new step, of the notice and of an information panel.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using disenio::Comando;
using falso::FormularioFalso;
using Focos = std::vector<std::pair<std::string, int>>; // list and line, in order

constexpr Comando E = Comando::Ejercicio, A = Comando::Ayuda, R = Comando::Rehacer,
                  B = Comando::Borrar, D = Comando::Descripcion, C = Comando::AcercaDe;

// ---------------------------------------------------------------------------------------------
// The commands

struct Recorrido {
    const char* nombre;
    float anchoPantalla; // twips
    std::vector<Comando> comandos;
    Focos focos; // every focus given, start-up included
};

void PrintTo(const Recorrido& r, std::ostream* os) {
    *os << r.nombre;
}

class FocoDeLosComandos : public testing::TestWithParam<Recorrido> {};

TEST_P(FocoDeLosComandos, VaALaPrimeraLineaConTextoDeLoNuevo) {
    const Recorrido& r = GetParam();
    FormularioFalso f(r.anchoPantalla, r.anchoPantalla * 0.75f, {0.25f});
    f.form.Form_Load();
    for (Comando c : r.comandos)
        f.form.ejecuta(c);
    EXPECT_EQ(falso::focos(f.registro), r.focos);
}

// With every draw 0.25 the statement has 19 lines; step 2 writes 4 lines and step 3 a blank
// one before its text.
INSTANTIATE_TEST_SUITE_P(
    Comandos, FocoDeLosComandos,
    testing::Values(
        Recorrido{"arranque_sin_aviso", 15360, {}, {}},
        // The notice's first line is empty.
        Recorrido{"arranque_con_aviso", 12999, {}, {{"List5", 1}}},
        Recorrido{"ejercicio", 15360, {E}, {{"List1", 0}}},
        Recorrido{"dos_pasos", 15360, {E, A, A}, {{"List1", 0}, {"List2", 0}, {"List2", 5}}},
        Recorrido{"rehacer_vuelve_al_enunciado_nuevo",
                  15360,
                  {E, A, R},
                  {{"List1", 0}, {"List2", 0}, {"List1", 0}}},
        // Borrar hides the panels: the focus is the toolkit's business then.
        Recorrido{"borrar_no_enfoca", 15360, {E, B}, {{"List1", 0}}},
        Recorrido{"ayuda_sin_ejercicio_no_enfoca", 15360, {A}, {}},
        // Opening reads the panel from its first text; closing gives the focus to nothing.
        Recorrido{"descripcion_abre_y_cierra", 15360, {D, D}, {{"List4", 1}}},
        Recorrido{"acerca_de_con_un_ejercicio_abierto",
                  15360,
                  {E, C, A},
                  {{"List1", 0}, {"List3", 1}, {"List2", 0}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------------
// Each step of a course

struct PasoLeido {
    int paso;
    const char* comienzo; // how the line that gets the focus begins
};

TEST(FocoDeCadaPaso, EsLaPrimeraLineaConTextoQueElPasoAgrega) {
    const std::vector<PasoLeido> pasos = {
        {2, " RESOLUCION"},
        {3, " El alto del histograma es igual a la frecuencia máxima, "},
        {4, " El ancho  es igual al número de intervalos, "},
        {5, " Nuestra hoja cuadriculada tiene "},
        {6, " Por lo tanto podemos usar dos cuadritos por unidad de "}, // after an empty line
        {7, " 2 x "},
        {8, " Centramos el histograma dibujando el eje horizontal dejando "},
        {9, " Ahora agregamos los rótulos del eje horizontal, que "},
        {10, " y los del eje vertical. Pero antes, recordemos que el ancho de"},
        {11, " la frecuencia respectiva."},
        {12, " las alturas de los rectángulos. Por lo tanto, los rótulos del eje "},
        {13, " Finalmente estamos en condiciones de dibujar los rectángulos. "},
        {14, " y siguen los restantes"},
        {15, " lo que nos permite tener una visión general de la forma como "},
        {16, " Observación: Un histograma, así como cualquier gráfico, debe tener un título,"},
    };
    FormularioFalso f(15360, 11520, {0.25f});
    f.form.Form_Load();
    f.form.ejecuta(Comando::Ejercicio);
    for (const PasoLeido& p : pasos) {
        const auto antes = f.List2.items.size();
        f.registro.clear();
        f.form.ejecuta(Comando::Ayuda);
        const Focos focos = falso::focos(f.registro);
        ASSERT_EQ(focos.size(), 1u) << "paso " << p.paso;
        EXPECT_EQ(focos[0].first, "List2") << "paso " << p.paso;
        const int linea = focos[0].second;
        ASSERT_GE(linea, static_cast<int>(antes)) << "paso " << p.paso << ": una línea vieja";
        ASSERT_LT(linea, static_cast<int>(f.List2.items.size())) << "paso " << p.paso;
        EXPECT_EQ(f.List2.items[static_cast<std::size_t>(linea)].rfind(p.comienzo, 0), 0u)
            << "paso " << p.paso << ": " << f.List2.items[static_cast<std::size_t>(linea)];
    }
}

// ---------------------------------------------------------------------------------------------
// Where the focus goes back when a panel that holds it closes

struct Vuelta {
    const char* nombre;
    const char* antes; // what holds the focus at start-up ("" nothing), as the toolkit gave it
    std::vector<Comando> comandos;
    const char* despues; // what holds it after the last command
};

void PrintTo(const Vuelta& v, std::ostream* os) {
    *os << v.nombre;
}

class FocoDeVuelta : public testing::TestWithParam<Vuelta> {};

TEST_P(FocoDeVuelta, VuelveAlPrimeroQuePuedeTomarlo) {
    const Vuelta& v = GetParam();
    FormularioFalso f(15360, 11520, {0.25f});
    f.form.carga();
    const std::string antes = v.antes;
    if (antes == "Label1")
        falso::enfocado = &f.Label1;
    else if (antes == "mDESC")
        falso::enfocado = &f.mDESC; // a page's menu bar, walked with the keyboard
    for (Comando c : v.comandos)
        f.form.ejecuta(c);
    EXPECT_EQ(f.foco(), v.despues);
}

INSTANTIATE_TEST_SUITE_P(
    Paneles, FocoDeVuelta,
    testing::Values(
        Vuelta{"la_descripcion_al_enunciado", "Label1", {E, D, D}, "List1"},
        Vuelta{"sin_nada_antes_al_pie_de_foto", "", {D, D}, "Label1"},
        Vuelta{"los_creditos_a_la_descripcion", "Label1", {E, D, C, C}, "List4"},
        // The description closed behind the credits: past it, to where it came from.
        Vuelta{
            "los_creditos_mas_alla_de_la_descripcion_cerrada", "Label1", {E, D, C, D, C}, "List1"},
        // Every panel hidden at once: back past all of them, to the caption.
        Vuelta{"borrar_con_la_descripcion", "Label1", {E, A, D, B}, "Label1"},
        // The new statement, under the description until it closes, takes the focus then.
        Vuelta{"rehacer_con_la_descripcion", "Label1", {E, A, D, R}, "List1"},
        // Nothing before the bar: from a menu item, along the way back, to the caption.
        Vuelta{"desde_un_item_del_menu_al_pie", "mDESC", {D, D}, "Label1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------------
// Every way of opening and closing a panel, and of leaving the menu bar, as the toolkits report
// them: the student gets back the line they were on before the way began.

// What the student does, as the program hears of it.
enum class Via {
    Letra,     // Alt and the command's letter: the focus stays where it is meanwhile
    Barra,     // F10 or Alt alone, the arrows and Enter: the bar takes the focus first
    Clic,      // a click or a tap on the item, which moves no focus
    Activar,   // the accessibility interface's activate action, which moves none either
    Escape,    // Escape outside the bar: the panel on top closes
    DejaBarra, // the bar taken, then left by Escape, with no command chosen
    TabTapado, // the focus lands, by the toolkit's own doing, on a line a panel covers
    Reajuste,  // the screen changes under the window
};

struct Ruta {
    const char* nombre;
    std::vector<std::pair<Via, Comando>> pasos; // after "Ejercicio", from the statement's 3rd line
    const char* foco;                           // what holds the focus after the last step
    int linea;                                  // its current line, for a list
    // Times the list that holds the focus has its current line read again for a screen reader:
    // a panel closed behind it, with no move of the focus to say anything.
    int relecturas = 0;
};

void PrintTo(const Ruta& r, std::ostream* os) {
    *os << r.nombre;
}

class Rutas : public testing::TestWithParam<Ruta> {
protected:
    void SetUp() override {
        f.form.carga();
        f.form.ejecuta(E);
        ASSERT_EQ(f.foco(), "List1");
        // The student's own arrows: the third line of the statement.
        f.List1.actual = 2;
    }
    tk::Enfocable& item(Comando c) {
        switch (c) {
        case Comando::Ejercicio:
            return f.mEJER;
        case Comando::Ayuda:
            return f.mAYUD;
        case Comando::Rehacer:
            return f.mREHA;
        case Comando::Borrar:
            return f.mBORR;
        case Comando::Practicar:
            return f.mPRAC;
        case Comando::Descripcion:
            return f.mDESC;
        case Comando::AcercaDe:
            return f.mACER;
        case Comando::Salir:
            break;
        }
        return f.mSALI;
    }
    // The toolkit's own move of the focus to e, as it reports it.
    void mueve(tk::Enfocable& e) {
        falso::enfocado = &e;
        f.form.focoMovido();
    }
    void haz(Via via, Comando c) {
        switch (via) {
        case Via::Letra:
        case Via::Clic:
        case Via::Activar:
            return f.form.ejecuta(c);
        case Via::Barra:
            mueve(f.mEJER);
            mueve(item(c));
            return f.form.ejecuta(c);
        case Via::Escape:
            return f.form.escapa();
        case Via::DejaBarra:
            mueve(f.mEJER);
            mueve(item(c));
            return f.form.barraDejada();
        case Via::TabTapado:
            return mueve(f.List1);
        case Via::Reajuste:
            f.pantalla.ancho = 15360 + 1500;
            return f.form.reajusta();
        }
    }

    FormularioFalso f{15360, 11520, {0.25f}};
};

TEST_P(Rutas, DevuelvenElFocoALaLineaDeAntes) {
    const Ruta& r = GetParam();
    for (const auto& [via, comando] : r.pasos)
        haz(via, comando);
    EXPECT_EQ(f.foco(), r.foco);
    if (r.linea >= 0) {
        EXPECT_EQ(f.List1.actual, r.linea);
    }
    int relecturas = 0;
    for (const falso::ListBoxFalso* l : {&f.List1, &f.List2, &f.List3, &f.List4, &f.List5}) {
        relecturas += l->relecturas;
        if (l->relecturas > 0) {
            EXPECT_EQ(l->nombre(), r.foco) << "leída de nuevo, sin el foco";
        }
    }
    EXPECT_EQ(relecturas, r.relecturas);
}

INSTANTIATE_TEST_SUITE_P(
    Paneles, Rutas,
    testing::Values(
        Ruta{"letra_y_escape", {{Via::Letra, D}, {Via::Escape, D}}, "List1", 2},
        Ruta{"letra_y_letra", {{Via::Letra, D}, {Via::Letra, D}}, "List1", 2},
        Ruta{"barra_y_escape", {{Via::Barra, D}, {Via::Escape, D}}, "List1", 2},
        Ruta{"barra_y_barra", {{Via::Barra, D}, {Via::Barra, D}}, "List1", 2},
        Ruta{"barra_y_letra", {{Via::Barra, C}, {Via::Letra, C}}, "List1", 2},
        Ruta{"clic_y_clic", {{Via::Clic, D}, {Via::Clic, D}}, "List1", 2},
        Ruta{"activar_y_escape", {{Via::Activar, C}, {Via::Escape, C}}, "List1", 2},
        Ruta{"activar_y_activar", {{Via::Activar, D}, {Via::Activar, D}}, "List1", 2},
        // Both panels open: each closes back to where its own way began.
        Ruta{"creditos_sobre_la_descripcion",
             {{Via::Barra, D}, {Via::Barra, C}, {Via::Escape, C}},
             "List4",
             -1},
        Ruta{"los_dos_por_la_barra",
             {{Via::Barra, D}, {Via::Barra, C}, {Via::Escape, C}, {Via::Barra, D}},
             "List1",
             2},
        // The bar taken and left with nothing chosen.
        Ruta{"deja_la_barra", {{Via::DejaBarra, D}}, "List1", 2},
        Ruta{"deja_la_barra_desde_un_panel", {{Via::Letra, D}, {Via::DejaBarra, C}}, "List4", -1},
        // A command chosen in the bar that gives the focus to nothing leaves the bar too.
        Ruta{"un_comando_sin_foco_desde_la_barra", {{Via::Barra, C}, {Via::Barra, C}}, "List1", 2},
        // The line gone ("Borrar" hides it): along the way back, to the caption.
        Ruta{"borrar_desde_la_barra", {{Via::Barra, B}}, "Label1", -1},
        // What a panel covers never keeps the focus, however it got there.
        Ruta{"nada_tapado_tiene_el_foco", {{Via::Letra, D}, {Via::TabTapado, D}}, "List4", -1},
        // A relayout keeps it, with a panel open and closed after.
        Ruta{"reajuste", {{Via::Reajuste, D}}, "List1", 2},
        Ruta{"reajuste_con_un_panel_abierto",
             {{Via::Barra, D}, {Via::Reajuste, D}, {Via::Escape, D}},
             "List1",
             2},
        // The description closed behind the credits, where the student stays: the line they
        // are on read again, once, by whatever way the command came but the bar, whose leaving
        // says it.
        Ruta{"detras_por_la_letra",
             {{Via::Letra, D}, {Via::Letra, C}, {Via::Letra, D}},
             "List3",
             -1,
             1},
        Ruta{"detras_con_un_clic",
             {{Via::Letra, D}, {Via::Letra, C}, {Via::Clic, D}},
             "List3",
             -1,
             1},
        Ruta{"detras_por_la_barra",
             {{Via::Letra, D}, {Via::Letra, C}, {Via::Barra, D}},
             "List3",
             -1,
             0},
        // Both closed in one command ("Borrar"): the focus moves, and that is heard.
        Ruta{"borrar_con_los_dos",
             {{Via::Letra, D}, {Via::Letra, C}, {Via::Letra, B}},
             "Label1",
             -1,
             0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The practice's answer box, where the practice gives the focus itself, is a place as a line
// is: the bar left, or a panel opened from the bar and closed, give the focus back to it.
TEST(RutasDeLaPractica, VuelvenALaCajaDeLaRespuesta) {
    FormularioFalso f(15360, 11520, {0.25f});
    f.form.carga();
    f.form.ejecuta(Comando::Practicar);
    ASSERT_EQ(f.foco(), "Respuesta");
    const auto aLaBarra = [&] {
        falso::enfocado = &f.mEJER;
        f.form.focoMovido();
    };
    aLaBarra();
    f.form.barraDejada();
    EXPECT_EQ(f.foco(), "Respuesta") << "la barra dejada con Escape";
    aLaBarra();
    f.form.ejecuta(C);
    ASSERT_EQ(f.foco(), "List3");
    f.form.escapa();
    EXPECT_EQ(f.foco(), "Respuesta") << "los créditos, abiertos desde la barra, cerrados";
}

TEST(FocoDeVuelta, SinElFocoElPanelNoLoMueve) {
    FormularioFalso f(15360, 11520, {0.25f});
    f.form.carga();
    f.form.ejecuta(E);
    f.form.ejecuta(D);
    falso::enfocado = &f.Label1; // the student has gone elsewhere
    f.form.ejecuta(D);
    EXPECT_EQ(f.foco(), "Label1");
}

TEST(FocoDeVuelta, ElPieEsElRespaldoDelToolkit) {
    FormularioFalso f;
    f.form.carga();
    EXPECT_EQ(f.ventana.respaldo, &f.Label1);
}

// A toolkit that keeps the focus where it was across a layout of its own tells by the count
// whether the program moved it: it changes with every command that gives a list the focus
// (also one covered then, which takes it once uncovered), and with no other.
TEST(Enfoques, CambianConCadaComandoQueDaElFoco) {
    FormularioFalso f(15360, 11520, {0.25f});
    f.form.carga();
    for (Comando c : {A, E, A, D, D, C, R, B, C, A, E}) {
        const int antes = f.form.enfoques();
        f.registro.clear();
        f.form.ejecuta(c);
        EXPECT_EQ(f.form.enfoques() != antes, !falso::focos(f.registro).empty())
            << testing::PrintToString(c);
    }
}

// ---------------------------------------------------------------------------------------------
// enfocaNuevas

struct Nuevas {
    const char* nombre;
    int previas; // lines the list held before
    std::vector<std::string> lineas;
    int foco; // the line that gets the focus, -1 for none
};

void PrintTo(const Nuevas& n, std::ostream* os) {
    *os << n.nombre;
}

class EnfocaNuevas : public testing::TestWithParam<Nuevas> {};

TEST_P(EnfocaNuevas, SaltaLasLineasEnBlanco) {
    const Nuevas& n = GetParam();
    falso::Registro registro;
    falso::ListBoxFalso lista{registro, "List2"};
    for (int i = 0; i < n.previas; ++i)
        lista.AddItem(" anterior");
    for (const auto& l : n.lineas)
        lista.AddItem(l);
    registro.clear();

    enfocaNuevas(lista, n.lineas);

    const Focos esperados = n.foco < 0 ? Focos{} : Focos{{"List2", n.foco}};
    EXPECT_EQ(falso::focos(registro), esperados);
}

INSTANTIATE_TEST_SUITE_P(Lineas, EnfocaNuevas,
                         testing::Values(Nuevas{"la_primera_tiene_texto", 3, {" a", " b"}, 3},
                                         Nuevas{"vacia_y_un_blanco_antes", 3, {"", " ", " c"}, 5},
                                         Nuevas{"solo_blancos_la_primera_nueva", 3, {"   ", ""}, 3},
                                         Nuevas{"en_una_lista_vacia", 0, {"", "x"}, 1},
                                         Nuevas{"ninguna_linea_nada", 3, {}, -1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
