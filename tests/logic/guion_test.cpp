// The guided solution: the statement and the fifteen steps, their lines, the panel each goes
// to, and the order of arranging, writing and drawing inside a step.
#include "golden/ayuda_doce_clases.h"
#include "toolkit_falso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using disenio::Comando;
using falso::FormularioFalso;

// A window after start-up with the exercise that draws give when every draw is r.
struct CursoDePrueba : FormularioFalso {
    explicit CursoDePrueba(float r) : FormularioFalso(15360, 11520, {r}) { form.Form_Load(); }
    void ejercicio() { form.ejecuta(Comando::Ejercicio); }
    void ayuda(int veces = 1) {
        for (int i = 0; i < veces; ++i)
            form.ejecuta(Comando::Ayuda);
    }
    // The calls the next command makes.
    falso::Registro llamadasDe(Comando c) {
        const auto desde = registro.size();
        form.ejecuta(c);
        return falso::Registro(registro.begin() + static_cast<long>(desde), registro.end());
    }
};

// The controls in the order they were called, each run of calls on one control once.
std::vector<std::string> tramos(const falso::Registro& r) {
    std::vector<std::string> t;
    for (const auto& l : r)
        if (t.empty() || t.back() != l.control)
            t.push_back(l.control);
    return t;
}

// The calls before the first line is appended to a panel.
falso::Registro antesDelTexto(const falso::Registro& r) {
    const auto texto = std::find_if(r.begin(), r.end(), [](const falso::Llamada& l) {
        return std::holds_alternative<falso::AddItem>(l.op);
    });
    return falso::Registro(r.begin(), texto);
}

std::vector<std::string> textos(const falso::Registro& r) {
    std::vector<std::string> t;
    for (const auto& l : r)
        if (auto* a = std::get_if<falso::AddItem>(&l.op))
            t.push_back(a->texto);
    return t;
}

TEST(Guion, CursoCompletoDejaLas56LineasDeAyuda) {
    CursoDePrueba c(0.25f);
    c.ejercicio();
    c.ayuda(15);
    EXPECT_EQ(c.List2.items, ayudaDoceClases);
    EXPECT_EQ(c.form.pasoActual, 17);
    EXPECT_FALSE(c.mAYUD.enabled);
}

TEST(Guion, EnunciadoConSuTabla) {
    CursoDePrueba c(0.25f); // 12 classes of 400 pesos from 620, 98 households
    c.ejercicio();
    const std::string sangria(24, ' ');
    const std::vector<std::string> esperado = {
        " Se dispone de la siguiente información tabulada, acerca ",
        " de las rentas familiares de 98 hogares de cierta ciudad ",
        " latinoamericana, en pesos locales:",
        std::string(34, ' ') + "Intervalo       frecuencia",
        sangria + std::string(24, '_'),
        sangria + "1" + std::string(8, ' ') + "620 -  1020" + std::string(9, ' ') + "8",
        sangria + "2" + std::string(6, ' ') + "1020 -  1420" + std::string(9, ' ') + "8",
        sangria + "3" + std::string(6, ' ') + "1420 -  1820" + std::string(9, ' ') + "8",
        sangria + "4" + std::string(6, ' ') + "1820 -  2220" + std::string(7, ' ') + "11",
        sangria + "5" + std::string(6, ' ') + "2220 -  2620" + std::string(7, ' ') + "11",
        sangria + "6" + std::string(6, ' ') + "2620 -  3020" + std::string(7, ' ') + "11",
        sangria + "7" + std::string(6, ' ') + "3020 -  3420" + std::string(7, ' ') + "11",
        sangria + "8" + std::string(6, ' ') + "3420 -  3820" + std::string(9, ' ') + "6",
        sangria + "9" + std::string(6, ' ') + "3820 -  4220" + std::string(9, ' ') + "6",
        std::string(22, ' ') + "10" + std::string(6, ' ') + "4220 -  4620" + std::string(9, ' ') +
            "6",
        std::string(22, ' ') + "11" + std::string(6, ' ') + "4620 -  5020" + std::string(9, ' ') +
            "6",
        std::string(22, ' ') + "12" + std::string(6, ' ') + "5020 -  5420" + std::string(9, ' ') +
            "6",
        "",
        " Construya un histograma de estos datos.",
    };
    EXPECT_EQ(c.List1.items, esperado);
    EXPECT_EQ(c.form.nLineas, 17);
}

struct Tamano {
    float r;
    int nInt;
    std::size_t lineas;
    friend void PrintTo(const Tamano& t, std::ostream* os) { *os << t.nInt << " clases"; }
};

class EnunciadoSegunClases : public testing::TestWithParam<Tamano> {};

