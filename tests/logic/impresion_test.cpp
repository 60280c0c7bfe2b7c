// The exercise on paper: the worksheet (statement, number, blank squared paper) and the
// solution (the same with the steps shown and the drawing so far), laid out on A4 and Letter.
#include "impresion/impresion.h"
#include "toolkit_falso.h"
#include "tutor/guion.h"
#include "tutor/practica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using disenio::Comando;
using falso::FormularioFalso;
using impresion::anchoEstimado;
using impresion::interlineado;
using impresion::mmPorPunto;

constexpr float casiUno = 1.0f - 0x1p-24f; // the largest value the random source gives
constexpr double tolerancia = 1e-6;        // mm

// Every text of the pages, in order, with the page it is on.
struct Linea {
    std::size_t pagina;
    tk::TextoImpreso texto;
};
std::vector<Linea> textos(const tk::Impresion& im) {
    std::vector<Linea> r;
    for (std::size_t p = 0; p < im.paginas.size(); ++p)
        for (const auto& e : im.paginas[p].elementos)
            if (const auto* t = std::get_if<tk::TextoImpreso>(&e))
                r.push_back({p, *t});
    return r;
}

// Where the lines of `buscadas` stand among the texts: their indices, found in order (each
// after the last); -1 for a line not found.
std::vector<long> busca(const std::vector<Linea>& t, const std::vector<std::string>& buscadas,
                        std::size_t desde = 0) {
    std::vector<long> r;
    for (const std::string& b : buscadas) {
        std::size_t i = desde;
        while (i < t.size() && t[i].texto.texto != b)
            ++i;
        r.push_back(i < t.size() ? static_cast<long>(i) : -1);
        desde = i < t.size() ? i + 1 : desde;
    }
    return r;
}

// The squared paper of a page: its edge, and its grid lines across and down.
struct Cuadricula {
    tk::TrazoImpreso borde;
    std::vector<double> filas, columnas; // y of the lines across, x of those down, mm
};
std::optional<Cuadricula> cuadriculaDe(const tk::PaginaImpresa& pagina) {
    std::optional<Cuadricula> c;
    for (const auto& e : pagina.elementos) {
        const auto* t = std::get_if<tk::TrazoImpreso>(&e);
        if (!t || !(t->color == colores::cuadricula))
            continue;
        if (!c)
            c.emplace();
        if (t->x1 != t->x2 && t->y1 != t->y2) {
            c->borde = *t;
            continue;
        }
        (t->y1 == t->y2 ? c->filas : c->columnas).push_back(t->y1 == t->y2 ? t->y1 : t->x1);
    }
    return c;
}

// A course through the fake window: "Ejercicio" with the random source at r, then `ayudas`
// times "Ayuda".
struct Curso {
    explicit Curso(float r, int ayudas, std::int32_t numero = 0) : f(15360, 11520, {r}) {
        f.form.Form_Load();
        f.form.mEJER_Click();
        f.form.ej.numero = numero;
        for (int i = 0; i < ayudas; ++i)
            f.form.mAYUD_Click();
    }
    FormularioFalso f;
};

struct Caso {
    const char* nombre;
    float r;    // the random source's every value: the size of the exercise
    int ayudas; // "Ayuda" after "Ejercicio"
    tk::FormatoPapel formato;
};

class EnPapel : public testing::TestWithParam<Caso> {};

