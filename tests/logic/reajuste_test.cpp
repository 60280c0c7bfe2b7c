// The layout made again when the screen changes under the window: what the student had on
// screen comes back at the new units, as the new screen would have shown it from the start; a
// screen too narrow for the exercise gets the notice, and the exercise comes back with a wide
// one.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using disenio::Comando;
using falso::FormularioFalso;

constexpr float ancho1280 = 1280 * 15.0f, alto1280 = 1024 * 15.0f;
constexpr float ancho1024 = 1024 * 15.0f, alto1024 = 768 * 15.0f;
constexpr float ancho800 = 800 * 15.0f, alto800 = 600 * 15.0f;
constexpr float ancho640 = 640 * 15.0f, alto640 = 480 * 15.0f;

// What the student has done: the commands chosen after start-up.
using Recorrido = std::vector<Comando>;

Recorrido hastaElPaso(int paso) {
    Recorrido r{Comando::Ejercicio};
    for (int i = 2; i <= paso; ++i)
        r.push_back(Comando::Ayuda);
    return r;
}

void recorre(FormularioFalso& f, const Recorrido& r) {
    for (const Comando c : r)
        f.form.ejecuta(c);
}

// The screen a page has: a column where the design does not fit, as wide as the viewport
// (scroll bars float over it).
void comoPagina(FormularioFalso& f) {
    f.pantalla.espacio = tk::EspacioColumna{f.pantalla.ancho};
}

void cambiaPantalla(FormularioFalso& f, float ancho, float alto) {
    f.pantalla.ancho = ancho;
    f.pantalla.alto = alto;
    if (f.pantalla.espacio)
        comoPagina(f);
    f.form.reajusta();
}

// The drawing the picture shows: everything since it was last cleared.
std::vector<falso::Op> dibujoActual(const falso::Registro& r) {
    auto desde = r.end();
    for (auto it = r.begin(); it != r.end(); ++it)
        if (it->control == "Picture1" && std::holds_alternative<falso::Cls>(it->op))
            desde = it;
    if (desde == r.end())
        return {};
    return falso::dibujo(falso::Registro(desde, r.end()));
}

// Everything a student can see of the window, to compare two of them.
void comoSiHubieraEmpezadoAsi(const FormularioFalso& f, const FormularioFalso& g) {
    EXPECT_FLOAT_EQ(f.form.ux, g.form.ux);
    EXPECT_FLOAT_EQ(f.form.uy, g.form.uy);
    EXPECT_FLOAT_EQ(f.ventana.height, g.ventana.height);
    EXPECT_EQ(f.ventana.columna, g.ventana.columna);
    EXPECT_FLOAT_EQ(f.Label1.top, g.Label1.top);
    EXPECT_FLOAT_EQ(f.Label1.left, g.Label1.left);
    // Each control where it would be, and each panel with the lines it would show.
    const auto iguales = [](const auto& a, const auto& b) {
        EXPECT_EQ(a.visible, b.visible) << a.nombre();
        if (!b.visible)
            return;
        EXPECT_FLOAT_EQ(a.left, b.left) << a.nombre();
        EXPECT_FLOAT_EQ(a.top, b.top) << a.nombre();
        EXPECT_FLOAT_EQ(a.width, b.width) << a.nombre();
        EXPECT_FLOAT_EQ(a.height, b.height) << a.nombre();
        EXPECT_FLOAT_EQ(a.fontSize, b.fontSize) << a.nombre();
    };
    const std::pair<const falso::ListBoxFalso*, const falso::ListBoxFalso*> paneles[] = {
        {&f.List1, &g.List1},
        {&f.List2, &g.List2},
        {&f.List3, &g.List3},
        {&f.List4, &g.List4},
        {&f.List5, &g.List5}};
    for (const auto& [a, b] : paneles) {
        iguales(*a, *b);
        if (b->visible) {
            EXPECT_EQ(a->items, b->items) << a->nombre();
            EXPECT_EQ(a->topIndex, b->topIndex) << a->nombre();
        }
    }
    iguales(f.Picture1, g.Picture1);
    iguales(f.Picture2, g.Picture2);
    EXPECT_EQ(f.menu(), g.menu());
    if (g.Picture1.visible) {
        EXPECT_EQ(dibujoActual(f.registro), dibujoActual(g.registro));
        EXPECT_EQ(f.Picture1.descripcion, g.Picture1.descripcion);
    }
}

struct Caso {
    const char* nombre;
    Recorrido recorrido;
    float anchoAntes, altoAntes, anchoDespues, altoDespues;
    Comando siguiente = Comando::Ayuda; // one the student can choose next
    bool pagina = false;                // a page's screen, which has a column where it is small
    friend void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }
};

class ReajusteDePantalla : public testing::TestWithParam<Caso> {};

