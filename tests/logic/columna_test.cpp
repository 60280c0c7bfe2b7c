// The layout of a screen too small for the design where the toolkit can scroll a column (a
// page): which screens get it, the drawing fitted to it, its fonts and what it holds.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using disenio::Comando;
using falso::FormularioFalso;
using Distribucion = Form1::Distribucion;

constexpr float twipsPorPixel = 15;

struct Pantalla {
    const char* nombre;
    int ancho, alto; // CSS pixels
    bool pagina;     // a page's screen, which can scroll a column; otherwise a desktop's
    Distribucion esperada;
    bool fija = false; // in a column: the bar and the drawing kept in view
    double escala = 1; // the design's: the part of its size it is shown at
    friend void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.nombre; }
};

// The window started on that screen, every random draw azar.
struct Arrancado : FormularioFalso {
    explicit Arrancado(const Pantalla& p, float azar = 0.5f)
        : FormularioFalso(static_cast<float>(p.ancho) * twipsPorPixel,
                          static_cast<float>(p.alto) * twipsPorPixel, {azar}) {
        if (p.pagina)
            pantalla.espacio = tk::EspacioColumna{static_cast<float>(p.ancho) * twipsPorPixel};
        form.Form_Load();
    }
};

// Every draw at the bottom, in the middle and at the top of its range: the exercise of the
// fewest classes and lowest frequencies, a middling one, and that of the most and highest.
constexpr std::array sorteos{0.0f, 0.5f, 0.999f};

// An exercise on that screen, every random draw azar, at its first step: the paper drawn.
struct EnElPrimerPaso : Arrancado {
    EnElPrimerPaso(const Pantalla& p, float azar) : Arrancado(p, azar) {
        form.ejecuta(Comando::Ejercicio);
        form.ejecuta(Comando::Ayuda);
    }
};

class Distribuciones : public testing::TestWithParam<Pantalla> {};