TEST_P(EnunciadoSegunClases, EntregaNIntMasSieteLineas) {
    CursoDePrueba c(GetParam().r);
    const auto llamadas = c.llamadasDe(Comando::Ejercicio);
    ASSERT_EQ(c.form.ej.nInt, GetParam().nInt);
    EXPECT_EQ(c.List1.items.size(), GetParam().lineas);
    EXPECT_FLOAT_EQ(c.List1.height, GetParam().lineas * 28 * 10.944f);
    // The line after the table is empty, not a blank.
    EXPECT_EQ(c.List1.items[GetParam().lineas - 2], "");
    EXPECT_EQ(c.form.pasoActual, 2);
    EXPECT_EQ(c.form.nPasos, 16);
}

INSTANTIATE_TEST_SUITE_P(Extremos, EnunciadoSegunClases,
                         testing::Values(Tamano{0.0f, 9, 16}, Tamano{0.99999994f, 17, 24}),
                         [](const auto& info) {
                             return std::to_string(info.param.nInt) + "_clases";
                         });

TEST(Guion, EjemploDelTutorConSusNumeros) {
    // 129 households in 12 classes, largest frequency 17, first frequency 9.
    FormularioFalso f;
    f.form.Form_Load();
    Ejercicio& ej = f.form.ej;
    ej.nInt = 12;
    const int frec[] = {9, 12, 17, 15, 14, 11, 10, 9, 8, 8, 8, 8};
    for (int i = 1; i <= 12; ++i) {
        ej.frec(i) = frec[i - 1];
        ej.lim(i) = 500.0f + 300.0f * static_cast<float>(i);
    }
    ej.lim(0) = 500;
    ej.nHogares = 129;
    ej.frecMax = 17;
    f.form.nPasos = 16; // as a statement would have left it
    for (int i = 0; i < 16; ++i)
        f.form.ejecuta(Comando::Ayuda);

    EXPECT_EQ(f.List1.items[1], " de las rentas familiares de 129 hogares de cierta ciudad ");
    EXPECT_EQ(f.form.papel.nFil, 22);
    EXPECT_EQ(f.form.papel.nCol, 17);
    const std::vector<std::string> conNumeros = {
        " El alto del histograma es igual a la frecuencia máxima, 17,",
        " rótulos (unas 3 unidades). Queda en 20 unidades.",
        " El ancho  es igual al número de intervalos, 12, más un espacio",
        " Con lo que queda en 15 unidades.",
        " Nuestra hoja cuadriculada tiene 44 filas (horizontales) por ",
        " 34 columnas (verticales). ",
        " 2 x 20 = 40 filas por 2 x 15 = 30 columnas.",
        " Nos sobran 44 - 40 = 4 filas y 34 - 30 = 4 columnas.",
        " 4 filas debajo y el eje vertical dejando 4 columnas",
        " El primero tiene altura 9 en la escala de frecuencias",
    };
    for (const auto& linea : conNumeros)
        EXPECT_NE(std::find(f.List2.items.begin(), f.List2.items.end(), linea), f.List2.items.end())
            << linea;
}

TEST(OrdenDeUnPaso, Paso1OrdenaLosPanelesAntesDeEscribirElEnunciado) {
    CursoDePrueba c(0.25f);
    const auto r = c.llamadasDe(Comando::Ejercicio);
    // Both panels emptied and the statement panel sized, in any order, before its lines.
    EXPECT_EQ(falso::sinOrden(antesDelTexto(r)),
              falso::sinOrden({
                  {"List1", falso::Clear{}},
                  {"List2", falso::Clear{}},
                  {"List1", falso::Prop{"Height", falso::centesimas(19 * 28 * 10.944f)}},
                  {"List1", falso::Prop{"Visible", 1}},
                  {"mAYUD", falso::Prop{"Enabled", 1}},
              }));
    EXPECT_EQ(textos(r).size(), 19u);
    // Scrolled to its end, with the keyboard focus on the statement's first line.
    const auto enunciado = falso::de(r, "List1");
    EXPECT_EQ(enunciado[enunciado.size() - 2],
              (falso::Llamada{"List1", falso::Prop{"TopIndex", 17}}));
    EXPECT_EQ(enunciado.back(), (falso::Llamada{"List1", falso::Enfoca{0}}));
    EXPECT_TRUE(c.mBORR.enabled);
}

