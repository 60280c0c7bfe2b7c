#include "drawing/dibuja.h"

#include <algorithm>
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

float letra(float puntos, float ux) {
    return puntos * std::clamp(ux / uxMasEstrecho, escalaMinima, 1.0F);
}

// Stage 1: the paper sized to nCol x nFil units, cleared, shown, with a grid of half units.
void papelCuadriculado(tk::PictureBox& hoja, const Papel& p) {
    hoja.setHeight(static_cast<float>(p.nFil) * p.altoUnidad);
    hoja.setWidth(static_cast<float>(p.nCol) * p.anchoUnidad);
    hoja.Cls();
    hoja.setDrawWidth(1);
    hoja.setVisible(true);
    cuadricula(hoja, p);
    imprime(hoja, tituloX * p.anchoUnidad, tituloY * p.altoUnidad,
            " Histograma de rentas Familiares");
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
void rotulosHorizontales(tk::PictureBox& hoja, const Ejercicio& ej, const Papel& p, float ux) {
    hoja.setFontSize(letra(puntosRotulos, ux));
    const int v = p.ultimoRotuloX;
    const double H = hoja.Height();
    const double margInf = static_cast<double>(p.margInf);
    for (int i = 0; i <= v; ++i)
        imprime(hoja, (2 * i + rotuloX) * p.anchoUnidad, H - (margInf - rotuloAbajo) * p.altoUnidad,
                textoPesos(ej.lim(2 * i)));
    imprime(hoja, (2 * v + rotuloX) * p.anchoUnidad, H - (margInf - tituloAbajo) * p.altoUnidad,
            "Rentas (pesos)");
}

// Stage 4: the even frequencies left of the vertical axis, and its title.
void rotulosVerticales(tk::PictureBox& hoja, const Papel& p, float ux) {
    hoja.setFontSize(letra(puntosRotulos, ux));
    const int R = p.ultimoRotuloY;
    const double H = hoja.Height();
    for (int i = 0; i <= R; ++i)
        imprime(hoja, p.anchoUnidad, H - (2 * i + frecuenciaY) * p.altoUnidad,
                std::string(" ").append(std::to_string(2 * i)).append(" "));
    imprime(hoja, p.anchoUnidad, H - (2 * R + tituloArriba) * p.altoUnidad, "frec");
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

void dibuja(tk::PictureBox& hoja, const Ejercicio& ej, Papel& papel, Byte etapa, float ux,
            float uy) {
    papel = ajustaPapel(ej, ux, uy);
    hoja.setFontSize(letra(puntosTitulo, ux));

    const auto e = static_cast<Etapa>(etapa.valor());
    switch (e) {
    case Etapa::Hoja:
        papelCuadriculado(hoja, papel);
        break;
    case Etapa::Ejes:
        ejes(hoja, papel);
        break;
    case Etapa::RotulosHorizontales:
        rotulosHorizontales(hoja, ej, papel, ux);
        break;
    case Etapa::RotulosVerticales:
        rotulosVerticales(hoja, papel, ux);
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
        for (int i = 0; i <= papel.ultimoRotuloX; ++i)
            rotulos += (i == 0 ? " " : ", ") + textoPesos(ej.lim(2 * i));
        d.partes.push_back(rotulos + ".");
    }
    if (etapa >= 4) {
        d.partes.push_back("Rótulos del eje vertical, «frec»: de 0 a " +
                           std::to_string(2 * papel.ultimoRotuloY) + " de 2 en 2.");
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
