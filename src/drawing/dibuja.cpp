#include "drawing/dibuja.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using tk::Relleno;

Entero32 red32(double x) {
    return redondea<Entero32>(x);
}

void linea(tk::PictureBox& hoja, Entero32 x1, Entero32 y1, Entero32 x2, Entero32 y2, tk::Rgb c,
           Relleno relleno = Relleno::Contorno) {
    hoja.Line(x1.valor(), y1.valor(), x2.valor(), y2.valor(), c, relleno);
}

void imprime(tk::PictureBox& hoja, double x, double y, const std::string& texto) {
    hoja.setCurrentX(static_cast<float>(x));
    hoja.setCurrentY(static_cast<float>(y));
    hoja.Print(texto);
}

// Where the texts go, in units of the paper. The axes cross 2 units (the margins) from the
// left and bottom edges, and grid lines lie on whole units.
constexpr double tituloX = 2;        // the title starts above the vertical axis,
constexpr double tituloY = 0.4;      // a little below the paper's top edge
constexpr double rotuloX = 2.6;      // a limit's label, 0.6 unit right of the limit's place,
constexpr double rotuloAbajo = 0.5;  // half a unit below the horizontal axis
constexpr double tituloAbajo = 1;    // the axis's title one unit below it, after the labels
constexpr double frecuenciaY = 2.2;  // a frequency's label, 0.2 unit above its height
constexpr double tituloArriba = 3.2; // "frec" one unit above the last frequency's label
constexpr float puntosRotulos = 8;   // font size of the labels, points
constexpr float puntosTitulo = 12;   // font size of the title, and of every call's start
// ux of the narrowest screen that shows the window as designed (13000 twips wide): on a paper
// narrower than its (a phone's column), the texts shrink with the paper, so that the title
// keeps within it and the labels apart; never below this part of their size, still read.
constexpr float uxMasEstrecho = 13;
constexpr float escalaMinima = 0.7F;

// minima: points under which no text goes (0: none, the design's sizes).
float letra(float puntos, float ux, float minima) {
    return std::max(puntos * std::clamp(ux / uxMasEstrecho, escalaMinima, 1.0F), minima);
}

const std::string textoTitulo = " Histograma de rentas Familiares";
const std::string textoTituloX = "Rentas (pesos)";
const std::string textoTituloY = "frec";

// Where a larger type than the design's must fit a small paper (a phone's), the texts are
// placed by their size, which the toolkit's font decides: these are generous estimates for the
// sans-serif fonts the toolkits use, in ems (the font's size), so that texts laid out by them
// stay apart.
constexpr double emCifra = 0.65;     // a digit
constexpr double emBlanco = 0.36;    // a blank
constexpr double emLetra = 0.62;     // any other character, on average
constexpr double altoLinea = 1.25;   // a line's height
constexpr double separacionEm = 0.5; // between two texts side by side
constexpr double twipsPorPunto = 20;

double anchoTexto(const std::string& texto, double em) {
    double ancho = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if ((c & 0xC0) == 0x80)
            continue; // the rest of a character of several bytes
        ancho += c == ' ' ? emBlanco : c >= '0' && c <= '9' ? emCifra : emLetra;
    }
    return ancho * em;
}

// The texts of the drawing in the larger type, placed by their estimated sizes: what the axes
// carry, and where their titles and the paper's title go. Twips in the paper, whose size is
// its nominal one.
struct Legible {
    double em;       // the labels' type, twips
    double emTitulo; // the title's
    double yRotulosX, xTituloX, yTituloX;
    std::vector<int> limites;
    int pasoFrecuencias = 2;
    double xTituloY, yTituloY;
    double xTitulo, yTitulo;
};

