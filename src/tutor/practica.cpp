#include "tutor/practica.h"

#include "drawing/dibuja.h"
#include "tutor/hablada.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Squares of the paper to one unit: the solution's choice, which fits the sheet best.
constexpr int cuadritosPorUnidad = 2;
// Units the solution adds to the histogram in each direction for an axis and its labels.
constexpr int unidadesEje = 3;

// The student's bars: a green of their own beside the solution's blue, their edge at over 3:1
// against the paper.
constexpr tk::Rgb rellenoAlumno{120, 200, 120};
constexpr tk::Rgb bordeAlumno{0, 100, 40};

int alto(const Ejercicio& ej) {
    return (ej.frecMax + unidadesEje).valor();
}
int ancho(const Ejercicio& ej) {
    return (Entero16(ej.nInt) + unidadesEje).valor();
}
int filas(const Papel& p) {
    return (cuadritosPorUnidad * p.nFil).valor();
}
int columnas(const Papel& p) {
    return (cuadritosPorUnidad * p.nCol).valor();
}

std::string N(int n) {
    return std::to_string(n);
}

// The generic word on an answer no mistake explains, with what to look at.
std::string noEs(const char* mirar) {
    return std::string("No es correcto. ") + mirar;
}

} // namespace

int pasoDe(Pregunta p) {
    switch (p) {
    case Pregunta::FrecuenciaMaxima:
    case Pregunta::Alto:
        return 3;
    case Pregunta::Ancho:
        return 4;
    case Pregunta::Hoja:
        return 5;
    case Pregunta::CuadritosPorUnidad:
        return 6;
    case Pregunta::Ocupa:
    case Pregunta::Sobran:
        return 7;
    case Pregunta::Margenes:
        return 8;
    case Pregunta::PrimeraAltura:
        return 13;
    case Pregunta::Rectangulos:
        return ultimoPaso;
    }
    return ultimoPaso;
}

std::string textoDe(Pregunta p) {
    const char* t = "";
    switch (p) {
    case Pregunta::FrecuenciaMaxima:
        t = "¿Cuál es la frecuencia máxima de la tabla?";
        break;
    case Pregunta::Alto:
        t = "¿Cuántas unidades de alto necesita el histograma, con espacio para el eje "
            "horizontal y sus rótulos?";
        break;
    case Pregunta::Ancho:
        t = "¿Cuántas unidades de ancho necesita el histograma, con espacio para el eje "
            "vertical y sus rótulos?";
        break;
    case Pregunta::Hoja:
        t = "Cuente en la hoja: ¿cuántas filas y cuántas columnas de cuadritos tiene? "
            "Escriba los dos números.";
        break;
    case Pregunta::CuadritosPorUnidad:
        t = "¿Cuántos cuadritos por unidad caben, a lo alto y a lo ancho?";
        break;
    case Pregunta::Ocupa:
        t = "Con esos cuadritos por unidad, ¿cuántas filas y cuántas columnas ocupa el "
            "histograma?";
        break;
    case Pregunta::Sobran:
        t = "¿Cuántas filas y cuántas columnas de la hoja sobran?";
        break;
    case Pregunta::Margenes:
        t = "Para centrar el histograma, ¿cuántas filas quedan debajo del eje horizontal y "
            "cuántas columnas a la izquierda del eje vertical?";
        break;
    case Pregunta::PrimeraAltura:
        t = "¿Qué altura tiene el primer rectángulo, en la escala de frecuencias?";
        break;
    case Pregunta::Rectangulos:
        t = "Dibuje en la hoja el rectángulo de cada intervalo, con la altura de su "
            "frecuencia, y presione «Comprobar».";
        break;
    }
    return t;
}

std::string idDe(Pregunta p) {
    static const char* const ids[] = {"paso3_frecuencia_maxima",
                                      "paso3_alto",
                                      "paso4_ancho",
                                      "paso5_filas_columnas_hoja",
                                      "paso6_cuadritos_por_unidad",
                                      "paso7_filas_columnas_ocupadas",
                                      "paso7_filas_columnas_sobrantes",
                                      "paso8_filas_columnas_margenes",
                                      "paso13_altura_primer_rectangulo",
                                      "paso16_rectangulos"};
    return ids[static_cast<std::size_t>(p)];
}