// The statement, the steps shown and the number on paper, all of them, in the order of the
// panels; every step on one page; everything inside the printable area of the sheet.
TEST_P(EnPapel, TodoLoMostradoEntraEnLaHoja) {
    const Caso& c = GetParam();
    Curso curso(c.r, c.ayudas, 987654);
    const tk::Impresion im = curso.f.form.impresion(c.formato);
    ASSERT_FALSE(im.paginas.empty());
    EXPECT_EQ(im.formato, c.formato);
    const auto t = textos(im);

    // The worksheet by its number, with lines for the student's name and the date; the
    // solution by what it is, without them.
    EXPECT_EQ(t.front().texto.texto,
              c.ayudas == 0 ? "Ejercicio número 987654" : "Solución del ejercicio número 987654");
    EXPECT_EQ(t.front().pagina, 0U);
    const auto nombre = std::find_if(t.begin(), t.end(), [](const Linea& l) {
        return l.texto.texto.starts_with("Nombre: ") ||
               l.texto.texto.find("Fecha:") != std::string::npos;
    });
    if (c.ayudas == 0) {
        ASSERT_NE(nombre, t.end());
        EXPECT_EQ(nombre - t.begin(), 1);
    } else {
        EXPECT_EQ(nombre, t.end()) << nombre->texto.texto;
    }
    const auto enunciado = busca(t, curso.f.List1.items);
    EXPECT_EQ(std::count(enunciado.begin(), enunciado.end(), -1), 0) << "una fila sin imprimir";
    EXPECT_EQ(t[static_cast<std::size_t>(enunciado.front())].pagina, 0U);

    // The steps after the statement, each whole on one page, in the order of the help panel.
    std::size_t desde = static_cast<std::size_t>(enunciado.back()) + 1;
    std::size_t lineasDePasos = 0;
    for (int paso = 2; paso <= c.ayudas + 1; ++paso) {
        const auto lineas = lineasPaso(paso, curso.f.form.ej, curso.f.form.papel);
        const auto donde = busca(t, lineas, desde);
        ASSERT_EQ(std::count(donde.begin(), donde.end(), -1), 0) << "paso " << paso;
        EXPECT_EQ(t[static_cast<std::size_t>(donde.front())].pagina,
                  t[static_cast<std::size_t>(donde.back())].pagina)
            << "el paso " << paso << " partido entre dos páginas";
        desde = static_cast<std::size_t>(donde.back()) + 1;
        lineasDePasos += lineas.size();
    }
    EXPECT_EQ(lineasDePasos, curso.f.List2.items.size());

    // Inside the margins, texts by their estimated width and their line's height.
    const double m = impresion::margen;
    for (const auto& [pagina, x] : t) {
        EXPECT_GE(x.x, m - tolerancia) << x.texto;
        EXPECT_GE(x.y, m - tolerancia) << x.texto;
        EXPECT_LE(x.x + anchoEstimado(x.texto, x.puntos), c.formato.ancho - m + tolerancia)
            << x.texto;
        EXPECT_LE(x.y + x.puntos * interlineado * mmPorPunto, c.formato.alto - m + tolerancia)
            << x.texto;
    }
    for (const auto& p : im.paginas)
        for (const auto& e : p.elementos)
            if (const auto* l = std::get_if<tk::TrazoImpreso>(&e))
                for (const auto& [x, y] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
                    EXPECT_GE(x, m - tolerancia);
                    EXPECT_LE(x, c.formato.ancho - m + tolerancia);
                    EXPECT_GE(y, m - tolerancia);
                    EXPECT_LE(y, c.formato.alto - m + tolerancia);
                }
}

// Squared paper once, with squares of whole millimetres, at least as many as the program's
// sheet: 2 nFil rows by 2 nCol columns, the rows and columns the steps count.
TEST_P(EnPapel, PapelCuadriculadoDeMilimetrosEnteros) {
    const Caso& c = GetParam();
    Curso curso(c.r, c.ayudas);
    const tk::Impresion im = curso.f.form.impresion(c.formato);
    const int nCol = curso.f.form.ej.nInt.valor() + 5;
    const int nFil = curso.f.form.ej.frecMax.valor() + 5;

    int conPapel = 0;
    for (const auto& pagina : im.paginas) {
        const auto cuad = cuadriculaDe(pagina);
        if (!cuad)
            continue;
        ++conPapel;
        const auto& b = cuad->borde;
        const double ancho = b.x2 - b.x1, alto = b.y2 - b.y1;
        const double lado = ancho / (2 * nCol);
        EXPECT_NEAR(lado, std::round(lado), tolerancia) << "cuadritos de " << lado << " mm";
        EXPECT_GE(std::round(lado), 1);
        EXPECT_LE(std::round(lado), impresion::ladoPreferido);
        EXPECT_NEAR(alto, 2 * nFil * std::round(lado), tolerancia);
        // Every line on a whole square, none on the edge: 2 nFil - 1 across, 2 nCol - 1 down.
        std::set<long> filas, columnas;
        for (double y : cuad->filas) {
            const double k = (y - b.y1) / lado;
            EXPECT_NEAR(k, std::round(k), 1e-3);
            filas.insert(std::lround(k));
        }
        for (double x : cuad->columnas) {
            const double k = (x - b.x1) / lado;
            EXPECT_NEAR(k, std::round(k), 1e-3);
            columnas.insert(std::lround(k));
        }
        ASSERT_EQ(filas.size(), static_cast<std::size_t>(2 * nFil - 1));
        EXPECT_EQ(columnas.size(), static_cast<std::size_t>(2 * nCol - 1));
        EXPECT_EQ(*filas.begin(), 1);
        EXPECT_EQ(*filas.rbegin(), 2 * nFil - 1);
    }
    EXPECT_EQ(conPapel, 1);
}

