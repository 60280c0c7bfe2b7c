// The practice: the questions in the solution's order, the answers they expect for any
// exercise (which agree with the numbers the steps print), the mistakes recognised with what the
// student is told, the bars the student sets and their check, a whole practice with its summary
// and score, and the commands around it.
#include "golden/ayuda_doce_clases.h"
#include "toolkit_falso.h"

#include "drawing/papel.h"
#include "exercise/numero.h"
#include "toolkit/azar.h"
#include "tutor/guion.h"
#include "tutor/practica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using disenio::Comando;
using falso::FormularioFalso;

// The exercise that number makes, and its paper on the design screen.
struct Tabla {
    explicit Tabla(std::int32_t numero) {
        siembraNumero(azar, numero);
        ej.numero = numero;
        generaDatos(azar, ej.nInt, ej.lim, ej.frec, ej.nHogares);
        ej.frecMax = calculaFrecMax(ej.nInt, ej.frec);
        papel = ajustaPapel(ej, 15.36f, 10.944f);
    }
    tk::Azar azar{[] { return 0u; }};
    Ejercicio ej;
    Papel papel;
};

// Every draw 0.25: 12 classes, 98 households, frecuencies 8 (classes 1 to 3), 11 (4 to 7) and
// 6 (8 to 12); the paper 17 units wide and 16 high.
struct DoceClases {
    DoceClases() {
        falso::AzarFalso a({0.25f});
        generaDatos(a, ej.nInt, ej.lim, ej.frec, ej.nHogares);
        ej.frecMax = calculaFrecMax(ej.nInt, ej.frec);
        papel = ajustaPapel(ej, 15.36f, 10.944f);
    }
    Ejercicio ej;
    Papel papel;
};

std::string todo(const std::vector<std::string>& lineas) {
    std::string s;
    for (const auto& l : lineas)
        s += l + "\n";
    return s;
}

// --- The answers agree with the steps ---------------------------------------------------------

// For many exercises: each expected answer is the number the step that answers it prints, where
// it prints it.
TEST(Practica, LasRespuestasSonLasQueLosPasosEscriben) {
    for (std::int32_t numero = 1; numero <= 2000; numero += 7) {
        const Tabla t(numero);
        const auto r = [&](Pregunta p) { return esperada(p, t.ej, t.papel); };
        const auto paso = [&](Pregunta p) { return todo(lineasPaso(pasoDe(p), t.ej, t.papel)); };
        const auto n = [](int v) { return std::to_string(v); };
        SCOPED_TRACE("ejercicio " + n(numero));
        EXPECT_NE(paso(Pregunta::FrecuenciaMaxima)
                      .find("frecuencia máxima, " + n(r(Pregunta::FrecuenciaMaxima)[0]) + ","),
                  std::string::npos);
        EXPECT_NE(paso(Pregunta::Alto).find("Queda en " + n(r(Pregunta::Alto)[0]) + " unidades."),
                  std::string::npos);
        EXPECT_NE(paso(Pregunta::Ancho).find("queda en " + n(r(Pregunta::Ancho)[0]) + " unidades."),
                  std::string::npos);
        const auto hoja = r(Pregunta::Hoja);
        EXPECT_NE(paso(Pregunta::Hoja).find("tiene " + n(hoja[0]) + " filas"), std::string::npos);
        EXPECT_NE(paso(Pregunta::Hoja).find(" " + n(hoja[1]) + " columnas (verticales)"),
                  std::string::npos);
        EXPECT_NE(paso(Pregunta::CuadritosPorUnidad).find("dos cuadritos por unidad"),
                  std::string::npos);
        EXPECT_EQ(r(Pregunta::CuadritosPorUnidad), std::vector<int>{2});
        const auto ocupa = r(Pregunta::Ocupa);
        EXPECT_NE(paso(Pregunta::Ocupa).find("= " + n(ocupa[0]) + " filas por"), std::string::npos);
        EXPECT_NE(paso(Pregunta::Ocupa).find("= " + n(ocupa[1]) + " columnas."), std::string::npos);
        const auto sobran = r(Pregunta::Sobran);
        EXPECT_NE(paso(Pregunta::Sobran)
                      .find(n(hoja[0]) + " - " + n(ocupa[0]) + " = " + n(sobran[0]) + " filas"),
                  std::string::npos);
        EXPECT_NE(paso(Pregunta::Sobran)
                      .find(n(hoja[1]) + " - " + n(ocupa[1]) + " = " + n(sobran[1]) + " columnas"),
                  std::string::npos);
        const auto margenes = r(Pregunta::Margenes);
        EXPECT_NE(paso(Pregunta::Margenes)
                      .find(" " + n(margenes[0]) + " filas debajo y el eje vertical dejando " +
                            n(margenes[1]) + " columnas"),
                  std::string::npos);
        EXPECT_NE(paso(Pregunta::PrimeraAltura)
                      .find("altura " + n(r(Pregunta::PrimeraAltura)[0]) + " en la escala"),
                  std::string::npos);
        for (int i = 1; i <= t.ej.nInt.valor(); ++i)
            EXPECT_EQ(cuadritosDe(t.ej, i), 2 * t.ej.frec(i).valor());
    }
}