std::string tipoDe(Pregunta p) {
    const int n = valoresDe(p);
    return n == 0 ? "performance" : n == 1 ? "numeric" : "fill-in";
}

int valoresDe(Pregunta p) {
    switch (p) {
    case Pregunta::Hoja:
    case Pregunta::Ocupa:
    case Pregunta::Sobran:
    case Pregunta::Margenes:
        return 2;
    case Pregunta::Rectangulos:
        return 0;
    default:
        return 1;
    }
}

std::vector<int> esperada(Pregunta p, const Ejercicio& ej, const Papel& papel) {
    const int k = cuadritosPorUnidad;
    switch (p) {
    case Pregunta::FrecuenciaMaxima:
        return {ej.frecMax.valor()};
    case Pregunta::Alto:
        return {alto(ej)};
    case Pregunta::Ancho:
        return {ancho(ej)};
    case Pregunta::Hoja:
        return {filas(papel), columnas(papel)};
    case Pregunta::CuadritosPorUnidad:
        return {k};
    case Pregunta::Ocupa:
        return {k * alto(ej), k * ancho(ej)};
    case Pregunta::Sobran:
        return {filas(papel) - k * alto(ej), columnas(papel) - k * ancho(ej)};
    case Pregunta::Margenes:
        return {k * papel.margInf.valor(), k * papel.margIzq.valor()};
    case Pregunta::PrimeraAltura:
        return {ej.frec(1).valor()};
    case Pregunta::Rectangulos:
        break;
    }
    return {};
}

std::vector<int> leeNumeros(std::string_view texto) {
    std::vector<int> numeros;
    long actual = -1;
    for (char ch : texto) {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            // Far beyond any answer, but kept from overflowing.
            actual = std::min(std::max(actual, 0L) * 10 + (ch - '0'), 99999L);
        } else if (actual >= 0) {
            numeros.push_back(static_cast<int>(actual));
            actual = -1;
        }
    }
    if (actual >= 0)
        numeros.push_back(static_cast<int>(actual));
    return numeros;
}

namespace {

// Kept out of line: each mistake is one call, not its own copy of the vector's and the text's
// construction (the page carries every byte of code).
[[gnu::noinline]] void agrega(std::vector<Equivocacion>& e, int a, int b, std::string mensaje) {
    e.push_back({b < 0 ? std::vector<int>{a} : std::vector<int>{a, b}, std::move(mensaje)});
}
[[gnu::noinline]] void agrega(std::vector<Equivocacion>& e, int a, int b, const char* mensaje) {
    agrega(e, a, b, std::string(mensaje));
}
[[gnu::noinline]] void agrega(std::vector<Equivocacion>& e, int a, const char* mensaje) {
    agrega(e, a, -1, std::string(mensaje));
}

} // namespace