// The squared paper is one picture of its sheet, read as a whole: exactly its elements (the
// grid, the drawing and its texts, the edge) and its box, with the drawing said in words, as
// the screen's picture says it (its summary, then every part); the blank paper says what it is.
// The statement and the steps stay outside it, as text read in their order.
TEST_P(EnPapel, ElPapelEsUnaFiguraConSuDescripcion) {
    const Caso& c = GetParam();
    Curso curso(c.r, c.ayudas);
    const tk::Impresion im = curso.f.form.impresion(c.formato);
    int figuras = 0;
    for (const auto& pagina : im.paginas) {
        const auto cuad = cuadriculaDe(pagina);
        if (!cuad) {
            EXPECT_TRUE(pagina.figuras.empty());
            continue;
        }
        ASSERT_EQ(pagina.figuras.size(), 1U);
        ++figuras;
        const tk::FiguraImpresa& f = pagina.figuras.front();
        const auto& b = cuad->borde;
        EXPECT_NEAR(f.x, b.x1, tolerancia);
        EXPECT_NEAR(f.y, b.y1, tolerancia);
        EXPECT_NEAR(f.ancho, b.x2 - b.x1, tolerancia);
        EXPECT_NEAR(f.alto, b.y2 - b.y1, tolerancia);
        ASSERT_LT(f.desde, f.hasta);
        ASSERT_LE(f.hasta, pagina.elementos.size());
        // Inside the figure, everything of the paper; outside, nothing of it: the texts there
        // are the statement's, the steps' and the page number.
        const auto dentro = [&](double x, double y) {
            return x >= b.x1 - tolerancia && x <= b.x2 + tolerancia && y >= b.y1 - tolerancia &&
                   y <= b.y2 + tolerancia;
        };
        for (std::size_t i = 0; i < pagina.elementos.size(); ++i) {
            const bool enFigura = i >= f.desde && i < f.hasta;
            if (std::holds_alternative<tk::TrazoImpreso>(pagina.elementos[i])) {
                EXPECT_TRUE(enFigura) << "un trazo fuera del papel, elemento " << i;
                continue;
            }
            const auto& t = std::get<tk::TextoImpreso>(pagina.elementos[i]);
            const bool delPapel = dentro(t.x, t.y);
            EXPECT_EQ(enFigura, delPapel) << t.texto;
        }
        std::string esperada;
        if (curso.f.Picture1.descripcion.empty() || c.ayudas == 0) {
            esperada = "Hoja cuadriculada en blanco de " +
                       std::to_string(2 * (curso.f.form.ej.frecMax.valor() + 5)) + " filas por " +
                       std::to_string(2 * (curso.f.form.ej.nInt.valor() + 5)) +
                       " columnas, dos cuadritos por unidad, para dibujar el histograma.";
        } else {
            esperada = curso.f.Picture1.descripcion;
            for (const std::string& parte : curso.f.Picture1.partes)
                esperada += " " + parte;
        }
        EXPECT_EQ(f.descripcion, esperada);
    }
    EXPECT_EQ(figuras, 1);
}

// A block's texts, in order.
std::vector<tk::TextoImpreso> textosDe(const tk::PaginaImpresa& p, const tk::BloqueImpreso& b) {
    std::vector<tk::TextoImpreso> r;
    for (std::size_t i = b.desde; i < b.hasta; ++i)
        r.push_back(std::get<tk::TextoImpreso>(p.elementos[i]));
    return r;
}

// A row's cells as they read, without the blanks around them.
std::vector<std::string> celdasDe(const tk::TextoImpreso& t) {
    std::vector<std::string> r;
    for (std::size_t k = 0; k < t.celdas.size(); ++k) {
        const std::size_t fin = k + 1 < t.celdas.size() ? t.celdas[k + 1] : t.texto.size();
        std::string c = t.texto.substr(t.celdas[k], fin - t.celdas[k]);
        c.erase(0, c.find_first_not_of(' '));
        c.erase(c.find_last_not_of(' ') + 1);
        r.push_back(c);
    }
    return r;
}

