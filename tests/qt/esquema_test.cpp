// The window under a desktop's dark or high-contrast colour scheme: the photograph, the panels and
// the squared paper look as under the default scheme, and a command that cannot be chosen is
// still seen on the menu bar, which takes the scheme's colours.
#include "ayudante_qt.h"

#include <QApplication>
#include <QMenuBar>
#include <QtMath>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace pruebaqt {
namespace {

// WCAG 2's contrast between two colours, from 1 to 21.
double contraste(QColor a, QColor b) {
    const auto luminancia = [](QColor c) {
        const auto lineal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's scheme as KDE's platform theme makes it from kdeglobals: the normal colours, and
// disabled text derived from the buttons' ground (on a black ground, black).
struct Esquema {
    const char* nombre;
    QColor ventana, vista, texto, textoDeshabilitado;
};
const Esquema esquemas[] = {
    {"oscuro", {49, 54, 59}, {35, 38, 41}, {239, 240, 241}, {98, 108, 118}},
    {"negro", {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}},
};

QPalette paleta(const Esquema& e) {
    QPalette p;
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool apagado = grupo == QPalette::Disabled;
        const QColor texto = apagado ? e.textoDeshabilitado : e.texto;
        p.setColor(grupo, QPalette::Window, e.ventana);
        p.setColor(grupo, QPalette::Button, e.ventana);
        p.setColor(grupo, QPalette::Base, apagado ? e.ventana : e.vista);
        p.setColor(grupo, QPalette::AlternateBase, e.vista);
        p.setColor(grupo, QPalette::WindowText, texto);
        p.setColor(grupo, QPalette::ButtonText, texto);
        p.setColor(grupo, QPalette::Text, texto);
    }
    return p;
}

// The scheme of the desktop while it lives, the one before afterwards.
class ConEsquema {
public:
    explicit ConEsquema(const std::optional<Esquema>& e) : antes_(QApplication::palette()) {
        if (e)
            QApplication::setPalette(paleta(*e));
    }
    ~ConEsquema() { QApplication::setPalette(antes_); }
    ConEsquema(const ConEsquema&) = delete;
    ConEsquema& operator=(const ConEsquema&) = delete;

private:
    QPalette antes_;
};

// What a course shows at its end with both information panels open, below the menu bar, and
// how far the caption of each disabled command stands from the bar's ground.
struct Vista {
    QImage superficie;
    std::vector<double> deshabilitadas;
};

Vista curso(const std::optional<Esquema>& esquema) {
    ConEsquema conEsquema(esquema);
    Programa p;
    EXPECT_TRUE(p.activa());
    p.p->form().pideNumero(314159);
    p.resuelto();
    p.alt(Qt::Key_D);
    p.alt(Qt::Key_C);
    Vista v{p.ventana().superficie().grab().toImage(), {}};

    QMenuBar* barra = p.ventana().menuBar();
    const QImage imagenBarra = barra->grab().toImage();
    const QRect ultimo = barra->actionGeometry(barra->actions().last());
    const QColor fondo = imagenBarra.pixelColor(ultimo.right() + 10, ultimo.center().y());
    for (QAction* a : barra->actions()) {
        if (a->isEnabled())
            continue;
        const QRect r = barra->actionGeometry(a);
        double mayor = 1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                mayor = std::max(mayor, contraste(imagenBarra.pixelColor(x, y), fondo));
        v.deshabilitadas.push_back(mayor);
    }
    return v;
}

// A practice under way: the question, a wrong answer in its box, its verdict, the focus there.
QImage practica(const std::optional<Esquema>& esquema) {
    ConEsquema conEsquema(esquema);
    Programa p;
    EXPECT_TRUE(p.activa());
    p.p->form().pideNumero(314159);
    p.alt(Qt::Key_P);
    QWidget* caja = QApplication::focusWidget();
    EXPECT_EQ(caja, &p.ventana().respuesta().caja());
    QTest::keyClicks(caja, "1");
    QTest::keyClick(caja, Qt::Key_Return);
    QCoreApplication::processEvents();
    return p.ventana().superficie().grab().toImage();
}

// The practice's panel, its box and its button look the same under any scheme, as the other
// panels do.
TEST(En1024_Lector, LaPracticaNoCambiaConElEsquema) {
    // The box's cursor shown steadily, not blinking between two pictures.
    const int parpadeo = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const QImage base = practica(std::nullopt);
    for (const Esquema& e : esquemas) {
        const QImage v = practica(e);
        v.save(artefacto(QString("esquema_practica_%1.png").arg(e.nombre)));
        ASSERT_EQ(v.size(), base.size()) << e.nombre;
        int distintos = 0;
        for (int y = 0; y < base.height(); ++y)
            for (int x = 0; x < base.width(); ++x)
                distintos += v.pixel(x, y) != base.pixel(x, y);
        EXPECT_EQ(distintos, 0) << e.nombre;
    }
    QApplication::setCursorFlashTime(parpadeo);
}

TEST(En1024_Lector, LosPanelesYElPapelNoCambianYLoDeshabilitadoSeVe) {
    const Vista base = curso(std::nullopt);
    ASSERT_FALSE(base.superficie.isNull());
    ASSERT_EQ(base.deshabilitadas.size(), 2u); // "Ejercicio" and "Ayuda"
    for (const Esquema& e : esquemas) {
        const Vista v = curso(e);
        v.superficie.save(artefacto(QString("esquema_%1.png").arg(e.nombre)));
        ASSERT_EQ(v.superficie.size(), base.superficie.size()) << e.nombre;
        int distintos = 0;
        QPoint primero(-1, -1);
        for (int y = 0; y < base.superficie.height(); ++y)
            for (int x = 0; x < base.superficie.width(); ++x)
                if (v.superficie.pixel(x, y) != base.superficie.pixel(x, y)) {
                    if (!distintos++)
                        primero = QPoint(x, y);
                }
        EXPECT_EQ(distintos, 0) << e.nombre << ", el primero en " << primero.x() << ", "
                                << primero.y();
        ASSERT_EQ(v.deshabilitadas.size(), base.deshabilitadas.size()) << e.nombre;
        for (std::size_t i = 0; i < base.deshabilitadas.size(); ++i)
            EXPECT_GE(v.deshabilitadas[i], base.deshabilitadas[i]) << e.nombre << ", " << i;
    }
}

} // namespace
} // namespace pruebaqt
