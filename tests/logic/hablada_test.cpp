// How screen readers are given the lines whose characters alone would be heard wrong: table
// rows, arithmetic, blank lines, rules. What the panels show stays as it was.
#include "toolkit_falso.h"
#include "tutor/hablada.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using disenio::Comando;

struct Caso {
    std::string linea, hablada;
    friend void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.linea << '"'; }
};

class FormaHablada : public testing::TestWithParam<Caso> {};

TEST_P(FormaHablada, DaLaFormaDeLaTabla) {
    EXPECT_EQ(formaHablada(GetParam().linea), GetParam().hablada);
}

const std::string sangria(24, ' ');

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaHablada,
    testing::Values(
        // Rows of the frequency table, however their blanks fall.
        Caso{sangria + "2      1600 -  2230         8",
             "Intervalo 2: de 1600 a 2230, frecuencia 8"},
        Caso{sangria + "1        620 -  1020         8",
             "Intervalo 1: de 620 a 1020, frecuencia 8"},
        Caso{std::string(22, ' ') + "17      9990 -  12900        14",
             "Intervalo 17: de 9990 a 12900, frecuencia 14"},
        // Signs between two numbers, each one wherever it stands.
        Caso{" 2 x 22 = 44 filas por 2 x 15 = 30 columnas.",
             " 2 por 22 igual a 44 filas por 2 por 15 igual a 30 columnas."},
        Caso{" Nos sobran 50 - 44 = 6 filas y 34 - 30 = 4 columnas.",
             " Nos sobran 50 menos 44 igual a 6 filas y 34 menos 30 igual a 4 columnas."},
        Caso{"44 - 40 = 4", "44 menos 40 igual a 4"},
        // Blank lines, of any length, and the empty one.
        Caso{"", "en blanco"}, Caso{" ", "en blanco"}, Caso{"  ", "en blanco"},
        Caso{std::string(30, ' '), "en blanco"},
        // Signs not between two numbers, and letters that look like one, stay.
        Caso{"Quillantar - Polvarin - Tembrali", "Quillantar - Polvarin - Tembrali"},
        Caso{" 44 - a", " 44 - a"}, Caso{" a - 44", " a - 44"}, Caso{"= 4", "= 4"},
        Caso{"4 =", "4 ="}, Caso{"4 x", "4 x"}, Caso{" 2  x 3", " 2  x 3"},
        Caso{"      RESOLUCION  1024 X 768  PIXELES", "      RESOLUCION  1024 X 768  PIXELES"},
        Caso{"2x3", "2x3"},
        // Lines like a row that are none.
        Caso{sangria + "2      1600 -  2230", sangria + "2      1600 -  2230"},
        Caso{sangria + "2      1600 +  2230         8", sangria + "2      1600 +  2230         8"},
        Caso{std::string(34, ' ') + "Intervalo       frecuencia",
             std::string(34, ' ') + "Intervalo       frecuencia"},
        // Rules of underscores, as the table and the last step draw them, which would be
        // heard as silence.
        Caso{sangria + std::string(24, '_'), "línea"}, Caso{" " + std::string(50, '_'), "línea"},
        Caso{"_", "línea"}, Caso{"__ __  ", "línea"},
        // Underscores among other characters are no rule.
        Caso{" nombre_de_archivo", " nombre_de_archivo"}, Caso{"__ 4", "__ 4"},
        Caso{" Construya un histograma de estos datos.",
             " Construya un histograma de estos datos."}));

// Every panel: each line whose spoken form differs has it, given as the line is appended,
// and no other line has one; what is shown is the line itself.
void compruebaHabladas(const falso::ListBoxFalso& lista) {
    for (int i = 0; i < static_cast<int>(lista.items.size()); ++i) {
        const std::string& linea = lista.items[static_cast<std::size_t>(i)];
        const auto hablada = lista.habladas.find(i);
        if (formaHablada(linea) == linea)
            EXPECT_EQ(hablada, lista.habladas.end()) << lista.nombre() << " línea " << i;
        else if (hablada == lista.habladas.end())
            ADD_FAILURE() << lista.nombre() << " línea " << i << " sin forma hablada: " << linea;
        else
            EXPECT_EQ(hablada->second, formaHablada(linea)) << lista.nombre() << " línea " << i;
    }
}

