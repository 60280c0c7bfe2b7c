// The program's fonts on a machine without DejaVu Sans, whose fontconfig offers no alias for
// Verdana (a build from source on another distribution): run with a fontconfig that holds only
// the Liberation fonts.
#include "ayudante_qt.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace pruebaqt {
namespace {

using SoloLiberation = ConPrograma;

TEST_F(SoloLiberation, VerdanaSeDibujaConLaLetraProporcionalQueHay) {
    ASSERT_FALSE(QFontDatabase::families().contains("DejaVu Sans"))
        << "run with FONTCONFIG_FILE naming pantallas/solo_liberation.conf";
    ASSERT_TRUE(p.expuesta);
    std::vector<const QWidget*> conLetra{
        &p.ventana().superficie(), &p.lista("List1"),
        &p.lista("List2"),         &p.lista("List3"),
        &p.lista("List4"),         &p.lista("List5"),
        &p.dibujo("Picture1"),     &p.ventana().etiqueta("Label1")};
    for (const QWidget* w : conLetra) {
        const QFontInfo letra(w->font());
        EXPECT_EQ(letra.family().toStdString(), "Liberation Sans") << w->objectName().toStdString();
        EXPECT_FALSE(letra.fixedPitch()) << w->objectName().toStdString();
    }

    // The widest statement, of seventeen classes, fits its panel: no line runs past its edge.
    p.elige(Comando::Ejercicio);
    Form1& f = p.p->form();
    f.ej.nInt = 17;
    f.ej.lim(0) = 600;
    for (int i = 1; i <= 17; ++i) {
        f.ej.frec(i) = 99;
        f.ej.lim(i) = 10600.0f + 10000.0f * static_cast<float>(i);
    }
    f.ej.frecMax = 99;
    f.ej.nHogares = 1683;
    f.leeEscribe(1);
    QCoreApplication::processEvents();
    const tkqt::ListaQt& enunciado = p.lista("List1");
    EXPECT_EQ(enunciado.horizontalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace pruebaqt