Legible legible(const Ejercicio& ej, const Papel& p, float ux, float minima) {
    Legible l;
    const double W = static_cast<double>(p.nCol.valor()) * p.anchoUnidad;
    const double H = static_cast<double>(p.nFil.valor()) * p.altoUnidad;
    l.em = letra(puntosRotulos, ux, minima) * twipsPorPunto;
    l.emTitulo = letra(puntosTitulo, ux, minima) * twipsPorPunto;
    const double alto = altoLinea * l.em;
    const double hueco = separacionEm * l.em;
    const double margInf = static_cast<double>(p.margInf);

    // The limits: every other one as designed, or every fourth, sixth... so that the widest
    // label leaves a gap to the next.
    double masAncho = 0;
    for (int j = 0; j <= ej.nInt.valor(); ++j)
        masAncho = std::max(masAncho, anchoTexto(textoPesos(ej.lim(j)), l.em));
    int paso = 2;
    while (paso * p.anchoUnidad < masAncho + hueco)
        paso += 2;
    l.yRotulosX = H - (margInf - rotuloAbajo) * p.altoUnidad;
    const double anchoTituloX = anchoTexto(textoTituloX, l.em);
    std::vector<int> limites;
    const auto finDe = [&](int j) {
        return (j + rotuloX) * p.anchoUnidad + anchoTexto(textoPesos(ej.lim(j)), l.em);
    };
    // Those that end inside the paper.
    for (int j = 0; j <= 2 * p.ultimoRotuloX; j += paso)
        if (j == 0 || finDe(j) <= W)
            limites.push_back(j);
    // The axis's title under its labels where there is room for it, after the last one as
    // designed; otherwise on their row, at the paper's right edge, in place of the labels it
    // would touch.
    const double bajo = std::max(H - (margInf - tituloAbajo) * p.altoUnidad, l.yRotulosX + alto);
    if (bajo + alto <= H) {
        l.yTituloX = bajo;
        l.xTituloX = std::min((limites.back() + rotuloX) * p.anchoUnidad, W - anchoTituloX);
    } else {
        l.yTituloX = l.yRotulosX;
        l.xTituloX = W - anchoTituloX - hueco / 2;
        while (limites.size() > 1 && finDe(limites.back()) + hueco > l.xTituloX)
            limites.pop_back();
    }
    l.limites = limites;

    // The frequencies: every even one as designed, or fewer, one line apart.
    const int R = p.ultimoRotuloY;
    int pasoF = 2;
    while (pasoF * p.altoUnidad < 1.1 * alto)
        pasoF += 2;
    l.pasoFrecuencias = pasoF;
    const int ultimaF = (2 * R / pasoF) * pasoF;
    // "frec" over the top label, a line above it at least, inside the paper; right-aligned,
    // as the labels, to end before the vertical axis.
    const double yUltima = H - (ultimaF + frecuenciaY) * p.altoUnidad;
    l.yTituloY =
        std::max(0.0, std::min(H - (2 * R + tituloArriba) * p.altoUnidad, yUltima - 1.05 * alto));
    const double eje = static_cast<double>(p.margIzq) * p.anchoUnidad;
    const double anchoTituloY = anchoTexto(textoTituloY, l.em);
    l.xTituloY = std::max(0.0, eje - anchoTituloY - hueco);
    // The paper's title, clear of "frec" where they share a height, and inside the paper;
    // where it cannot move far enough, "frec" goes right of the axis instead, between the
    // title and the top of the tallest bar (3 units under the paper's top).
    const double altoTitulo = altoLinea * l.emTitulo;
    const double anchoTitulo = anchoTexto(textoTitulo, l.emTitulo);
    l.yTitulo = tituloY * p.altoUnidad;
    l.xTitulo = tituloX * p.anchoUnidad;
    if (l.yTituloY < l.yTitulo + altoTitulo && l.yTitulo < l.yTituloY + alto) {
        const double libre = l.xTituloY + anchoTituloY + hueco;
        if (libre + anchoTitulo <= W) {
            l.xTitulo = std::max(l.xTitulo, libre);
        } else {
            l.xTituloY = eje + hueco / 2;
            l.yTituloY = l.yTitulo + altoTitulo + 0.1 * l.em;
        }
    }
    l.xTitulo = std::max(0.0, std::min(l.xTitulo, W - anchoTitulo));
    return l;
}

