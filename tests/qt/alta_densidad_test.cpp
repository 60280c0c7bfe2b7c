// A screen of two device pixels to the logical pixel: the same layout in logical pixels, and a
// picture drawn at full resolution.
#include "ayudante_qt.h"

#include <QScreen>
#include <gtest/gtest.h>

namespace pruebaqt {
namespace {

using EnDpr2 = ConPrograma;

TEST_F(EnDpr2, MismaDisposicionYDibujoNitido) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    p.elige(Comando::Ejercicio);
    p.elige(Comando::Ayuda); // the squared paper
    p.elige(Comando::Ayuda);

    EXPECT_EQ(p.ventana().width(), 1024);
    EXPECT_EQ(p.lista("List1").geometry().topLeft(), QPoint(7, 7));
    EXPECT_EQ(p.lista("List1").width(), 492);
    EXPECT_EQ(p.lista("List1").height(), 182);
    tkqt::DibujoQt& hoja = p.dibujo("Picture1");
    EXPECT_EQ(hoja.pos(), QPoint(504, 7));
    EXPECT_EQ(hoja.size(), QSize(502, 620));

    const QImage img = hoja.grab().toImage();
    EXPECT_EQ(img.devicePixelRatio(), 2.0);
    EXPECT_EQ(img.size(), QSize(1004, 1240));
    // A grid line one logical pixel wide is two device pixels of pure grey, with no blur of
    // half tones on either side.
    const int x = qRound(img.width() - 2 * p.p->form().papel.anchoUnidad / 15 * 2) + 40;
    const int y = 1;
    int gris = 0, intermedio = 0;
    // Sixty device pixels, or up to the right edge where the units are narrow: at least two
    // half units either way, so at least one grid line.
    for (int i = 0; i < 60 && x + i < img.width(); ++i) {
        const QColor c = img.pixelColor(x + i, y);
        if (c == QColor(200, 200, 200))
            ++gris;
        else if (c != QColor(255, 255, 192))
            ++intermedio;
    }
    EXPECT_GT(gris, 0);
    EXPECT_EQ(gris % 2, 0);
    EXPECT_EQ(intermedio, 0);
    hoja.grab().save(artefacto("papel_dpr2.png"));
}

} // namespace
} // namespace pruebaqt