TEST(OrdenDeUnPaso, Paso2AbreLaAyudaYLuegoDibujaElPapel) {
    CursoDePrueba c(0.25f);
    c.ejercicio();
    const auto r = c.llamadasDe(Comando::Ayuda);
    EXPECT_EQ(falso::sinOrden(antesDelTexto(r)),
              falso::sinOrden({
                  {"List1", falso::Prop{"Height", falso::centesimas(250 * 10.944f)}},
                  // 10 uy below List1, which starts 10 uy from the top
                  {"List2", falso::Prop{"Top", falso::centesimas(270 * 10.944f)}},
                  {"List2", falso::Prop{"Height", falso::centesimas(650 * 10.944f)}},
                  {"List2", falso::Prop{"Visible", 1}},
                  {"mEJER", falso::Prop{"Enabled", 0}},
                  {"mREHA", falso::Prop{"Enabled", 1}},
              }));
    EXPECT_EQ(textos(r).size(), 4u);
    // The paper is drawn after the text and shown last.
    const auto cls = std::find(r.begin(), r.end(), falso::Llamada{"Picture1", falso::Cls{}});
    ASSERT_NE(cls, r.end());
    EXPECT_TRUE(std::none_of(cls, r.end(), [](const auto& l) { return l.control != "Picture1"; }));
    EXPECT_EQ(r.back(), (falso::Llamada{"Picture1", falso::Prop{"Visible", 1}}));
}

TEST(OrdenDeUnPaso, Paso9DibujaLosEjesAntesDeEscribir) {
    CursoDePrueba c(0.25f);
    c.ejercicio();
    c.ayuda(7); // steps 2 to 8
    const auto r = c.llamadasDe(Comando::Ayuda);
    EXPECT_EQ(tramos(r), (std::vector<std::string>{"Picture1", "List2"}));
    EXPECT_EQ(falso::dibujo(r).size(), 2u); // the two axes
    EXPECT_EQ(textos(r).size(), 4u);
    // Its first line is blank: the focus goes to the second, item 29.
    EXPECT_EQ(r.back(), (falso::Llamada{"List2", falso::Enfoca{29}}));
}

TEST(OrdenDeUnPaso, Paso16DibujaEscribeYCierraLaAyuda) {
    CursoDePrueba c(0.25f);
    c.ejercicio();
    c.ayuda(14); // steps 2 to 15
    const auto r = c.llamadasDe(Comando::Ayuda);
    EXPECT_EQ(tramos(r), (std::vector<std::string>{"Picture1", "List2", "mAYUD"}));
    EXPECT_EQ(falso::dibujo(r).size(), 2u * 11); // fill and edge of classes 2 to 12
    EXPECT_EQ(textos(r).size(), 5u);
    EXPECT_EQ(r.back(), (falso::Llamada{"mAYUD", falso::Prop{"Enabled", 0}}));
}

// A screen reader hears, once per step that draws, what the picture gained; the steps that
// only write are met with no such word, and neither is the picture drawn again for a new
// screen.
TEST(Guion, CadaPasoQueDibujaAnunciaLoQueGanaElDibujo) {
    const std::map<int, std::string> anuncios = {
        {2, "Dibujo: la hoja cuadriculada con su título."},
        {9, "Dibujo: se agregan los ejes."},
        {10, "Dibujo: se agregan los rótulos del eje horizontal."},
        {12, "Dibujo: se agregan los rótulos del eje vertical."},
        {14, "Dibujo: se agrega el primer rectángulo."},
        {16, "Dibujo: se agregan los demás rectángulos; el histograma está completo."},
    };
    CursoDePrueba c(0.25f);
    c.ejercicio();
    EXPECT_TRUE(c.Picture1.anuncios.empty());
    for (int paso = 2; paso <= 16; ++paso) {
        c.Picture1.anuncios.clear();
        c.ayuda();
        const auto it = anuncios.find(paso);
        if (it == anuncios.end())
            EXPECT_TRUE(c.Picture1.anuncios.empty()) << "paso " << paso;
        else
            EXPECT_EQ(c.Picture1.anuncios, std::vector<std::string>{it->second}) << "paso " << paso;
    }
    c.Picture1.anuncios.clear();
    c.form.reajusta();
    EXPECT_TRUE(c.Picture1.anuncios.empty());
}

TEST(Guion, PasosFueraDeRangoNoHacenNada) {
    CursoDePrueba c(0.25f);
    c.ejercicio();
    c.ayuda(15);
    const auto tamano = c.registro.size();
    const TextoPaso antes = c.form.textoPaso;
    for (int paso : {0, 17, 100, 255})
        c.form.leeEscribe(paso);
    EXPECT_EQ(c.registro.size(), tamano);
    EXPECT_EQ(c.form.textoPaso, antes);
}

TEST(Guion, RehacerAMitadCitaElPapelNuevo) {
    // First exercise with all draws 0.25 (12 classes, largest 11), then one with all 0.5
    // (14 classes, largest 14).
    CursoDePrueba c(0.25f);
    c.ejercicio();
    c.ayuda(7);
    c.azar.valores = {0.5f};
    c.form.ejecuta(Comando::Rehacer);
    c.ayuda(7);
    EXPECT_EQ(c.List2.items[13], " Nuestra hoja cuadriculada tiene 38 filas (horizontales) por ");
    EXPECT_EQ(c.List2.items[21], " 2 x 17 = 34 filas por 2 x 17 = 34 columnas.");
}

} // namespace
