// The picture described in words, stage by stage, for a screen reader.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

namespace {

using disenio::Comando;

TEST(DescripcionDelDibujo, CreceConCadaEtapaHastaNombrarCadaBarra) {
    falso::FormularioFalso f(15360, 11520, {0.25f}); // 12 classes of 400 pesos from 620
    f.form.Form_Load();
    f.form.ejecuta(Comando::Ejercicio);
    const std::vector<std::pair<int, std::string>> tras = {
        // after the step that draws each stage: what the description has gained
        {2, "Hoja cuadriculada de 17 por 16 unidades, de dos cuadritos por unidad, con el "
            "título «Histograma de rentas Familiares»."},
        {9, " Ejes: el vertical a 2 unidades del borde izquierdo y el horizontal a 2 unidades "
            "del borde inferior."},
        {10, " Eje horizontal «Rentas (pesos)», con los rótulos 620, 1420, 2220, 3020, 3820, "
             "4620, 5420."},
        {12, " Eje vertical «frec», con los rótulos de 0 a 12 de 2 en 2."},
        {14, " Rectángulo de la clase 1, de 620 a 1020 pesos, altura 8."},
        {16, " Rectángulos de las demás clases: clase 2, de 1020 a 1420 pesos, altura 8; "
             "clase 3, de 1420 a 1820 pesos, altura 8; clase 4, de 1820 a 2220 pesos, altura 11; "
             "clase 5, de 2220 a 2620 pesos, altura 11; clase 6, de 2620 a 3020 pesos, altura 11; "
             "clase 7, de 3020 a 3420 pesos, altura 11; clase 8, de 3420 a 3820 pesos, altura 6; "
             "clase 9, de 3820 a 4220 pesos, altura 6; clase 10, de 4220 a 4620 pesos, altura 6; "
             "clase 11, de 4620 a 5020 pesos, altura 6; clase 12, de 5020 a 5420 pesos, "
             "altura 6."},
    };
    std::string esperada;
    int paso = 2;
    for (const auto& [pasoQueDibuja, agregado] : tras) {
        for (; paso <= pasoQueDibuja; ++paso)
            f.form.ejecuta(Comando::Ayuda);
        esperada += agregado;
        EXPECT_EQ(f.Picture1.descripcion, esperada) << "tras el paso " << pasoQueDibuja;
    }
}

} // namespace
