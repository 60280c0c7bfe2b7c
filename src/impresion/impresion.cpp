#include "impresion/impresion.h"

#include "comun/numeros.h"
#include "drawing/papel.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace impresion;

double impresion::anchoEstimado(const std::string& texto, double puntos) {
    // The widest of the program's fonts (Verdana, DejaVu Sans) averages some 0.6 em a
    // character over Spanish text and blanks; a little more keeps the estimate on the safe side.
    static constexpr double emPorCaracter = 0.62;
    std::size_t caracteres = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // not a UTF-8 continuation byte
            ++caracteres;
    return static_cast<double>(caracteres) * emPorCaracter * puntos * mmPorPunto;
}

namespace {

constexpr double separacion = 4;        // between the heading, statement, paper and steps, mm
constexpr double entrePreguntas = 2;    // between one question and the next, mm
constexpr double huecoRespuestas = 6;   // between the rooms of a two-number answer, mm
constexpr int rayasMinimas = 8;         // the least room to write a number in, underscores
constexpr double huecoMaximo = 50;      // the most room for one number, mm: a line, not a page
constexpr double sobreLaRaya = 3;       // above a room to write in, mm: a hand writes taller
constexpr double puntosMinimos = 6;     // on a narrow sheet the text shrinks, to this at most
constexpr double grosorPorPixel = 0.15; // mm of line for each pixel of the screen's draw width
// The picture's lengths on paper are hundredths of a millimetre, as whole numbers: the screen's
// drawing rounds its corners to whole twips, and a square of whole millimetres stays exact.
constexpr double centesimasPorMm = 100;

double altoLinea(double puntos) {
    return puntos * interlineado * mmPorPunto;
}

// The squared paper as a picture box: what the drawing stages draw on it goes onto the page,
// at the paper's place, in millimetres.
class PapelImpreso final : public tk::PictureBox {
public:
    PapelImpreso(std::vector<tk::ElementoImpreso>& pagina, double x0, double y0, double derecha)
        : pagina_(pagina), inicio_(pagina.size()), x0_(x0), y0_(y0), derecha_(derecha) {}

    float Left() const override { return 0; }
    float Top() const override { return 0; }
    float Width() const override { return ancho_; }
    float Height() const override { return alto_; }
    bool Visible() const override { return true; }
    void setLeft(float) override {}
    void setTop(float) override {}
    void setWidth(float centesimas) override { ancho_ = centesimas; }
    void setHeight(float centesimas) override { alto_ = centesimas; }
    void setVisible(bool) override {}
    void setFontSize(float puntos) override { puntos_ = puntos; }
    void setTapado(bool) override {} // paper has no keyboard focus to keep from it
    bool tieneFoco() const override { return false; }
    bool puedeEnfocarse() const override { return false; }
    void enfoca() override {}

    void Cls() override { pagina_.resize(inicio_); }
    void setDrawWidth(int pixeles) override { grosor_ = pixeles; }
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb color,
              tk::Relleno relleno) override {
        pagina_.push_back(tk::TrazoImpreso{mmX(x1), mmY(y1), mmX(x2), mmY(y2), color, relleno,
                                           grosor_ * grosorPorPixel});
    }
    void setCurrentX(float centesimas) override { actualX_ = centesimas; }
    void setCurrentY(float centesimas) override { actualY_ = centesimas; }
    // A text that would run past the sheet's printable edge is moved in to be read whole, as
    // the screens do for their font.
    void Print(const std::string& texto) override {
        const double x = std::min(mmX(actualX_), derecha_ - anchoEstimado(texto, puntos_));
        pagina_.push_back(tk::TextoImpreso{x, mmY(actualY_), texto, puntos_});
    }
    // What the drawing shows so far, in words: its summary and then each part, as one text, for
    // paper has no keys to walk the parts with.
    void setDescripcion(const std::string& resumen,
                        const std::vector<std::string>& partes) override {
        descripcion_ = resumen;
        for (const std::string& parte : partes)
            descripcion_ += " " + parte;
    }
    void anunciaCambio(const std::string&) override {}
    void setBarras(const std::vector<tk::BarraAjustable>&) override {}
    const std::string& descripcion() const { return descripcion_; }

private:
    double mmX(double centesimas) const { return x0_ + centesimas / centesimasPorMm; }
    double mmY(double centesimas) const { return y0_ + centesimas / centesimasPorMm; }

