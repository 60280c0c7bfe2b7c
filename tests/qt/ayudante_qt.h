// What the tests of the Qt layer share: the real program's window, driven through its menu
// bar with the mouse as a user would.
#pragma once

#include "qt/programa_qt.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pruebaqt {

using disenio::Comando;

struct Programa {
    Programa() {
        p = std::make_unique<tkqt::ProgramaQt>();
        p->carga();
        p->ventana().show();
        expuesta = QTest::qWaitForWindowExposed(&p->ventana());
    }

    tkqt::VentanaQt& ventana() { return p->ventana(); }
    tkqt::ListaQt& lista(const char* n) { return ventana().lista(n); }
    tkqt::DibujoQt& dibujo(const char* n) { return ventana().dibujo(n); }
    QAction& accion(Comando c) { return ventana().accion(c); }

    // Gives the window the keyboard, as a student's window has it where a window manager
    // activates it; whether it became the active window.
    bool activa() {
        ventana().activateWindow();
        return QTest::qWaitForWindowActive(&ventana());
    }

    // Presses the key where the keyboard focus is (on the window where nothing has it), as a
    // student does, and lets what it does happen.
    void tecla(Qt::Key t, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* destino = QApplication::focusWidget();
        QTest::keyClick(destino ? destino : &ventana(), t, m);
        QCoreApplication::processEvents();
    }
    void alt(Qt::Key t) { tecla(t, Qt::AltModifier); }
    // The whole solution by the keyboard ("Ejercicio", then "Ayuda" to the last step), with
    // the drawing complete.
    void resuelto() {
        alt(Qt::Key_E);
        for (int paso = 2; paso <= 16; ++paso)
            alt(Qt::Key_A);
    }

    // Clicks the item on the menu bar, as a user would.
    void elige(Comando c) {
        QMenuBar* barra = ventana().menuBar();
        const QRect r = barra->actionGeometry(&accion(c));
        QTest::mouseClick(barra, Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }

    // The captions as shown on the bar, without the mnemonic marks.
    QStringList captions() {
        QStringList c;
        for (QAction* a : ventana().menuBar()->actions())
            c << a->text().remove('&');
        return c;
    }

    // Of the seven commands of a course, left to right ("Practicar" has tests of its own).
    std::vector<bool> habilitados() {
        std::vector<bool> h;
        for (QAction* a : ventana().menuBar()->actions())
            if (a != &accion(Comando::Practicar))
                h.push_back(a->isEnabled());
        return h;
    }

    static QStringList lineas(const tkqt::ListaQt& l) {
        QStringList s;
        for (int i = 0; i < l.count(); ++i)
            s << l.item(i)->text();
        return s;
    }

    std::unique_ptr<tkqt::ProgramaQt> p;
    bool expuesta = false;
};

// The program's window made the active one as it starts, as a student's window is where a
// window manager activates it; whether it became so, for the test to assert.
struct Curso : Programa {
    Curso() { activada = activa(); }
    bool activada = false;
};

// The suite whose every test starts with the program's window shown, as p:
//   using En1024_Teclado = ConPrograma;
//   TEST_F(En1024_Teclado, ...) { p.elige(Comando::Ejercicio); ... }
class ConPrograma : public testing::Test {
protected:
    Programa p;
};
// The same for a suite of parametrised tests.
template <typename T>
class ConProgramaParam : public ConPrograma, public testing::WithParamInterface<T> {};

// The solution's bars, filled in pure blue: how many pixels of img have that colour, of every
// other one each way (plenty to tell bars drawn from none, at a quarter of the looking).
inline int pixelesAzules(const QImage& img) {
    int azules = 0;
    for (int x = 0; x < img.width(); x += 2)
        for (int y = 0; y < img.height(); y += 2)
            azules += img.pixelColor(x, y) == QColor(0, 0, 255);
    return azules;
}

// Where the tests leave the pictures they make, for a person to look at.
QString artefacto(const QString& nombre);

} // namespace pruebaqt