// To a reader who hears the sheet: the heading its title, the statement's text paragraphs
// around the frequency table (the heads over the class's number, its interval and its
// frequency, then one row per class, the rule under the heads not read), the paper a figure,
// each step a paragraph of its lines; every text in one of them but the pages' numbers.
TEST_P(EnPapel, LaHojaSeLeeConSuEstructura) {
    const Caso& c = GetParam();
    Curso curso(c.r, c.ayudas, 4321);
    const tk::Impresion im = curso.f.form.impresion(c.formato);
    const Ejercicio& ej = curso.f.form.ej;
    std::vector<std::pair<tk::Funcion, std::vector<tk::TextoImpreso>>> leidos;
    for (const auto& p : im.paginas) {
        std::size_t hasta = 0;
        for (const auto& b : p.bloques) {
            EXPECT_GE(b.desde, hasta) << "bloques superpuestos";
            EXPECT_LT(b.desde, b.hasta);
            for (const auto& f : p.figuras) {
                EXPECT_TRUE(b.hasta <= f.desde || b.desde >= f.hasta) << "un bloque en la figura";
            }
            hasta = b.hasta;
            leidos.emplace_back(b.funcion, textosDe(p, b));
        }
        for (std::size_t i = 0; i < p.elementos.size(); ++i) {
            const auto* t = std::get_if<tk::TextoImpreso>(&p.elementos[i]);
            const bool enAlgo =
                std::any_of(p.bloques.begin(), p.bloques.end(),
                            [&](const auto& b) { return i >= b.desde && i < b.hasta; }) ||
                std::any_of(p.figuras.begin(), p.figuras.end(),
                            [&](const auto& f) { return i >= f.desde && i < f.hasta; });
            if (t && !enAlgo) {
                EXPECT_TRUE(t->texto.find("página") != std::string::npos) << t->texto;
            }
        }
    }
    ASSERT_GE(leidos.size(), 4U);
    EXPECT_EQ(leidos[0].first, tk::Funcion::Titulo);
    ASSERT_EQ(leidos[0].second.size(), 1U);
    EXPECT_TRUE(leidos[0].second[0].texto.ends_with("jercicio número 4321"));

    const auto tabla = std::find_if(leidos.begin(), leidos.end(),
                                    [](const auto& b) { return b.first == tk::Funcion::Tabla; });
    ASSERT_NE(tabla, leidos.end());
    EXPECT_EQ(std::prev(tabla)->first, tk::Funcion::Parrafo);
    EXPECT_EQ(std::prev(tabla)->second.back().texto, curso.f.List1.items[lineaTabla - 1]);
    EXPECT_EQ(std::next(tabla)->first, tk::Funcion::Parrafo);
    const auto& filas = tabla->second;
    ASSERT_EQ(filas.size(), 2U + ej.nInt.valor());
    EXPECT_EQ(celdasDe(filas[0]), (std::vector<std::string>{"", "Intervalo", "frecuencia"}));
    EXPECT_TRUE(filas[1].celdas.empty()) << filas[1].texto;
    for (int i = 1; i <= ej.nInt.valor(); ++i) {
        const std::vector<std::string> esperadas = {std::to_string(i),
                                                    textoPesos(ej.lim(i - 1)) + " -  " +
                                                        std::string(ej.lim(i) < 1000 ? "  " : "") +
                                                        textoPesos(ej.lim(i)),
                                                    texto(ej.frec(i))};
        EXPECT_EQ(celdasDe(filas[static_cast<std::size_t>(i) + 1]), esperadas) << "fila " << i;
    }

    // After the statement's last paragraph, the steps shown, one paragraph each.
    std::vector<std::vector<std::string>> pasos;
    for (auto b = std::next(tabla, 2); b != leidos.end(); ++b) {
        EXPECT_EQ(b->first, tk::Funcion::Parrafo);
        pasos.emplace_back();
        for (const auto& t : b->second)
            pasos.back().push_back(t.texto);
    }
    std::vector<std::vector<std::string>> esperados;
    for (int paso = 2; paso <= c.ayudas + 1; ++paso)
        esperados.push_back(lineasPaso(paso, ej, curso.f.form.papel));
    EXPECT_EQ(pasos, esperados);
}

