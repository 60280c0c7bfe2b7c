// The desktop program's command line: --ejercicio N as a teacher types it, Qt's own options
// left to Qt, and anything else refused with one line that is safe to write to a terminal.
#include "qt/programa_qt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Linea {
    const char* nombre;
    std::vector<std::string> argumentos;
    std::int32_t numero; // asked for; 0 for none
    std::string error;   // the line written, "" when the command line is taken
    // Written on standard output for --help and --version: "usage" for the usage, or the text.
    std::string salida = "";
};

void PrintTo(const Linea& l, std::ostream* os) {
    *os << l.nombre;
}

class Ordenes : public testing::TestWithParam<Linea> {};

TEST_P(Ordenes, SeTomaOSeRechazaConUnaLinea) {
    std::vector<std::string> textos = {"histograma"};
    textos.insert(textos.end(), GetParam().argumentos.begin(), GetParam().argumentos.end());
    std::vector<char*> argv;
    for (std::string& t : textos)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    const tkqt::Ordenes o = tkqt::leeOrdenes(static_cast<int>(textos.size()), argv.data());
    EXPECT_EQ(o.error, GetParam().error);
    EXPECT_EQ(o.numero, GetParam().error.empty() ? GetParam().numero : 0);
    if (GetParam().salida == "usage") {
        // Short, in Spanish, naming every option of the program's, and Qt's by reference.
        EXPECT_TRUE(o.salida.starts_with("Uso: histograma [--ejercicio N] [opciones de Qt]\n"))
            << o.salida;
        for (const char* nombra :
             {"--ejercicio N", "-h, --help", "--version", "-platform", "https://doc.qt.io/"})
            EXPECT_NE(o.salida.find(nombra), std::string::npos) << nombra;
        EXPECT_LE(std::count(o.salida.begin(), o.salida.end(), '\n'), 24);
    } else {
        EXPECT_EQ(o.salida, GetParam().salida);
    }
}

const std::string espera = ": --ejercicio espera un número entero de 1 a 999999.\n";
const std::string opciones = ": las opciones son --ejercicio N, con N un número entero de 1 a "
                             "999999, y las de Qt (histograma --help las describe).\n";
std::string noEsOpcion(const std::string& que) {
    return "histograma: «" + que + "» no es una opción de histograma" + opciones;
}
std::string noEsNumero(const std::string& que) {
    return "histograma: «" + que + "» no es un número de ejercicio" + espera;
}

INSTANTIATE_TEST_SUITE_P(
    Cualquiera_Ordenes, Ordenes,
    testing::Values(
        Linea{"nada", {}, 0, ""}, Linea{"el_numero", {"--ejercicio", "9"}, 9, ""},
        Linea{"con_igual", {"--ejercicio=314159"}, 314159, ""},
        Linea{"ceros_a_la_izquierda", {"--ejercicio", "00000000000000000042"}, 42, ""},
        // As the page takes it: blanks around it, from a quoted or pasted number.
        Linea{"blancos_alrededor", {"--ejercicio", " 42 "}, 42, ""},
        Linea{"blancos_con_igual", {"--ejercicio=\t7\n"}, 7, ""},
        Linea{"blanco_en_medio", {"--ejercicio", "4 2"}, 0, noEsNumero("4 2")},
        // The usage and the version, whatever else the line holds after them.
        Linea{"ayuda", {"--help"}, 0, "", "usage"}, Linea{"ayuda_corta", {"-h"}, 0, "", "usage"},
        Linea{"ayuda_tras_opciones",
              {"-platform", "offscreen", "--ejercicio", "9", "--help"},
              0,
              "",
              "usage"},
        Linea{"version", {"--version", "--foo"}, 0, "", "histograma 1.0.0\n"},
        Linea{"ayuda_tras_un_error", {"--foo", "--help"}, 0, noEsOpcion("--foo")},
        // Qt's own, with their values, around it; with one dash or two.
        Linea{"opciones_de_qt",
              {"-platform", "offscreen", "--style", "fusion", "-reverse", "--ejercicio", "7",
               "-stylesheet=a.qss", "--qwindowtitle", "--ejercicio", "-qmljsdebugger=port:1"},
              7,
              ""},
        Linea{"el_valor_de_qt_no_es_una_opcion", {"-display", "--foo", "--ejercicio", "5"}, 5, ""},
        // Misspelt, or nothing the program knows.
        Linea{"en_mayusculas", {"--EJERCICIO", "9"}, 0, noEsOpcion("--EJERCICIO")},
        Linea{"con_un_guion", {"-ejercicio", "9"}, 0, noEsOpcion("-ejercicio")},
        Linea{"desconocida", {"--foo"}, 0, noEsOpcion("--foo")},
        Linea{"suelto", {"9"}, 0, noEsOpcion("9")},
        Linea{"igual_donde_qt_no_lo_lee",
              {"-platform=offscreen"},
              0,
              noEsOpcion("-platform=offscreen")},
        Linea{"tras_un_numero_bueno",
              {"--ejercicio", "9", "--ejercicios"},
              0,
              noEsOpcion("--ejercicios")},
        // The value echoed safely: control characters shown, a long one cut.
        Linea{"numero_malo", {"--ejercicio", "abc"}, 0, noEsNumero("abc")},
        Linea{"caracteres_de_control",
              {"--ejercicio", "1\x1b[2J\n\t\x7f"},
              0,
              noEsNumero("1\\x1b[2J\\x0a\\x09\\x7f")},
        Linea{"control_c1_y_bytes_sueltos",
              {"--x\xc2\x9b\xff\xc3"},
              0,
              noEsOpcion("--x\\xc2\\x9b\\xff\\xc3")},
        Linea{"acentos_intactos", {"--ejercicio", "año¿ñ€𝄞"}, 0, noEsNumero("año¿ñ€𝄞")},
        Linea{"muy_largo",
              {"--ejercicio", std::string(200, '9')},
              0,
              noEsNumero(std::string(40, '9') + "…")},
        Linea{"largo_con_controles",
              {"--" + std::string(60, '\x07')},
              0,
              noEsOpcion("--" +
                         [] {
                             std::string s;
                             for (int k = 0; k < 38; ++k)
                                 s += "\\x07";
                             return s + "…";
                         }())}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
