// What a blind or low-vision student relies on beyond the reading of new lines: the focus
// kept when panels close in any order or with Escape, nothing under an open panel taking the
// focus, panels in front of the picture, the focus frame seen (on the menu bar too), the
// picture walked part by part and its changes told, and disabled commands announced.
#include "ayudante_qt.h"

#include <QAccessible>
#include <QMenuBar>
#include <QScreen>
#include <QtMath>
#include <gtest/gtest.h>

#include <algorithm>

namespace pruebaqt {
namespace {

TEST(En1024_Lector, CerrarPanelesEnCualquierOrdenNoPierdeAlEstudiante) {
    Curso c;
    ASSERT_TRUE(c.activada);
    c.resuelto();
    tkqt::ListaQt& ayuda = c.lista("List2");
    ASSERT_TRUE(ayuda.hasFocus());
    c.tecla(Qt::Key_Up);
    const int linea = ayuda.currentIndex().row();

    c.alt(Qt::Key_D);
    c.alt(Qt::Key_C);
    tkqt::ListaQt& creditos = c.lista("List3");
    ASSERT_TRUE(creditos.hasFocus());
    c.tecla(Qt::Key_Down);
    const int lineaCreditos = creditos.currentIndex().row();
    // The description closes behind the credits: the focus stays on the line it was on.
    c.alt(Qt::Key_D);
    EXPECT_TRUE(creditos.hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(creditos.currentIndex().row(), lineaCreditos);
    // The credits close: back to the step the student was reading before either opened.
    c.alt(Qt::Key_C);
    EXPECT_TRUE(ayuda.hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(ayuda.currentIndex().row(), linea);
}

// WCAG 2's contrast between two colours, from 1 to 21.
double luminancia(QColor c) {
    const auto lineal = [](double v) {
        return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}
double contraste(QColor a, QColor b) {
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A focus frame seen from its outer edge at `borde` going inwards by `paso` (one pixel): the
// first `anchos` pixels one colour, standing out at 3:1 or more against what lies outside it
// or against the next colour inwards, which is itself at least 2 pixels wide unless it is
// the inside.
struct Marco {
    QColor anillo, siguiente, fuera;
    int ancho;
};
Marco leeMarco(const QImage& img, QPoint borde, QPoint paso) {
    const QPoint antes = borde - paso;
    Marco m{img.pixelColor(borde), {}, {}, 0};
    if (img.rect().contains(antes))
        m.fuera = img.pixelColor(antes);
    QPoint p = borde;
    while (img.rect().contains(p) && img.pixelColor(p) == m.anillo) {
        ++m.ancho;
        p += paso;
    }
    if (img.rect().contains(p))
        m.siguiente = img.pixelColor(p);
    return m;
}

void compruebaMarco(const QImage& img, QPoint borde, QPoint paso, const char* que) {
    const Marco m = leeMarco(img, borde, paso);
    EXPECT_GE(m.ancho, 2) << que;
    EXPECT_GE(contraste(m.anillo, m.siguiente), 3.0) << que << ": " << m.anillo.name().toStdString()
                                                     << " / " << m.siguiente.name().toStdString();
    // Against what lies around: the ring or the one inside it stands out from it.
    ASSERT_TRUE(m.fuera.isValid()) << que;
    EXPECT_GE(std::max(contraste(m.anillo, m.fuera), contraste(m.siguiente, m.fuera)), 3.0)
        << que << ": " << m.fuera.name().toStdString();
}

TEST(En1024_Lector, ElFocoSeVeEnLaLineaElPieYElDibujo) {
    Curso c;
    ASSERT_TRUE(c.activada);
    c.alt(Qt::Key_E);
    c.alt(Qt::Key_A);
    c.alt(Qt::Key_A);
    tkqt::ListaQt& enunciado = c.lista("List1");
    tkqt::ListaQt& ayuda = c.lista("List2");
    ASSERT_TRUE(ayuda.hasFocus());

    // The current line of the focused panel: band, frame, and its text readable on the band.
    QImage img = ayuda.grab().toImage();
    const qreal razon = img.devicePixelRatio();
    const QRect linea =
        ayuda.visualItemRect(ayuda.currentItem()).translated(ayuda.viewport()->pos());
    const QPoint izquierda(qRound(linea.left() * razon), qRound(linea.center().y() * razon));
    compruebaMarco(img, izquierda, QPoint(1, 0), "línea actual, borde izquierdo");
    const QPoint arriba(qRound(linea.center().x() * razon), qRound(linea.top() * razon));
    compruebaMarco(img, arriba, QPoint(0, 1), "línea actual, borde superior");
    EXPECT_GE(contraste(tkqt::textoBandaFoco, tkqt::bandaFoco), 4.5);
    // The statement panel, without the focus, shows no band at all.
    const QImage sinFoco = enunciado.viewport()->grab().toImage();
    int enBanda = 0;
    for (int y = 0; y < sinFoco.height(); ++y)
        for (int x = 0; x < sinFoco.width(); ++x)
            enBanda += sinFoco.pixelColor(x, y) == tkqt::bandaFoco;
    EXPECT_EQ(enBanda, 0);

    // The caption, by Tab: a frame around it on the photograph.
    c.tecla(Qt::Key_Tab);
    tkqt::EtiquetaQt& pie = c.ventana().etiqueta("Label1");
    ASSERT_TRUE(pie.hasFocus());
    img = c.ventana().superficie().grab().toImage();
    const QRect alrededor = pie.geometry().adjusted(-5, -5, 5, 5);
    compruebaMarco(img,
                   QPoint(qRound(alrededor.left() * razon), qRound(alrededor.center().y() * razon)),
                   QPoint(1, 0), "pie de foto");
    img.save(artefacto("foco_pie.png"));

    // The picture, by Tab again.
    c.tecla(Qt::Key_Tab);
    tkqt::DibujoQt& dibujo = c.dibujo("Picture1");
    ASSERT_TRUE(dibujo.hasFocus());
    img = c.ventana().superficie().grab().toImage();
    const QRect hoja = dibujo.geometry();
    compruebaMarco(img, QPoint(qRound(hoja.left() * razon), qRound(hoja.center().y() * razon)),
                   QPoint(1, 0), "dibujo");
    compruebaMarco(
        img, QPoint(qRound(hoja.center().x() * razon), qRound((hoja.bottom() + 1) * razon) - 1),
        QPoint(0, -1), "dibujo, abajo");
    c.ventana().grab().save(artefacto("foco_dibujo.png"));
}

TEST(En1024_Lector, UnPanelAbiertoQuedaDelanteDelDibujo) {
    Curso c;
    ASSERT_TRUE(c.activada);
    c.resuelto();
    int solapados = 0;
    for (const auto& [tecla, nombre] : {std::pair{Qt::Key_C, "List3"}, {Qt::Key_D, "List4"}}) {
        c.alt(tecla);
        tkqt::ListaQt& panel = c.lista(nombre);
        EXPECT_TRUE(panel.hasFocus()) << nombre;
        const QRect comun = panel.geometry().intersected(c.dibujo("Picture1").geometry());
        if (comun.isEmpty())
            continue;
        ++solapados;
        QWidget* encima = c.ventana().superficie().childAt(comun.center());
        EXPECT_TRUE(encima == &panel || panel.isAncestorOf(encima)) << nombre;
    }
    EXPECT_GT(solapados, 0); // the credits lie over the picture on this screen
}

TEST(En1024_Lector, ElDibujoEsUnaImagenQueSeRecorrePorPartes) {
    Curso c;
    ASSERT_TRUE(c.activada);
    c.resuelto();
    const int nInt = c.p->form().ej.nInt.valor();
    tkqt::DibujoQt& dibujo = c.dibujo("Picture1");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&dibujo);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Graphic);
    EXPECT_EQ(a->text(QAccessible::Name), "Histograma en papel cuadriculado");
    EXPECT_TRUE(a->text(QAccessible::Description).startsWith("Dibujo del histograma: "));
    // The sheet, its title, two axes, two rows of labels and a bar for each class.
    ASSERT_EQ(a->childCount(), 6 + nInt);

    dibujo.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dibujo.parteActual(), -1);
    c.tecla(Qt::Key_Right);
    EXPECT_EQ(dibujo.parteActual(), 0);
    EXPECT_TRUE(a->child(0)->text(QAccessible::Name).startsWith("Hoja cuadriculada de "));
    EXPECT_TRUE(a->child(0)->state().focused);
    EXPECT_EQ(a->focusChild(), a->child(0));
    c.tecla(Qt::Key_End);
    QAccessibleInterface* ultima = a->child(5 + nInt);
    EXPECT_EQ(ultima->text(QAccessible::Name).left(30),
              QString("Rectángulo del intervalo %1: de").arg(nInt).left(30));
    EXPECT_TRUE(ultima->state().focused);
    EXPECT_FALSE(a->child(0)->state().focused);
    c.tecla(Qt::Key_Down); // past the end: stays on the last part
    EXPECT_EQ(dibujo.parteActual(), 5 + nInt);
    c.tecla(Qt::Key_Up);
    EXPECT_EQ(dibujo.parteActual(), 4 + nInt);
    EXPECT_EQ(a->indexOfChild(a->child(4 + nInt)), 4 + nInt);

    // A new exercise starts the walk again, over fewer parts.
    c.alt(Qt::Key_R);
    c.alt(Qt::Key_A);
    EXPECT_EQ(dibujo.parteActual(), -1);
    EXPECT_EQ(a->childCount(), 2);
}

// Escape closes the panel on top, then the one under it, each as its command would, and the
// student is back on the line they were on; with no panel open it does nothing.
TEST(En1024_Lector, EscapeCierraElPanelDeArribaYDevuelveElFoco) {
    Curso c;
    ASSERT_TRUE(c.activada);
    c.resuelto();
    tkqt::ListaQt& ayuda = c.lista("List2");
    c.tecla(Qt::Key_Up);
    const int linea = ayuda.currentIndex().row();
    c.alt(Qt::Key_D);
    c.alt(Qt::Key_C);
    tkqt::ListaQt& descripcion = c.lista("List4");
    tkqt::ListaQt& creditos = c.lista("List3");
    ASSERT_TRUE(creditos.hasFocus());

    c.tecla(Qt::Key_Escape);
    EXPECT_FALSE(creditos.isVisible());
    EXPECT_TRUE(descripcion.isVisible());
    EXPECT_TRUE(descripcion.hasFocus());
    c.tecla(Qt::Key_Escape);
    EXPECT_FALSE(descripcion.isVisible());
    EXPECT_TRUE(ayuda.hasFocus());
    EXPECT_EQ(ayuda.currentIndex().row(), linea);
    c.tecla(Qt::Key_Escape);
    EXPECT_TRUE(ayuda.hasFocus());
    EXPECT_TRUE(c.ventana().isVisible());
    // Escape on the menu bar leaves the bar, as before, and closes nothing.
    c.alt(Qt::Key_D);
    c.tecla(Qt::Key_F10);
    ASSERT_TRUE(c.ventana().menuBar()->hasFocus());
    c.tecla(Qt::Key_Escape);
    EXPECT_TRUE(descripcion.isVisible());
    EXPECT_TRUE(descripcion.hasFocus());
}

// While the description covers the statement and the credits the picture, neither Tab nor a
// click puts the focus on them; once the panels close, Tab reaches them again.
TEST(En1024_Lector, NadaTapadoTomaElFoco) {
    Curso c;
    ASSERT_TRUE(c.activada);
    c.alt(Qt::Key_E);
    c.alt(Qt::Key_A);
    c.alt(Qt::Key_D);
    c.alt(Qt::Key_C);
    tkqt::ListaQt& enunciado = c.lista("List1");
    tkqt::DibujoQt& dibujo = c.dibujo("Picture1");
    ASSERT_TRUE(enunciado.isVisible() && dibujo.isVisible());
    const auto recorre = [&] {
        QStringList vistos;
        for (int i = 0; i < 12; ++i) {
            c.tecla(Qt::Key_Tab);
            vistos << QApplication::focusWidget()->objectName();
        }
        return vistos;
    };
    QStringList vistos = recorre();
    EXPECT_FALSE(vistos.contains("List1")) << vistos.join(' ').toStdString();
    EXPECT_FALSE(vistos.contains("Picture1")) << vistos.join(' ').toStdString();
    EXPECT_TRUE(vistos.contains("List2")) << vistos.join(' ').toStdString();
    // A click on the part of the statement still in view.
    const QRect fila = enunciado.visualItemRect(enunciado.item(enunciado.count() - 1));
    QTest::mouseClick(enunciado.viewport(), Qt::LeftButton, {}, fila.center());
    EXPECT_FALSE(enunciado.hasFocus());

    c.tecla(Qt::Key_Escape);
    c.tecla(Qt::Key_Escape);
    vistos = recorre();
    EXPECT_TRUE(vistos.contains("List1")) << vistos.join(' ').toStdString();
    EXPECT_TRUE(vistos.contains("Picture1")) << vistos.join(' ').toStdString();
}

// A statement written under the open description does not take the focus there: the student
// stays in the description, and goes to the statement's first line as it closes.
TEST(En1024_Lector, UnEnunciadoTapadoTomaElFocoAlDestaparse) {
    Curso c;
    ASSERT_TRUE(c.activada);
    c.alt(Qt::Key_D);
    c.alt(Qt::Key_E);
    tkqt::ListaQt& enunciado = c.lista("List1");
    ASSERT_TRUE(enunciado.isVisible());
    EXPECT_TRUE(c.lista("List4").hasFocus());
    c.tecla(Qt::Key_Escape);
    EXPECT_TRUE(enunciado.hasFocus());
    EXPECT_EQ(enunciado.currentIndex().row(), 0); // its first line, which has text
}

// The command the menu bar is on: a band with its caption at 4.5:1 or more and the two-pixel
// frame of every focused control, also on a command that cannot be chosen now.
TEST(En1024_Lector, LaBarraMuestraDondeEstaElFoco) {
    Curso c;
    ASSERT_TRUE(c.activada);
    QMenuBar* barra = c.ventana().menuBar();
    c.tecla(Qt::Key_F10);
    for (const Comando comando : {Comando::Ejercicio, Comando::Ayuda}) {
        ASSERT_EQ(barra->activeAction(), &c.accion(comando));
        const QImage img = barra->grab().toImage();
        img.save(artefacto(QString("barra_%1.png").arg(static_cast<int>(comando))));
        const qreal razon = img.devicePixelRatio();
        const QRect item = barra->actionGeometry(&c.accion(comando));
        const std::string que = c.accion(comando).text().toStdString();
        // From either side inwards: the bar lies beyond them (the first command starts at the
        // bar's left edge, the commands at its top).
        const int medio = qRound(item.center().y() * razon);
        compruebaMarco(img, QPoint(qRound((item.right() + 1) * razon) - 1, medio), QPoint(-1, 0),
                       que.c_str());
        if (item.left() > 0)
            compruebaMarco(img, QPoint(qRound(item.left() * razon), medio), QPoint(1, 0),
                           que.c_str());
        // The band, in the corner just inside the frame's two rings, against the caption's
        // white.
        const int dentro = 2 * tkqt::anchoMarcoFoco;
        const QColor banda = img.pixelColor(qRound((item.left() + dentro) * razon),
                                            qRound((item.top() + dentro) * razon));
        EXPECT_GE(contraste(banda, tkqt::textoBandaFoco), 4.5) << que;
        c.tecla(Qt::Key_Right);
    }
}

// What the screen shows of a widget: the window's last picture, not the widget painted afresh
// as grab() does, so that a part the widget did not repaint shows as it was.
QImage enPantalla(QWidget& w) {
    const QPoint origen = w.mapTo(w.window(), QPoint(0, 0));
    return w.screen()
        ->grabWindow(w.window()->winId(), origen.x(), origen.y(), w.width(), w.height())
        .toImage();
}

// The band of the command the bar is on, as the screen shows it, by the arrows and by a
// disabled command's letter: the bar repaints the command it reaches, enabled or not, and the
// one it leaves.
TEST(En1024_Lector, LaBarraRepintaElComandoAlQueLlega) {
    Curso c;
    ASSERT_TRUE(c.activada);
    QMenuBar* barra = c.ventana().menuBar();
    // The corner just inside the frame's two rings.
    const auto bandaEn = [&](QAction* a) {
        const QRect item = barra->actionGeometry(a);
        const int dentro = 2 * tkqt::anchoMarcoFoco;
        return enPantalla(*barra).pixelColor(item.left() + dentro, item.top() + dentro);
    };
    const auto bandaDe = [](const QAction* a) {
        return a->isEnabled() ? tkqt::bandaFoco : tkqt::bandaFocoDeshabilitada;
    };
    const auto sinBanda = [&](QAction* a) {
        const QColor color = bandaEn(a);
        return color != tkqt::bandaFoco && color != tkqt::bandaFocoDeshabilitada;
    };
    c.tecla(Qt::Key_F10);
    QAction* anterior = nullptr;
    for (QAction* a : barra->actions()) {
        ASSERT_EQ(barra->activeAction(), a);
        const std::string que = a->text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bandaEn(a) == bandaDe(a); }))
            << que << ": " << bandaEn(a).name().toStdString();
        if (anterior) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return sinBanda(anterior); }))
                << anterior->text().toStdString() << ", dejado por " << que;
        }
        anterior = a;
        c.tecla(Qt::Key_Right);
    }
    c.tecla(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sinBanda(barra->actions().first()); }));
    QAction* ayuda = &c.accion(Comando::Ayuda);
    ASSERT_FALSE(ayuda->isEnabled());
    c.alt(Qt::Key_A);
    ASSERT_EQ(barra->activeAction(), ayuda);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bandaEn(ayuda) == bandaDe(ayuda); }))
        << bandaEn(ayuda).name().toStdString();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The last announcement Qt sent to screen readers.