std::vector<Equivocacion> equivocaciones(Pregunta p, const Ejercicio& ej, const Papel& papel) {
    const int k = cuadritosPorUnidad;
    const int fm = ej.frecMax.valor();
    const int n = ej.nInt.valor();
    std::vector<Equivocacion> e;
    switch (p) {
    case Pregunta::FrecuenciaMaxima: {
        agrega(e, ej.frec(1).valor(),
               "Esa es la frecuencia del primer intervalo. La máxima es la mayor de toda la "
               "columna «frecuencia».");
        agrega(e, ej.nHogares.valor(),
               "Ese es el número de hogares, la suma de todas las frecuencias. Se pide la "
               "mayor de ellas.");
        for (int i = 1; i <= n; ++i)
            if (ej.frec(i) == ej.frecMax)
                agrega(e, i,
                       "Ese es el número del intervalo de la frecuencia máxima, no su "
                       "frecuencia: mire la columna «frecuencia» de esa fila.");
        agrega(e, n, "Ese es el número de intervalos. Se pide la mayor de las frecuencias.");
        for (int i = 1; i <= n; ++i)
            agrega(e, ej.frec(i).valor(),
                   "Esa es la frecuencia de un intervalo, pero hay otras mayores: busque la "
                   "mayor de la columna «frecuencia».");
        break;
    }
    case Pregunta::Alto:
        agrega(e, fm,
               "Esa es la frecuencia máxima sola. Falta el espacio para el eje horizontal y "
               "sus rótulos: unas 3 unidades más.");
        agrega(e, fm + 1,
               "Falta algo de espacio: el eje horizontal y sus rótulos necesitan "
               "unas 3 unidades.");
        agrega(e, k * alto(ej),
               "Esos son cuadritos, no unidades: se pide el alto en "
               "unidades, una por cada hogar de la frecuencia máxima, más "
               "el espacio del eje.");
        agrega(e, ancho(ej), "Ese es el ancho. El alto se cuenta con la frecuencia máxima.");
        break;
    case Pregunta::Ancho:
        agrega(e, n,
               "Ese es el número de intervalos solo. Falta el espacio para el eje vertical y "
               "sus rótulos: también unas 3 unidades.");
        agrega(e, alto(ej),
               "Ese es el alto. El ancho se cuenta con los intervalos: una "
               "unidad por intervalo.");
        agrega(e, k * ancho(ej),
               "Esos son cuadritos, no unidades: una unidad por "
               "intervalo, más el espacio del eje.");
        break;
    case Pregunta::Hoja:
        agrega(e, columnas(papel), filas(papel),
               "Están al revés: primero las filas (horizontales), después las columnas "
               "(verticales).");
        agrega(e, papel.nFil.valor(), papel.nCol.valor(),
               "Eso es la mitad: cuente cada cuadrito, no cada unidad de dos cuadritos.");
        agrega(e, papel.nCol.valor(), papel.nFil.valor(),
               "Eso es la mitad, y al revés: cuente cada cuadrito, primero las filas y "
               "después las columnas.");
        agrega(e, filas(papel) - 1, columnas(papel) - 1,
               "Contó las líneas de la cuadrícula: hay un cuadrito más que líneas entre los "
               "bordes.");
        break;
    case Pregunta::CuadritosPorUnidad:
        agrega(e, 1,
               "Con un cuadrito por unidad el histograma cabe, pero ocupa solo la mitad de "
               "la hoja: caben más.");
        agrega(e, 3, -1,
               "Con 3 cuadritos por unidad no cabe: harían falta 3 x " + N(alto(ej)) + " = " +
                   N(3 * alto(ej)) + " filas, y la hoja tiene " + N(filas(papel)) + ".");
        for (int mas = 4; mas <= 10; ++mas)
            agrega(e, mas,
                   "Con tantos cuadritos por unidad el histograma no cabe en la "
                   "hoja: pruebe con menos.");
        break;
    case Pregunta::Ocupa:
        agrega(e, alto(ej), ancho(ej),
               "Esas son unidades: cada unidad ocupa los cuadritos por unidad elegidos.");
        agrega(e, k * ancho(ej), k * alto(ej),
               "Están al revés: primero las filas (el alto), después las columnas (el "
               "ancho).");
        agrega(e, filas(papel), columnas(papel),
               "Esa es toda la hoja. Se pide lo que ocupa el histograma.");
        break;
    case Pregunta::Sobran: {
        const std::vector<int> bien = esperada(p, ej, papel);
        agrega(e, filas(papel) - alto(ej), columnas(papel) - ancho(ej),
               "Restó unidades de cuadritos: lo que ocupa el histograma se cuenta en "
               "cuadritos, dos por unidad.");
        agrega(e, bien[0] / k, bien[1] / k, "Esas son unidades: en cuadritos es el doble.");
        agrega(e, k * alto(ej), k * ancho(ej),
               "Eso es lo que ocupa el histograma. Se pide lo que queda libre en la hoja.");
        break;
    }
    case Pregunta::Margenes: {
        const std::vector<int> bien = esperada(p, ej, papel);
        agrega(e, bien[0] / k, bien[1] / k,
               "Esas son unidades: cuente en cuadritos, dos por unidad.");
        agrega(e, bien[0] * k, bien[1] * k,
               "Así el histograma no queda centrado: se reparten solo las filas y columnas "
               "que sobran.");
        break;
    }
    case Pregunta::PrimeraAltura:
        agrega(e, k * ej.frec(1).valor(),
               "Esos son cuadritos. En la escala de frecuencias, cada unidad (dos "
               "cuadritos) es un hogar.");
        agrega(e, fm,
               "Esa es la frecuencia máxima. El primer rectángulo tiene la frecuencia del "
               "primer intervalo.");
        agrega(e, ej.frec(2).valor(),
               "Esa es la frecuencia del segundo intervalo. Mire la primera fila de la "
               "tabla.");
        agrega(e, 1, "Ese es el número del intervalo. Se pide su frecuencia.");
        break;
    case Pregunta::Rectangulos:
        break;
    }
    // None of them is the answer, and each answer is named once, by its likeliest mistake.
    const std::vector<int> bien = esperada(p, ej, papel);
    std::vector<Equivocacion> unicas;
    for (auto& x : e)
        if (x.valores != bien &&
            std::none_of(unicas.begin(), unicas.end(),
                         [&](const Equivocacion& u) { return u.valores == x.valores; }))
            unicas.push_back(std::move(x));
    return unicas;
}