// The window laid out again on another screen shows what it would have shown had the course
// been followed there from the start, with the same exercise; no panel is emptied or filled
// again.
TEST_P(ReajusteDePantalla, QuedaComoSiElCursoHubieraEmpezadoEnLaNuevaPantalla) {
    const Caso& c = GetParam();
    FormularioFalso f(c.anchoAntes, c.altoAntes);
    if (c.pagina)
        comoPagina(f);
    // The caption sizes itself to its text, and has none before the start-up gives it one.
    f.Label1.alturaSinTexto = 0;
    f.form.Form_Load();
    recorre(f, c.recorrido);
    const std::size_t antes = f.registro.size();
    cambiaPantalla(f, c.anchoDespues, c.altoDespues);
    for (auto it = f.registro.begin() + static_cast<long>(antes); it != f.registro.end(); ++it)
        EXPECT_FALSE(std::holds_alternative<falso::Clear>(it->op) ||
                     std::holds_alternative<falso::AddItem>(it->op))
            << *it;

    FormularioFalso g(c.anchoDespues, c.altoDespues);
    if (c.pagina)
        comoPagina(g);
    g.Label1.alturaSinTexto = 0;
    g.form.Form_Load();
    recorre(g, c.recorrido);
    comoSiHubieraEmpezadoAsi(f, g);
    EXPECT_EQ(f.form.pasoActual, g.form.pasoActual);

    // The course goes on from there as on the new screen.
    f.form.ejecuta(c.siguiente);
    g.form.ejecuta(c.siguiente);
    comoSiHubieraEmpezadoAsi(f, g);
}