const Caso casos[] = {
    {"pequeno_A4_enunciado", 0, 0, tk::A4},    {"pequeno_Carta_solucion", 0, 15, tk::Carta},
    {"mediano_A4_enunciado", 0.5f, 0, tk::A4}, {"mediano_Carta_mitad", 0.5f, 8, tk::Carta},
    {"mediano_A4_solucion", 0.5f, 15, tk::A4}, {"grande_Carta_enunciado", casiUno, 0, tk::Carta},
    {"grande_A4_mitad", casiUno, 11, tk::A4},  {"grande_Carta_solucion", casiUno, 15, tk::Carta},
};
INSTANTIATE_TEST_SUITE_P(Impresion, EnPapel, testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The side of the squares, and where the paper goes: 5 mm beside the statement where it fits;
// otherwise smaller squares beside it, down to 4 mm; otherwise a page of its own, with squares
// as big as fit there.
TEST(Impresion, LadoDeLosCuadritosYSuPagina) {
    struct Esperado {
        float r;
        tk::FormatoPapel formato;
        double lado;
        std::size_t pagina;
    };
    // 0: 28 x 26 squares; 0.5: 38 x 38; 1: 44 x 50.
    for (const auto& [r, formato, lado, pagina] :
         {Esperado{0, tk::A4, 5, 0}, Esperado{0, tk::Carta, 5, 0}, Esperado{0.5f, tk::A4, 4, 0},
          Esperado{0.5f, tk::Carta, 5, 1}, Esperado{casiUno, tk::A4, 4, 1},
          Esperado{casiUno, tk::Carta, 4, 1}}) {
        Curso curso(r, 0);
        const auto im = curso.f.form.impresion(formato);
        std::size_t donde = 99;
        double ancho = 0;
        for (std::size_t p = 0; p < im.paginas.size(); ++p)
            if (const auto cuad = cuadriculaDe(im.paginas[p])) {
                donde = p;
                ancho = cuad->borde.x2 - cuad->borde.x1;
            }
        const int nCol = curso.f.form.ej.nInt.valor() + 5;
        EXPECT_EQ(donde, pagina) << "r = " << r << ", hoja de " << formato.alto;
        EXPECT_NEAR(ancho / (2 * nCol), lado, tolerancia) << "r = " << r;
    }
}

// The solution's drawing on the printed paper: at the last step, one blue bar per class, each
// one unit (two squares) wide and as many units high as its frequency, standing on the axis.
TEST(Impresion, ElDibujoSobreElPapel) {
    Curso curso(0.5f, 15);
    const Ejercicio& ej = curso.f.form.ej;
    const auto im = curso.f.form.impresion(tk::A4);
    const tk::PaginaImpresa* conPapel = nullptr;
    for (const auto& p : im.paginas)
        if (cuadriculaDe(p))
            conPapel = &p;
    ASSERT_NE(conPapel, nullptr);
    const auto cuad = *cuadriculaDe(*conPapel);
    const double unidad = (cuad.borde.x2 - cuad.borde.x1) / (ej.nInt.valor() + 5);
    std::vector<tk::TrazoImpreso> barras;
    std::vector<std::string> rotulos;
    for (const auto& e : conPapel->elementos) {
        if (const auto* t = std::get_if<tk::TrazoImpreso>(&e);
            t && t->relleno == tk::Relleno::Lleno && t->color == colores::barra)
            barras.push_back(*t);
        if (const auto* t = std::get_if<tk::TextoImpreso>(&e))
            rotulos.push_back(t->texto);
    }
    ASSERT_EQ(barras.size(), static_cast<std::size_t>(ej.nInt.valor()));
    const double base = cuad.borde.y2 - 2 * unidad;
    for (int i = 1; i <= ej.nInt.valor(); ++i) {
        const auto& b = barras[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(std::min(b.x1, b.x2), cuad.borde.x1 + (i + 2) * unidad, 0.01) << i;
        EXPECT_NEAR(std::abs(b.x2 - b.x1), unidad, 0.01) << i;
        EXPECT_NEAR(std::max(b.y1, b.y2), base, 0.01) << i;
        EXPECT_NEAR(std::abs(b.y2 - b.y1), ej.frec(i).valor() * unidad, 0.01) << i;
    }
    for (const char* r : {" Histograma de rentas Familiares", "Rentas (pesos)", "frec"})
        EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), r), rotulos.end()) << r;
}