namespace {

// Where to look, for an answer that no recognised mistake explains.
std::string dondeMirar(Pregunta p) {
    const char* mirar = "";
    switch (p) {
    case Pregunta::FrecuenciaMaxima:
        mirar = "Busque el mayor número de la columna «frecuencia» de la tabla.";
        break;
    case Pregunta::Alto:
        mirar = "El alto es la frecuencia máxima más el espacio para el eje horizontal y sus "
                "rótulos.";
        break;
    case Pregunta::Ancho:
        mirar = "El ancho es el número de intervalos, una unidad por intervalo, más el "
                "espacio para el eje vertical y sus rótulos.";
        break;
    case Pregunta::Hoja:
        mirar = "Cuente los cuadritos de un borde de la hoja al otro: las filas de arriba "
                "abajo y las columnas de izquierda a derecha.";
        break;
    case Pregunta::CuadritosPorUnidad:
        mirar = "Compare las filas de la hoja con las unidades de alto, y las columnas con "
                "las de ancho: ¿cuántos cuadritos enteros caben en cada unidad?";
        break;
    case Pregunta::Ocupa:
        mirar = "Multiplique las unidades de alto y de ancho por los cuadritos por unidad.";
        break;
    case Pregunta::Sobran:
        mirar = "Reste a las filas y columnas de la hoja las que ocupa el histograma.";
        break;
    case Pregunta::Margenes:
        mirar = "Reparta lo que sobra: mire cuántas filas y columnas sobran y dónde quedan "
                "los ejes.";
        break;
    case Pregunta::PrimeraAltura:
        mirar = "La altura de un rectángulo es la frecuencia de su intervalo: mire la "
                "primera fila de la tabla.";
        break;
    case Pregunta::Rectangulos:
        break;
    }
    return noEs(mirar);
}

} // namespace

Juicio juzga(Pregunta p, const Ejercicio& ej, const Papel& papel, const std::vector<int>& dada) {
    const std::vector<int> bien = esperada(p, ej, papel);
    if (dada == bien)
        return {true, "¡Correcto!"};
    if (dada.empty())
        return {false, bien.size() == 2 ? "Escriba dos números, separados por un espacio."
                                        : "Escriba un número."};
    if (dada.size() != bien.size())
        return {false, bien.size() == 2
                           ? "Se piden dos números: primero las filas y después las columnas."
                           : "Se pide un solo número."};
    for (const Equivocacion& e : equivocaciones(p, ej, papel))
        if (e.valores == dada)
            return {false, e.mensaje};
    if (bien.size() == 2 && dada[0] == bien[0])
        return {false, "Las filas están bien; revise las columnas."};
    if (bien.size() == 2 && dada[1] == bien[1])
        return {false, "Las columnas están bien; revise las filas."};
    return {false, dondeMirar(p)};
}

