// Display scaling: where the desktop's scale leaves fewer logical pixels than the design screen,
// the layout draws at a lower scale, so that the whole course fits as it does on 1024 x 768.
#include "ayudante_qt.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace pruebaqt {
namespace {

struct CasoEscala {
    const char* nombre;
    QSizeF area;          // work area, logical pixels
    double razon;         // the desktop's device pixels to the logical pixel
    double twipsPorPixel; // expected
};

class EscalaQt : public testing::TestWithParam<CasoEscala> {};

TEST_P(EscalaQt, LaEscalaBajaLoJustoParaLaPantallaDeDiseno) {
    const CasoEscala& c = GetParam();
    EXPECT_NEAR(tkqt::twipsPorPixelPara(c.area, c.razon), c.twipsPorPixel, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cualquiera, EscalaQt,
    testing::Values(
        // The desktop's scale is kept where the area already holds 1024 x 768 pixels.
        CasoEscala{"DisenioSinEscala", {1024, 768}, 1, 15},
        CasoEscala{"GrandeSinEscala", {2560, 1440}, 1, 15},
        CasoEscala{"AltaDensidadQueCabe", {1024, 768}, 2, 15},
        // 1920 x 1080 at 200 %: lowered to 1080 / 768, so the layout gets 1365 x 768.
        CasoEscala{"FullHdAl200", {960, 540}, 2, 15 * 2 / (1080.0 / 768)},
        // 1280 x 800 at 150 %: lowered to 800 / 768.
        CasoEscala{"PortatilAl150", {1280 / 1.5, 800 / 1.5}, 1.5, 15 * 1.5 / (800.0 / 768)},
        // A task bar takes height: the scale follows the work area, not the screen.
        CasoEscala{"FullHdAl200ConPanel", {960, 512}, 2, 15 * 2 / (1024.0 / 768)},
        // Never below one device pixel to the pixel: 1024 x 768 at 125 % gets its own pixels,
        // a task bar on the design screen leaves the layout fewer, and a screen too small stays
        // at its own pixels (the notice tells the user).
        CasoEscala{"DisenioAl125", {1024 / 1.25, 768 / 1.25}, 1.25, 15 * 1.25},
        CasoEscala{"DisenioConPanel", {1024, 738}, 1, 15},
        CasoEscala{"PequenaAl150", {800 / 1.5, 600 / 1.5}, 1.5, 15 * 1.5},
        CasoEscala{"PequenaSinEscala", {800, 600}, 1, 15}),
    [](const testing::TestParamInfo<CasoEscala>& i) { return i.param.nombre; });

// Where Qt already draws at the scale the program kept at start-up, the desktop's own scale
// still bounds the layout's: a screen with more room later gets the layout larger again, up to
// the desktop's scale, never beyond it.
struct CasoEscalaPropia {
    const char* nombre;
    QSizeF area;            // work area, logical pixels
    double razon;           // Qt's device pixels to the logical pixel
    double razonEscritorio; // the desktop's
    double twipsPorPixel;   // expected
};

class EscalaPropiaQt : public testing::TestWithParam<CasoEscalaPropia> {};

TEST_P(EscalaPropiaQt, LaEscalaDelEscritorioSigueSiendoElTecho) {
    const CasoEscalaPropia& c = GetParam();
    EXPECT_NEAR(tkqt::twipsPorPixelPara(c.area, c.razon, c.razonEscritorio), c.twipsPorPixel, 1e-9);
}

constexpr double guardadaFullHd = 1080.0 / 768; // 1920 x 1080 at 200 %, kept at start-up

INSTANTIATE_TEST_SUITE_P(
    Cualquiera, EscalaPropiaQt,
    testing::Values(
        // The screen it was kept for: the layout's pixels are Qt's.
        CasoEscalaPropia{"LaDelArranque", {1920 / guardadaFullHd, 768}, guardadaFullHd, 2, 15},
        // A task bar appears: lowered a little more, as from the desktop's scale.
        CasoEscalaPropia{"ConPanel",
                         {1920 / guardadaFullHd, 1024 / guardadaFullHd},
                         guardadaFullHd,
                         2,
                         15 * guardadaFullHd / (1024.0 / 768)},
        // 2560 x 1440 at 200 %: raised to 1440 / 768, as the desktop's scale would be lowered.
        CasoEscalaPropia{"MasSitio",
                         {2560 / guardadaFullHd, 1440 / guardadaFullHd},
                         guardadaFullHd,
                         2,
                         15 * guardadaFullHd / (1440.0 / 768)},
        // 3840 x 2160 at 200 %: the desktop's scale whole, and no more.
        CasoEscalaPropia{"HastaLaDelEscritorio",
                         {3840 / guardadaFullHd, 2160 / guardadaFullHd},
                         guardadaFullHd,
                         2,
                         15 * guardadaFullHd / 2}),
    [](const testing::TestParamInfo<CasoEscalaPropia>& i) { return i.param.nombre; });

// QT_SCALE_FACTOR multiplies the desktop's device pixels to the logical pixel and divides the
// work area by the same: a scale serves where the program's own rule can lay the window out.
struct CasoVariable {
    const char* nombre;
    double razon; // device pixels to the logical pixel, the variable's factor included
    QSizeF area;  // the work area it leaves, logical pixels
    bool sirve;
};

class EscalaDeLaVariableQt : public testing::TestWithParam<CasoVariable> {};

TEST_P(EscalaDeLaVariableQt, SirveSiLaVentanaCabeYSeLee) {
    const CasoVariable& c = GetParam();
    EXPECT_EQ(tkqt::escalaSirve(c.razon, c.area), c.sirve);
}

constexpr double infinito = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cualquiera, EscalaDeLaVariableQt,
    testing::Values(
        CasoVariable{"Uno", 1, {1024, 768}, true},
        // The scales desktops offer: the program lowers them to fit where they leave too little.
        CasoVariable{"FullHdAl200", 2, {960, 540}, true},
        CasoVariable{"PortatilAl150", 1.5, {1280 / 1.5, 800 / 1.5}, true},
        CasoVariable{"DisenioAl200", 2, {512, 384}, true},
        CasoVariable{"PantallaPequenaAl200", 2, {400, 300}, true}, // the notice, as without it
        CasoVariable{"MitadEnAltaDensidad", 0.5 * 2, {1024, 768}, true},
        CasoVariable{"OchoKAl600", 6, {1280, 720}, true},
        // Too large: a logical pixel over more than two of the layout's, or no room at all.
        CasoVariable{"DisenioAl250", 2.5, {409, 307}, false},
        CasoVariable{"DisenioAl300", 3, {341, 256}, false},
        CasoVariable{"CienMil", 1e5, {0, 0}, false},
        CasoVariable{"MilMillones", 1e9, {0, 0}, false},
        CasoVariable{"MilMillonesUnPixel", 1e9, {1, 1}, false},
        // Under one device pixel to the pixel: unreadable, whatever area Qt makes of it.
        CasoVariable{"Mitad", 0.5, {2048, 1536}, false},
        CasoVariable{"CincoMilesimas", 0.005, {204800, 153600}, false},
        CasoVariable{"UnoEntreDiezALaTrescientos", 1e-300, {0, 0}, false},
        CasoVariable{"Infinita", infinito, {0, 0}, false},
        CasoVariable{"AreaInfinita", 1, {infinito, infinito}, false},
        CasoVariable{"NoEsNumero", std::numeric_limits<double>::quiet_NaN(), {1024, 768}, false}),
    [](const testing::TestParamInfo<CasoVariable>& i) { return i.param.nombre; });

// Whether line i of the list shows its whole height (long lines scroll sideways).
bool lineaEntera(const tkqt::ListaQt& l, int i) {
    const QRect r = l.visualRect(l.model()->index(i, 0));
    return r.top() >= 0 && r.bottom() <= l.viewport()->rect().bottom();
}

// A whole course with both information panels open: nothing leaves the window, the statement
// shows all its lines and the help its last one, as on the design screen.
void cursoDentroDeLaVentana(Programa& p) {
    tkqt::VentanaQt& v = p.ventana();
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // The layout's pixels: the screen's device pixels at the lowered scale.
    const double escala =
        pantalla->devicePixelRatio() * tkqt::twipsPorPixelDiseno / tkqt::twipsPorPixel;
    EXPECT_GE(pantalla->size().height() * pantalla->devicePixelRatio() / escala, 767.5);
    EXPECT_GE(escala, 1.0);
    EXPECT_EQ(v.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(v.width(), pantalla->size().width());
    // Fonts shrink with the layout.
    EXPECT_DOUBLE_EQ(p.lista("List1").font().pointSizeF(),
                     11 * tkqt::twipsPorPixelDiseno / tkqt::twipsPorPixel);
    EXPECT_TRUE(p.accion(Comando::Ejercicio).isEnabled()); // no resolution notice
    EXPECT_FALSE(p.lista("List5").isVisible());
    // So does the menu bar's, with every command on it rather than behind an overflow arrow.
    QMenuBar* barra = v.menuBar();
    EXPECT_DOUBLE_EQ(barra->font().pointSizeF(), QApplication::font(barra).pointSizeF() *
                                                     tkqt::twipsPorPixelDiseno /
                                                     tkqt::twipsPorPixel);
    for (QAction* a : barra->actions())
        EXPECT_LE(barra->actionGeometry(a).right(), barra->width()) << a->text().toStdString();
    // The photograph is drawn in the layout's pixels too: 1024 of them wide, the evening colour
    // beyond.
    const double anchoFoto = 1024 * tkqt::twipsPorPixelDiseno / tkqt::twipsPorPixel;
    const QImage fondo = v.superficie().grab().toImage();
    const int fila = qRound(fondo.height() * 0.5);
    const auto enFondo = [&](double x) {
        return fondo.pixelColor(qRound(x * fondo.devicePixelRatio()), fila) ==
               tkqt::color(disenio::fondoMasAlla);
    };
    EXPECT_FALSE(enFondo(anchoFoto - 4));
    if (anchoFoto + 4 < v.superficie().width()) {
        EXPECT_TRUE(enFondo(anchoFoto + 4));
    }

    p.elige(Comando::Ejercicio);
    p.elige(Comando::Descripcion);
    p.elige(Comando::AcercaDe);
    QCoreApplication::processEvents();
    tkqt::ListaQt& enunciado = p.lista("List1");
    EXPECT_TRUE(lineaEntera(enunciado, 0));
    EXPECT_TRUE(lineaEntera(enunciado, enunciado.count() - 1));
    for (int i = 2; i <= 16; ++i)
        p.elige(Comando::Ayuda);
    QCoreApplication::processEvents();
    tkqt::ListaQt& ayuda = p.lista("List2");
    ASSERT_EQ(ayuda.count(), 56);
    EXPECT_TRUE(lineaEntera(ayuda, ayuda.count() - 1));

    const QRect superficie = v.superficie().rect();
    std::vector<std::pair<const char*, QWidget*>> colocados = {{"Picture1", &p.dibujo("Picture1")},
                                                               {"Label1", &v.etiqueta("Label1")}};
    for (const char* n : {"List1", "List2", "List3", "List4"})
        colocados.emplace_back(n, &p.lista(n));
    for (const auto& [n, w] : colocados) {
        EXPECT_TRUE(w->isVisible()) << n;
        EXPECT_TRUE(superficie.contains(w->geometry())) << n;
    }
    // The picture is drawn at the screen's full resolution, with its bars.
    const QImage img = p.dibujo("Picture1").grab().toImage();
    EXPECT_NEAR(img.devicePixelRatio(), pantalla->devicePixelRatio(), 1e-3); // its pixels whole
    EXPECT_GT(pixelesAzules(img), 1000);

    p.elige(Comando::Borrar);
    EXPECT_TRUE(superficie.contains(v.etiqueta("Label1").geometry()));
}

using EnEscala2 = ConPrograma;

TEST_F(EnEscala2, FullHdAl200ComoUnaPantallaDe1365x768) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(960, 540));
    EXPECT_DOUBLE_EQ(tkqt::twipsPorPixel, 15 * 2 / (1080.0 / 768));
    // 480 ux of a 1365.33-pixel-wide layout, in logical pixels.
    EXPECT_EQ(p.lista("List1").width(), qRound(960 * 0.48));
    cursoDentroDeLaVentana(p);
    p.ventana().grab().save(artefacto("curso_escala2.png"));
}

