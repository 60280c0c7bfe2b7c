// The numeric rules: checked 8- and 16-bit arithmetic, rounding halves to even, bounded arrays.
#include "comun/numeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace {

// The sum is held as a callable and runs only inside the test body, so an overflow is thrown where
// EXPECT_THROW can catch it and not while the table of cases is being built. Results are widened
// to long long so that one table serves the 8-, 16- and 32-bit types.
struct Caso {
    const char* nombre;
    std::function<long long()> calcula;
    std::optional<long long> esperado; // none: the run-time overflow error
    friend void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }
};

class Aritmetica : public testing::TestWithParam<Caso> {};

TEST_P(Aritmetica, DaElResultadoODesborda) {
    const Caso& c = GetParam();
    // Tests whether a value is present, not whether it is nonzero: "resta8_cero" expects 0 and
    // still takes the equality branch.
    if (c.esperado)
        EXPECT_EQ(c.calcula(), *c.esperado);
    else
        EXPECT_THROW(c.calcula(), ErrorEjecucion);
}

// Takes any of the checked types through valor(). When the operation in the argument throws, this
// body is never entered.
long long v(auto e) {
    return static_cast<long long>(e.valor());
}

// Cases sit on both sides of each limit: 32766 + 1 gives 32767 and fits, 32767 + 1 does not; 16 *
// 16 = 256 is one past the largest Byte. In "entero16_desde_byte" the conversion comes before the
// sum, since 300 would not fit in a Byte. Names must be unique and made of letters, digits and
// underscores, because they become test names.
INSTANTIATE_TEST_SUITE_P(
    Limites, Aritmetica,
    testing::Values(
        Caso{"suma16_maxima", [] { return v(Entero16(32766) + 1); }, 32767},
        Caso{"suma16_desborda", [] { return v(Entero16(32767) + 1); }, std::nullopt},
        Caso{"resta16_minima", [] { return v(Entero16(-32767) - 1); }, -32768},
        Caso{"resta16_desborda", [] { return v(Entero16(-32768) - 1); }, std::nullopt},
        Caso{"producto16", [] { return v(Entero16(255) * 28); }, 7140},
        Caso{"producto16_desborda", [] { return v(Entero16(200) * 200); }, std::nullopt},
        Caso{"suma8_maxima", [] { return v(Byte(250) + Byte(5)); }, 255},
        Caso{"suma8_desborda", [] { return v(Byte(255) + 1); }, std::nullopt},
        Caso{"resta8_cero", [] { return v(Byte(3) - 3); }, 0},
        Caso{"resta8_desborda", [] { return v(Byte(0) - 1); }, std::nullopt},
        Caso{"producto8_desborda", [] { return v(Byte(16) * 16); }, std::nullopt},
        Caso{"byte_desde_negativo", [] { return v(Byte(-1)); }, std::nullopt},
        Caso{"entero16_desde_byte", [] { return v(Entero16(Byte(200)) + 100); }, 300},
        Caso{"byte_desde_entero16_grande", [] { return v(Byte(Entero16(256))); }, std::nullopt},
        Caso{"suma32_grande", [] { return v(Entero32(32767) + 32767); }, 65534}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One input is rounded to both widths, and each width has its own expected outcome.
struct Redondeo {
    double x;
    std::optional<long long> a16; // none: overflow
    std::optional<long long> a8;
    friend void PrintTo(const Redondeo& r, std::ostream* os) { *os << r.x; }
};

class RedondeoMitadAPar : public testing::TestWithParam<Redondeo> {};

TEST_P(RedondeoMitadAPar, VaAlVecinoPar) {
    const Redondeo& r = GetParam();
    if (r.a16)
        EXPECT_EQ(redondea<Entero16>(r.x).valor(), *r.a16) << r.x;
    else
        EXPECT_THROW(redondea<Entero16>(r.x), ErrorEjecucion) << r.x;
    // Checked apart from the 16-bit result because the two can differ: 255.5 lies between 255 and
    // 256, goes to the even 256, and so fits Entero16 but not Byte.
    if (r.a8)
        EXPECT_EQ(redondea<Byte>(r.x).valor(), *r.a8) << r.x;
    else
        EXPECT_THROW(redondea<Byte>(r.x), ErrorEjecucion) << r.x;
}

// The range applies to the rounded value, not to the input: -32768.5 goes to the even -32768 and
// fits, 32767.5 goes to 32768 and overflows, and -0.4 becomes 0, which a Byte can hold.
INSTANTIATE_TEST_SUITE_P(Empates, RedondeoMitadAPar,
                         testing::Values(Redondeo{2.5, 2, 2}, Redondeo{3.5, 4, 4},
                                         Redondeo{-2.5, -2, std::nullopt}, Redondeo{0.5, 0, 0},
                                         Redondeo{7.5, 8, 8}, Redondeo{62.5, 62, 62},
                                         Redondeo{2.4999, 2, 2}, Redondeo{2.5001, 3, 3},
                                         Redondeo{-0.4, 0, 0}, Redondeo{255.5, 256, std::nullopt},
                                         Redondeo{254.5, 254, 254},
                                         Redondeo{32767.4, 32767, std::nullopt},
                                         Redondeo{32767.5, std::nullopt, std::nullopt},
                                         Redondeo{-32768.5, -32768, std::nullopt},
                                         Redondeo{std::nan(""), std::nullopt, std::nullopt}),
                         [](const auto& info) {
                             // 2.5 reads "2_5", -2.5 "menos_2_5".
                             const double x = info.param.x;
                             // NaN gets a fixed name because its stream text depends on the
                             // platform.
                             if (std::isnan(x))
                                 return std::string("nan");
                             std::ostringstream s;
                             // The default stream precision is six significant digits, enough for
                             // every x in the table; inputs that differ only beyond that would get
                             // the same name. The sign is dropped here since a test name cannot
                             // hold "-", and returns below as a word.
                             s << std::fabs(x);
                             std::string n = s.str();
                             std::replace(n.begin(), n.end(), '.', '_');
                             return (x < 0 ? "menos_" : "") + n;
                         });

// Both bounds in the type are valid indices: 1 and 20 are accepted for frec, 0 and 21 throw.
TEST(Arreglo, AceptaSusIndicesYRechazaLosDemas) {
    Arreglo<int, 1, 20> frec;
    Arreglo<float, 0, 20> lim;
    Arreglo<std::string, 1, 40> textoPaso;
    frec(1) = 5;
    frec(20) = 7;
    lim(0) = 500;
    textoPaso(40) = "fin";
    EXPECT_EQ(frec(1) + frec(20), 12);
    EXPECT_EQ(lim(0), 500);
    EXPECT_EQ(textoPaso(40), "fin");
    EXPECT_EQ(frec(Entero16(20)), 7);

    EXPECT_THROW(frec(0), ErrorEjecucion);
    EXPECT_THROW(frec(21), ErrorEjecucion);
    EXPECT_THROW(lim(-1), ErrorEjecucion);
    EXPECT_THROW(textoPaso(41), ErrorEjecucion);
    // Byte(0) is a valid number, so it is the array's lower bound of 1 that rejects it.
    EXPECT_THROW(textoPaso(Byte(0)), ErrorEjecucion);
}

TEST(Texto, EscribeEnDecimalSimple) {
    EXPECT_EQ(texto(Entero16(129)), "129");
    EXPECT_EQ(texto(Entero16(-4)), "-4");
    // Expects the digit, not the character whose code is 0.
    EXPECT_EQ(texto(Byte(0)), "0");
}

// The same text in both builds: whole numbers as they are, fractions to the nearest whole
// number with halves to even, no exponent for large values.
TEST(Texto, PesosEnDecimalSimpleSinDecimales) {
    EXPECT_EQ(textoPesos(1600.0f), "1600");
    EXPECT_EQ(textoPesos(0.0f), "0");
    EXPECT_EQ(textoPesos(2.5f), "2");
    EXPECT_EQ(textoPesos(3.5f), "4");
    EXPECT_EQ(textoPesos(1234.75f), "1235");
    EXPECT_EQ(textoPesos(-2.5f), "-2");
    EXPECT_EQ(textoPesos(16777216.0f), "16777216");
    // The float nearest to 1e20 is exactly 100000002004087734272, so the text shows every digit of
    // the stored value.
    EXPECT_EQ(textoPesos(1e20f), "100000002004087734272");
}

} // namespace