int cuadritosDe(const Ejercicio& ej, int i) {
    return (cuadritosPorUnidad * ej.frec(i)).valor();
}

int cuadritosMaximos(const Papel& papel) {
    return (cuadritosPorUnidad * (papel.nFil - Entero16(papel.margInf))).valor();
}

std::string juzgaBarra(const Ejercicio& ej, int i, int cuadritos) {
    const int bien = cuadritosDe(ej, i);
    if (cuadritos == bien)
        return {};
    if (cuadritos == 0)
        return "falta dibujarlo";
    if (cuadritos == ej.frec(i).valor())
        return "tiene la mitad de la altura: son dos cuadritos por unidad";
    if (cuadritos == bien - cuadritosPorUnidad * 2)
        return "está medido desde el borde de la hoja; se mide desde el eje horizontal";
    for (int vecino : {i - 1, i + 1})
        if (vecino >= 1 && vecino <= ej.nInt.valor() && cuadritos == cuadritosDe(ej, vecino))
            return "tiene la frecuencia del intervalo " + N(vecino) + ", su vecino";
    if (cuadritos == bien + 1)
        return "le sobra un cuadrito";
    if (cuadritos == bien - 1)
        return "le falta un cuadrito";
    return "no tiene la altura de su frecuencia: mire la tabla y el eje vertical";
}

std::string valorBarra(int cuadritos) {
    std::string v = "altura " + N(cuadritos / cuadritosPorUnidad);
    if (cuadritos % cuadritosPorUnidad != 0)
        v += ",5";
    return v;
}

int puntaje(const std::vector<Logro>& logros) {
    if (logros.empty())
        return 0;
    int mitades = 0;
    for (Logro l : logros)
        mitades += l == Logro::PrimerIntento ? 2 : l == Logro::OtroIntento ? 1 : 0;
    // Each question worth 100 / n: whole numbers of points, rounded halves to even.
    return redondea<Entero16>(100.0 * mitades / (2.0 * static_cast<double>(logros.size()))).valor();
}

// --- The practice's course -----------------------------------------------------------------

void Practica::empieza(Practicando& p) {
    activa_ = true;
    indice_ = 0;
    intentos_ = 0;
    logros_.assign(preguntas.size(), Logro::Pendiente);
    barras_.assign(static_cast<std::size_t>(p.curso.ej.nInt.valor()) + 1, 0);
    barrasBien_ = -1;
    p.panel.veredicto("");
    pregunta(p);
}

void Practica::deja(tk::PictureBox& hoja) {
    if (activa_ && actual() == Pregunta::Rectangulos)
        hoja.setBarras({});
    activa_ = false;
}

void Practica::hastaPaso(Practicando& p, int paso) {
    while (p.curso.pasoActual.valor() <= paso && p.curso.pasoActual.valor() <= ultimoPaso)
        p.siguientePaso();
}

void Practica::logra(Practicando& p, std::size_t i, Logro l, const std::string& respuesta) {
    logros_[i] = l;
    p.Me.respuestaPractica({.id = idDe(preguntas[i]),
                            .tipo = tipoDe(preguntas[i]),
                            .respuesta = respuesta,
                            .correcta = l != Logro::ConAyuda});
}

std::string Practica::alturas() const {
    std::string s;
    for (std::size_t i = 1; i < barras_.size(); ++i)
        s += (i == 1 ? "" : ",") + N(barras_[i]);
    return s;
}