// Stage 1: the paper sized to nCol x nFil units, cleared, shown, with a grid of half units.
void papelCuadriculado(tk::PictureBox& hoja, const Papel& p, const Legible* l) {
    hoja.setHeight(static_cast<float>(p.nFil) * p.altoUnidad);
    hoja.setWidth(static_cast<float>(p.nCol) * p.anchoUnidad);
    hoja.Cls();
    hoja.setDrawWidth(1);
    hoja.setVisible(true);
    cuadricula(hoja, p);
    if (l)
        imprime(hoja, l->xTitulo, l->yTitulo, textoTitulo);
    else
        imprime(hoja, tituloX * p.anchoUnidad, tituloY * p.altoUnidad, textoTitulo);
}

} // namespace

void cuadricula(tk::PictureBox& hoja, const Papel& p) {
    const Entero32 W = red32(hoja.Width());
    Entero32 y = Entero32(p.medioAlto);
    for (int k = 1; k <= (2 * p.nFil - 1).valor(); ++k) {
        linea(hoja, 0, y, W, y, colores::cuadricula);
        y = y + Entero32(p.medioAlto);
    }
    const Entero32 H = red32(hoja.Height());
    Entero32 x = Entero32(p.medioAncho);
    for (int k = 1; k <= (2 * p.nCol - 1).valor(); ++k) {
        linea(hoja, x, H, x, 0, colores::cuadricula);
        x = x + Entero32(p.medioAncho);
    }
}

namespace {

// Stage 2: the axes, crossing margIzq units from the left and margInf units from the bottom;
// each stops one unit short of the paper's far edge.
void ejes(tk::PictureBox& hoja, const Papel& p) {
    hoja.setDrawWidth(2);
    const Entero32 xa = red32(static_cast<float>(p.margIzq) * p.anchoUnidad);
    const Entero32 yb = red32(hoja.Height() - static_cast<float>(p.margInf) * p.altoUnidad);
    linea(hoja, xa, yb, xa, red32(p.altoUnidad), colores::ejes);
    const Entero32 xe = red32(hoja.Width() - p.anchoUnidad);
    linea(hoja, xa, yb, xe, yb, colores::ejes);
}

// Stage 3: every other class limit under the horizontal axis, and its title.
void rotulosHorizontales(tk::PictureBox& hoja, const Ejercicio& ej, const Papel& p, float ux,
                         const Legible* l) {
    if (l) {
        hoja.setFontSize(static_cast<float>(l->em / twipsPorPunto));
        for (const int j : l->limites)
            imprime(hoja, (j + rotuloX) * p.anchoUnidad, l->yRotulosX, textoPesos(ej.lim(j)));
        imprime(hoja, l->xTituloX, l->yTituloX, textoTituloX);
        return;
    }
    hoja.setFontSize(letra(puntosRotulos, ux, 0));
    const int v = p.ultimoRotuloX;
    const double H = hoja.Height();
    const double margInf = static_cast<double>(p.margInf);
    for (int i = 0; i <= v; ++i)
        imprime(hoja, (2 * i + rotuloX) * p.anchoUnidad, H - (margInf - rotuloAbajo) * p.altoUnidad,
                textoPesos(ej.lim(2 * i)));
    imprime(hoja, (2 * v + rotuloX) * p.anchoUnidad, H - (margInf - tituloAbajo) * p.altoUnidad,
            textoTituloX);
}

// Stage 4: the even frequencies left of the vertical axis, and its title.
void rotulosVerticales(tk::PictureBox& hoja, const Papel& p, float ux, const Legible* l) {
    const int R = p.ultimoRotuloY;
    if (l) {
        hoja.setFontSize(static_cast<float>(l->em / twipsPorPunto));
        const double H = static_cast<double>(p.nFil.valor()) * p.altoUnidad;
        const double eje = static_cast<double>(p.margIzq) * p.anchoUnidad;
        for (int f = 0; f <= 2 * R; f += l->pasoFrecuencias) {
            const std::string texto = std::string(" ").append(std::to_string(f)).append(" ");
            imprime(hoja, std::max(0.0, eje - anchoTexto(texto, l->em)),
                    H - (f + frecuenciaY) * p.altoUnidad, texto);
        }
        imprime(hoja, l->xTituloY, l->yTituloY, textoTituloY);
        return;
    }
    hoja.setFontSize(letra(puntosRotulos, ux, 0));
    const double H = hoja.Height();
    for (int i = 0; i <= R; ++i)
        imprime(hoja, p.anchoUnidad, H - (2 * i + frecuenciaY) * p.altoUnidad,
                std::string(" ").append(std::to_string(2 * i)).append(" "));
    imprime(hoja, p.anchoUnidad, H - (2 * R + tituloArriba) * p.altoUnidad, textoTituloY);
}

// Stages 5 and 6: the rectangle of class i, one unit wide, frec(i) units high.
void rectangulo(tk::PictureBox& hoja, const Ejercicio& ej, const Papel& p, Entero32 yb, int i,
                tk::Rgb borde) {
    const Entero32 x1 = red32(static_cast<float>(i + 2) * p.anchoUnidad);
    const Entero32 x2 = red32(static_cast<float>(x1) + p.anchoUnidad);
    const Entero32 y2 = red32(static_cast<float>(p.nFil - 2 - ej.frec(i)) * p.altoUnidad);
    linea(hoja, x1, yb, x2, y2, colores::barra, Relleno::Lleno);
    linea(hoja, x1, yb, x2, y2, borde);
}

Entero32 lineaBase(tk::PictureBox& hoja, const Papel& p) {
    return red32(hoja.Height() - static_cast<float>(p.margInf) * p.altoUnidad);
}

} // namespace