    std::vector<tk::ElementoImpreso>& pagina_;
    std::size_t inicio_; // the page's elements before the paper's
    double x0_, y0_;     // the paper's top-left corner on the page, mm
    double derecha_;     // the printable area's right edge, mm
    float ancho_ = 0, alto_ = 0, actualX_ = 0, actualY_ = 0;
    float puntos_ = 0;
    int grosor_ = 1;
    std::string descripcion_;
};

// Lays out blocks of text and the paper down the pages, a new page when the next one does
// not fit.
class Maqueta {
public:
    explicit Maqueta(const tk::FormatoPapel& f)
        : margen_(std::max(margen, f.margenMinimo)), ancho_(f.ancho), alto_(f.alto) {
        impresion_.formato = f;
        nuevaPagina();
    }

    double izquierda() const { return margen_; }
    double derecha() const { return ancho_ - margen_; }
    double anchoUtil() const { return derecha() - izquierda(); }
    // What is left of the page below the cursor, and a whole page's worth, mm; the bottom
    // keeps room for the page numbers.
    double queda() const { return abajo() - y_; }
    double altoUtil() const { return abajo() - margen_; }
    bool paginaVacia() const { return y_ == margen_; }

    // A block open across a page's end goes on at the top of the next page as a block of its
    // own.
    void nuevaPagina() {
        const auto abierto = abierto_;
        cierraBloque();
        impresion_.paginas.emplace_back();
        y_ = margen_;
        if (abierto)
            abreBloque(*abierto);
    }
    // The texts placed from now until cierraBloque are one block that works as funcion.
    void abreBloque(tk::Funcion funcion) {
        cierraBloque();
        abierto_ = funcion;
        desdeBloque_ = elementos().size();
    }
    void cierraBloque() {
        if (abierto_ && elementos().size() > desdeBloque_)
            impresion_.paginas.back().bloques.push_back(
                tk::BloqueImpreso{*abierto_, desdeBloque_, elementos().size()});
        abierto_.reset();
    }
    void separa() {
        if (!paginaVacia())
            y_ = std::min(y_ + separacion, abajo());
    }
    void linea(const std::string& texto, double puntos, bool negrita = false,
               std::vector<std::size_t> celdas = {}) {
        if (queda() < altoLinea(puntos) && !paginaVacia())
            nuevaPagina();
        elementos().push_back(
            tk::TextoImpreso{izquierda(), y_, texto, puntos, negrita, std::move(celdas)});
        y_ += altoLinea(puntos);
    }
    // A new page unless alto mm fit below the cursor, or would not fit on any page.
    void guarda(double alto) {
        if (alto > queda() && alto <= altoUtil() && !paginaVacia())
            nuevaPagina();
    }
    // Lines kept together on one page, if they fit on one.
    void bloque(const std::vector<std::string>& lineas, double puntos) {
        guarda(static_cast<double>(lineas.size()) * altoLinea(puntos));
        for (const std::string& l : lineas)
            linea(l, puntos);
    }
    // A line sangria mm in from the left edge.
    void lineaSangrada(const std::string& texto, double puntos, double sangria, bool negrita) {
        linea(texto, puntos, negrita);
        std::get<tk::TextoImpreso>(elementos().back()).x += sangria;
    }
    void baja(double mm) {
        if (!paginaVacia())
            y_ = std::min(y_ + mm, abajo());
    }
    // Room of alto mm taken at the cursor; returns its top.
    double toma(double alto) {
        const double arriba = y_;
        y_ += alto;
        return arriba;
    }
    std::vector<tk::ElementoImpreso>& elementos() { return impresion_.paginas.back().elementos; }
    std::vector<tk::FiguraImpresa>& figuras() { return impresion_.paginas.back().figuras; }