INSTANTIATE_TEST_SUITE_P(
    , ReajusteDePantalla,
    testing::Values(Caso{"SinEjercicio", {}, ancho1280, alto1280, ancho1024, alto1024},
                    Caso{"Enunciado", hastaElPaso(1), ancho1280, alto1280, ancho1024, alto1024},
                    Caso{"AyudaAbierta", hastaElPaso(2), ancho1024, alto1024, ancho1280, alto1280},
                    Caso{"MitadDelCursoConDescripcion",
                         [] {
                             Recorrido r = hastaElPaso(10);
                             r.push_back(Comando::Descripcion);
                             return r;
                         }(),
                         ancho1280, alto1280, ancho1024, alto1024},
                    Caso{"CursoTerminadoConCreditos",
                         [] {
                             Recorrido r = hastaElPaso(16);
                             r.push_back(Comando::AcercaDe);
                             return r;
                         }(),
                         ancho1024, alto1024, ancho1280, alto1280},
                    // A panel along the bottom: only the height changes.
                    Caso{"PanelQueAparece", hastaElPaso(14), ancho1024, alto1024, ancho1024,
                         alto1024 - 450},
                    Caso{"TrasBorrar",
                         [] {
                             Recorrido r = hastaElPaso(12);
                             r.push_back(Comando::Borrar);
                             return r;
                         }(),
                         ancho1280, alto1280, ancho1024, alto1024, Comando::Ejercicio},
                    // A page turned or resized between its desktop layout and its column.
                    Caso{"PaginaDeEscritorioATelefono", hastaElPaso(9), ancho1024, alto1024,
                         390 * 15.0f, 844 * 15.0f, Comando::Ayuda, true},
                    Caso{"PaginaDeTelefonoAEscritorio",
                         [] {
                             Recorrido r = hastaElPaso(16);
                             r.push_back(Comando::AcercaDe);
                             return r;
                         }(),
                         390 * 15.0f, 844 * 15.0f, ancho1280, alto1280, Comando::AcercaDe, true},
                    Caso{"TelefonoGiradoConDescripcion",
                         [] {
                             Recorrido r = hastaElPaso(5);
                             r.push_back(Comando::Descripcion);
                             return r;
                         }(),
                         390 * 15.0f, 844 * 15.0f, 844 * 15.0f, 390 * 15.0f, Comando::Ayuda, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReajusteAPantallaEstrecha, ElAvisoTapaElCursoYElCursoVuelve) {
    FormularioFalso f(ancho1024, alto1024);
    f.form.Form_Load();
    recorre(f, hastaElPaso(5));
    f.form.ejecuta(Comando::Descripcion);

    cambiaPantalla(f, ancho800, alto800);
    FormularioFalso estrecha(ancho800, alto800);
    estrecha.form.Form_Load();
    // As at start-up on that screen: the notice alone, only "Salir".
    comoSiHubieraEmpezadoAsi(f, estrecha);
    EXPECT_EQ(falso::focos(f.registro).back(), (std::pair<std::string, int>{"List5", 1}));
    EXPECT_EQ(f.form.pasoActual, 6);

    // Narrower still: the red panel joins it, and the notice is not written twice.
    cambiaPantalla(f, ancho640, alto640);
    EXPECT_TRUE(f.Picture2.visible);
    EXPECT_EQ(f.List5.items.size(), 4u);
    EXPECT_FLOAT_EQ(f.List5.left, (ancho640 - 8000) / 2);

    // Wide again: the course where it was, at the units of this screen.
    cambiaPantalla(f, ancho1280, alto1280);
    FormularioFalso ancha(ancho1280, alto1280);
    ancha.form.Form_Load();
    recorre(ancha, hastaElPaso(5));
    ancha.form.ejecuta(Comando::Descripcion);
    comoSiHubieraEmpezadoAsi(f, ancha);
    f.form.ejecuta(Comando::Ayuda);
    ancha.form.ejecuta(Comando::Ayuda);
    comoSiHubieraEmpezadoAsi(f, ancha);
}

// Where the keyboard focus is after these calls, as both toolkits give it: a list that takes it
// notes where it was; a list hidden while it has it gives it back along the lists it was taken
// from, to the first one that shows. Only lists are followed. Empty: none of them has it.
std::pair<std::string, int> focoTrasLasLlamadas(const falso::Registro& r) {
    std::map<std::string, bool> visible;
    std::map<std::string, int> actual;
    std::map<std::string, std::string> anterior;
    std::string foco;
    for (const falso::Llamada& l : r) {
        if (const auto* e = std::get_if<falso::Enfoca>(&l.op)) {
            actual[l.control] = e->linea;
            if (foco != l.control)
                anterior[l.control] = std::exchange(foco, l.control);
        } else if (const auto* p = std::get_if<falso::Prop>(&l.op); p && p->nombre == "Visible") {
            visible[l.control] = p->valor != 0;
            if (p->valor != 0 || foco != l.control)
                continue;
            std::string destino = anterior[l.control];
            foco.clear();
            for (int paso = 0; paso < 8 && !destino.empty(); ++paso, destino = anterior[destino])
                if (destino != l.control && visible[destino]) {
                    foco = destino;
                    break;
                }
        }
    }
    if (foco.empty() || !actual.contains(foco))
        return {};
    return {foco, actual[foco]};
}

// Through a narrow screen and back, twice: the notice takes the focus each time it shows, so
// that a screen reader reads it, and gives it back to the step line the student was on.
TEST(ReajusteAPantallaEstrecha, ElAvisoTomaElFocoYLoDevuelveALaLineaDelAlumno) {
    FormularioFalso f(ancho1024, alto1024);
    f.form.Form_Load();
    recorre(f, hastaElPaso(5));
    const auto linea = focoTrasLasLlamadas(f.registro);
    ASSERT_EQ(linea.first, "List2");
    const std::pair<std::string, int> aviso{"List5", 1}; // its first line with text
    for (int vez = 1; vez <= 2; ++vez) {
        cambiaPantalla(f, ancho800, alto800);
        EXPECT_EQ(focoTrasLasLlamadas(f.registro), aviso) << "estrecha, vez " << vez;
        cambiaPantalla(f, ancho1024, alto1024);
        EXPECT_EQ(focoTrasLasLlamadas(f.registro), linea) << "ancha, vez " << vez;
    }
    // Narrower still while the notice shows: it keeps the focus.
    cambiaPantalla(f, ancho800, alto800);
    cambiaPantalla(f, ancho640, alto640);
    EXPECT_EQ(focoTrasLasLlamadas(f.registro), aviso);
}

// The caption, which sizes itself to its text, stays where the start-up put it when the panels
// are put back in their places by "Borrar" or "Rehacer".
TEST(PieDeFoto, NoSeMueveAlVolverLosPanelesASuSitio) {
    FormularioFalso f(ancho1024, alto1024);
    f.Label1.alturaSinTexto = 0;
    f.form.Form_Load();
    const float arriba = f.Label1.top;
    EXPECT_FLOAT_EQ(arriba, f.ventana.height - 90 * f.form.uy);
    recorre(f, hastaElPaso(3));
    f.form.ejecuta(Comando::Rehacer);
    EXPECT_FLOAT_EQ(f.Label1.top, arriba);
    f.form.ejecuta(Comando::Borrar);
    EXPECT_FLOAT_EQ(f.Label1.top, arriba);
}

TEST(ReajusteAPantallaEstrecha, UnArranqueEstrechoDaElEjercicioAlEnsancharse) {
    FormularioFalso f(ancho800, alto800);
    f.form.Form_Load();
    cambiaPantalla(f, ancho1024, alto1024);
    FormularioFalso g(ancho1024, alto1024);
    g.form.Form_Load();
    comoSiHubieraEmpezadoAsi(f, g);

    f.form.ejecuta(Comando::Ejercicio);
    g.form.ejecuta(Comando::Ejercicio);
    comoSiHubieraEmpezadoAsi(f, g);
}

// The desktop may change before the window has first been shown: the start-up lays it out.
TEST(ReajusteAntesDelArranque, NadaCambia) {
    FormularioFalso f;
    cambiaPantalla(f, ancho800, alto800);
    EXPECT_TRUE(f.registro.empty());
}

TEST(ReajusteTrasSalir, NadaCambia) {
    FormularioFalso f;
    f.form.Form_Load();
    f.form.ejecuta(Comando::Salir);
    const std::size_t antes = f.registro.size();
    cambiaPantalla(f, ancho800, alto800);
    EXPECT_EQ(f.registro.size(), antes);
}

} // namespace