using EnEscala1_5 = ConPrograma;

TEST_F(EnEscala1_5, PortatilAl150SinAvisoDeResolucion) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    cursoDentroDeLaVentana(p);
    p.ventana().grab().save(artefacto("curso_escala1_5.png"));
}

// The width of the ink darker than `umbral` in the part `caja` (device pixels) of `img`, from
// its first inked column to its last.
int anchoDeTinta(const QImage& img, QRect caja, int umbral) {
    int izquierda = img.width(), derecha = -1;
    caja = caja.intersected(img.rect());
    for (int y = caja.top(); y <= caja.bottom(); ++y)
        for (int x = caja.left(); x <= caja.right(); ++x)
            if (qGray(img.pixel(x, y)) < umbral) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
    return derecha < 0 ? 0 : derecha - izquierda + 1;
}

// The same width for texto as the design screen shows it: in fuente, at its 96 dots per inch and
// one device pixel to the pixel, black on white, its mnemonic (&) underlined.
int anchoEnElDisenio(const QString& texto, const QFont& fuente, int umbral) {
    static constexpr int puntosPorMetro = 3780; // 96 dots per inch
    QImage img(1200, 100, QImage::Format_RGB32);
    img.setDotsPerMeterX(puntosPorMetro);
    img.setDotsPerMeterY(puntosPorMetro);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(fuente);
        p.setPen(Qt::black);
        p.drawText(img.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, texto);
    }
    return anchoDeTinta(img, img.rect(), umbral);
}