    // Every page numbered at its foot, when there are several, with the exercise's number.
    tk::Impresion termina(std::int32_t numero) {
        cierraBloque();
        const std::size_t n = impresion_.paginas.size();
        if (n > 1)
            for (std::size_t k = 0; k < n; ++k) {
                const std::string pagina = std::to_string(k + 1) + " de " + std::to_string(n);
                const std::string pie =
                    numero > 0 ? "Ejercicio número " + std::to_string(numero) + ", página " + pagina
                               : "Página " + pagina;
                impresion_.paginas[k].elementos.push_back(
                    tk::TextoImpreso{derecha() - anchoEstimado(pie, puntosPie),
                                     abajo() + altoLinea(puntosPie) / 2, pie, puntosPie});
            }
        return std::move(impresion_);
    }

private:
    double abajo() const { return alto_ - margen_ - 1.5 * altoLinea(puntosPie); }

    double margen_, ancho_, alto_;
    double y_ = 0;
    tk::Impresion impresion_;
    std::optional<tk::Funcion> abierto_; // the block being placed, if any
    std::size_t desdeBloque_ = 0;        // its first element on the page
};

// Where each cell of a line of the frequency table begins (bytes): the first at the line's start,
// with the blanks before its word; each other one at one of the line's last columnas - 1 words,
// an interval ("880 - 1200", around its dash) being one word. The heads' line has a word fewer
// than a row (none over the class's number), and so an empty first cell.
std::vector<std::size_t> celdas(const std::string& linea, std::size_t columnas) {
    std::vector<std::size_t> palabras;
    bool unida = false; // the next word goes on the last one, after its dash
    for (std::size_t i = 0; i < linea.size();) {
        if (linea[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t fin = std::min(linea.find(' ', i), linea.size());
        if (linea.compare(i, fin - i, "-") == 0)
            unida = !palabras.empty();
        else if (unida)
            unida = false;
        else
            palabras.push_back(i);
        i = fin;
    }
    std::vector<std::size_t> r{0};
    const std::size_t otras = std::min(palabras.size(), columnas - 1);
    r.insert(r.end(), palabras.end() - static_cast<std::ptrdiff_t>(otras), palabras.end());
    return r;
}

// The columns of the frequency table: the class's number, its interval and its frequency.
constexpr std::size_t columnasTabla = 3;

// The statement: its text as paragraphs around its frequency table, a table.
void enunciado(Maqueta& maqueta, const LoMostrado& m, double puntos) {
    const std::size_t n = m.enunciado.size();
    const std::size_t cabecera = m.tabla ? m.tabla->cabecera : n;
    const std::size_t fin = m.tabla ? std::min(n, cabecera + 2 + m.tabla->filas) : n;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& l = m.enunciado[i];
        if (i == 0 || i == fin)
            maqueta.abreBloque(tk::Funcion::Parrafo);
        if (i == cabecera)
            maqueta.abreBloque(tk::Funcion::Tabla);
        if (i >= cabecera && i < fin && i != cabecera + 1)
            maqueta.linea(l, puntos, false, celdas(l, columnasTabla));
        else
            maqueta.linea(l, puntos); // the rule under the heads, in the table, is not a row
    }
    maqueta.cierraBloque();
}

// The font size of the texts: the usual one, or less where the sheet is too narrow for the
// longest line.
double puntosPara(const LoMostrado& m, double anchoUtil) {
    double puntos = puntosTexto;
    const auto ajusta = [&](const std::string& l) {
        const double ancho = anchoEstimado(l, puntos);
        if (ancho > anchoUtil)
            puntos = std::max(puntosMinimos, puntos * anchoUtil / ancho);
    };
    for (const std::string& l : m.enunciado)
        ajusta(l);
    for (const auto& paso : m.pasos)
        for (const std::string& l : paso)
            ajusta(l);
    return puntos;
}

// The squared paper, whole squares of lado mm, 2 x 2 to a unit of the histogram, with the
// drawing as far as it has gone, or blank.
void papel(Maqueta& maqueta, const LoMostrado& m, int lado) {
    const Entero16 nCol = Entero16(m.ej.nInt) + unidadesDeMas;
    const Entero16 nFil = m.ej.frecMax + unidadesDeMas;
    const double ancho = 2.0 * lado * static_cast<double>(nCol);
    const double alto = 2.0 * lado * static_cast<double>(nFil);
    const double x0 = maqueta.izquierda() + (maqueta.anchoUtil() - ancho) / 2;
    const double y0 = maqueta.toma(alto);
    // The layout units that make one unit of the histogram 2 lado mm, in hundredths of a mm.
    const double unidad = 2.0 * lado * centesimasPorMm;
    const auto ux = static_cast<float>(unidad * static_cast<double>(nCol) / anchoPapel);
    const auto uy = static_cast<float>(unidad * static_cast<double>(nFil) / altoPapel);

    const std::size_t desde = maqueta.elementos().size();
    PapelImpreso hoja(maqueta.elementos(), x0, y0, maqueta.derecha());
    Papel p = ajustaPapel(m.ej, ux, uy);
    std::string descripcion;
    if (m.dibujo == Etapa::Ninguna) {
        hoja.setWidth(static_cast<float>(nCol) * p.anchoUnidad);
        hoja.setHeight(static_cast<float>(nFil) * p.altoUnidad);
        cuadricula(hoja, p);
        descripcion = "Hoja cuadriculada en blanco de " + texto(2 * p.nFil) + " filas por " +
                      texto(2 * p.nCol) +
                      " columnas, dos cuadritos por unidad, para dibujar el histograma.";
    } else {
        for (int e = 1; e <= static_cast<int>(m.dibujo); ++e)
            dibuja(hoja, m.ej, p, Byte(e), ux, uy);
        descripcion = hoja.descripcion();
    }
    // Its edge, which on the screen is the picture box's own.
    maqueta.elementos().push_back(tk::TrazoImpreso{
        x0, y0, x0 + ancho, y0 + alto, colores::cuadricula, tk::Relleno::Contorno, grosorPorPixel});
    maqueta.figuras().push_back(tk::FiguraImpresa{desde, maqueta.elementos().size(), x0, y0, ancho,
                                                  alto, std::move(descripcion)});
}

// The side of the squares: the notebook's if the paper fits in alto mm, down to ladoMinimo;
// none if not even that fits.
std::optional<int> ladoQueCabe(const LoMostrado& m, double ancho, double alto, int ladoMinimo) {
    const double columnas = 2.0 * static_cast<double>(Entero16(m.ej.nInt) + unidadesDeMas);
    const double filas = 2.0 * static_cast<double>(m.ej.frecMax + unidadesDeMas);
    for (int lado = ladoPreferido; lado >= ladoMinimo; --lado)
        if (columnas * lado <= ancho && filas * lado <= alto)
            return lado;
    return std::nullopt;
}

// A text broken at its blanks into lines no wider than ancho mm at this size; a word longer than
// a line has a line of its own.
std::vector<std::string> parte(const std::string& texto, double ancho, double puntos) {
    std::vector<std::string> lineas;
    std::string actual;
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t fin = std::min(texto.find(' ', i), texto.size());
        const std::string palabra = texto.substr(i, fin - i);
        i = fin + 1;
        if (palabra.empty())
            continue;
        const std::string junta = actual.empty() ? palabra : actual + " " + palabra;
        if (!actual.empty() && anchoEstimado(junta, puntos) > ancho) {
            lineas.push_back(actual);
            actual = palabra;
        } else {
            actual = junta;
        }
    }
    if (!actual.empty())
        lineas.push_back(actual);
    return lineas;
}