// For many exercises: the answer is judged right, no recognised mistake is the answer, and each
// mistake is told by its own message.
TEST(Practica, CadaEquivocacionSeNombraYNingunaEsLaRespuesta) {
    for (std::int32_t numero = 3; numero <= 3000; numero += 11) {
        const Tabla t(numero);
        SCOPED_TRACE("ejercicio " + std::to_string(numero));
        for (Pregunta p : preguntas) {
            if (p == Pregunta::Rectangulos)
                continue;
            const auto bien = esperada(p, t.ej, t.papel);
            ASSERT_EQ(static_cast<int>(bien.size()), valoresDe(p));
            EXPECT_TRUE(juzga(p, t.ej, t.papel, bien).correcta);
            for (const Equivocacion& e : equivocaciones(p, t.ej, t.papel)) {
                EXPECT_NE(e.valores, bien);
                EXPECT_EQ(juzga(p, t.ej, t.papel, e.valores), (Juicio{false, e.mensaje}));
            }
        }
    }
}

// --- Questions, answers and mistakes, one exercise ---------------------------------------------

struct CasoRespuesta {
    const char* nombre;
    Pregunta pregunta;
    const char* escrita;
    bool correcta;
    const char* dice; // a part of what the student is told
};

class RespuestasDoceClases : public ::testing::TestWithParam<CasoRespuesta> {};

TEST_P(RespuestasDoceClases, SeJuzganConSuMensaje) {
    const DoceClases d;
    const CasoRespuesta& c = GetParam();
    const Juicio j = juzga(c.pregunta, d.ej, d.papel, leeNumeros(c.escrita));
    EXPECT_EQ(j.correcta, c.correcta);
    EXPECT_NE(j.mensaje.find(c.dice), std::string::npos) << j.mensaje;
}