void dibuja(tk::PictureBox& hoja, const Ejercicio& ej, Papel& papel, Byte etapa, float ux, float uy,
            float letraMinima) {
    papel = ajustaPapel(ej, ux, uy);
    std::optional<Legible> l;
    if (letraMinima > 0) {
        l = legible(ej, papel, ux, letraMinima);
        papel.limitesRotulados = l->limites;
        papel.pasoFrecuencias = l->pasoFrecuencias;
    }
    const Legible* lg = l ? &*l : nullptr;
    hoja.setFontSize(lg ? static_cast<float>(lg->emTitulo / twipsPorPunto)
                        : letra(puntosTitulo, ux, 0));

    const auto e = static_cast<Etapa>(etapa.valor());
    switch (e) {
    case Etapa::Hoja:
        papelCuadriculado(hoja, papel, lg);
        break;
    case Etapa::Ejes:
        ejes(hoja, papel);
        break;
    case Etapa::RotulosHorizontales:
        rotulosHorizontales(hoja, ej, papel, ux, lg);
        break;
    case Etapa::RotulosVerticales:
        rotulosVerticales(hoja, papel, ux, lg);
        break;
    case Etapa::PrimerRectangulo:
        rectangulo(hoja, ej, papel, lineaBase(hoja, papel), 1, colores::bordePrimera);
        break;
    case Etapa::Rectangulos: {
        const Entero32 yb = lineaBase(hoja, papel);
        for (int i = 2; i <= ej.nInt.valor(); ++i)
            rectangulo(hoja, ej, papel, yb, i, colores::borde);
        break;
    }
    default:
        return; // no stage: the paper is only fitted
    }
    const Descripcion d = describeHasta(ej, papel, e);
    hoja.setDescripcion(d.resumen, d.partes);
}