// The line under a question, each underscore alone in it made a room to write a number in,
// the rooms sharing the width ancho mm.
std::string lineaRespuesta(const std::string& linea, double ancho, double puntos) {
    const auto solo = [&](std::size_t i) {
        return linea[i] == '_' && (i == 0 || linea[i - 1] == ' ') &&
               (i + 1 == linea.size() || linea[i + 1] == ' ');
    };
    double huecos = 0;
    for (std::size_t i = 0; i < linea.size(); ++i)
        huecos += solo(i);
    const double cada = std::min(ancho / std::max(huecos, 1.0) - huecoRespuestas, huecoMaximo);
    const double rayas = (cada - anchoEstimado("Columnas: ", puntos)) / anchoEstimado("_", puntos);
    std::string l;
    for (std::size_t i = 0; i < linea.size(); ++i)
        l.append(solo(i) ? static_cast<std::size_t>(std::max(rayas, double{rayasMinimas})) : 1,
                 linea[i]);
    return l;
}

// A practice's questions, numbered, one after another under the paper, each whole on a page
// with the room for its answer (or the answer) under it: to a reader who hears the sheet, a list.
void preguntas(Maqueta& maqueta, const LoMostrado& m, double puntos) {
    // The question's text lines up after its number, the widest number's.
    const double sangria = anchoEstimado(std::to_string(m.preguntas.size()) + ". ", puntos);
    const double ancho = maqueta.anchoUtil() - sangria;
    for (std::size_t i = 0; i < m.preguntas.size(); ++i) {
        // The question's lines, then its answer's, broken where the sheet is narrow.
        std::vector<std::string> lineas = parte(m.preguntas[i], ancho, puntos);
        const std::size_t pregunta = lineas.size();
        const std::string respuesta =
            i < m.respuestas.size() ? lineaRespuesta(m.respuestas[i], ancho, puntos) : "";
        if (anchoEstimado(respuesta, puntos) <= ancho)
            lineas.push_back(respuesta); // as written, its blanks kept
        else
            for (std::string& l : parte(respuesta, ancho, puntos))
                lineas.push_back(std::move(l));
        // The answers stand out from the questions; a room to write in has space above it.
        const bool resuelta = respuesta.find('_') == std::string::npos;
        const double encima = resuelta || lineas.size() == pregunta ? 0 : sobreLaRaya;
        maqueta.baja(i == 0 ? separacion : entrePreguntas);
        maqueta.guarda(static_cast<double>(lineas.size()) * altoLinea(puntos) + encima);
        maqueta.abreBloque(tk::Funcion::Pregunta);
        for (std::size_t k = 0; k < lineas.size(); ++k) {
            if (k == pregunta)
                maqueta.baja(encima);
            maqueta.lineaSangrada(k == 0 ? std::to_string(i + 1) + ". " + lineas[0] : lineas[k],
                                  puntos, k == 0 ? 0 : sangria, k >= pregunta && resuelta);
        }
        maqueta.cierraBloque();
    }
}

} // namespace