// frecMax 11, frec(1) 8, 98 households, 12 classes; the sheet 32 rows by 34 columns.
INSTANTIATE_TEST_SUITE_P(
    Practica, RespuestasDoceClases,
    ::testing::Values(
        CasoRespuesta{"maxima_bien", Pregunta::FrecuenciaMaxima, "11", true, "Correcto"},
        CasoRespuesta{"maxima_con_blancos", Pregunta::FrecuenciaMaxima, "  11 ", true, "Correcto"},
        CasoRespuesta{"maxima_la_primera", Pregunta::FrecuenciaMaxima, "8", false,
                      "primer intervalo"},
        CasoRespuesta{"maxima_los_hogares", Pregunta::FrecuenciaMaxima, "98", false, "hogares"},
        CasoRespuesta{"maxima_el_numero_de_su_intervalo", Pregunta::FrecuenciaMaxima, "4", false,
                      "número del intervalo"},
        CasoRespuesta{"maxima_nada", Pregunta::FrecuenciaMaxima, "", false, "Escriba un número"},
        CasoRespuesta{"maxima_texto", Pregunta::FrecuenciaMaxima, "once", false,
                      "Escriba un número"},
        CasoRespuesta{"maxima_otra_cosa", Pregunta::FrecuenciaMaxima, "30", false,
                      "No es correcto. Busque"},
        CasoRespuesta{"alto_bien", Pregunta::Alto, "14", true, "Correcto"},
        CasoRespuesta{"alto_sin_los_ejes", Pregunta::Alto, "11", false, "3 unidades"},
        CasoRespuesta{"ancho_bien", Pregunta::Ancho, "15", true, "Correcto"},
        CasoRespuesta{"ancho_sin_los_ejes", Pregunta::Ancho, "12", false, "también unas 3"},
        CasoRespuesta{"ancho_el_alto", Pregunta::Ancho, "14", false, "Ese es el alto"},
        CasoRespuesta{"hoja_bien", Pregunta::Hoja, "32 34", true, "Correcto"},
        CasoRespuesta{"hoja_con_coma", Pregunta::Hoja, "32, 34", true, "Correcto"},
        CasoRespuesta{"hoja_con_y", Pregunta::Hoja, "32 y 34", true, "Correcto"},
        CasoRespuesta{"hoja_al_reves", Pregunta::Hoja, "34 32", false, "al revés"},
        CasoRespuesta{"hoja_en_unidades", Pregunta::Hoja, "16 17", false, "la mitad"},
        CasoRespuesta{"hoja_las_lineas", Pregunta::Hoja, "31 33", false, "líneas"},
        CasoRespuesta{"hoja_un_numero", Pregunta::Hoja, "32", false, "dos números"},
        CasoRespuesta{"hoja_filas_bien", Pregunta::Hoja, "32 40", false, "filas están bien"},
        CasoRespuesta{"hoja_columnas_bien", Pregunta::Hoja, "30 34", false, "columnas están bien"},
        CasoRespuesta{"cuadritos_bien", Pregunta::CuadritosPorUnidad, "2", true, "Correcto"},
        CasoRespuesta{"cuadritos_uno", Pregunta::CuadritosPorUnidad, "1", false, "la mitad de"},
        CasoRespuesta{"cuadritos_tres", Pregunta::CuadritosPorUnidad, "3", false,
                      "3 x 14 = 42 filas, y la hoja tiene 32"},
        CasoRespuesta{"ocupa_bien", Pregunta::Ocupa, "28 30", true, "Correcto"},
        CasoRespuesta{"ocupa_en_unidades", Pregunta::Ocupa, "14 15", false, "unidades"},
        CasoRespuesta{"sobran_bien", Pregunta::Sobran, "4 4", true, "Correcto"},
        CasoRespuesta{"sobran_sin_el_factor_2", Pregunta::Sobran, "18 19", false,
                      "Restó unidades de cuadritos"},
        CasoRespuesta{"sobran_en_unidades", Pregunta::Sobran, "2 2", false, "el doble"},
        CasoRespuesta{"margenes_bien", Pregunta::Margenes, "4 4", true, "Correcto"},
        CasoRespuesta{"margenes_en_unidades", Pregunta::Margenes, "2 2", false, "unidades"},
        CasoRespuesta{"primera_bien", Pregunta::PrimeraAltura, "8", true, "Correcto"},
        CasoRespuesta{"primera_en_cuadritos", Pregunta::PrimeraAltura, "16", false, "cuadritos"},
        CasoRespuesta{"primera_la_maxima", Pregunta::PrimeraAltura, "11", false,
                      "frecuencia máxima"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Practica, LasPreguntasSiguenElOrdenDeLosPasos) {
    int anterior = 2;
    for (Pregunta p : preguntas) {
        EXPECT_GE(pasoDe(p), anterior);
        anterior = pasoDe(p);
        EXPECT_FALSE(textoDe(p).empty());
    }
    EXPECT_EQ(pasoDe(Pregunta::Rectangulos), 16);
}

struct CasoBarra {
    const char* nombre;
    int clase;
    int cuadritos;
    const char* dice; // empty: the bar is right
};

class BarrasDeUnaTabla : public ::testing::TestWithParam<CasoBarra> {};

// Exercise 4711: frequencies 7, 7, 12, 13, 20, 9, 6, 6, 8, 7 (10 classes).
TEST_P(BarrasDeUnaTabla, SeNombraLaEquivocacion) {
    const Tabla t(4711);
    const CasoBarra& c = GetParam();
    const std::string m = juzgaBarra(t.ej, c.clase, c.cuadritos);
    if (std::string(c.dice).empty())
        EXPECT_EQ(m, "");
    else
        EXPECT_NE(m.find(c.dice), std::string::npos) << m;
}

INSTANTIATE_TEST_SUITE_P(
    Practica, BarrasDeUnaTabla,
    ::testing::Values(CasoBarra{"bien", 3, 24, ""}, CasoBarra{"sin_dibujar", 3, 0, "falta"},
                      CasoBarra{"un_cuadrito_por_unidad", 3, 12, "la mitad"},
                      CasoBarra{"desde_el_borde", 3, 20, "desde el borde"},
                      CasoBarra{"la_del_vecino_siguiente", 3, 26, "intervalo 4"},
                      CasoBarra{"la_del_vecino_anterior", 3, 14, "intervalo 2"},
                      CasoBarra{"un_cuadrito_de_mas", 3, 25, "sobra un cuadrito"},
                      CasoBarra{"un_cuadrito_de_menos", 3, 23, "falta un cuadrito"},
                      CasoBarra{"otra_altura", 3, 3, "mire la tabla"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Practica, LaAlturaDeUnaBarraSeLeeEnLaEscalaDeFrecuencias) {
    EXPECT_EQ(valorBarra(0), "altura 0");
    EXPECT_EQ(valorBarra(9), "altura 4,5");
    EXPECT_EQ(valorBarra(22), "altura 11");
}

TEST(Practica, PuntajeDeDiezPreguntas) {
    std::vector<Logro> l(10, Logro::PrimerIntento);
    EXPECT_EQ(puntaje(l), 100);
    l[0] = Logro::OtroIntento;
    l[1] = Logro::ConAyuda;
    EXPECT_EQ(puntaje(l), 85);
    EXPECT_EQ(puntaje(std::vector<Logro>(10, Logro::ConAyuda)), 0);
}

// --- A whole practice through the main window --------------------------------------------------

// A window after start-up. Every draw is 0.5, whatever the number asked for: 14 classes,
// frequencies 9 (classes 1 to 4), 14 (5 to 8) and 8 (9 to 14), 140 households.
struct Ventana : FormularioFalso {
    explicit Ventana(float ancho = 15360, float alto = 11520) : FormularioFalso(ancho, alto) {
        form.Form_Load();
    }
    void practica(std::int32_t numero = 4711) {
        form.pideNumero(numero);
        form.ejecuta(Comando::Practicar);
    }
    Pregunta actual() const { return form.practica().actual(); }
    // What the step that answers the question asked now prints.
    std::vector<int> respuesta() const { return esperada(actual(), form.ej, form.papel); }
    void responde(const std::string& texto) {
        Respuesta.escrita = texto;
        form.compruebaRespuesta();
    }
    void respondeBien() {
        std::string s;
        for (int v : respuesta())
            s += std::to_string(v) + " ";
        responde(s);
    }
    // Class barra's bar moved by cuadritos squares, a key press a square, as Up and Down do.
    void mueve(int barra, int cuadritos) {
        for (int k = 0; k < std::abs(cuadritos); ++k)
            form.mueveBarra(barra, cuadritos > 0 ? tk::PasoBarra::CuadritoArriba
                                                 : tk::PasoBarra::CuadritoAbajo);
    }
    // Every bar at its class's frequency, half by the keys and half by clicks.
    void dibujaBarras() {
        const Papel& p = form.papel;
        for (int i = 1; i <= form.ej.nInt.valor(); ++i) {
            const int objetivo = 2 * form.ej.frec(i).valor();
            if (i % 2 == 0) {
                mueve(i, objetivo);
            } else {
                // In the middle of the bar's column, inside the square under its top.
                const float x = (static_cast<float>(i) + 2.5f) * p.anchoUnidad;
                const float base = Picture1.height - 2 * p.altoUnidad;
                form.marcaBarra(x, base - (static_cast<float>(objetivo) - 0.5f) * p.altoUnidad / 2);
            }
        }
    }
};

TEST(Practica, PracticarEstaSiempreQueSeSirveElEjercicio) {
    Ventana v;
    EXPECT_TRUE(v.mPRAC.enabled);
    v.form.ejecuta(Comando::Ejercicio);
    v.form.ejecuta(Comando::Ayuda);
    EXPECT_TRUE(v.mPRAC.enabled);
    for (int i = 0; i < 14; ++i)
        v.form.ejecuta(Comando::Ayuda);
    EXPECT_TRUE(v.mPRAC.enabled);
    Ventana estrecha(12000, 9000);
    EXPECT_FALSE(estrecha.mPRAC.enabled);
    EXPECT_EQ(estrecha.menu(), (std::vector<bool>{false, false, false, false, false, false, true}));
}

TEST(Practica, EmpiezaComoEjercicioYPreguntaLaFrecuenciaMaxima) {
    Ventana curso;
    curso.form.pideNumero(4711);
    curso.form.ejecuta(Comando::Ejercicio);
    Ventana v;
    v.practica();
    // The same statement, then the solution opened by its step 2, and the first question.
    EXPECT_EQ(v.List1.items, curso.List1.items);
    EXPECT_EQ(v.List2.items, lineasPaso(2, v.form.ej, v.form.papel));
    EXPECT_EQ(v.form.pasoActual, 3);
    EXPECT_TRUE(v.Picture1.visible);
    EXPECT_TRUE(v.Respuesta.visible);
    EXPECT_TRUE(v.Respuesta.conCaja);
    EXPECT_EQ(v.Respuesta.preguntas, std::vector<std::string>{textoDe(Pregunta::FrecuenciaMaxima)});
    EXPECT_EQ(v.foco(), "Respuesta");
    // "Ejercicio" goes off with step 2, as in a course; "Practicar" stays.
    EXPECT_EQ(v.menu(), (std::vector<bool>{false, true, true, true, true, true, true}));
    EXPECT_TRUE(v.mPRAC.enabled);
    // Under the squared paper, as wide as it.
    EXPECT_FLOAT_EQ(v.Respuesta.left, v.Picture1.left);
    EXPECT_GT(v.Respuesta.top, v.Picture1.top + v.Picture1.height);
    EXPECT_LT(v.Respuesta.top + v.Respuesta.height, v.ventana.height);
}

TEST(Practica, TodoBienAlPrimerIntentoDejaLaSolucionEnteraYElResumen) {
    Ventana v;
    v.practica();
    std::vector<Pregunta> preguntadas;
    while (v.form.practica().activa() && v.actual() != Pregunta::Rectangulos) {
        preguntadas.push_back(v.actual());
        v.respondeBien();
        EXPECT_EQ(v.Respuesta.veredictos.back(), "¡Correcto!");
    }
    preguntadas.push_back(v.actual());
    EXPECT_EQ(preguntadas, std::vector<Pregunta>(preguntas.begin(), preguntas.end()));
    // The bars: the axes and both labels on the sheet, the student's bars to set.
    EXPECT_EQ(v.form.pasoActual, 14);
    EXPECT_FALSE(v.Respuesta.conCaja);
    EXPECT_EQ(v.foco(), "Picture1");
    ASSERT_EQ(v.Picture1.barras.size(), 14u);
    EXPECT_EQ(v.Picture1.barras[0].nombre, "Rectángulo del intervalo 1, de " +
                                               textoPesos(v.form.ej.lim(0)) + " a " +
                                               textoPesos(v.form.ej.lim(1)) + " pesos");
    v.dibujaBarras();
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(v.Picture1.barras[static_cast<std::size_t>(i - 1)].cuadritos,
                  2 * v.form.ej.frec(i).valor());
    EXPECT_EQ(v.Picture1.barras[2].valor, "altura 9");
    v.form.compruebaRespuesta();
    EXPECT_FALSE(v.form.practica().activa());
    EXPECT_TRUE(v.Picture1.barras.empty());
    EXPECT_FALSE(v.Respuesta.visible);
    // The summary's first line holds the focus, which is read aloud.
    EXPECT_EQ(v.foco(), "List2");
    EXPECT_EQ(v.List2.actual, v.List2.NewIndex() - 3);
    // The whole solution, as a course shows it, then the summary (the fakes' focus is one for
    // every window: the second window takes it away).
    Ventana curso;
    curso.form.pideNumero(4711);
    curso.form.ejecuta(Comando::Ejercicio);
    for (int i = 0; i < 15; ++i)
        curso.form.ejecuta(Comando::Ayuda);
    ASSERT_GT(v.List2.items.size(), curso.List2.items.size());
    EXPECT_EQ(std::vector<std::string>(v.List2.items.begin(),
                                       v.List2.items.begin() +
                                           static_cast<long>(curso.List2.items.size())),
              curso.List2.items);
    EXPECT_EQ(std::vector<std::string>(v.List2.items.begin() +
                                           static_cast<long>(curso.List2.items.size()),
                                       v.List2.items.end()),
              v.form.practica().resumen(v.form.ej));
    EXPECT_EQ(v.List2.items[curso.List2.items.size() + 1],
              " Práctica terminada: 10 de 10 pasos bien al primer intento; puntaje 100 de 100.");
    EXPECT_EQ(v.List2.actual, static_cast<int>(curso.List2.items.size()) + 1);
    EXPECT_EQ(v.form.practica().barrasBien(), 14);
    // For a course platform: each question as it was done, then the score.
    ASSERT_EQ(v.ventana.respuestas.size(), preguntas.size());
    for (std::size_t i = 0; i < preguntas.size(); ++i) {
        EXPECT_EQ(v.ventana.respuestas[i].id, idDe(preguntas[i]));
        EXPECT_EQ(v.ventana.respuestas[i].tipo, tipoDe(preguntas[i]));
        EXPECT_TRUE(v.ventana.respuestas[i].correcta);
    }
    EXPECT_EQ(v.ventana.respuestas[0],
              (tk::RespuestaPractica{"paso3_frecuencia_maxima", "numeric", "14", true}));
    EXPECT_EQ(v.ventana.respuestas[3].respuesta, "38 38");
    EXPECT_EQ(v.ventana.respuestas[3].tipo, "fill-in");
    EXPECT_EQ(v.ventana.respuestas.back().respuesta, "18,18,18,18,28,28,28,28,16,16,16,16,16,16");
    EXPECT_EQ(v.ventana.respuestas.back().tipo, "performance");
    EXPECT_EQ(v.ventana.puntajes, std::vector<int>{100});
    EXPECT_EQ(v.form.pasoActual, 17);
    EXPECT_FALSE(v.mAYUD.enabled);
    EXPECT_EQ(v.ventana.completas, 1);
    // The solution's drawing: the same as a course's, as the student's bars were all right.
    EXPECT_EQ(v.Picture1.partes, curso.Picture1.partes);
}

TEST(Practica, OtroIntentoYAyudaCuentanEnElResumen) {
    Ventana v;
    v.practica();
    v.responde("8"); // a frequency, but not the largest
    v.responde("9"); // the first class's
    EXPECT_EQ(v.Respuesta.veredictos.back(),
              equivocaciones(Pregunta::FrecuenciaMaxima, v.form.ej, v.form.papel)[0].mensaje);
    v.respondeBien();
    EXPECT_EQ(v.actual(), Pregunta::Alto);
    // "Ayuda" shows the step that answers it and asks the next question.
    const auto antes = v.List2.items.size();
    v.form.ejecuta(Comando::Ayuda);
    EXPECT_EQ(v.List2.items.size(), antes + 4);
    EXPECT_EQ(v.actual(), Pregunta::Ancho);
    EXPECT_EQ(v.form.practica().logros()[0], Logro::OtroIntento);
    EXPECT_EQ(v.form.practica().logros()[1], Logro::ConAyuda);
    // The last answer given, right at the third try; none given to the one helped.
    ASSERT_EQ(v.ventana.respuestas.size(), 2u);
    EXPECT_EQ(v.ventana.respuestas[0],
              (tk::RespuestaPractica{"paso3_frecuencia_maxima", "numeric", "14", true}));
    EXPECT_EQ(v.ventana.respuestas[1], (tk::RespuestaPractica{"paso3_alto", "numeric", "", false}));
    // Empty answers are no try.
    v.responde("");
    v.respondeBien();
    EXPECT_EQ(v.form.practica().logros()[2], Logro::PrimerIntento);
}

TEST(Practica, AyudaEnLaPrimeraPreguntaDaElPasoDeLasDos) {
    Ventana v;
    v.practica();
    v.form.ejecuta(Comando::Ayuda);
    // Step 3 answers the largest frequency and the height at once.
    EXPECT_EQ(v.actual(), Pregunta::Ancho);
    EXPECT_EQ(v.form.pasoActual, 4);
    EXPECT_EQ(v.form.practica().logros()[0], Logro::ConAyuda);
    EXPECT_EQ(v.form.practica().logros()[1], Logro::ConAyuda);
}

TEST(Practica, LasBarrasMalSeNombranUnaAUna) {
    Ventana v;
    v.practica();
    while (v.actual() != Pregunta::Rectangulos)
        v.respondeBien();
    v.dibujaBarras();
    v.mueve(3, -9); // half of 9
    v.mueve(5, +1); // one square too many
    v.form.compruebaRespuesta();
    EXPECT_TRUE(v.form.practica().activa());
    const std::string& m = v.Respuesta.veredictos.back();
    EXPECT_NE(m.find("Hay 2 rectángulos por corregir."), std::string::npos) << m;
    EXPECT_NE(m.find("Intervalo 3: tiene la mitad"), std::string::npos) << m;
    EXPECT_NE(m.find("Intervalo 5: le sobra un cuadrito"), std::string::npos) << m;
    EXPECT_EQ(v.form.practica().barrasBien(), 12);
    v.mueve(3, +9);
    v.mueve(5, -1);
    v.form.compruebaRespuesta();
    EXPECT_FALSE(v.form.practica().activa());
    EXPECT_EQ(v.form.practica().logros().back(), Logro::OtroIntento);
    EXPECT_EQ(v.form.practica().barrasBien(), 12);
}

TEST(Practica, UnClicFueraDeLasColumnasNoCambiaNada) {
    Ventana v;
    v.practica();
    while (v.actual() != Pregunta::Rectangulos)
        v.respondeBien();
    const auto antes = v.registro.size();
    v.form.marcaBarra(0.5f * v.form.papel.anchoUnidad, 100); // left of the vertical axis
    v.form.mueveBarra(1, tk::PasoBarra::CuadritoAbajo);      // below the axis
    v.form.mueveBarra(1, tk::PasoBarra::UnidadAbajo);        // below the axis
    v.form.mueveBarra(99, tk::PasoBarra::CuadritoArriba);    // no such class
    v.form.mueveBarra(0, tk::PasoBarra::UnidadArriba);       // no such class
    EXPECT_EQ(v.registro.size(), antes);
    // A click above the paper's top sets the highest bar.
    v.form.marcaBarra(3.5f * v.form.papel.anchoUnidad, -500);
    EXPECT_EQ(v.Picture1.barras[0].cuadritos, cuadritosMaximos(v.form.papel));
}

// Page Up and Page Down move the bar by a unit of the frequency axis, two squares, and stop at
// the axis and at the paper's top as a square does; what the toolkit is given again is the new
// height, read on the axis.
TEST(Practica, UnaUnidadSonDosCuadritosHastaLosBordes) {
    Ventana v;
    v.practica();
    while (v.actual() != Pregunta::Rectangulos)
        v.respondeBien();
    const auto altura = [&v] { return v.Picture1.barras[1].cuadritos; };
    v.form.mueveBarra(2, tk::PasoBarra::UnidadArriba);
    EXPECT_EQ(altura(), 2);
    EXPECT_EQ(v.Picture1.barras[1].valor, "altura 1");
    v.form.mueveBarra(2, tk::PasoBarra::CuadritoArriba);
    v.form.mueveBarra(2, tk::PasoBarra::UnidadArriba);
    EXPECT_EQ(altura(), 5);
    EXPECT_EQ(v.Picture1.barras[1].valor, "altura 2,5");
    // From half a unit above the axis, down to the axis and no further.
    v.form.mueveBarra(2, tk::PasoBarra::UnidadAbajo);
    v.form.mueveBarra(2, tk::PasoBarra::UnidadAbajo);
    EXPECT_EQ(altura(), 1);
    v.form.mueveBarra(2, tk::PasoBarra::UnidadAbajo);
    EXPECT_EQ(altura(), 0);
    // One square under the top, up a unit: the top.
    const int maximo = cuadritosMaximos(v.form.papel);
    v.mueve(2, maximo - 1);
    v.form.mueveBarra(2, tk::PasoBarra::UnidadArriba);
    EXPECT_EQ(altura(), maximo);
    EXPECT_EQ(v.form.practica().barras()[2], maximo);
    // Only that bar moved.
    EXPECT_EQ(v.Picture1.barras[0].cuadritos, 0);
    EXPECT_EQ(v.Picture1.barras[2].cuadritos, 0);
}

TEST(Practica, RehacerDaOtraTablaEnPracticaYBorrarLaDeja) {
    Ventana v;
    v.practica();
    v.respondeBien();
    v.form.ejecuta(Comando::Rehacer);
    EXPECT_TRUE(v.form.practica().activa());
    EXPECT_EQ(v.actual(), Pregunta::FrecuenciaMaxima);
    EXPECT_TRUE(v.Respuesta.visible);
    v.form.ejecuta(Comando::Borrar);
    EXPECT_FALSE(v.form.practica().activa());
    EXPECT_FALSE(v.Respuesta.visible);
    EXPECT_EQ(v.foco(), "Label1");
    // "Ejercicio" then is a course, and "Rehacer" a course again.
    v.form.ejecuta(Comando::Ejercicio);
    v.form.ejecuta(Comando::Ayuda);
    v.form.ejecuta(Comando::Rehacer);
    EXPECT_FALSE(v.form.practica().activa());
    EXPECT_FALSE(v.Respuesta.visible);
    // Outside a practice an answer is nothing.
    const auto antes = v.registro.size();
    v.responde("3");
    v.form.mueveBarra(1, tk::PasoBarra::CuadritoArriba);
    EXPECT_EQ(v.registro.size(), antes);
}

TEST(Practica, PracticarEnMedioDeUnCursoEmpiezaOtraTabla) {
    Ventana v;
    v.form.ejecuta(Comando::Ejercicio);
    for (int i = 0; i < 6; ++i)
        v.form.ejecuta(Comando::Ayuda);
    v.practica(12);
    EXPECT_EQ(v.form.ej.numero, 12);
    EXPECT_EQ(v.form.pasoActual, 3);
    EXPECT_EQ(v.List2.items, lineasPaso(2, v.form.ej, v.form.papel));
    EXPECT_TRUE(v.form.practica().activa());
}

TEST(Practica, AlTerminarRehacerOfreceOtraTablaEnPractica) {
    Ventana v;
    v.practica();
    for (int i = 0; i < 20 && v.form.practica().activa(); ++i)
        v.form.ejecuta(Comando::Ayuda);
    EXPECT_FALSE(v.form.practica().activa());
    EXPECT_EQ(v.form.pasoActual, 17);
    EXPECT_EQ(puntaje(v.form.practica().logros()), 0);
    EXPECT_EQ(v.ventana.puntajes, std::vector<int>{0});
    // The bars as they were left (none drawn), not right.
    EXPECT_EQ(v.ventana.respuestas.back(),
              (tk::RespuestaPractica{"paso16_rectangulos", "performance",
                                     "0,0,0,0,0,0,0,0,0,0,0,0,0,0", false}));
    v.form.ejecuta(Comando::Rehacer);
    EXPECT_TRUE(v.form.practica().activa());
}

TEST(Practica, UnaPantallaNuevaDevuelveElPanelYLasBarras) {
    Ventana v;
    v.practica();
    while (v.actual() != Pregunta::Rectangulos)
        v.respondeBien();
    v.mueve(1, 5);
    v.pantalla.ancho = 19200;
    v.pantalla.alto = 14400;
    v.form.reajusta();
    EXPECT_TRUE(v.Respuesta.visible);
    EXPECT_FLOAT_EQ(v.Respuesta.left, v.Picture1.left);
    EXPECT_EQ(v.Picture1.barras[0].cuadritos, 5);
    // The student's bar drawn again over the new paper.
    const auto d = falso::dibujo(v.registro);
    EXPECT_TRUE(std::holds_alternative<falso::Caja>(d.back()));
}

// A screen too narrow for the exercise puts the practice away behind the notice, "Practicar"
// with the other commands; wide again, the question is back where it was.
TEST(Practica, UnaPantallaEstrechaLaApartaYVuelve) {
    Ventana v;
    v.practica();
    v.respondeBien();
    v.pantalla.ancho = 12000;
    v.form.reajusta();
    EXPECT_TRUE(v.List5.visible);
    EXPECT_FALSE(v.Respuesta.visible);
    EXPECT_FALSE(v.mPRAC.enabled);
    v.pantalla.ancho = 15360;
    v.form.reajusta();
    EXPECT_FALSE(v.List5.visible);
    EXPECT_TRUE(v.Respuesta.visible);
    EXPECT_TRUE(v.mPRAC.enabled);
    EXPECT_EQ(v.actual(), Pregunta::Alto);
    v.respondeBien();
    EXPECT_EQ(v.actual(), Pregunta::Ancho);
}

} // namespace