// The worksheet's paper is blank: no title, axes, labels or bars, only the grid.
TEST(Impresion, LaHojaDelEnunciadoVaEnBlanco) {
    Curso curso(0.5f, 0);
    const auto im = curso.f.form.impresion(tk::Carta);
    for (const auto& p : im.paginas)
        for (const auto& e : p.elementos) {
            if (const auto* t = std::get_if<tk::TrazoImpreso>(&e)) {
                EXPECT_EQ(t->color, colores::cuadricula);
            }
            if (const auto* t = std::get_if<tk::TextoImpreso>(&e)) {
                EXPECT_EQ(t->texto.find("Histograma de rentas"), std::string::npos);
            }
        }
}

// Several pages are numbered at their foot with the exercise's number; a single page is not.
TEST(Impresion, NumerosDePagina) {
    Curso grande(casiUno, 15, 31);
    const auto im = grande.f.form.impresion(tk::A4);
    ASSERT_GE(im.paginas.size(), 2U);
    for (std::size_t p = 0; p < im.paginas.size(); ++p) {
        const auto& pie = std::get<tk::TextoImpreso>(im.paginas[p].elementos.back());
        EXPECT_EQ(pie.texto, "Ejercicio número 31, página " + std::to_string(p + 1) + " de " +
                                 std::to_string(im.paginas.size()));
    }
    Curso pequeno(0, 0);
    const auto una = pequeno.f.form.impresion(tk::A4);
    ASSERT_EQ(una.paginas.size(), 1U);
    for (const auto& l : textos(una))
        EXPECT_EQ(l.texto.texto.find("gina"), std::string::npos) << l.texto.texto;
}

// Nothing to print without an exercise on the screen: before the first, and after "Borrar".
// Behind the notice of a screen become too narrow, the exercise kept there is printed.
TEST(Impresion, SoloConUnEjercicioALaVista) {
    FormularioFalso f;
    EXPECT_TRUE(f.form.impresion(tk::A4).paginas.empty()); // before the start-up
    f.form.Form_Load();
    EXPECT_TRUE(f.form.impresion(tk::A4).paginas.empty());
    f.form.mEJER_Click();
    f.form.mAYUD_Click();
    const auto antes = f.form.impresion(tk::A4);
    EXPECT_FALSE(antes.paginas.empty());

    f.pantalla.ancho = 12000;
    f.form.reajustaPantalla();
    ASSERT_TRUE(f.List5.visible);
    EXPECT_EQ(f.form.impresion(tk::A4), antes);
    f.pantalla.ancho = 15360;
    f.form.reajustaPantalla();

    f.form.mBORR_Click();
    EXPECT_TRUE(f.form.impresion(tk::A4).paginas.empty());
}

// Where printing cannot be refused before there is an exercise (the browser's own command),
// the one sheet says what to do, on the sheet and clear of its edges.
TEST(Impresion, HojaSinEjercicio) {
    for (const tk::FormatoPapel& formato : {tk::A4, tk::Carta, tk::FormatoPapel{148, 210, 20}}) {
        const auto im = hojaSinEjercicio(formato);
        EXPECT_EQ(im.formato, formato);
        ASSERT_EQ(im.paginas.size(), 1U);
        const auto t = textos(im);
        ASSERT_EQ(t.size(), 2U);
        EXPECT_EQ(t[0].texto.texto, "No hay ningún ejercicio que imprimir.");
        EXPECT_EQ(t[1].texto.texto, "Elija «Ejercicio» primero y vuelva a imprimir.");
        EXPECT_GT(t[1].texto.y, t[0].texto.y);
        const double m = std::max(impresion::margen, formato.margenMinimo);
        for (const auto& [pagina, x] : t) {
            EXPECT_GE(x.x, m - tolerancia);
            EXPECT_GE(x.y, m - tolerancia);
            EXPECT_LE(x.x + anchoEstimado(x.texto, x.puntos), formato.ancho - m + tolerancia);
        }
    }
}

// A sheet narrower than the longest line: the text shrinks to fit, the squares too.
TEST(Impresion, HojaEstrecha) {
    Curso curso(casiUno, 15);
    const tk::FormatoPapel a5{148, 210};
    const auto im = curso.f.form.impresion(a5);
    for (const auto& l : textos(im))
        EXPECT_LE(l.texto.x + anchoEstimado(l.texto.texto, l.texto.puntos),
                  a5.ancho - impresion::margen + tolerancia)
            << l.texto.texto;
}