tk::Impresion componeHojas(const LoMostrado& m, const tk::FormatoPapel& formato) {
    if (m.enunciado.empty())
        return tk::Impresion{formato, {}};
    Maqueta maqueta(formato);
    const double puntos = puntosPara(m, maqueta.anchoUtil());

    // The heading: which exercise, and on the worksheet room for the student's name. The
    // solution, the teacher's, says what it is, so that it is not handed out by mistake.
    const bool solucion = !m.pasos.empty();
    maqueta.abreBloque(tk::Funcion::Titulo);
    if (solucion)
        maqueta.linea(m.ej.numero > 0
                          ? "Solución del ejercicio número " + std::to_string(m.ej.numero)
                          : std::string("Solución del ejercicio"),
                      puntosCabecera, true);
    else if (m.ej.numero > 0)
        maqueta.linea("Ejercicio número " + std::to_string(m.ej.numero), puntosCabecera, true);
    maqueta.abreBloque(tk::Funcion::Parrafo);
    if (!solucion)
        maqueta.linea("Nombre: " + std::string(40, '_') + "   Fecha: " + std::string(14, '_'),
                      puntos);
    maqueta.cierraBloque();
    maqueta.separa();
    enunciado(maqueta, m, puntos);

    // The squared paper: beside the statement if it fits there with squares big enough to draw
    // on, otherwise on a page of its own with the biggest that fit.
    maqueta.separa();
    std::optional<int> lado = ladoQueCabe(m, maqueta.anchoUtil(), maqueta.queda(), ladoMinimoJunto);
    if (!lado) {
        maqueta.nuevaPagina();
        lado = ladoQueCabe(m, maqueta.anchoUtil(), maqueta.queda(), 1).value_or(1);
    }
    papel(maqueta, m, *lado);
    preguntas(maqueta, m, puntos);

    for (const auto& paso : m.pasos) {
        if (&paso == &m.pasos.front())
            maqueta.separa();
        maqueta.abreBloque(tk::Funcion::Parrafo);
        maqueta.bloque(paso, puntos);
    }
    return maqueta.termina(m.ej.numero);
}

tk::Impresion hojaSinEjercicio(const tk::FormatoPapel& formato) {
    Maqueta maqueta(formato);
    maqueta.abreBloque(tk::Funcion::Parrafo);
    for (const char* linea : sinEjercicioQueImprimir)
        maqueta.linea(linea, puntosTexto);
    return maqueta.termina(0);
}