void Practica::pregunta(Practicando& p) {
    const Pregunta q = actual();
    ultima_.clear();
    // The steps before the one that answers it only explain: shown as a course shows them. The
    // bars are drawn once the axes have their labels, before the step that starts drawing them.
    hastaPaso(p, q == Pregunta::Rectangulos ? pasoDe(Pregunta::PrimeraAltura) : pasoDe(q) - 1);
    intentos_ = 0;
    p.panel.pregunta(textoDe(q), valoresDe(q) > 0);
    p.panel.setVisible(true);
    if (q == Pregunta::Rectangulos) {
        ponBarras(p);
        // The keys set the bars there, and a screen reader hears the first one.
        p.curso.Picture1.enfoca();
    } else {
        p.panel.enfoca();
    }
}

void Practica::sigue(Practicando& p) {
    const Pregunta q = actual();
    const bool ultima = indice_ + 1 == preguntas.size();
    // The next question answered by the same step waits for it to be shown.
    if (ultima || pasoDe(preguntas[indice_ + 1]) != pasoDe(q))
        hastaPaso(p, pasoDe(q));
    if (ultima) {
        termina(p);
        return;
    }
    ++indice_;
    pregunta(p);
}

void Practica::comprueba(Practicando& p) {
    if (!activa_)
        return;
    const Pregunta q = actual();
    if (q == Pregunta::Rectangulos) {
        compruebaBarras(p);
        return;
    }
    const std::vector<int> dada = leeNumeros(p.panel.respuesta());
    const Juicio j = juzga(q, p.curso.ej, p.curso.papel, dada);
    p.panel.veredicto(j.mensaje);
    // Nothing written is no try.
    if (dada.empty())
        return;
    ultima_.clear();
    for (int v : dada)
        ultima_ += (ultima_.empty() ? "" : " ") + N(v);
    if (!j.correcta) {
        ++intentos_;
        return;
    }
    logra(p, indice_, intentos_ == 0 ? Logro::PrimerIntento : Logro::OtroIntento, ultima_);
    sigue(p);
}

void Practica::ayuda(Practicando& p) {
    if (!activa_)
        return;
    const Pregunta q = actual();
    // Every question the step answers counts as helped: its answer is now in view.
    std::string dada = ultima_;
    if (q == Pregunta::Rectangulos)
        dada = alturas();
    for (std::size_t i = indice_; i < preguntas.size() && pasoDe(preguntas[i]) == pasoDe(q); ++i)
        logra(p, i, Logro::ConAyuda, i == indice_ ? dada : std::string());
    if (q == Pregunta::Rectangulos && barrasBien_ < 0) {
        barrasBien_ = 0;
        for (int i = 1; i <= p.curso.ej.nInt.valor(); ++i)
            barrasBien_ += juzgaBarra(p.curso.ej, i, barras_[static_cast<std::size_t>(i)]).empty();
    }
    p.panel.veredicto("La respuesta está en el paso que se muestra ahora en la ayuda.");
    while (indice_ + 1 < preguntas.size() && pasoDe(preguntas[indice_ + 1]) == pasoDe(q))
        ++indice_;
    sigue(p);
}

namespace {

std::string nombreBarra(const Ejercicio& ej, int i) {
    return "Rectángulo del intervalo " + N(i) + ", de " + textoPesos(ej.lim(i - 1)) + " a " +
           textoPesos(ej.lim(i)) + " pesos";
}

// The student's bar of class i, cuadritos squares up from the horizontal axis, in the column
// the solution's bar takes.
void dibujaBarra(tk::PictureBox& hoja, const Papel& papel, int i, int cuadritos) {
    if (cuadritos <= 0)
        return;
    const Entero32 x1 = redondea<Entero32>(static_cast<float>(i + 2) * papel.anchoUnidad);
    const Entero32 x2 = redondea<Entero32>(static_cast<float>(x1) + papel.anchoUnidad);
    const double H = hoja.Height();
    const double base = H - static_cast<double>(papel.margInf) * papel.altoUnidad;
    const Entero32 yb = redondea<Entero32>(base);
    const Entero32 y2 = redondea<Entero32>(base - cuadritos * papel.altoUnidad / 2.0);
    hoja.Line(x1.valor(), yb.valor(), x2.valor(), y2.valor(), rellenoAlumno, tk::Relleno::Lleno);
    hoja.Line(x1.valor(), yb.valor(), x2.valor(), y2.valor(), bordeAlumno, tk::Relleno::Contorno);
}

} // namespace

