// The picture described in words, stage by stage, for a screen reader: a summary of what is
// drawn so far, and its parts one by one.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

namespace {

using disenio::Comando;

// A single form walks through the whole solution, so each later row builds on the state left by
// the rows before it. The summary is replaced at each stage and compared whole, while the parts
// pile up in drawing order.
TEST(DescripcionDelDibujo, CreceConCadaEtapaHastaNombrarCadaBarra) {
    falso::FormularioFalso f(15360, 11520, {0.25f}); // 12 classes of 400 pesos from 620
    f.form.Form_Load();
    f.form.ejecuta(Comando::Ejercicio);
    struct Tras {
        int paso; // the step that draws the stage
        std::string resumen;
        std::vector<std::string> partesNuevas;
    };
    // The sheet has five units more than the classes across and five more than the largest
    // frequency down: 12 + 5 = 17 units make 34 columns, and 11 + 5 = 16 make 32 rows. Labels take
    // every second limit, 620 + 2 * 400 = 1420 and so on to 5420. The vertical ones end at 12
    // because 11 / 2 = 5.5 rounds to 6.
    const std::vector<Tras> tras = {
        {2,
         "Dibujo del histograma: la hoja cuadriculada con su título.",
         // Rows by columns, as step 5 says: 32 filas por 34 columnas.
         {"Hoja cuadriculada de 32 filas por 34 columnas, dos cuadritos por unidad.",
          "Título: «Histograma de rentas Familiares»."}},
        {9,
         "Dibujo del histograma: la hoja cuadriculada con su título y los ejes.",
         {"Eje vertical, a 2 unidades del borde izquierdo.",
          "Eje horizontal, a 2 unidades del borde inferior."}},
        {10,
         "Dibujo del histograma: la hoja cuadriculada con su título, los ejes y los rótulos del "
         "eje horizontal.",
         {"Rótulos del eje horizontal, «Rentas (pesos)»: 620, 1420, 2220, 3020, 3820, 4620, "
          "5420."}},
        {12,
         "Dibujo del histograma: la hoja cuadriculada con su título, los ejes y los rótulos de "
         "los dos ejes.",
         {"Rótulos del eje vertical, «frec»: de 0 a 12 de 2 en 2."}},
        {14,
         "Dibujo del histograma: la hoja cuadriculada con su título, los ejes, los rótulos de "
         "los dos ejes y el primer rectángulo.",
         {"Rectángulo del intervalo 1: de 620 a 1020 pesos, frecuencia 8."}},
        {16,
         "Dibujo del histograma: la hoja cuadriculada con su título, los ejes, los rótulos de "
         "los dos ejes y los 12 rectángulos.",
         {"Rectángulo del intervalo 2: de 1020 a 1420 pesos, frecuencia 8.",
          "Rectángulo del intervalo 3: de 1420 a 1820 pesos, frecuencia 8.",
          "Rectángulo del intervalo 4: de 1820 a 2220 pesos, frecuencia 11.",
          "Rectángulo del intervalo 5: de 2220 a 2620 pesos, frecuencia 11.",
          "Rectángulo del intervalo 6: de 2620 a 3020 pesos, frecuencia 11.",
          "Rectángulo del intervalo 7: de 3020 a 3420 pesos, frecuencia 11.",
          "Rectángulo del intervalo 8: de 3420 a 3820 pesos, frecuencia 6.",
          "Rectángulo del intervalo 9: de 3820 a 4220 pesos, frecuencia 6.",
          "Rectángulo del intervalo 10: de 4220 a 4620 pesos, frecuencia 6.",
          "Rectángulo del intervalo 11: de 4620 a 5020 pesos, frecuencia 6.",
          "Rectángulo del intervalo 12: de 5020 a 5420 pesos, frecuencia 6."}},
    };
    std::vector<std::string> partes;
    // Starts at 2 because the exercise command already shows step 1. The counter lives outside the
    // loop over the stages, so the row for step 9 asks for steps 3 to 9 and no step is asked for
    // twice.
    int paso = 2;
    for (const auto& t : tras) {
        for (; paso <= t.paso; ++paso)
            f.form.ejecuta(Comando::Ayuda);
        partes.insert(partes.end(), t.partesNuevas.begin(), t.partesNuevas.end());
        EXPECT_EQ(f.Picture1.descripcion, t.resumen) << "tras el paso " << t.paso;
        EXPECT_EQ(f.Picture1.partes, partes) << "tras el paso " << t.paso;
    }
}

// The sheet's rows and columns are the ones step 5 gives, in its order.
TEST(DescripcionDelDibujo, FilasYColumnasComoElPaso5) {
    falso::FormularioFalso f(15360, 11520, {0.25f});
    f.form.Form_Load();
    f.form.ejecuta(Comando::Ejercicio);
    for (int paso = 2; paso <= 5; ++paso)
        f.form.ejecuta(Comando::Ayuda);
    // The text of step 5 is the entry before the last. With fewer than two entries the unsigned
    // subtraction wraps round and at() throws, so the test fails instead of reading outside the
    // list.
    const std::string& paso5 = f.List2.items.at(f.List2.items.size() - 2);
    // Cuts out the word just before " filas". In a text where " filas" starts at 20 and the
    // previous space is at 17, the substring starts at 18 and takes 20 - 17 - 1 = 2 characters,
    // such as "32".
    const auto filas = paso5.find(" filas");
    const auto numero = paso5.rfind(' ', filas - 1);
    const std::string n = paso5.substr(numero + 1, filas - numero - 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The words around the number keep 32 from matching 132 or 320, and rows from passing
    // for columns.
    EXPECT_EQ(f.Picture1.partes.at(0).rfind("Hoja cuadriculada de " + n + " filas por ", 0), 0u)
        << paso5 << " / " << f.Picture1.partes.at(0);
}

} // namespace