// A printer's own unprintable edge wider than the program's margin pushes everything in.
TEST(Impresion, MargenDeLaImpresora) {
    Curso curso(0.5f, 15);
    const tk::FormatoPapel f{210, 297, 20};
    for (const auto& p : curso.f.form.impresion(f).paginas)
        for (const auto& e : p.elementos)
            if (const auto* t = std::get_if<tk::TrazoImpreso>(&e)) {
                EXPECT_GE(std::min(t->x1, t->x2), 20 - tolerancia);
                EXPECT_LE(std::max(t->x1, t->x2), 190 + tolerancia);
            }
}

// --- A practice on paper ---------------------------------------------------------------------

struct CasoPractica {
    const char* nombre;
    float r;       // the random source's every value: the size of the exercise
    int ayudas;    // "Ayuda" after "Practicar": each answers the question asked (or two)
    int correctas; // then questions answered right
    tk::FormatoPapel formato;
};

class PracticaEnPapel : public testing::TestWithParam<CasoPractica> {};

// The answer line a question done prints, from its expected numbers.
std::string respuestaDe(Pregunta q, const Ejercicio& ej, const Papel& papel) {
    if (q == Pregunta::Rectangulos) {
        std::string a = "Alturas: ";
        for (int i = 1; i <= ej.nInt.valor(); ++i)
            a += (i == 1 ? "" : ", ") + std::to_string(ej.frec(i).valor());
        return a;
    }
    const std::vector<int> v = esperada(q, ej, papel);
    return v.size() == 2 ? "Filas: " + std::to_string(v[0]) + "   Columnas: " + std::to_string(v[1])
                         : "Respuesta: " + std::to_string(v[0]);
}