// A control's picture, in device pixels.
QImage imagenDe(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

using EnEscalaGuardada = ConPrograma;

// 1920 x 1080 at 200 % keeps 1080 / 768 of the screen's pixels to the layout's: every text of the
// window is that many times its size on the design screen, and its lines as far apart.
TEST_F(EnEscalaGuardada, ElTextoCreceConLaEscalaQueSeGuarda) {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    ASSERT_NEAR(pantalla->devicePixelRatio(), guardadaFullHd, 1e-6);
    EXPECT_NEAR(tkqt::twipsPorPixel, tkqt::twipsPorPixelDiseno, 1e-6);
    EXPECT_EQ(pantalla->size(), QSize(1365, 768));
    p.elige(Comando::Ejercicio);
    QCoreApplication::processEvents();
    const double razon = pantalla->devicePixelRatio();
    // Within two hundredths of the kept scale, or three and a half pixels of the screen for a
    // short word (each of its two edges and its underline fall on whole pixels: "Practicar" came
    // out 3.3 wide of its mark), where text sized in the desktop's logical pixels came out five
    // hundredths short.
    static constexpr double tolerancia = 0.02;
    static constexpr double toleranciaPixeles = 3.5;
    const auto compara = [&](const char* que, int visto, int disenio) {
        ASSERT_GT(disenio, 20) << que;
        const double esperado = disenio * guardadaFullHd;
        EXPECT_NEAR(visto, esperado, std::max(toleranciaPixeles, tolerancia * esperado))
            << que << ": " << visto << " píxeles de la pantalla, " << disenio
            << " en la pantalla de diseño";
    };
    static constexpr int oscuro = 80; // black text on the statement's orange or the bar's grey

    // A line of the statement, black on orange, in the panels' font on the design screen.
    tkqt::ListaQt& enunciado = p.lista("List1");
    const QString linea = enunciado.item(1)->text();
    const QRect fila = enunciado.visualRect(enunciado.model()->index(1, 0));
    const QImage imagen = imagenDe(*enunciado.viewport());
    const QRect enPantalla =
        QRectF(QPointF(fila.topLeft()) * razon, QSizeF(fila.size()) * razon).toRect();
    QFont panel = enunciado.font();
    panel.setPointSizeF(disenio::medidas::puntosPanelesGrande);
    compara("el enunciado", anchoDeTinta(imagen, enPantalla, oscuro),
            anchoEnElDisenio(linea, panel, oscuro));
    // Its lines as far apart as on the design screen, at the same scale.
    const int paso = enunciado.visualRect(enunciado.model()->index(2, 0)).top() - fila.top();
    EXPECT_NEAR(paso * razon / QFontMetrics(panel, &imagen).height() / guardadaFullHd, 1,
                1 / 18.0); // a line's height to one pixel of the design screen's 18

    // Each caption of the menu bar, in the desktop's font on the design screen.
    QMenuBar* barra = p.ventana().menuBar();
    const QImage imagenBarra = imagenDe(*barra);
    for (QAction* a : barra->actions()) {
        if (!a->isEnabled())
            continue; // greyed out, lighter than the ink measured
        const QRect r = barra->actionGeometry(a);
        compara(
            qPrintable(a->text()),
            anchoDeTinta(imagenBarra,
                         QRectF(QPointF(r.topLeft()) * razon, QSizeF(r.size()) * razon).toRect(),
                         oscuro),
            anchoEnElDisenio(a->text(), QApplication::font(barra), oscuro));
    }
    cursoDentroDeLaVentana(p);
    p.ventana().grab().save(artefacto("curso_escala_guardada.png"));
}

} // namespace
} // namespace pruebaqt