struct Corte {
    const char* nombre;
    std::string linea, siguiente;
    bool sigue;
    friend void PrintTo(const Corte& c, std::ostream* os) { *os << c.nombre; }
};

class FraseCortada : public testing::TestWithParam<Corte> {};

TEST_P(FraseCortada, SigueEnLaLineaSiguienteSoloEntreTextoCorrido) {
    EXPECT_EQ(sigueEnLaSiguiente(GetParam().linea, GetParam().siguiente), GetParam().sigue);
}

INSTANTIATE_TEST_SUITE_P(
    , FraseCortada,
    testing::Values(
        Corte{"EnMedioDeLaFrase", " distribuir el histograma en forma  ", " armónica dentro", true},
        Corte{"TrasUnaComa", " la frecuencia máxima, 9,", " a lo que hay que agregar", true},
        Corte{"TrasUnPunto", " (también 3). ", " Con lo que queda", false},
        Corte{"TrasDosPuntos", " en pesos locales:", "   Intervalo   frecuencia", false},
        Corte{"HaciaUnaLineaEnBlanco", " RESOLUCION", " ", false},
        Corte{"DesdeUnaLineaEnBlanco", "", " Primero se debe", false},
        Corte{"HaciaUnaRegla", " los rótulos correspondientes", " ______", false},
        Corte{"HaciaUnaFila", " antes de la tabla", sangria + "1        500 -    800         7",
              false},
        Corte{"DesdeUnaFila", sangria + "1        500 -    800         7",
              sangria + "2        800 -  1100         9", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LineasHabladas, CadaPanelDaLaFormaHabladaDeSusLineas) {
    falso::FormularioFalso f(15360, 11520, {0.25f}); // 12 classes of 400 pesos from 620
    f.form.Form_Load();
    f.form.ejecuta(Comando::Ejercicio);
    for (int paso = 2; paso <= 16; ++paso)
        f.form.ejecuta(Comando::Ayuda);
    f.form.ejecuta(Comando::Descripcion);
    f.form.ejecuta(Comando::AcercaDe);
    for (const auto* lista : {&f.List1, &f.List2, &f.List3, &f.List4})
        compruebaHabladas(*lista);

    // The statement's table, row by row, and a step's arithmetic.
    EXPECT_EQ(f.List1.habladas.at(5), "Intervalo 1: de 620 a 1020, frecuencia 8");
    EXPECT_EQ(f.List1.habladas.at(16), "Intervalo 12: de 5020 a 5420, frecuencia 6");
    EXPECT_EQ(f.List1.habladas.at(17), "en blanco");
    int conCuentas = 0;
    for (const auto& [indice, hablada] : f.List2.habladas)
        conCuentas += hablada.find(" igual a ") != std::string::npos;
    EXPECT_EQ(conCuentas, 2); // the two lines of step 7
    // The rules: the one under the table's heading, and the one of the last step.
    const auto reglas = [](const falso::ListBoxFalso& lista) {
        int n = 0;
        for (const auto& [indice, hablada] : lista.habladas)
            n += hablada == "línea";
        return n;
    };
    EXPECT_EQ(reglas(f.List1), 1);
    EXPECT_EQ(reglas(f.List2), 1);
}

TEST(LineasHabladas, ElAvisoDePantallaEstrechaTambien) {
    falso::FormularioFalso f(12000, 9000);
    f.form.Form_Load();
    compruebaHabladas(f.List5);
    EXPECT_EQ(f.List5.habladas.at(0), "en blanco");
}

} // namespace
