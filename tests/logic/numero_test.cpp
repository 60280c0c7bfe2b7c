// The exercise's number: read from text, drawn from the entropy without favouring any, and the
// one table it makes, the same however the program got there and in every build.
#include "exercise/numero.h"
#include "toolkit/azar.h"
#include "toolkit_falso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using disenio::Comando;

// ---------------------------------------------------------------------------------------------
// The number as text.

struct Texto {
    const char* nombre;
    std::string texto;
    std::optional<std::int32_t> numero;
};

void PrintTo(const Texto& t, std::ostream* os) {
    *os << t.nombre;
}

class LeeNumero : public testing::TestWithParam<Texto> {};

TEST_P(LeeNumero, SoloUnEnteroDeUnoA999999) {
    EXPECT_EQ(leeNumero(GetParam().texto), GetParam().numero);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, LeeNumero,
    testing::Values(
        Texto{"uno", "1", 1}, Texto{"el_mayor", "999999", 999999},
        Texto{"cualquiera", "4711", 4711}, Texto{"ceros_a_la_izquierda", "000042", 42},
        Texto{"muchos_ceros_a_la_izquierda", "00000000000000000000007", 7},
        Texto{"vacio", "", std::nullopt}, Texto{"cero", "0", std::nullopt},
        Texto{"solo_ceros", "000", std::nullopt}, Texto{"un_millon", "1000000", std::nullopt},
        Texto{"desbordaria_32_bits", "4294967297", std::nullopt},
        Texto{"enorme", "99999999999999999999999", std::nullopt},
        Texto{"negativo", "-5", std::nullopt}, Texto{"con_signo", "+5", std::nullopt},
        // Blanks around it, as typed, pasted or dictated; never inside it.
        Texto{"blanco_delante", " 5", 5}, Texto{"blanco_detras", "5 ", 5},
        Texto{"blancos_alrededor", " \t 42 \r\n", 42}, Texto{"ceros_entre_blancos", "  0007  ", 7},
        Texto{"solo_blancos", " \t ", std::nullopt}, Texto{"blanco_en_medio", "4 2", std::nullopt},
        Texto{"blanco_y_signo", " -5 ", std::nullopt},
        Texto{"cero_entre_blancos", " 0 ", std::nullopt}, Texto{"decimal", "4.0", std::nullopt},
        Texto{"exponente", "1e3", std::nullopt},
        Texto{"separador_de_miles", "12.345", std::nullopt}, Texto{"letras", "abc", std::nullopt},
        Texto{"cifras_y_letra", "12a", std::nullopt},
        Texto{"cifra_arabe_oriental", "\u0663", std::nullopt},
        Texto{"cero_en_medio",
              std::string("1\0"
                          "2",
                          3),
              std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------------
// The number a page's address asks for: its query and fragment, as a teacher types, pastes or
// adds them to an open page.

struct Direccion {
    const char* nombre;
    std::string direccion; // location.search + location.hash
    std::optional<std::string> valor;
};

void PrintTo(const Direccion& d, std::ostream* os) {
    *os << d.nombre;
}

class NumeroDeLaDireccion : public testing::TestWithParam<Direccion> {};

TEST_P(NumeroDeLaDireccion, ElValorDeEjercicio) {
    EXPECT_EQ(numeroDeLaDireccion(GetParam().direccion), GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(
    Direcciones, NumeroDeLaDireccion,
    testing::Values(Direccion{"ninguna", "", std::nullopt},
                    Direccion{"fragmento", "#ejercicio=42", "42"},
                    Direccion{"consulta", "?ejercicio=42", "42"},
                    // Among other fields, first or last, in the fragment as in the query.
                    Direccion{"entre_otros_del_fragmento", "#x=1&ejercicio=42&y", "42"},
                    Direccion{"tras_otros_de_la_consulta", "?x=1&Ejercicio=+42", " 42"},
                    Direccion{"el_primero_de_dos", "#ejercicio=7&ejercicio=8", "7"},
                    // The fragment, where the page writes its own, wins over the query.
                    Direccion{"el_fragmento_gana", "?ejercicio=5#ejercicio=42", "42"},
                    Direccion{"la_consulta_si_el_fragmento_no_lo_tiene", "?ejercicio=5#x=1", "5"},
                    // As typed: capitals, blanks and escapes around the name; the value as written.
                    Direccion{"mayusculas_y_blancos", "#%20EJERCICIO%20=%20042%20", " 042 "},
                    Direccion{"mas_en_el_fragmento", "#ejercicio=+42", "+42"},
                    Direccion{"vacio", "#ejercicio=", ""},
                    Direccion{"sin_igual", "#ejercicio", std::nullopt},
                    Direccion{"otro_nombre", "#ejercicios=42", std::nullopt},
                    Direccion{"nombre_con_letra_de_mas", "#xejercicio=42", std::nullopt},
                    Direccion{"escape_incompleto", "#ejercicio=4%2", "4%2"},
                    Direccion{"escape_no_hexadecimal", "#ejercicio=%zz", "%zz"},
                    Direccion{"escape_de_utf8", "#ejercicio=%E0%A5%A9", "\xE0\xA5\xA9"},
                    Direccion{"igual_escapado", "#ejercicio%3D42", "42"},
                    Direccion{"almohadilla_sola", "#", std::nullopt},
                    Direccion{"interrogacion_sola", "?", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------------
// A number from the entropy: 32 bits mapped onto 1 to 999 999, those beyond the last whole
// round of 999 999 drawn again.

constexpr std::uint32_t tope = 4'293'995'706u; // 4294 x 999 999

struct Sorteo {
    const char* nombre;
    std::vector<std::uint32_t> entropias;
    std::int32_t numero;
};

void PrintTo(const Sorteo& s, std::ostream* os) {
    *os << s.nombre;
}

class NumeroAlAzar : public testing::TestWithParam<Sorteo> {};

TEST_P(NumeroAlAzar, DeLaEntropiaSinFavorecerNinguno) {
    falso::AzarFalso azar;
    azar.entropias = GetParam().entropias;
    EXPECT_EQ(numeroAlAzar(azar), GetParam().numero);
    EXPECT_EQ(azar.siguienteEntropia, GetParam().entropias.size());
    EXPECT_EQ(azar.sorteos, 0) << "the exercise's own values are not touched";
}

INSTANTIATE_TEST_SUITE_P(
    Entropias, NumeroAlAzar,
    testing::Values(Sorteo{"cero_da_el_primero", {0}, 1},
                    Sorteo{"da_el_ultimo", {999'998}, 999'999},
                    Sorteo{"vuelta_completa", {999'999}, 1},
                    Sorteo{"ultima_vuelta_entera", {tope - 1}, 999'999},
                    Sorteo{"mas_alla_se_sortea_otra_vez", {tope, 41}, 42},
                    Sorteo{"el_maximo_de_32_bits_tambien", {0xFFFF'FFFFu, tope, 7}, 8}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------------
// The program with its own random source, on the recording toolkit; the entropy gives the
// values it is told, then repeats the last one.

struct Programa {
    explicit Programa(std::vector<std::uint32_t> entropias = {0})
        : entropias(std::move(entropias)) {
        form.Form_Load();
    }
    // The statement of the exercise shown.
    const std::vector<std::string>& enunciado() const { return f.List1.items; }

    std::vector<std::uint32_t> entropias;
    std::size_t siguiente = 0;
    falso::FormularioFalso f;
    tk::Azar azar{[this] { return entropias.at(std::min(siguiente++, entropias.size() - 1)); }};
    Form1 form{Controles{f.pantalla, f.ventana,  f.List1,  f.List2,     f.List3, f.List4, f.List5,
                         f.Picture1, f.Picture2, f.Label1, f.Respuesta, f.mEJER, f.mAYUD, f.mREHA,
                         f.mBORR,    f.mPRAC,    f.mDESC,  f.mACER,     f.mSALI, azar}};
};

TEST(NumeroDeEjercicio, ElMismoNumeroDaLaMismaTablaVengaDeDondeVenga) {
    Programa a({5, 6, 7});
    a.form.pideNumero(4711);
    a.form.ejecuta(Comando::Ejercicio);
    const auto enunciado = a.enunciado();
    EXPECT_EQ(a.form.ej.numero, 4711);

    // After other exercises and part of a course, asked for again.
    Programa b({90'000, 123});
    b.form.ejecuta(Comando::Ejercicio);
    for (int k = 0; k < 5; ++k)
        b.form.ejecuta(Comando::Ayuda);
    b.form.ejecuta(Comando::Rehacer);
    b.form.ejecuta(Comando::Borrar);
    ASSERT_NE(b.enunciado(), enunciado);
    b.form.pideNumero(4711);
    b.form.ejecuta(Comando::Ejercicio);
    EXPECT_EQ(b.form.ej.numero, 4711);
    EXPECT_EQ(b.enunciado(), enunciado);

    // A number drawn at random makes the same table as that number asked for.
    Programa c({4710});
    c.form.ejecuta(Comando::Ejercicio);
    EXPECT_EQ(c.form.ej.numero, 4711);
    EXPECT_EQ(c.enunciado(), enunciado);
}

TEST(NumeroDeEjercicio, ElPedidoValeParaElEjercicioSiguienteYLuegoSeSortea) {
    Programa p({99, 199, 299});
    p.form.pideNumero(31);
    p.form.ejecuta(Comando::Descripcion); // asking for nothing new
    p.form.ejecuta(Comando::Ejercicio);
    p.form.ejecuta(Comando::Borrar);
    p.form.ejecuta(Comando::Ejercicio);
    p.form.ejecuta(Comando::Ayuda);
    p.form.ejecuta(Comando::Rehacer);
    // Each new exercise puts its number where the toolkit shows it; the others show nothing.
    EXPECT_EQ(p.f.ventana.numeros, (std::vector<std::int32_t>{31, 100, 200}));
    EXPECT_EQ(p.form.ej.numero, 200);

    // A number asked for counts for "Rehacer" too.
    p.form.pideNumero(999'999);
    p.form.ejecuta(Comando::Rehacer);
    EXPECT_EQ(p.form.ej.numero, 999'999);
}

TEST(NumeroDeEjercicio, UnPedidoFueraDeRangoSeIgnora) {
    for (const std::int32_t pedido : {0, -1, 1'000'000}) {
        Programa p({76});
        p.form.pideNumero(pedido);
        p.form.ejecuta(Comando::Ejercicio);
        EXPECT_EQ(p.form.ej.numero, 77) << pedido;
        EXPECT_TRUE(p.f.ventana.errores.empty()) << pedido;
    }
}

// The number as the user wrote it (the page's address): read as the command line's; one that
// is no number makes the next exercise a random one, and the user is told so beside it, once,
// until the next command.
TEST(NumeroDeEjercicio, UnNumeroEscritoQueNoSirveSeDiceUnaVez) {
    const std::string aviso = "El número de ejercicio pedido no es un número entero de 1 a "
                              "999999: este es un ejercicio nuevo, elegido al azar.";
    struct Escrito {
        std::string texto;
        std::int32_t numero; // 0: none that can be used
    };
    for (const Escrito& e :
         {Escrito{"314159", 314'159}, Escrito{"0000000000000000000042", 42},
          Escrito{"999999", 999'999}, Escrito{" 42 ", 42}, Escrito{"", 0}, Escrito{"0", 0},
          Escrito{"1000000", 0}, Escrito{"abc", 0}, Escrito{"12a", 0}, Escrito{"-5", 0},
          Escrito{std::string(5000, '9'), 0}}) {
        const std::string caso = e.texto.substr(0, 30);
        Programa p({76, 176});
        p.form.pideNumeroEscrito(e.texto);
        p.form.ejecuta(Comando::Descripcion); // asking for nothing new: nothing said yet
        EXPECT_TRUE(p.f.ventana.avisos.empty()) << caso;
        p.form.ejecuta(Comando::Ejercicio);
        EXPECT_EQ(p.form.ej.numero, e.numero != 0 ? e.numero : 77) << caso;
        const auto dicho =
            e.numero != 0 ? std::vector<std::string>{} : std::vector<std::string>{aviso};
        EXPECT_EQ(p.f.ventana.avisos, dicho) << caso;
        EXPECT_TRUE(p.f.List1.visible) << caso;
        // The next command takes the notice away; later exercises are random, and say nothing.
        p.form.ejecuta(Comando::Ayuda);
        p.form.ejecuta(Comando::Rehacer);
        EXPECT_EQ(p.form.ej.numero, e.numero != 0 ? 77 : 177) << caso;
        auto despues = dicho;
        if (e.numero == 0)
            despues.push_back("");
        EXPECT_EQ(p.f.ventana.avisos, despues) << caso;
        EXPECT_TRUE(p.f.ventana.errores.empty()) << caso;
    }
}

TEST(NumeroDeEjercicio, SinEntropiaElProgramaLoDiceYTermina) {
    Programa p({0xFFFF'FFFFu});
    p.form.ejecuta(Comando::Ejercicio);
    EXPECT_EQ(p.f.ventana.errores,
              (std::vector<std::string>{"Error en tiempo de ejecución: La fuente de entropía del "
                                        "sistema no da valores al azar"}));
    EXPECT_EQ(p.f.ventana.fin, (std::vector<int>{1}));
    EXPECT_FALSE(p.f.List1.visible);
}

// One number's table, fixed: the desktop program and the page (this suite runs again as
// WebAssembly) must both make it, so the sequence of the source and the draws are the same.
TEST(NumeroDeEjercicio, UnNumeroFijoDaEstaTablaEnCadaCompilacion) {
    Programa p;
    p.form.pideNumero(314'159);
    p.form.ejecuta(Comando::Ejercicio);
    const Ejercicio& e = p.form.ej;
    std::vector<int> frec;
    for (int i = 1; i <= e.nInt.valor(); ++i)
        frec.push_back(e.frec(i).valor());
    EXPECT_EQ(frec, (std::vector<int>{6, 9, 12, 9, 9, 14, 18, 10, 8, 5, 7, 9, 6, 8, 9}));
    EXPECT_EQ(e.lim(0), 790.0f);
    EXPECT_EQ(e.lim(1) - e.lim(0), 390.0f);
    EXPECT_EQ(e.nHogares.valor(), 139);
    EXPECT_EQ(p.enunciado().at(5), "                        1        790 -  1180         6");
}

} // namespace
