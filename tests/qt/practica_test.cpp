// A whole practice in the real window: once by the keyboard alone (Alt+P, the answers typed and
// checked with Enter, Tab to the button, the bars chosen with the arrows and set with Up, Down,
// Page Up and Page Down), once by the mouse (the menu bar, clicks in the box and on the button, the
// bars set by clicks and a drag), with what a screen reader is given on the way.
#include "ayudante_qt.h"

#include "tutor/practica.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

namespace pruebaqt {
namespace {

struct Practicando : Curso {
    const Form1& form() { return p->form(); }
    tkqt::PanelRespuestaQt& panel() { return ventana().respuesta(); }
    Pregunta actual() { return form().practica().actual(); }
    QString respuesta() {
        QStringList s;
        for (int v : esperada(actual(), form().ej, form().papel))
            s << QString::number(v);
        return s.join(' ');
    }
    // The bar of class i (from 1): the middle of its column, and the height of the middle of
    // its square c up from the axis, logical pixels of the picture.
    QPoint punto(int i, int c) {
        const Papel& papel = form().papel;
        const double x = (i + 2.5) * papel.anchoUnidad / tkqt::twipsPorPixel;
        const double base = dibujo("Picture1").Height() - 2 * papel.altoUnidad;
        const double y = (base - (c - 0.5) * papel.altoUnidad / 2) / tkqt::twipsPorPixel;
        return QPoint(qRound(x), qRound(y));
    }
};

TEST(En1024_Practica, PorElTeclado) {
    Practicando c;
    ASSERT_TRUE(c.activada);
    c.tecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(c.form().practica().activa());
    QLineEdit& caja = c.panel().caja();
    EXPECT_TRUE(c.panel().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &caja);
    // The box is named by the question it answers.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&caja);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), textoDe(Pregunta::FrecuenciaMaxima));
    EXPECT_EQ(c.panel().textoPregunta().text().toStdString(), textoDe(Pregunta::FrecuenciaMaxima));
    // Tab reaches the button, Shift+Tab the box again.
    c.tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &c.panel().boton());
    c.tecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &caja);

    // A wrong answer: the mistake named beside the box, and another try.
    QTest::keyClicks(&caja, QString::number(c.form().ej.nHogares.valor()));
    c.tecla(Qt::Key_Return);
    EXPECT_NE(c.panel().textoVeredicto().text().indexOf("hogares"), -1)
        << c.panel().textoVeredicto().text().toStdString();
    EXPECT_EQ(c.actual(), Pregunta::FrecuenciaMaxima);
    EXPECT_EQ(QApplication::focusWidget(), &caja);
    c.ventana().grab().save(artefacto("practica_1024.png"));
    // Each answer typed over the last and checked with Enter.
    while (c.form().practica().activa() && c.actual() != Pregunta::Rectangulos) {
        caja.selectAll();
        QTest::keyClicks(&caja, c.respuesta());
        c.tecla(Qt::Key_Return);
        EXPECT_EQ(c.panel().textoVeredicto().text(), "¡Correcto!");
    }
    // The bars: the picture takes the keys, its parts are sliders.
    tkqt::DibujoQt& dibujo = c.dibujo("Picture1");
    EXPECT_EQ(QApplication::focusWidget(), &dibujo);
    EXPECT_FALSE(caja.isVisible());
    QAccessibleInterface* hoja = QAccessible::queryAccessibleInterface(&dibujo);
    const int nInt = c.form().ej.nInt.valor();
    ASSERT_EQ(hoja->childCount(), nInt);
    EXPECT_EQ(hoja->child(0)->role(), QAccessible::Slider);
    // Odd classes a square a key (Up), even ones a unit a key (Page Up).
    for (int i = 1; i <= nInt; ++i) {
        c.tecla(Qt::Key_Right);
        EXPECT_EQ(dibujo.parteActual(), i - 1);
        const int f = c.form().ej.frec(i).valor();
        for (int k = 0; k < (i % 2 ? 2 * f : f); ++k)
            c.tecla(i % 2 ? Qt::Key_Up : Qt::Key_PageUp);
        EXPECT_EQ(c.form().practica().barras()[static_cast<std::size_t>(i)], 2 * f)
            << "clase " << i;
    }
    const auto ultimaBarra = [&c, nInt] {
        return c.form().practica().barras()[static_cast<std::size_t>(nInt)];
    };
    const int bien = ultimaBarra();
    c.tecla(Qt::Key_PageDown); // a unit down on the last bar,
    EXPECT_EQ(ultimaBarra(), bien - 2);
    c.tecla(Qt::Key_Up); // a square up,
    EXPECT_EQ(ultimaBarra(), bien - 1);
    c.tecla(Qt::Key_PageUp); // a unit up: one too many,
    EXPECT_EQ(ultimaBarra(), bien + 1);
    c.tecla(Qt::Key_Down); // and back
    QAccessibleInterface* ultima = hoja->child(nInt - 1);
    EXPECT_EQ(ultima->text(QAccessible::Name).toStdString(),
              "Rectángulo del intervalo " + std::to_string(nInt) + ", de " +
                  textoPesos(c.form().ej.lim(nInt - 1)) + " a " +
                  textoPesos(c.form().ej.lim(nInt)) + " pesos");
    EXPECT_EQ(ultima->text(QAccessible::Value).toStdString(),
              valorBarra(2 * c.form().ej.frec(nInt).valor()));
    auto* valor = ultima->valueInterface();
    ASSERT_NE(valor, nullptr);
    EXPECT_DOUBLE_EQ(valor->currentValue().toDouble(), c.form().ej.frec(nInt).valor());
    EXPECT_TRUE(ultima->state().focused);
    c.ventana().grab().save(artefacto("practica_barras_1024.png"));
    // Tab to "Comprobar", and Enter there.
    c.tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &c.panel().boton());
    c.tecla(Qt::Key_Return);
    EXPECT_FALSE(c.form().practica().activa());
    EXPECT_FALSE(c.panel().isVisible());
    // The summary in the help panel, its first line holding the focus.
    const QStringList lineas = Programa::lineas(c.lista("List2"));
    EXPECT_EQ(lineas[lineas.size() - 4],
              " Práctica terminada: 9 de 10 pasos bien al primer intento; puntaje 95 de 100.");
    EXPECT_EQ(QApplication::focusWidget(), &c.lista("List2"));
    EXPECT_EQ(c.lista("List2").currentRow(), lineas.size() - 4);
    EXPECT_FALSE(c.accion(Comando::Ayuda).isEnabled());
    EXPECT_TRUE(c.accion(Comando::Practicar).isEnabled());
}