// A practice's sheet: under the squared paper its questions, numbered, in order, each a list
// item whole on one page with its answer line: on the worksheet (nothing answered yet: blank
// paper and no step, though the steps that only explain are on the screen) a room to write each
// number in; on the solution the answers of the questions done, the others' rooms still there.
// The bars are drawn on the paper itself: no room, and on the solution their heights.
TEST_P(PracticaEnPapel, LasPreguntasBajoElPapel) {
    const CasoPractica& c = GetParam();
    FormularioFalso f(15360, 11520, {c.r});
    f.form.Form_Load();
    f.form.pideNumero(2468);
    f.form.ejecuta(Comando::Practicar);
    for (int i = 0; i < c.ayudas; ++i)
        f.form.ejecuta(Comando::Ayuda);
    for (int i = 0; i < c.correctas; ++i) {
        std::string s;
        for (int v : esperada(f.form.practica().actual(), f.form.ej, f.form.papel))
            s += std::to_string(v) + " ";
        f.Respuesta.escrita = s;
        f.form.compruebaRespuesta();
    }
    const bool solucion = c.ayudas + c.correctas > 0;
    const Ejercicio& ej = f.form.ej;
    const auto hechas = [&](std::size_t i) {
        return f.form.practica().logros()[i] != Logro::Pendiente;
    };

    const tk::Impresion im = f.form.impresion(c.formato);
    const auto t = textos(im);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front().texto.texto,
              solucion ? "Solución del ejercicio número 2468" : "Ejercicio número 2468");

    std::vector<std::vector<std::string>> leidas; // each question's lines, in order
    std::vector<std::string> despues;             // the paragraphs' first lines after them
    bool papel = false;
    for (const auto& p : im.paginas) {
        if (!p.figuras.empty()) {
            papel = true;
            EXPECT_EQ(p.figuras.front().descripcion.starts_with("Hoja cuadriculada en blanco"),
                      !solucion);
        }
        for (const auto& b : p.bloques) {
            const auto lineas = textosDe(p, b);
            if (b.funcion != tk::Funcion::Pregunta) {
                if (!leidas.empty())
                    despues.push_back(lineas.front().texto);
                continue;
            }
            EXPECT_TRUE(papel) << "una pregunta antes del papel";
            // Below the paper on its page, and clear of the page's foot.
            for (const auto& fig : p.figuras)
                EXPECT_GE(lineas.front().y, fig.y + fig.alto);
            leidas.emplace_back();
            for (const auto& l : lineas) {
                leidas.back().push_back(l.texto);
                EXPECT_LE(l.x + anchoEstimado(l.texto, l.puntos),
                          c.formato.ancho - impresion::margen + tolerancia)
                    << l.texto;
                EXPECT_LE(l.y + l.puntos * interlineado * mmPorPunto,
                          c.formato.alto - impresion::margen + tolerancia)
                    << l.texto;
            }
        }
    }
    ASSERT_EQ(leidas.size(), preguntas.size());
    // Blanks between words as one, as a line broken and read on has them.
    const auto seguido = [](const std::vector<std::string>& ls, std::size_t desde) {
        std::string r;
        for (std::size_t k = desde; k < ls.size(); ++k)
            for (std::size_t a = 0; a < ls[k].size();) {
                const std::size_t b = std::min(ls[k].find(' ', a), ls[k].size());
                if (b > a)
                    r += (r.empty() ? "" : " ") + ls[k].substr(a, b - a);
                a = b + 1;
            }
        return r;
    };
    for (std::size_t i = 0; i < preguntas.size(); ++i) {
        const Pregunta q = preguntas[i];
        const auto& lineas = leidas[i];
        const bool dibujada = q == Pregunta::Rectangulos;
        const std::string numero = std::to_string(i + 1) + ". ";
        const std::string texto =
            dibujada ? "Dibuje en la hoja el rectángulo de cada intervalo, con la altura de su "
                       "frecuencia."
                     : textoDe(q);
        // The question's words, its lines joined, after its number; then its answer's lines.
        const auto hasta = [&](std::size_t k) {
            return seguido({lineas.begin(), lineas.begin() + static_cast<long>(k)}, 0);
        };
        std::size_t k = 0;
        while (k < lineas.size() && hasta(k).size() < numero.size() + texto.size())
            ++k;
        EXPECT_EQ(hasta(k), numero + texto);
        const std::string respuesta = seguido(lineas, k);
        if (solucion && hechas(i)) {
            EXPECT_EQ(respuesta, seguido({respuestaDe(q, ej, f.form.papel)}, 0))
                << "pregunta " << i + 1;
            if (k + 1 == lineas.size()) { // a line that fits is as written
                EXPECT_EQ(lineas.back(), respuestaDe(q, ej, f.form.papel));
            }
        } else if (dibujada) {
            EXPECT_EQ(respuesta, "") << "un lugar para escribir los rectángulos";
        } else {
            ASSERT_EQ(k + 1, lineas.size());
            EXPECT_TRUE(lineas[k].starts_with(valoresDe(q) == 2 ? "Filas: ________"
                                                                : "Respuesta: ________"))
                << lineas[k];
            EXPECT_EQ(valoresDe(q) == 2,
                      lineas[k].find("   Columnas: ________") != std::string::npos)
                << lineas[k];
        }
    }
    // The steps shown come after the questions on the solution; the worksheet has none.
    std::vector<std::string> pasos;
    for (int paso = 2; paso < f.form.pasoActual.valor() && paso <= ultimoPaso; ++paso)
        pasos.push_back(lineasPaso(paso, ej, f.form.papel).front());
    EXPECT_EQ(despues, solucion ? pasos : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Impresion, PracticaEnPapel,
    testing::Values(
        CasoPractica{"pequena_A4_hoja", 0, 0, 0, tk::A4},
        CasoPractica{"grande_Carta_hoja", casiUno, 0, 0, tk::Carta},
        CasoPractica{"mediana_A4_una_bien", 0.5f, 0, 1, tk::A4},
        CasoPractica{"grande_A4_dos_ayudas_y_dos_bien", casiUno, 2, 2, tk::A4},
        CasoPractica{"pequena_Carta_todo_con_ayuda", 0, 10, 0, tk::Carta},
        CasoPractica{"estrecha_todo_con_ayuda", 0.5f, 10, 0, tk::FormatoPapel{148, 210}},
        CasoPractica{"grande_estrecha_todo_con_ayuda", casiUno, 10, 0, tk::FormatoPapel{148, 210}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A practice left for a course ("Ejercicio") prints as a course: no question.
TEST(Impresion, UnCursoSinPreguntas) {
    FormularioFalso f(15360, 11520, {0.5f});
    f.form.Form_Load();
    f.form.ejecuta(Comando::Practicar);
    f.form.ejecuta(Comando::Ayuda);
    f.form.ejecuta(Comando::Ejercicio);
    f.form.ejecuta(Comando::Ayuda);
    for (const auto& p : f.form.impresion(tk::A4).paginas)
        for (const auto& b : p.bloques)
            EXPECT_NE(b.funcion, tk::Funcion::Pregunta);
}

} // namespace