void Practica::ponBarras(Practicando& p) {
    const Ejercicio& ej = p.curso.ej;
    const Papel& papel = p.curso.papel;
    std::vector<tk::BarraAjustable> barras;
    for (int i = 1; i <= ej.nInt.valor(); ++i) {
        const int c = barras_[static_cast<std::size_t>(i)];
        barras.push_back(
            {.izquierda = redondea<Entero32>(static_cast<float>(i + 2) * papel.anchoUnidad).valor(),
             .derecha = redondea<Entero32>(static_cast<float>(i + 3) * papel.anchoUnidad).valor(),
             .nombre = nombreBarra(ej, i),
             .valor = valorBarra(c),
             .cuadritos = c,
             .maximo = cuadritosMaximos(papel)});
    }
    p.curso.Picture1.setBarras(barras);
}

void Practica::redibujaBarras(Practicando& p) {
    if (!activa_ || actual() != Pregunta::Rectangulos)
        return;
    p.curso.Picture1.setDrawWidth(2);
    for (int i = 1; i <= p.curso.ej.nInt.valor(); ++i)
        dibujaBarra(p.curso.Picture1, p.curso.papel, i, barras_[static_cast<std::size_t>(i)]);
    ponBarras(p);
}

void Practica::mueveBarra(Practicando& p, int barra, tk::PasoBarra paso) {
    if (!activa_ || actual() != Pregunta::Rectangulos || barra < 1 ||
        barra > p.curso.ej.nInt.valor())
        return;
    int cuadritos = 0;
    switch (paso) {
    case tk::PasoBarra::CuadritoArriba:
        cuadritos = 1;
        break;
    case tk::PasoBarra::CuadritoAbajo:
        cuadritos = -1;
        break;
    // A unit of the frequency axis, one household more or fewer.
    case tk::PasoBarra::UnidadArriba:
        cuadritos = cuadritosPorUnidad;
        break;
    case tk::PasoBarra::UnidadAbajo:
        cuadritos = -cuadritosPorUnidad;
        break;
    }
    ponBarra(p, barra, barras_[static_cast<std::size_t>(barra)] + cuadritos);
}

void Practica::ponBarra(Practicando& p, int barra, int cuadritos) {
    int& c = barras_[static_cast<std::size_t>(barra)];
    const int nuevo = std::clamp(cuadritos, 0, cuadritosMaximos(p.curso.papel));
    if (nuevo == c)
        return;
    c = nuevo;
    // The paper as the steps shown have drawn it, and the student's bars over it.
    ::redibuja(p.curso);
    redibujaBarras(p);
}

void Practica::marcaBarra(Practicando& p, float x, float y) {
    if (!activa_ || actual() != Pregunta::Rectangulos)
        return;
    const Papel& papel = p.curso.papel;
    const int barra = static_cast<int>(std::floor(x / papel.anchoUnidad)) - 2;
    if (barra < 1 || barra > p.curso.ej.nInt.valor())
        return;
    const double base =
        p.curso.Picture1.Height() - static_cast<double>(papel.margInf) * papel.altoUnidad;
    // The square the point lies in, counted from the axis up: the bar's top goes on its top.
    const int cuadrito = static_cast<int>(std::ceil((base - y) / (papel.altoUnidad / 2.0)));
    ponBarra(p, barra, cuadrito);
}