TEST_P(Distribuciones, CadaPantallaRecibeSuDisposicion) {
    const Pantalla& p = GetParam();
    Arrancado f(p);
    EXPECT_EQ(f.form.distribucion, p.esperada);
    const bool enColumna =
        p.esperada == Distribucion::Columna || p.esperada == Distribucion::AlLado;
    EXPECT_EQ(f.ventana.columna.has_value(), enColumna);
    if (f.ventana.columna) {
        EXPECT_EQ(f.ventana.columna->fija, p.fija);
        EXPECT_EQ(f.ventana.columna->lado, p.esperada == Distribucion::AlLado ? "Picture1" : "");
        // Kept in view, the drawing stays at the top of the column, or beside it.
        EXPECT_EQ(f.ventana.columna->arriba,
                  p.fija && p.esperada == Distribucion::Columna ? "Picture1" : "");
    }
    EXPECT_NEAR(f.ventana.escala, p.escala, 1e-4);
    EXPECT_FLOAT_EQ(f.form.escala, f.ventana.escala);
    // A column is the whole exercise: no notice, every command of the start-up.
    if (p.esperada != Distribucion::Aviso) {
        EXPECT_FALSE(f.List5.visible);
        EXPECT_FALSE(f.Picture2.visible);
        EXPECT_EQ(f.menu(), (std::vector<bool>{true, false, false, false, true, true, true}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , Distribuciones,
    testing::Values(
        Pantalla{"EscritorioDeDiseno", 1024, 768, false, Distribucion::Escritorio},
        Pantalla{"EscritorioEstrecho", 866, 768, false, Distribucion::Aviso},
        // A desktop's low screen keeps the design, as it always has, at its own size.
        Pantalla{"EscritorioBajo", 1024, 600, false, Distribucion::Escritorio},
        Pantalla{"PaginaDeDiseno", 1024, 768, true, Distribucion::Escritorio},
        Pantalla{"PaginaEnElLimite", 867, 650, true, Distribucion::Escritorio},
        // Scaled, the 8-point text of a screen this narrow would be under 12 pixels: the text
        // with the drawing beside it.
        Pantalla{"PaginaUnPixelMasEstrecha", 866, 650, true, Distribucion::AlLado, true},
        Pantalla{"PaginaUnPixelMasBaja", 867, 649, true, Distribucion::AlLado, true},
        // A page somewhat too small for the design gets it scaled down just enough: the
        // school laptop's browser maximised, and a smaller laptop's.
        Pantalla{"Portatil", 1366, 625, true, Distribucion::Escritorio, false, 625 / 650.0},
        Pantalla{"PortatilPequeno", 1280, 600, true, Distribucion::Escritorio, false, 600 / 650.0},
        Pantalla{"MarcoDe800x600", 800, 600, true, Distribucion::AlLado, true},
        Pantalla{"Telefono", 390, 844, true, Distribucion::Columna, true},
        Pantalla{"TelefonoPequeno", 320, 568, true, Distribucion::Columna, true},
        // Low and wide: the drawing beside the text.
        Pantalla{"TelefonoGirado", 844, 390, true, Distribucion::AlLado, true},
        Pantalla{"TelefonoPequenoGirado", 667, 375, true, Distribucion::AlLado, true},
        Pantalla{"TelefonoMinimoGirado", 568, 320, true, Distribucion::AlLado, true},
        Pantalla{"PortatilAlDoscientos", 683, 384, true, Distribucion::AlLado, true},
        // Too narrow for text beside the drawing.
        Pantalla{"DisenoAlDoscientos", 512, 384, true, Distribucion::Columna, false},
        Pantalla{"PortatilAlCuatrocientos", 320, 180, true, Distribucion::Columna, false},
        // Upright, never the design scaled: the column.
        Pantalla{"TabletaDePie", 768, 1024, true, Distribucion::Columna, true},
        Pantalla{"PantallaJustoFija", 600, 560, true, Distribucion::Columna, true},
        Pantalla{"PantallaJustoSinFijar", 600, 559, true, Distribucion::Columna, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct BarraEnFilas {
    const char* nombre;
    int ancho; // CSS pixels
    int filas; // as the bar's commands wrap across it in a browser
    friend void PrintTo(const BarraEnFilas& b, std::ostream* os) { *os << b.nombre; }
};

class MenuDeLaColumna : public testing::TestWithParam<BarraEnFilas> {};

// Over a column, the menu bar's commands wrap into as many rows as a browser wraps them at the
// column's letter, each a finger's size; the bar is as high as its rows and its edge's line.
TEST_P(MenuDeLaColumna, EnTantasFilasComoCabenDeAncho) {
    const BarraEnFilas& b = GetParam();
    Arrancado f({"", b.ancho, 844, true, Distribucion::Columna});
    ASSERT_TRUE(f.ventana.columna);
    const tk::Columna& col = *f.ventana.columna;
    ASSERT_EQ(col.anchosMenu.size(), disenio::menu.size());
    EXPECT_FLOAT_EQ(col.altoMenu, static_cast<float>(b.filas) * 44 * twipsPorPixel + twipsPorPixel);
    EXPECT_FLOAT_EQ(col.altoFilaMenu, 44 * twipsPorPixel);
    EXPECT_FLOAT_EQ(col.puntosMenu, disenio::medidas::puntosColumna);
    for (const float a : col.anchosMenu)
        EXPECT_GE(a, 44 * twipsPorPixel);
    // "Descripción", the widest caption, with its room around it.
    EXPECT_GT(col.anchosMenu[5], col.anchosMenu[0]);
}

INSTANTIATE_TEST_SUITE_P(, MenuDeLaColumna,
                         testing::Values(BarraEnFilas{"TelefonoPequeno", 320, 3},
                                         BarraEnFilas{"Telefono", 360, 2},
                                         BarraEnFilas{"TelefonoAncho", 400, 2},
                                         BarraEnFilas{"TabletaDePie", 768, 1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

class DibujoEnLaColumna : public testing::TestWithParam<Pantalla> {};

// The squared paper fits the column, in the shape it has on the design screen; kept in view,
// it leaves room under it for the bar and the first lines of a step; scrolling with the rest,
// it fits the screen whole.
TEST_P(DibujoEnLaColumna, CabeConLasPrimerasLineasDelPaso) {
    const Pantalla& p = GetParam();
    for (const float azar : sorteos) {
        const EnElPrimerPaso f(p, azar);
        ASSERT_TRUE(f.Picture1.visible);
        const tk::Columna& col = *f.ventana.columna;
        const float alto = f.pantalla.alto;
        EXPECT_LE(f.Picture1.width, col.ancho + 1);
        EXPECT_LE(col.ancho, f.pantalla.ancho - 2 * disenio::medidas::margenColumna);
        if (col.fija) {
            EXPECT_LE(f.Picture1.height + col.altoMenu + disenio::medidas::reservaTextoColumna,
                      alto + 1);
            EXPECT_LE(f.Picture1.height, alto * 0.55f + 1);
        } else {
            EXPECT_LE(f.Picture1.height, alto);
        }
        // As wide as the column allows, or as high as the screen does: never smaller.
        const bool llenaAncho = f.Picture1.width > col.ancho - 2 * twipsPorPixel;
        const bool llenaAlto =
            col.fija ? f.Picture1.height >
                           std::min(alto * 0.55f, alto - col.altoMenu - 1500) - 2 * twipsPorPixel
                     : f.Picture1.height > alto - 240 - 2 * twipsPorPixel;
        EXPECT_TRUE(llenaAncho || llenaAlto) << f.Picture1.width << " x " << f.Picture1.height;
        // The shape of the paper on the design screen: 490 ux by 850 uy, uy 0.7125 ux.
        EXPECT_NEAR(f.Picture1.height / f.Picture1.width, 850 * 0.7125 / 490, 0.03);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DibujoEnLaColumna,
    testing::Values(Pantalla{"Telefono", 390, 844, true, Distribucion::Columna, true},
                    Pantalla{"TelefonoPequeno", 320, 568, true, Distribucion::Columna, true},
                    Pantalla{"DisenoAlDoscientos", 512, 384, true, Distribucion::Columna},
                    Pantalla{"TabletaDePie", 768, 1024, true, Distribucion::Columna, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

class DibujoAlLado : public testing::TestWithParam<Pantalla> {};

// Beside the text, the squared paper takes the screen's height under the menu bar, in the shape
// it has on the design screen, and leaves the text the rest of the width, never too little.
TEST_P(DibujoAlLado, TomaElAltoYDejaElAnchoAlTexto) {
    const Pantalla& p = GetParam();
    for (const float azar : sorteos) {
        const EnElPrimerPaso f(p, azar);
        ASSERT_EQ(f.form.distribucion, Distribucion::AlLado);
        const tk::Columna& col = *f.ventana.columna;
        const float margen = disenio::medidas::margenColumna;
        EXPECT_TRUE(col.fija);
        EXPECT_NEAR(f.Picture1.height, f.pantalla.alto - col.altoMenu - 2 * margen,
                    2 * twipsPorPixel);
        EXPECT_LE(col.ancho + f.Picture1.width + 3 * margen, f.pantalla.ancho + 1);
        EXPECT_GE(col.ancho, disenio::medidas::anchoTextoAlLado);
        EXPECT_LE(col.ancho, disenio::medidas::anchoMaximoColumna);
        EXPECT_NEAR(f.Picture1.height / f.Picture1.width, 850 * 0.7125 / 490, 0.03);
        // The text as in a column: a phone's, wrapping.
        EXPECT_FLOAT_EQ(f.List2.fontSize, disenio::medidas::puntosColumna);
        EXPECT_FALSE(f.List1.tapado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DibujoAlLado,
    testing::Values(Pantalla{"TelefonoGirado", 844, 390, true, Distribucion::AlLado},
                    Pantalla{"TelefonoPequenoGirado", 667, 375, true, Distribucion::AlLado},
                    // Lines no longer than a reader's eye follows, however wide the screen.
                    Pantalla{"VentanaBajaYAncha", 1600, 400, true, Distribucion::AlLado}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The design scaled down to a page somewhat too small for it: the window's layout is the one
// the design gives the larger screen the scale shows, every control inside the screen once
// scaled, the statement's and the steps' text still 12 pixels or more.
TEST(DisenoEscalado, CabeEnLaPantallaConSuTextoLegible) {
    for (const auto& [ancho, alto] : {std::pair{1366, 625}, {1280, 600}, {1100, 560}}) {
        Arrancado f({"", ancho, alto, true, Distribucion::Escritorio});
        ASSERT_EQ(f.form.distribucion, Distribucion::Escritorio) << ancho << " x " << alto;
        const float s = f.ventana.escala;
        ASSERT_LT(s, 1);
        EXPECT_FLOAT_EQ(f.form.ux, f.pantalla.ancho / s / 1000);
        EXPECT_FLOAT_EQ(f.form.uy, static_cast<float>(f.pantalla.alto / s / 1000 * 0.95));
        f.form.ejecuta(Comando::Ejercicio);
        for (int paso = 2; paso <= 16; ++paso)
            f.form.ejecuta(Comando::Ayuda);
        f.form.ejecuta(Comando::Descripcion);
        f.form.ejecuta(Comando::AcercaDe);
        for (const falso::ControlFalso<tk::ListBox>* c : {&f.List1, &f.List2, &f.List3, &f.List4}) {
            EXPECT_LE((c->top + c->height) * s, f.pantalla.alto + 1) << c->nombre();
            EXPECT_LE((c->left + c->width) * s, f.pantalla.ancho + 1) << c->nombre();
        }
        EXPECT_LE((f.Picture1.top + f.Picture1.height) * s, f.pantalla.alto + 1);
        EXPECT_LE((f.Picture1.left + f.Picture1.width) * s, f.pantalla.ancho + 1);
        EXPECT_GE(f.List1.fontSize * 20 * s, 180) << ancho << " x " << alto;
        EXPECT_GE(f.List2.fontSize * 20 * s, 180) << ancho << " x " << alto;
        EXPECT_FALSE(f.ventana.columna.has_value());
    }
}

struct Cambio {
    const char* nombre;
    int ancho, alto;           // where it starts, CSS pixels
    int anchoCerca, altoCerca; // a few pixels away, across the threshold of its layout
    int anchoLejos, altoLejos; // well across it
    Distribucion de, alLlegar;
    bool fija, fijaLejos; // the column's, where it starts and well across
};

class Histeresis : public testing::TestWithParam<Cambio> {};

// A layout once taken is kept a few pixels past the threshold where a new start would not take
// it (a phone's browser bar that shows and hides, a window resized around a threshold), and
// left further on; coming back, it is taken again only at the threshold itself.
TEST_P(Histeresis, UnosPixelesNoCambianLaDisposicion) {
    const Cambio& c = GetParam();
    const auto pantalla = [](FormularioFalso& f, int ancho, int alto) {
        f.pantalla.ancho = static_cast<float>(ancho) * twipsPorPixel;
        f.pantalla.alto = static_cast<float>(alto) * twipsPorPixel;
        f.pantalla.espacio = tk::EspacioColumna{f.pantalla.ancho};
        f.form.reajusta();
    };
    const auto fija = [](const FormularioFalso& f) {
        return f.ventana.columna && f.ventana.columna->fija;
    };
    Arrancado f({"", c.ancho, c.alto, true, c.de});
    f.form.ejecuta(Comando::Ejercicio);
    ASSERT_EQ(f.form.distribucion, c.de);
    ASSERT_EQ(fija(f), c.fija);

    const Arrancado nueva({"", c.anchoCerca, c.altoCerca, true, c.de});
    EXPECT_TRUE(nueva.form.distribucion != c.de || fija(nueva) != c.fija)
        << "a new start there takes another layout";
    pantalla(f, c.anchoCerca, c.altoCerca);
    EXPECT_EQ(f.form.distribucion, c.de);
    EXPECT_EQ(fija(f), c.fija);

    pantalla(f, c.anchoLejos, c.altoLejos);
    EXPECT_EQ(f.form.distribucion, c.alLlegar);
    EXPECT_EQ(fija(f), c.fijaLejos);
    // Back a few pixels: the layout that now stands stays.
    pantalla(f, c.anchoCerca, c.altoCerca);
    EXPECT_EQ(f.form.distribucion, nueva.form.distribucion);
    EXPECT_EQ(fija(f), fija(nueva));
    pantalla(f, c.ancho, c.alto);
    EXPECT_EQ(f.form.distribucion, c.de);
    EXPECT_EQ(fija(f), c.fija);
    // The exercise stays through it all.
    EXPECT_TRUE(f.List1.visible);
}

INSTANTIATE_TEST_SUITE_P(
    , Histeresis,
    testing::Values(Cambio{"DisenoEscalado", 1280, 600, 1280, 540, 1280, 500,
                           Distribucion::Escritorio, Distribucion::AlLado, false, true},
                    Cambio{"ColumnaFija", 320, 568, 320, 548, 320, 520, Distribucion::Columna,
                           Distribucion::Columna, true, false},
                    Cambio{"DibujoAlLado", 600, 390, 540, 390, 500, 390, Distribucion::AlLado,
                           Distribucion::Columna, true, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The practice's panel follows the drawing it asks about.
TEST(Columna, OrdenaElDibujoArribaSiSeQuedaALaVistaYTrasLosPasosSiNo) {
    const Arrancado fija({"Telefono", 390, 844, true, Distribucion::Columna});
    EXPECT_EQ(fija.ventana.columna->orden,
              (std::vector<std::string>{"Picture1", "Respuesta", "List4", "List3", "List1", "List2",
                                        "Label1"}));
    const Arrancado baja({"Baja", 512, 384, true, Distribucion::Columna});
    EXPECT_EQ(baja.ventana.columna->orden,
              (std::vector<std::string>{"List4", "List3", "List1", "List2", "Picture1", "Respuesta",
                                        "Label1"}));
    // Beside the text, the drawing after it, as it is read, and the practice's panel after it,
    // under the steps.
    const Arrancado girado({"Girado", 844, 390, true, Distribucion::AlLado});
    EXPECT_EQ(girado.ventana.columna->orden,
              (std::vector<std::string>{"List4", "List3", "List1", "List2", "Picture1", "Respuesta",
                                        "Label1"}));
    const Arrancado ancha({"Ancha", 1600, 400, true, Distribucion::AlLado});
    EXPECT_FLOAT_EQ(ancha.ventana.columna->ancho, disenio::medidas::anchoMaximoColumna);
}

// A phone's body text in every panel of a column; back on a wide screen, the design's fonts.
TEST(Columna, LetraDeTelefonoYDeVueltaLaDelDiseno) {
    Arrancado f({"Telefono", 390, 844, true, Distribucion::Columna});
    for (const falso::ListBoxFalso* l : {&f.List1, &f.List2, &f.List3, &f.List4})
        EXPECT_FLOAT_EQ(l->fontSize, 12) << l->nombre();
    f.pantalla.ancho = 1024 * twipsPorPixel;
    f.pantalla.alto = 768 * twipsPorPixel;
    f.pantalla.espacio->ancho = f.pantalla.ancho;
    f.form.reajusta();
    EXPECT_FALSE(f.ventana.columna.has_value());
    EXPECT_FLOAT_EQ(f.List1.fontSize, 11);
    EXPECT_FLOAT_EQ(f.List2.fontSize, 11);
    EXPECT_FLOAT_EQ(f.List3.fontSize, 9);
    EXPECT_FLOAT_EQ(f.List4.fontSize, 9.75f);
}

// On a phone's paper the drawing's texts are 11 pixels or more; on the desktop, the design's.
TEST(Columna, LosTextosDelDibujoSeLeenEnElTelefono) {
    for (const bool pagina : {true, false}) {
        Arrancado f({"", pagina ? 320 : 1024, pagina ? 568 : 768, pagina, Distribucion::Columna});
        f.form.ejecuta(Comando::Ejercicio);
        for (int paso = 2; paso <= 16; ++paso)
            f.form.ejecuta(Comando::Ayuda);
        std::vector<double> puntos;
        for (const auto& op : falso::dibujo(falso::de(f.registro, "Picture1")))
            if (const auto* t = std::get_if<falso::Texto>(&op))
                puntos.push_back(t->puntos);
        ASSERT_FALSE(puntos.empty());
        if (pagina)
            EXPECT_GE(*std::min_element(puntos.begin(), puntos.end()), 8.25);
        else
            EXPECT_EQ(std::set<double>(puntos.begin(), puntos.end()), (std::set<double>{8, 12}));
    }
}

// In a column nothing lies over anything: the description leaves the statement, and the
// credits the drawing, in the keyboard's reach, as they do not on the desktop, where they
// cover them.
TEST(Columna, NadaQuedaTapado) {
    for (const bool pagina : {true, false}) {
        Arrancado f(
            {"", pagina ? 390 : 1024, pagina ? 844 : 768, pagina, Distribucion::Escritorio});
        f.form.ejecuta(Comando::Ejercicio);
        f.form.ejecuta(Comando::Ayuda);
        f.form.ejecuta(Comando::Descripcion);
        EXPECT_EQ(f.List1.tapado, !pagina);
        f.form.ejecuta(Comando::AcercaDe);
        EXPECT_EQ(f.Picture1.tapado, !pagina);
    }
}

// The lines of one form.
std::map<int, tk::FormaLinea> deLaForma(const std::map<int, tk::FormaLinea>& formas,
                                        tk::FormaLinea forma) {
    std::map<int, tk::FormaLinea> r;
    for (const auto& [linea, f] : formas)
        if (f == forma)
            r[linea] = f;
    return r;
}

// The table's heading, rule and rows keep to one row each where lines wrap, and so does the
// rule that ends the solution; the sentences around them wrap.
TEST(Columna, LasFilasDeLaTablaYLasReglasNoSeCortan) {
    Arrancado f({"Telefono", 390, 844, true, Distribucion::Columna});
    f.form.ejecuta(Comando::Ejercicio);
    const int filas = f.form.ej.nInt.valor();
    std::map<int, tk::FormaLinea> tabla;
    for (int i = 3; i < 3 + 2 + filas; ++i)
        tabla[i] = tk::FormaLinea::Fila;
    EXPECT_EQ(deLaForma(f.List1.formas, tk::FormaLinea::Fila), tabla);
    EXPECT_TRUE(deLaForma(f.List1.formas, tk::FormaLinea::Regla).empty());
    EXPECT_NE(f.List1.items[3].find("Intervalo"), std::string::npos);
    EXPECT_NE(f.List1.items[static_cast<std::size_t>(3 + 2 + filas - 1)].find(" - "),
              std::string::npos);

    for (int paso = 2; paso <= 16; ++paso)
        f.form.ejecuta(Comando::Ayuda);
    std::map<int, tk::FormaLinea> reglas;
    for (std::size_t i = 0; i < f.List2.items.size(); ++i)
        if (f.List2.items[i].find("___") != std::string::npos)
            reglas[static_cast<int>(i)] = tk::FormaLinea::Regla;
    EXPECT_FALSE(reglas.empty());
    EXPECT_EQ(deLaForma(f.List2.formas, tk::FormaLinea::Regla), reglas);
    EXPECT_TRUE(deLaForma(f.List2.formas, tk::FormaLinea::Fila).empty());
}

// A sentence that the lines break in the middle goes on, where lines wrap, into the next line
// of the same text as one paragraph; a line that ends its sentence, a blank line, the table and
// a rule end one. The lines themselves stay as they are.
TEST(Columna, LasFrasesCortadasSiguenEnLaLineaSiguiente) {
    Arrancado f({"Telefono", 390, 844, true, Distribucion::Columna});
    f.form.ejecuta(Comando::Ejercicio);
    // "... tabulada, acerca" / "de las rentas ... ciudad" / "latinoamericana, en pesos locales:"
    EXPECT_EQ(
        deLaForma(f.List1.formas, tk::FormaLinea::Sigue),
        (std::map<int, tk::FormaLinea>{{0, tk::FormaLinea::Sigue}, {1, tk::FormaLinea::Sigue}}));
    std::vector<int> primeras; // the first line of each step
    for (int paso = 2; paso <= 16; ++paso) {
        primeras.push_back(static_cast<int>(f.List2.items.size()));
        f.form.ejecuta(Comando::Ayuda);
    }
    const auto sigue = deLaForma(f.List2.formas, tk::FormaLinea::Sigue);
    // Step 2: "RESOLUCION", a blank line, "... en forma" / "armónica dentro de la hoja de papel".
    EXPECT_TRUE(sigue.contains(2));
    EXPECT_FALSE(sigue.contains(0));
    EXPECT_FALSE(sigue.contains(3));
    for (const auto& [linea, forma] : sigue) {
        const std::string& l = f.List2.items[static_cast<std::size_t>(linea)];
        const std::string& siguiente = f.List2.items[static_cast<std::size_t>(linea) + 1];
        EXPECT_NE(l.find_first_not_of(' '), std::string::npos) << linea;
        EXPECT_EQ(std::string(".:").find(l[l.find_last_not_of(' ')]), std::string::npos) << l;
        EXPECT_NE(siguiente.find_first_not_of(' '), std::string::npos) << linea;
        // Never into the next step's lines.
        EXPECT_EQ(std::count(primeras.begin(), primeras.end(), linea + 1), 0) << l;
    }
    // Every line still a line of its own, as written.
    EXPECT_EQ(f.List2.items[2], " Primero se debe distribuir el histograma en forma  ");
    EXPECT_GE(sigue.size(), 10U);
}

} // namespace
