// The finished histogram as pixels of the picture box: grid, axes, labels and one blue bar per
// class, as high as its frequency.
#include "ayudante_qt.h"

#include <gtest/gtest.h>

namespace pruebaqt {
namespace {

bool es(QColor c, int r, int g, int b) {
    return c == QColor(r, g, b);
}

// A window with a known exercise whose sixteen steps have all been shown.
struct HistogramaTerminado : Programa {
    static constexpr int frec[] = {7, 9, 12, 15, 13, 10, 8, 6, 5, 14};

    HistogramaTerminado() {
        Form1& f = p->form();
        f.ej.nInt = 10;
        f.ej.lim(0) = 600;
        for (int i = 1; i <= 10; ++i) {
            f.ej.frec(i) = frec[i - 1];
            f.ej.lim(i) = 600.0f + 500.0f * static_cast<float>(i);
        }
        f.ej.frecMax = 15;
        f.ej.nHogares = 99;
        for (int paso = 1; paso <= 16; ++paso)
            f.leeEscribe(paso);
        QCoreApplication::processEvents();
        imagen = dibujo("Picture1").grab().toImage();
        // Logical pixels of one unit; the device pixels of this screen are the same.
        ancho = f.papel.anchoUnidad / 15;
        alto = f.papel.altoUnidad / 15;
    }

    // How many pixels of the picture's column x, going up from y, are the bars' blue.
    int azulHaciaArriba(int x, int y) const {
        int n = 0;
        while (y >= 0 && es(imagen.pixelColor(x, y), 0, 0, 255))
            ++n, --y;
        return n;
    }

    QImage imagen;
    double ancho = 0, alto = 0;
};

TEST(En1024_Dibujo, BarrasProporcionalesAlasFrecuencias) {
    HistogramaTerminado h;
    ASSERT_TRUE(h.dibujo("Picture1").isVisible());
    const QImage& img = h.imagen;
    h.imagen.save(artefacto("histograma_qt.png"));
    ASSERT_EQ(img.size(), QSize(502, 620)); // 7526.4 x 9302.4 twips

    const int base = qRound(img.height() - 2 * h.alto);
    // Just above the base line, the bars are nInt runs of blue separated by their edges.
    const int y = base - 4;
    int barras = 0;
    for (int x = 1; x < img.width(); ++x)
        if (es(img.pixelColor(x, y), 0, 0, 255) && !es(img.pixelColor(x - 1, y), 0, 0, 255))
            ++barras;
    EXPECT_EQ(barras, 10);

    for (int i = 1; i <= 10; ++i) {
        const int x = static_cast<int>((i + 2.5) * h.ancho);
        const double esperado = HistogramaTerminado::frec[i - 1] * h.alto;
        EXPECT_NEAR(h.azulHaciaArriba(x, base - 2), esperado, 4) << "clase " << i;
    }
}

TEST(En1024_Dibujo, CuadriculaEjesYRotulos) {
    HistogramaTerminado h;
    const QImage& img = h.imagen;
    const int base = qRound(img.height() - 2 * h.alto);
    const int eje = qRound(2 * h.ancho);

    // A vertical grid line near the right edge, clear of any text: the grey of the grid.
    const int xGrilla = qRound((2 * 15 - 1) * qRound(h.ancho * 15 / 2) / 15.0);
    int grises = 0;
    for (int y = 0; y < img.height(); ++y)
        grises += es(img.pixelColor(xGrilla, y), 200, 200, 200);
    EXPECT_GT(grises, img.height() / 2);

    // The vertical axis, dark and two pixels wide, from the base line up to one unit below
    // the top.
    int oscuros = 0;
    for (int y = qRound(h.alto) + 2; y < base - 2; ++y)
        oscuros +=
            es(img.pixelColor(eje, y), 70, 70, 70) || es(img.pixelColor(eje - 1, y), 70, 70, 70);
    EXPECT_GT(oscuros, (base - qRound(h.alto)) * 9 / 10);

    // Text where the labels and titles go: black letters under the base line, left of the
    // axis, and at the top for the title.
    const auto letras = [&](QRect zona) {
        int n = 0;
        for (int x = zona.left(); x <= zona.right(); ++x)
            for (int y = zona.top(); y <= zona.bottom(); ++y)
                n += img.pixelColor(x, y).lightness() < 90 && !es(img.pixelColor(x, y), 70, 70, 70);
        return n;
    };
    EXPECT_GT(letras(QRect(0, base + 3, img.width(), img.height() - base - 3)), 100);
    EXPECT_GT(letras(QRect(qRound(h.ancho), 0, eje - qRound(h.ancho) - 2, base)), 60);
    EXPECT_GT(letras(QRect(eje, 0, img.width() - eje, qRound(h.alto))), 60);
}

TEST(Cualquiera_Dibujo, UnTextoJuntoAlBordeSeLeeEntero) {
    QWidget ventana;
    tkqt::DibujoQt hoja(&ventana, Qt::white, Qt::black);
    hoja.setWidth(150 * 15);
    hoja.setHeight(100 * 15);
    hoja.setFontSize(8);
    hoja.setCurrentX(120 * 15); // the text is some 80 pixels wide
    hoja.setCurrentY(95 * 15);
    hoja.Print("Rentas (pesos)");
    const QImage img = hoja.grab().toImage();
    int tinta = 0;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            tinta += img.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(tinta, 60);
    // Nothing of it touches the last column or row: it was moved in, not cut off.
    for (int y = 0; y < img.height(); ++y)
        EXPECT_GT(img.pixelColor(img.width() - 1, y).lightness(), 200) << y;
    for (int x = 0; x < img.width(); ++x)
        EXPECT_GT(img.pixelColor(x, img.height() - 1).lightness(), 200) << x;
}

// Every pixel of the picture box is its background colour.
bool soloFondo(tkqt::DibujoQt& hoja, QColor fondo) {
    const QImage img = hoja.grab().toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != fondo)
                return false;
    return !img.isNull();
}

// Whatever gives a picture box its size, the geometry the window gives it at creation or the
// program later, all of it shows its background; what is drawn shows until Cls erases it.
TEST(Cualquiera_Dibujo, TodaLaCajaTieneSuFondoYClsLoBorraTodo) {
    const QColor rojo(255, 0, 0);
    QWidget ventana;
    ventana.resize(800, 600);
    tkqt::DibujoQt hoja(&ventana, rojo, Qt::white);
    hoja.setGeometry(10, 10, 417, 273); // 6255 x 4095 twips
    EXPECT_TRUE(soloFondo(hoja, rojo));
    hoja.setWidth(600 * 15);
    hoja.setHeight(400 * 15);
    EXPECT_EQ(hoja.size(), QSize(600, 400));
    EXPECT_TRUE(soloFondo(hoja, rojo));

    hoja.setDrawWidth(2);
    hoja.Line(0, 3000, 9000, 3000, {0, 0, 255}, tk::Relleno::Contorno);
    hoja.Line(100, 100, 1500, 1500, {0, 0, 255}, tk::Relleno::Lleno);
    hoja.setCurrentX(4500);
    hoja.setCurrentY(1500);
    hoja.Print("Histograma");
    EXPECT_FALSE(soloFondo(hoja, rojo));
    const QImage antes = hoja.grab().toImage();
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    hoja.hide(); // covered and uncovered: the same drawing comes back
    hoja.show();
    EXPECT_EQ(hoja.grab().toImage(), antes);

    hoja.Cls();
    EXPECT_EQ(hoja.operaciones(), 0u);
    EXPECT_TRUE(soloFondo(hoja, rojo));
}

} // namespace
} // namespace pruebaqt