void Practica::compruebaBarras(Practicando& p) {
    const Ejercicio& ej = p.curso.ej;
    std::vector<std::string> mal;
    for (int i = 1; i <= ej.nInt.valor(); ++i)
        if (const std::string m = juzgaBarra(ej, i, barras_[static_cast<std::size_t>(i)]);
            !m.empty())
            mal.push_back("Intervalo " + N(i) + ": " + m + ".");
    if (barrasBien_ < 0)
        barrasBien_ = ej.nInt.valor() - static_cast<int>(mal.size());
    if (mal.empty()) {
        p.panel.veredicto("¡Correcto! Los " + N(ej.nInt.valor()) +
                          " rectángulos tienen su altura.");
        logra(p, indice_, intentos_ == 0 ? Logro::PrimerIntento : Logro::OtroIntento, alturas());
        sigue(p);
        return;
    }
    ++intentos_;
    std::string v = mal.size() == 1
                        ? "Hay 1 rectángulo por corregir."
                        : "Hay " + N(static_cast<int>(mal.size())) + " rectángulos por corregir.";
    for (const std::string& m : mal)
        v += " " + m;
    p.panel.veredicto(v);
}

void Practica::termina(Practicando& p) {
    activa_ = false;
    p.curso.Picture1.setBarras({});
    // The solution's bars are drawn; a student's bar that differs shows beside them.
    p.curso.Picture1.setDrawWidth(2);
    for (int i = 1; i <= p.curso.ej.nInt.valor(); ++i)
        if (const int c = barras_[static_cast<std::size_t>(i)]; c != cuadritosDe(p.curso.ej, i))
            dibujaBarra(p.curso.Picture1, p.curso.papel, i, c);
    p.panel.setVisible(false);
    const std::vector<std::string> lineas = resumen(p.curso.ej);
    TextoPaso& t = p.curso.textoPaso;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        t(static_cast<long>(i) + 1) = lineas[i];
    escribe(p.curso.paneles.List2, Byte(static_cast<long long>(lineas.size())), t);
    p.Me.puntajePractica(puntaje(logros_));
}

bool Practica::resuelta() const {
    return std::any_of(logros_.begin(), logros_.end(),
                       [](Logro l) { return l != Logro::Pendiente; });
}

void Practica::alPapel(LoMostrado& m, const Papel& papel) const {
    for (std::size_t i = 0; i < preguntas.size(); ++i) {
        const Pregunta q = preguntas[i];
        const bool hecha = i < logros_.size() && logros_[i] != Logro::Pendiente;
        std::string texto = textoDe(q);
        std::string respuesta;
        if (q == Pregunta::Rectangulos) {
            // Drawn on the paper itself, where there is no "Comprobar" to press; the solution
            // gives each bar's height on the frequency scale.
            texto.resize(std::min(texto.find(", y presione"), texto.size()));
            texto += '.';
            for (int c = 1; hecha && c <= m.ej.nInt.valor(); ++c)
                respuesta += (c == 1 ? "Alturas: " : ", ") + N(m.ej.frec(c).valor());
        } else {
            const std::vector<int> bien = esperada(q, m.ej, papel);
            const auto numero = [&](std::size_t k) { return hecha ? N(bien[k]) : "_"; };
            respuesta = bien.size() == 2 ? "Filas: " + numero(0) + "   Columnas: " + numero(1)
                                         : "Respuesta: " + numero(0);
        }
        m.preguntas.push_back(std::move(texto));
        m.respuestas.push_back(std::move(respuesta));
    }
}

std::vector<std::string> Practica::resumen(const Ejercicio& ej) const {
    const auto cuenta = [&](Logro l) {
        return static_cast<int>(std::count(logros_.begin(), logros_.end(), l));
    };
    const int total = static_cast<int>(logros_.size());
    return {" ",
            " Práctica terminada: " + N(cuenta(Logro::PrimerIntento)) + " de " + N(total) +
                " pasos bien al primer intento; puntaje " + N(puntaje(logros_)) + " de 100.",
            " Bien en otro intento: " + N(cuenta(Logro::OtroIntento)) +
                ". Con 'Ayuda': " + N(cuenta(Logro::ConAyuda)) + ".",
            " Rectángulos bien al primer intento: " + N(std::max(barrasBien_, 0)) + " de " +
                N(ej.nInt.valor()) + ".",
            " Presione 'Rehacer' para practicar con otra tabla."};
}
