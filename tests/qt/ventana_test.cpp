// The window as a user first sees it, on the design screen and on a narrow one.
#include "ayudante_qt.h"
#include "qt/escritorio_qt.h"

#include <QDir>
#include <QFontInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace pruebaqt {

QString artefacto(const QString& nombre) {
    QDir().mkpath("artefactos");
    return QDir("artefactos").absoluteFilePath(nombre);
}

namespace {

const QStringList captions = {"Ejercicio", "Ayuda",       "Rehacer",   "Borrar",
                              "Practicar", "Descripción", "Acerca de", "Salir"};

using En1024 = ConPrograma;

TEST_F(En1024, ArranqueComoLoVeElUsuario) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    tkqt::VentanaQt& v = p.ventana();

    EXPECT_EQ(v.windowTitle().toStdString(), disenio::tituloVentana);
    EXPECT_EQ(v.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(v.width(), 1024);
    EXPECT_EQ(v.height(), 746); // 11191.68 twips
    EXPECT_EQ(p.captions(), captions);
    EXPECT_EQ(p.habilitados(), (std::vector<bool>{true, false, false, false, true, true, true}));

    for (const char* n : {"List1", "List2", "List3", "List4", "List5"})
        EXPECT_FALSE(p.lista(n).isVisible()) << n;
    EXPECT_FALSE(p.dibujo("Picture1").isVisible());
    EXPECT_FALSE(p.dibujo("Picture2").isVisible());

    tkqt::EtiquetaQt& etiqueta = v.etiqueta("Label1");
    EXPECT_TRUE(etiqueta.isVisible());
    EXPECT_EQ(etiqueta.text(), "Cerros de Serrandel, V Región");
    EXPECT_EQ(etiqueta.x(), 31); // 460.8 twips
    EXPECT_EQ(etiqueta.palette().color(QPalette::WindowText), QColor(255, 255, 255));

    // The panels sit where the layout puts them, in logical pixels.
    EXPECT_EQ(p.lista("List1").geometry().topLeft(), QPoint(7, 7));
    EXPECT_EQ(p.lista("List1").width(), 492);
    EXPECT_EQ(p.dibujo("Picture1").pos(), QPoint(504, 7));

    // The photograph lies behind, unscaled from the client area's top-left corner.
    const QImage foto(":/fondo.png");
    ASSERT_EQ(foto.size(), QSize(1024, 768));
    const QImage pantalla = v.superficie().grab().toImage();
    for (const QPoint punto : {QPoint(10, 10), QPoint(500, 300), QPoint(900, 600)})
        EXPECT_EQ(pantalla.pixelColor(punto), foto.pixelColor(punto)) << punto.x();
    // The caption's letters are white over the photograph, which shows around them.
    const QRect r = etiqueta.geometry();
    int blancos = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            blancos += pantalla.pixelColor(x, y).lightness() > 240;
    EXPECT_GT(blancos, 50);
    EXPECT_EQ(pantalla.pixelColor(r.topLeft()), foto.pixelColor(r.topLeft()));
    v.grab().save(artefacto("arranque_1024.png"));
}

TEST_F(En1024, ControlesConSusColoresYFuentes) {
    const auto fondo = [&](const char* n) { return p.lista(n).palette().color(QPalette::Base); };
    EXPECT_EQ(fondo("List1"), QColor(255, 128, 0));
    EXPECT_EQ(fondo("List2"), QColor(255, 255, 128));
    EXPECT_EQ(fondo("List3"), QColor(192, 192, 192));
    EXPECT_EQ(fondo("List4"), QColor(192, 192, 192));
    // Verdana where there is one, otherwise its closest free relative.
    const QString familia = QFontInfo(p.lista("List3").font()).family();
    EXPECT_TRUE(familia == "Verdana" || familia == "DejaVu Sans") << familia.toStdString();
    EXPECT_DOUBLE_EQ(p.lista("List1").font().pointSizeF(), 11);
    EXPECT_DOUBLE_EQ(p.lista("List3").font().pointSizeF(), 9);
    EXPECT_DOUBLE_EQ(p.lista("List4").font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(p.lista("List5").font().pointSizeF(), 8.25); // the window's font

    // Focus moves through the panels and the caption in their design order, the practice's
    // answer box and its button right after the picture.
    QWidget* w = &p.lista("List1");
    const std::vector<QString> orden = {"List2",    "List3",         "Label1",         "List4",
                                        "Picture1", "RespuestaCaja", "RespuestaBoton", "Picture2",
                                        "List5",    "List1"};
    for (const QString& siguiente : orden) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        EXPECT_EQ(w->objectName(), siguiente);
    }
}

TEST_F(En1024, SalirTerminaElPrograma) {
    int estado = -1;
    QTimer::singleShot(0, [&] { p.elige(Comando::Salir); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    estado = QCoreApplication::exec();
    EXPECT_EQ(estado, 0);
    EXPECT_FALSE(p.ventana().isVisible());
}

// A notice of the window's: a message box with its text, which leaves the window free; a new
// one takes its place, and an empty text takes it away.
TEST_F(En1024, AvisoSinBloquearLaVentana) {
    const auto avisos = [this] {
        QStringList textos;
        for (const QMessageBox* m : p.ventana().findChildren<QMessageBox*>())
            if (m->isVisible()) {
                EXPECT_FALSE(m->isModal());
                textos << m->text();
            }
        return textos;
    };
    p.ventana().avisa("Primero.");
    p.ventana().avisa("Un aviso nuevo.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return avisos() == QStringList{"Un aviso nuevo."}; }))
        << avisos().join(" | ").toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    p.elige(Comando::Ejercicio);
    EXPECT_TRUE(p.lista("List1").isVisible()) << "la ventana sigue a las órdenes";
    p.ventana().avisa("");
    EXPECT_TRUE(QTest::qWaitFor([&] { return avisos().isEmpty(); }));
}

using En800 = ConPrograma;

TEST_F(En800, AvisoDeResolucionYSoloSalir) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 800));
    EXPECT_EQ(p.captions(), captions);
    EXPECT_EQ(p.habilitados(), (std::vector<bool>{false, false, false, false, false, false, true}));
    tkqt::ListaQt& aviso = p.lista("List5");
    EXPECT_TRUE(aviso.isVisible());
    EXPECT_EQ(Programa::lineas(aviso),
              (QStringList{"", "  PARA  UTILIZAR  ESTE  RECURSO  DIDACTICO",
                           "    DEBE  CONFIGURAR  LA  PANTALLA  CON",
                           "      RESOLUCION  1024 X 768  PIXELES"}));
    EXPECT_EQ(aviso.size(), QSize(533, 267)); // 8000 x 4000 twips
    // Centred on the 800 x 800 screen with the width it took (533 pixels, 7995 twips).
    EXPECT_EQ(aviso.pos(), QPoint(134, 267));
    EXPECT_DOUBLE_EQ(aviso.font().pointSizeF(), 15);
    // 800 pixels are exactly 12000 twips: not narrow enough for the red panel.
    EXPECT_FALSE(p.dibujo("Picture2").isVisible());
    // Nothing but "Salir" answers.
    p.elige(Comando::Ejercicio);
    p.elige(Comando::Descripcion);
    EXPECT_FALSE(p.lista("List1").isVisible());
    EXPECT_FALSE(p.lista("List4").isVisible());
    p.ventana().grab().save(artefacto("arranque_800.png"));
}

// Below 12000 twips the red panel shows behind the notice: red all over, also where it
// reaches out from behind the notice.
using En640 = ConPrograma;

TEST_F(En640, PanelRojoEnteroDetrasDelAviso) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(640, 480));
    tkqt::DibujoQt& rojo = p.dibujo("Picture2");
    ASSERT_TRUE(rojo.isVisible());
    EXPECT_TRUE(p.lista("List5").isVisible());
    EXPECT_EQ(rojo.size(), QSize(417, 273)); // 6255 x 4095 twips
    const QImage panel = rojo.grab().toImage();
    int noRojos = 0;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            noRojos += panel.pixelColor(x, y) != QColor(255, 0, 0);
    EXPECT_EQ(noRojos, 0);
    const QImage pantalla = p.ventana().superficie().grab().toImage();
    const QRect r = rojo.geometry();
    for (const QPoint punto : {r.topLeft(), r.bottomRight(), QPoint(r.center().x(), r.top())})
        EXPECT_EQ(pantalla.pixelColor(punto), QColor(255, 0, 0)) << punto.x() << "," << punto.y();
    p.ventana().grab().save(artefacto("arranque_640.png"));
}

// Where the desktop gives the window its place, the start-up lays the window out when the
// desktop first exposes it and before its first paint, once, so that the first picture is the
// final one.
TEST(En1024_Colocacion, ElArranqueSeDisponeAntesDelPrimerMarco) {
    struct Lienzo : QWidget {
        bool dispuesto = false;
        std::vector<bool> pintadasDispuesto; // at every paint, whether it was laid out
        void paintEvent(QPaintEvent*) override { pintadasDispuesto.push_back(dispuesto); }
    };
    Lienzo ventana;
    int veces = 0;
    tkqt::antesDelPrimerMarco(ventana, [&] {
        ++veces;
        EXPECT_TRUE(ventana.windowHandle()->isExposed());
        ventana.dispuesto = true;
    });
    EXPECT_EQ(veces, 0); // not before the window is shown
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QCoreApplication::processEvents();
    ventana.hide();
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QCoreApplication::processEvents();

    EXPECT_EQ(veces, 1);
    ASSERT_FALSE(ventana.pintadasDispuesto.empty());
    EXPECT_TRUE(ventana.pintadasDispuesto.front());
}

} // namespace
} // namespace pruebaqt