QString ultimoAnuncio;
void oyeAnuncios(QAccessibleEvent* e) {
    if (e->type() == QAccessible::Announcement)
        ultimoAnuncio = static_cast<QAccessibleAnnouncementEvent*>(e)->message();
}
#endif

// Each step that draws tells a screen reader what the picture gained: by an announcement, or
// where Qt has none, through a notification that nobody sees.
TEST(En1024_Lector, UnPasoQueDibujaAnunciaLoQueGanaElDibujo) {
    Curso c;
    ASSERT_TRUE(c.activada);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ultimoAnuncio.clear();
    const auto anterior = QAccessible::installUpdateHandler(oyeAnuncios);
    QAccessible::setActive(true);
    const auto anuncio = [&]() -> QString {
        QCoreApplication::processEvents(); // announced once the events in hand have run
        return ultimoAnuncio;
    };
#else
    const auto anuncio = [&]() -> QString {
        for (QWidget* w : c.ventana().superficie().findChildren<QWidget*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (a && a->role() == QAccessible::Notification && w->isVisible())
                return a->text(QAccessible::Name);
        }
        return {};
    };
#endif
    c.alt(Qt::Key_E);
    EXPECT_EQ(anuncio(), "");
    c.alt(Qt::Key_A);
    EXPECT_EQ(anuncio(), "Dibujo: la hoja cuadriculada con su título.");
    EXPECT_TRUE(c.lista("List2").hasFocus()); // the step's line keeps the focus
    for (int paso = 3; paso <= 9; ++paso)
        c.alt(Qt::Key_A);
    EXPECT_EQ(anuncio(), "Dibujo: se agregan los ejes.");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(anterior);
#endif
}

} // namespace
} // namespace pruebaqt