namespace {

std::string rectangulo(const Ejercicio& ej, int i) {
    return "Rectángulo del intervalo " + std::to_string(i) + ": de " + textoPesos(ej.lim(i - 1)) +
           " a " + textoPesos(ej.lim(i)) + " pesos, frecuencia " + texto(ej.frec(i)) + ".";
}

// "a, b y c".
std::string enumera(const std::vector<std::string>& cosas) {
    std::string s;
    for (std::size_t i = 0; i < cosas.size(); ++i)
        s += (i == 0 ? "" : i + 1 == cosas.size() ? " y " : ", ") + cosas[i];
    return s;
}

} // namespace

Descripcion describeHasta(const Ejercicio& ej, const Papel& papel, Etapa hasta) {
    const int etapa = static_cast<int>(hasta);
    Descripcion d;
    std::vector<std::string> hay; // what the summary names
    if (etapa >= 1) {
        // Rows by columns of squares, as the step that sizes the sheet gives them.
        d.partes.push_back("Hoja cuadriculada de " + texto(2 * papel.nFil) + " filas por " +
                           texto(2 * papel.nCol) + " columnas, dos cuadritos por unidad.");
        d.partes.push_back("Título: «Histograma de rentas Familiares».");
        hay.push_back("la hoja cuadriculada con su título");
    }
    if (etapa >= 2) {
        d.partes.push_back("Eje vertical, a " + texto(papel.margIzq) +
                           " unidades del borde izquierdo.");
        d.partes.push_back("Eje horizontal, a " + texto(papel.margInf) +
                           " unidades del borde inferior.");
        hay.push_back("los ejes");
    }
    if (etapa >= 3) {
        std::string rotulos = "Rótulos del eje horizontal, «Rentas (pesos)»:";
        for (std::size_t i = 0; i < papel.limitesRotulados.size(); ++i)
            rotulos += (i == 0 ? " " : ", ") + textoPesos(ej.lim(papel.limitesRotulados[i]));
        d.partes.push_back(rotulos + ".");
    }
    if (etapa >= 4) {
        const int paso = papel.pasoFrecuencias;
        d.partes.push_back("Rótulos del eje vertical, «frec»: de 0 a " +
                           std::to_string(2 * papel.ultimoRotuloY / paso * paso) + " de " +
                           std::to_string(paso) + " en " + std::to_string(paso) + ".");
        hay.push_back("los rótulos de los dos ejes");
    } else if (etapa == 3) {
        hay.push_back("los rótulos del eje horizontal");
    }
    if (etapa >= 5) {
        d.partes.push_back(rectangulo(ej, 1));
        if (etapa == 5)
            hay.push_back("el primer rectángulo");
    }
    if (etapa >= 6) {
        for (int i = 2; i <= ej.nInt.valor(); ++i)
            d.partes.push_back(rectangulo(ej, i));
        hay.push_back("los " + texto(Entero16(ej.nInt)) + " rectángulos");
    }
    if (!hay.empty())
        d.resumen = "Dibujo del histograma: " + enumera(hay) + ".";
    return d;
}

std::string anuncioDe(Etapa etapa) {
    switch (etapa) {
    case Etapa::Hoja:
        return "Dibujo: la hoja cuadriculada con su título.";
    case Etapa::Ejes:
        return "Dibujo: se agregan los ejes.";
    case Etapa::RotulosHorizontales:
        return "Dibujo: se agregan los rótulos del eje horizontal.";
    case Etapa::RotulosVerticales:
        return "Dibujo: se agregan los rótulos del eje vertical.";
    case Etapa::PrimerRectangulo:
        return "Dibujo: se agrega el primer rectángulo.";
    case Etapa::Rectangulos:
        return "Dibujo: se agregan los demás rectángulos; el histograma está completo.";
    case Etapa::Ninguna:
        break;
    }
    return {};
}