TEST(En1024_Practica, PorElRaton) {
    Practicando c;
    c.elige(Comando::Practicar);
    ASSERT_TRUE(c.form().practica().activa());
    QLineEdit& caja = c.panel().caja();
    QPushButton& boton = c.panel().boton();
    // The panel under the squared paper, within the window.
    EXPECT_GE(c.panel().y(), c.dibujo("Picture1").geometry().bottom());
    EXPECT_LE(c.panel().geometry().bottom(), c.ventana().superficie().height());
    while (c.actual() != Pregunta::Rectangulos) {
        QTest::mouseClick(&caja, Qt::LeftButton);
        caja.selectAll();
        QTest::keyClicks(&caja, c.respuesta());
        QTest::mouseClick(&boton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    tkqt::DibujoQt& dibujo = c.dibujo("Picture1");
    const int nInt = c.form().ej.nInt.valor();
    for (int i = 1; i <= nInt; ++i) {
        const int bien = 2 * c.form().ej.frec(i).valor();
        if (i == 1) {
            // A drag: from a square too high down to the right one.
            QTest::mousePress(&dibujo, Qt::LeftButton, {}, c.punto(i, bien + 4));
            QMouseEvent mueve(QEvent::MouseMove, c.punto(i, bien),
                              dibujo.mapToGlobal(c.punto(i, bien)), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&dibujo, &mueve);
            QTest::mouseRelease(&dibujo, Qt::LeftButton, {}, c.punto(i, bien));
        } else {
            QTest::mouseClick(&dibujo, Qt::LeftButton, {}, c.punto(i, bien));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(c.form().practica().barras()[static_cast<std::size_t>(i)], bien) << "clase " << i;
        EXPECT_EQ(dibujo.parteActual(), i - 1);
    }
    // The student's green bars are on the picture.
    const QImage img = dibujo.grab().toImage();
    const QPoint centro = c.punto(1, 1);
    EXPECT_EQ(img.pixelColor(centro), QColor(120, 200, 120));
    QTest::mouseClick(&boton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.form().practica().activa());
    EXPECT_EQ(puntaje(c.form().practica().logros()), 100);
    // The solution's bars drawn over them.
    EXPECT_EQ(dibujo.grab().toImage().pixelColor(centro), QColor(0, 0, 255));
    // "Rehacer" gives another table to practise on.
    c.elige(Comando::Rehacer);
    EXPECT_TRUE(c.form().practica().activa());
    EXPECT_TRUE(c.panel().isVisible());
    c.elige(Comando::Borrar);
    EXPECT_FALSE(c.panel().isVisible());
}

} // namespace
} // namespace pruebaqt
