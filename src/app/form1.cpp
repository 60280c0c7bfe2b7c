#include "app/form1.h"

#include "drawing/papel.h"
#include "exercise/numero.h"
#include "impresion/impresion.h"
#include "info/informacion.h"
#include "tutor/hablada.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace medidas = disenio::medidas;

// The screen-resolution notice of narrow screens, one line per item.
static const char* const avisoResolucion[] = {
    "",
    "  PARA  UTILIZAR  ESTE  RECURSO  DIDACTICO",
    "    DEBE  CONFIGURAR  LA  PANTALLA  CON",
    "      RESOLUCION  1024 X 768  PIXELES",
};

namespace {

// The width of a caption in ems of its font: the advance widths of DejaVu Sans (the page's own
// font where the system has no Verdana) for the letters of the menu's captions, in 2048ths of
// an em (Verdana's are within a few hundredths of an em of them, which the room around a
// caption takes up); any other letter as wide as the program's fonts average over Spanish
// text, on the safe side.
double emsDeTexto(std::string_view texto) {
    struct Letra {
        char32_t letra;
        int ancho;
    };
    static constexpr Letra letras[] = {
        {U' ', 651},  {U'A', 1401}, {U'B', 1405}, {U'C', 1430}, {U'D', 1577}, {U'E', 1294},
        {U'P', 1235}, {U'R', 1423}, {U'S', 1300}, {U'a', 1255}, {U'c', 1126}, {U'd', 1300},
        {U'e', 1260}, {U'h', 1298}, {U'i', 569},  {U'j', 569},  {U'l', 569},  {U'n', 1298},
        {U'o', 1253}, {U'p', 1300}, {U'r', 842},  {U's', 1067}, {U't', 803},  {U'u', 1298},
        {U'y', 1212}, {U'ó', 1253},
    };
    static constexpr double unidadesPorEm = 2048;
    static constexpr double emDesconocida = 0.62;
    double ems = 0;
    for (std::size_t i = 0; i < texto.size();) {
        // UTF-8: one byte, or a lead byte and its continuation bytes.
        const auto byte = static_cast<unsigned char>(texto[i]);
        char32_t letra = byte;
        std::size_t largo = 1;
        if (byte >= 0xC0 && byte < 0xE0 && i + 1 < texto.size()) {
            letra = ((byte & 0x1FU) << 6U) | (static_cast<unsigned char>(texto[i + 1]) & 0x3FU);
            largo = 2;
        } else if (byte >= 0x80) {
            while (i + largo < texto.size() &&
                   (static_cast<unsigned char>(texto[i + largo]) & 0xC0U) == 0x80U)
                ++largo;
            letra = 0;
        }
        i += largo;
        const auto* l = std::find_if(std::begin(letras), std::end(letras),
                                     [&](const Letra& x) { return x.letra == letra; });
        ems += l != std::end(letras) ? l->ancho / unidadesPorEm : emDesconocida;
    }
    return ems;
}

// The menu bar across a column ancho twips wide: each item as wide as its caption and its
// room around it, the items in rows as a row of them wraps (as many to a row as fit, the
// first always), and the bar as high as its rows and its edge's line.
void colocaMenuColumna(tk::Columna& col, float ancho) {
    col.puntosMenu = medidas::puntosMenuColumna;
    col.altoFilaMenu = medidas::altoFilaMenuColumna;
    col.anchosMenu.clear();
    // A pixel to spare in each row, for the toolkit's rounding.
    const double cabe = ancho - double{medidas::twipsPorPixel};
    double fila = 0;
    int filas = 0;
    for (const disenio::ItemMenu& item : disenio::menu) {
        const double texto =
            emsDeTexto(item.caption) * medidas::puntosMenuColumna * medidas::twipsPorPunto;
        // Whole pixels of the layout (15 twips), which a toolkit gives it unrounded.
        const double pixel = medidas::twipsPorPixel;
        const auto a =
            static_cast<float>(std::ceil(std::max(texto + 2 * double{medidas::rellenoItemColumna},
                                                  double{medidas::anchoMinimoItemColumna}) /
                                         pixel) *
                               pixel);
        col.anchosMenu.push_back(a);
        if (filas == 0 || fila + a > cabe) {
            ++filas;
            fila = 0;
        }
        fila += a;
    }
    col.altoMenu =
        static_cast<float>(filas) * medidas::altoFilaMenuColumna + medidas::lineaMenuColumna;
}

} // namespace

// The font size the design table gives a control.
static float puntosDeDisenio(std::string_view nombre) {
    for (const disenio::Control& d : disenio::controles)
        if (d.nombre == nombre)
            return d.fuente.value_or(disenio::fuenteVentana).puntos;
    return disenio::fuenteVentana.puntos;
}

Form1::Form1(const Controles& k)
    : foco_({&k.List1, &k.List2, &k.List3, &k.Label1, &k.List4, &k.Picture1, &k.Picture2, &k.List5,
             &k.Respuesta},
            {&k.mEJER, &k.mAYUD, &k.mREHA, &k.mBORR, &k.mPRAC, &k.mDESC, &k.mACER, &k.mSALI},
            k.Label1),
      c{k.Screen,
        k.Me,
        foco_.lista(k.List1),
        foco_.lista(k.List2),
        foco_.lista(k.List3),
        foco_.lista(k.List4),
        foco_.lista(k.List5),
        k.Picture1,
        k.Picture2,
        k.Label1,
        k.Respuesta,
        k.mEJER,
        k.mAYUD,
        k.mREHA,
        k.mBORR,
        k.mPRAC,
        k.mDESC,
        k.mACER,
        k.mSALI,
        k.azar} {}

void Form1::Form_Load() {
    cargado_ = true;
    // The photograph's caption is always there to read: where the toolkit moves the focus on
    // its own and finds nothing, it goes there, as where the program gives it back.
    c.Me.setRespaldoFoco(foco_.respaldo());
    ajustaPantalla();
    iniciaPantalla();
    const bool conAviso = distribucion == Distribucion::Aviso;
    if (conAviso && c.Screen.Width() < medidas::anchoPanelRojo)
        c.Picture2.setVisible(true);
    pasoActual = 1;
    c.List5.setVisible(false);
    if (conAviso)
        muestraAviso(vista());
}

void Form1::colocaAviso() {
    c.List5.setFontSize(medidas::puntosAviso);
    if (c.List5.NewIndex() < 0)
        for (const char* linea : avisoResolucion)
            agregaLinea(c.List5, linea);
    c.List5.setWidth(medidas::anchoAviso);
    c.List5.setHeight(medidas::altoAviso);
    c.List5.setTop((c.Screen.Height() - c.List5.Height()) / 2);
    c.List5.setLeft((c.Screen.Width() - c.List5.Width()) / 2);
}

void Form1::muestraAviso(const Vista& apartada) {
    apartada_ = apartada;
    colocaAviso();
    c.List5.setVisible(true);
    // Every command but "Salir".
    for (tk::MenuItem* item :
         {&c.mEJER, &c.mAYUD, &c.mREHA, &c.mBORR, &c.mPRAC, &c.mDESC, &c.mACER})
        if (item->Enabled())
            item->setEnabled(false);
    // The notice is all there is: a screen reader reads it as soon as it shows.
    enfocaNuevas(c.List5,
                 std::vector<std::string>(std::begin(avisoResolucion), std::end(avisoResolucion)));
}

Form1::Vista Form1::vista() const {
    return Vista{.enunciado = c.List1.Visible(),
                 .ayuda = c.List2.Visible(),
                 .hoja = c.Picture1.Visible(),
                 .descripcion = c.List4.Visible(),
                 .creditos = c.List3.Visible(),
                 .respuesta = c.Respuesta.Visible(),
                 .ejercicio = c.mEJER.Enabled(),
                 .ayudaMenu = c.mAYUD.Enabled(),
                 .rehacer = c.mREHA.Enabled(),
                 .borrar = c.mBORR.Enabled(),
                 .practicar = c.mPRAC.Enabled(),
                 .descripcionMenu = c.mDESC.Enabled(),
                 .acercaDe = c.mACER.Enabled()};
}

void Form1::reajustaPantalla() {
    const bool conAviso = c.List5.Visible();
    const Vista antes = conAviso ? apartada_ : vista();
    ajustaPantalla();
    const bool estrecha = distribucion == Distribucion::Aviso;
    // The notice takes the focus while the line the student is on still shows, so that the
    // toolkit keeps that line as the place to give the focus back to when the notice closes.
    if (estrecha) {
        if (conAviso)
            colocaAviso();
        else
            muestraAviso(antes);
    }
    iniciaPantalla();
    if (estrecha && c.Screen.Width() < medidas::anchoPanelRojo)
        c.Picture2.setVisible(true);
    if (estrecha)
        return;
    restaura(antes);
    // Closed once the panels are back: the focus returns to the line the student was on.
    if (conAviso)
        c.List5.setVisible(false);
}

void Form1::restaura(const Vista& v) {
    c.mEJER.setEnabled(v.ejercicio);
    c.mAYUD.setEnabled(v.ayudaMenu);
    c.mREHA.setEnabled(v.rehacer);
    c.mBORR.setEnabled(v.borrar);
    // Only where it changes: a course on screen never hears of it.
    if (c.mPRAC.Enabled() != v.practicar)
        c.mPRAC.setEnabled(v.practicar);
    c.mDESC.setEnabled(v.descripcionMenu);
    c.mACER.setEnabled(v.acercaDe);
    Curso cur = curso();
    if (v.enunciado) {
        // Its lines as the statement wrote them: the three before the table, the table's, and
        // the two after it.
        dimensionaEnunciado(Byte(nLineas + 2), cur.paneles);
        c.List1.setVisible(true);
    }
    if (v.ayuda) {
        colocaAyuda(cur.paneles);
        c.List2.setVisible(true);
        // The newest step in view, as after each "Ayuda".
        c.List2.setTopIndex((Entero16(c.List2.NewIndex()) - 1).valor());
    }
    if (v.hoja) {
        redibuja(cur);
        Practicando p = practicando();
        practica_.redibujaBarras(p);
        c.Picture1.setVisible(true);
    }
    if (v.respuesta) {
        colocaRespuesta();
        c.Respuesta.setVisible(true);
    }
    if (v.descripcion) {
        colocaDescripcion(c.List4, ux, uy);
        c.List4.setVisible(true);
    }
    if (v.creditos) {
        colocaCreditos(c.List3, ux, uy);
        c.List3.setVisible(true);
    }
}

tk::Columna Form1::columnaPara(const tk::EspacioColumna& espacio, std::optional<Distribucion> antes,
                               bool fijaAntes) {
    const double alto = c.Screen.Height();
    // The paper is anchoPapel ux by altoPapel uy, in the shape it has on the design screen.
    const double anchoPorAlto = anchoPapel / (altoPapel * medidas::uyPorUx);
    const auto ajustaDibujo = [&](double anchoDibujo) {
        ux = static_cast<float>(std::max(anchoDibujo, 0.0) / anchoPapel);
        uy = static_cast<float>(ux * medidas::uyPorUx);
    };
    tk::Columna col;
    col.margen = medidas::margenColumna;
    colocaMenuColumna(col, espacio.ancho);
    // The information panels no higher than most of the screen.
    col.acotados = {disenio::panelesInformacion.begin(), disenio::panelesInformacion.end()};
    col.altoAcotado = static_cast<float>(alto * medidas::parteAltoInformacionColumna);

    // Beside the text: the drawing as high as the screen leaves under the bar, the text in the
    // rest of the width.
    const double altoAlLado = alto - col.altoMenu - 2 * medidas::margenColumna;
    const double anchoAlLado = std::max(altoAlLado, 0.0) * anchoPorAlto;
    const double textoAlLado = espacio.ancho - anchoAlLado - 3 * medidas::margenColumna;
    const double textoMinimo = medidas::anchoTextoAlLado -
                               (antes == Distribucion::AlLado ? double{medidas::histeresis} : 0.0);
    if (textoAlLado >= textoMinimo) {
        col.fija = true;
        col.lado = "Picture1";
        col.ancho = static_cast<float>(std::min(textoAlLado, double{medidas::anchoMaximoColumna}));
        // The practice's question and its answer box under the steps, beside the drawing.
        col.orden = {"List4", "List3", "List1", "List2", "Picture1", "Respuesta", "Label1"};
        ajustaDibujo(anchoAlLado);
        return col;
    }

    const double altoFija =
        medidas::altoColumnaFija -
        (antes == Distribucion::Columna && fijaAntes ? double{medidas::histeresis} : 0.0);
    col.fija = alto >= altoFija;
    col.ancho = std::min(espacio.ancho - 2 * medidas::margenColumna, medidas::anchoMaximoColumna);
    // Every control under the one before it: read as seen. (Beside the column, the drawing
    // stands out of its flow, and the design's order is kept.)
    col.leidaEnOrden = true;
    // Kept in view, the drawing sits under the bar, over the text that scrolls; otherwise it
    // follows the steps, whose newest lines it shows, and fits the screen whole.
    // The practice's question and its answer box right under the drawing they are about.
    if (col.fija) {
        col.orden = {"Picture1", "Respuesta", "List4", "List3", "List1", "List2", "Label1"};
        col.arriba = "Picture1";
    } else {
        col.orden = {"List4", "List3", "List1", "List2", "Picture1", "Respuesta", "Label1"};
    }
    const double altoDibujo = col.fija
                                  ? std::min(alto * medidas::parteDibujoColumna,
                                             alto - col.altoMenu - medidas::reservaTextoColumna)
                                  : alto - 2 * medidas::margenColumna;
    ajustaDibujo(std::min(double{col.ancho}, altoDibujo * anchoPorAlto));
    return col;
}

std::optional<float> Form1::escalaQueCabe(bool escaladaAntes) const {
    const double ancho = c.Screen.Width(), alto = c.Screen.Height();
    // Upright, a scaled design would leave most of the screen empty under it.
    if (ancho < alto)
        return std::nullopt;
    const auto escalaPara = [](double a, double h) {
        return std::min(a / medidas::anchoMinimo, h / double{medidas::altoMinimo});
    };
    // The text of the statement and the steps at that scale, twips.
    const auto letra = [](double a, double s) {
        const float puntos = a / s > medidas::anchoLetraGrande ? medidas::puntosPanelesGrande
                                                               : medidas::puntosPanelesPequena;
        return puntos * medidas::twipsPorPunto * s;
    };
    const double s = escalaPara(ancho, alto);
    if (letra(ancho, s) < medidas::letraMinimaEscalada)
        return std::nullopt;
    // Taken only where a screen a little smaller would still have its text read.
    if (!escaladaAntes) {
        const double a = ancho - medidas::histeresis, h = alto - medidas::histeresis;
        if (letra(a, escalaPara(a, h)) < medidas::letraMinimaEscalada)
            return std::nullopt;
    }
    return static_cast<float>(s);
}

bool Form1::enColumna() const {
    return distribucion == Distribucion::Columna || distribucion == Distribucion::AlLado;
}

void Form1::ajustaPantalla() {
    // The window's scale is twips with its origin at the client area's top-left corner, which
    // is what the toolkit always uses.
    c.Me.setWidth(c.Screen.Width());
    c.Me.setHeight(c.Screen.Height());
    const auto antes = ajustada_ ? std::optional(distribucion) : std::nullopt;
    const bool deColumna = enColumna();
    const bool fijaAntes = columnaFija_;
    ajustada_ = true;
    const bool cabe = c.Screen.Width() >= medidas::anchoMinimo;
    // Asked only where the design does not fit: a toolkit may have to measure the room.
    const auto espacio =
        cabe && c.Screen.Height() >= medidas::altoMinimo ? std::nullopt : c.Screen.columna();
    const auto escalada = espacio ? escalaQueCabe(antes == Distribucion::Escritorio) : std::nullopt;
    escala = escalada.value_or(1.0F);
    std::optional<tk::Columna> col;
    if (espacio && !escalada) {
        col = columnaPara(*espacio, antes, fijaAntes);
        distribucion = col->lado.empty() ? Distribucion::Columna : Distribucion::AlLado;
    } else {
        distribucion = cabe || escalada ? Distribucion::Escritorio : Distribucion::Aviso;
        ux = static_cast<float>(static_cast<double>(anchoPantalla()) / 1000);
        uy = static_cast<float>(static_cast<double>(altoPantalla()) / 1000 *
                                medidas::proporcionVertical);
    }
    columnaFija_ = col && col->fija;
    c.Me.setEscala(escala);
    c.Me.setColumna(col);
    ponLetras(deColumna);
}

void Form1::ponLetras(bool deColumna) {
    if (enColumna()) {
        for (tk::ListBox* lista : {&c.List1, &c.List2, &c.List3, &c.List4})
            lista->setFontSize(medidas::puntosColumna);
        c.Respuesta.setFontSize(medidas::puntosColumna);
        return;
    }
    const float puntos = anchoPantalla() > medidas::anchoLetraGrande
                             ? medidas::puntosPanelesGrande
                             : medidas::puntosPanelesPequena;
    c.List1.setFontSize(puntos);
    c.List2.setFontSize(puntos);
    // Back from a column, the information panels get their own fonts again.
    if (deColumna) {
        c.List3.setFontSize(puntosDeDisenio("List3"));
        c.List4.setFontSize(puntosDeDisenio("List4"));
        c.Respuesta.setFontSize(disenio::panelPractica.fuente.puntos);
    }
}

void Form1::iniciaPantalla() {
    c.Me.setTop(0);
    c.Me.setHeight(altoPantalla() - medidas::reservaInferior * uy);
    c.Me.setLeft(0);
    c.Me.setWidth(anchoPantalla());
    c.Me.setCaption(std::string(disenio::tituloVentana));

    c.List1.setVisible(false);
    c.List1.setTop(medidas::margenPaneles * uy);
    c.List1.setLeft(medidas::margenPaneles * uy); // the vertical unit, as the margin above
    c.List1.setWidth(medidas::anchoPaneles * ux);

    c.List2.setVisible(false);
    c.List2.setTop(c.List1.Height() + c.List1.Top() + medidas::margenPaneles * uy);
    c.List2.setLeft(c.List1.Left());
    c.List2.setWidth(c.List1.Width());

    // The caption's height as the start-up read it, before the caption had its text: every
    // later layout places it from that same height, where a fresh start at that size would.
    if (!altoPieLeido_) {
        altoPie_ = c.Label1.Height();
        altoPieLeido_ = true;
    }
    c.Label1.setTop(c.Me.Height() - altoPie_ - medidas::alturaPie * uy);
    c.Label1.setLeft(medidas::izquierdaPie * ux);
    c.Label1.setCaption("Cerros de Serrandel, V Región");

    c.List3.setVisible(false);
    c.List4.setVisible(false);

    c.Picture1.setTop(medidas::margenPaneles * uy);
    c.Picture1.setLeft(c.List1.Width() + c.List1.Left() + medidas::separacionPapel * ux);
    c.Picture1.setVisible(false);

    c.Picture2.setTop((c.Screen.Height() - c.Picture2.Height()) / 2);
    c.Picture2.setLeft((c.Screen.Width() - c.Picture2.Width()) / 2);
    c.Picture2.setVisible(false);
    // Without moving the focus: a new layout gives it back where it was.
    if (c.Respuesta.Visible())
        c.Respuesta.setVisible(false);
}

void Form1::ocultaRespuesta() {
    // Only where it shows: outside a practice nothing changes.
    if (!c.Respuesta.Visible())
        return;
    const bool teniaFoco = c.Respuesta.tieneFoco();
    c.Respuesta.setVisible(false);
    if (teniaFoco && foco_.respaldo().puedeEnfocarse())
        foco_.respaldo().enfoca();
}

void Form1::colocaRespuesta() {
    // Under the squared paper, as wide as it, in the room left above the window's bottom edge.
    c.Respuesta.setLeft(c.Picture1.Left());
    c.Respuesta.setTop(c.Picture1.Top() + static_cast<float>(altoPapel * uy) +
                       medidas::separacionRespuesta * uy);
    c.Respuesta.setWidth(static_cast<float>(anchoPapel * ux));
    c.Respuesta.setHeight(medidas::altoRespuesta * uy);
}

Practicando Form1::practicando() {
    return Practicando{curso(), c.Respuesta, [this] { avanzaPaso(); }, c.Me};
}

Curso Form1::curso() {
    return Curso{c.azar,
                 ej,
                 textoPaso,
                 nLineas,
                 Paneles{c.List1, c.List2, c.mEJER, c.mAYUD, c.mREHA, uy, altoList1, nPasos},
                 c.Picture1,
                 papel,
                 ux,
                 pasoActual,
                 enColumna() ? medidas::letraDibujoColumna : 0.0F};
}

void Form1::leeEscribe(Byte paso) {
    Curso cur = curso();
    ::leeEscribe(paso, cur);
}

void Form1::pideNumero(std::int32_t numero) {
    if (esNumeroDeEjercicio(numero))
        numeroPedido_ = numero;
}

void Form1::pideNumeroEscrito(std::string_view texto) {
    const auto numero = leeNumero(texto);
    numeroPedido_ = numero.value_or(0);
    numeroInservible_ = !numero;
}

std::int32_t Form1::numeroNuevo() {
    const std::int32_t numero = numeroPedido_ != 0 ? numeroPedido_ : numeroAlAzar(c.azar);
    numeroPedido_ = 0;
    return numero;
}

void Form1::ejercicioNuevo() {
    Curso cur = curso();
    nuevoEjercicio(cur, numeroNuevo());
    c.Me.muestraNumero(ej.numero);
    // Thirty students who each open a number that cannot be used must not take the thirty
    // random tables they get for the one the teacher meant.
    if (numeroInservible_) {
        numeroInservible_ = false;
        avisando_ = true;
        c.Me.avisa("El número de ejercicio pedido no es un número entero de 1 a 999999: este es "
                   "un ejercicio nuevo, elegido al azar.");
    }
}

void Form1::mEJER_Click() {
    practica_.deja(c.Picture1);
    enPractica_ = false;
    ocultaRespuesta();
    ejercicioNuevo();
    c.mBORR.setEnabled(true);
}

void Form1::avanzaPaso() {
    if (pasoActual > nPasos)
        return;
    leeEscribe(pasoActual);
    pasoActual = pasoActual + 1;
    if (pasoActual > nPasos)
        c.Me.solucionCompleta();
}

void Form1::mAYUD_Click() {
    if (practica_.activa()) {
        Practicando p = practicando();
        practica_.ayuda(p);
        return;
    }
    avanzaPaso();
}

void Form1::mREHA_Click() {
    practica_.deja(c.Picture1);
    ocultaRespuesta();
    pasoActual = 1;
    iniciaPantalla();
    ejercicioNuevo();
    if (enPractica_) {
        colocaRespuesta();
        Practicando p = practicando();
        practica_.empieza(p);
    }
}

void Form1::mPRAC_Click() {
    practica_.deja(c.Picture1);
    ocultaRespuesta();
    // An exercise on screen is put away as "Rehacer" does; from an empty screen the new one
    // starts as "Ejercicio" starts it.
    if (c.List1.Visible()) {
        pasoActual = 1;
        iniciaPantalla();
    }
    ejercicioNuevo();
    c.mBORR.setEnabled(true);
    enPractica_ = true;
    colocaRespuesta();
    Practicando p = practicando();
    practica_.empieza(p);
}

void Form1::compruebaRespuesta() {
    protegido([this] {
        Practicando p = practicando();
        practica_.comprueba(p);
    });
}

void Form1::mueveBarra(int barra, tk::PasoBarra paso) {
    protegido([&] {
        Practicando p = practicando();
        practica_.mueveBarra(p, barra, paso);
    });
}

void Form1::marcaBarra(float x, float y) {
    protegido([&] {
        Practicando p = practicando();
        practica_.marcaBarra(p, x, y);
    });
}

void Form1::mBORR_Click() {
    practica_.deja(c.Picture1);
    enPractica_ = false;
    ocultaRespuesta();
    iniciaPantalla();
    c.mEJER.setEnabled(true);
    c.mAYUD.setEnabled(false);
    c.mREHA.setEnabled(false);
    c.mBORR.setEnabled(false);
}

void Form1::mDESC_Click() {
    antesDeAlternar(c.List4, disenio::Comando::Descripcion);
    alternaDescripcion(c.List4, ux, uy, textoPaso);
}

void Form1::mACER_Click() {
    antesDeAlternar(c.List3, disenio::Comando::AcercaDe);
    alternaCreditos(c.List3, ux, uy, textoPaso);
}

void Form1::antesDeAlternar(const tk::ListBox& panel, disenio::Comando comando) {
    if (panel.Visible())
        marcaTapados(&panel);
    else
        arriba_ = comando;
}

std::optional<disenio::Comando> Form1::panelArriba() const {
    using disenio::Comando;
    const bool descripcion = c.List4.Visible();
    const bool creditos = c.List3.Visible();
    if (descripcion && creditos)
        return arriba_;
    if (descripcion)
        return Comando::Descripcion;
    if (creditos)
        return Comando::AcercaDe;
    return std::nullopt;
}

namespace {

// Whether two controls share any area (touching edges share none).
bool seSolapan(const tk::Control& a, const tk::Control& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
           a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

} // namespace

void Form1::marcaTapados(const tk::ListBox* cerrando) {
    // In a column nothing lies over anything.
    const bool columna = enColumna();
    // The information panels lie in front of the text panels and the picture (the design's
    // stacking), and never over each other.
    for (tk::Control* debajo :
         {static_cast<tk::Control*>(&c.List1), static_cast<tk::Control*>(&c.List2),
          static_cast<tk::Control*>(&c.Picture1)}) {
        bool tapado = false;
        for (const tk::ListBox* encima : {&c.List4, &c.List3})
            if (!columna && encima != cerrando && encima->Visible() && seSolapan(*encima, *debajo))
                tapado = true;
        debajo->setTapado(tapado);
    }
}

void Form1::mSALI_Click() {
    terminando_ = true;
    c.Me.End(0);
}

template <typename F> void Form1::protegido(F&& manejador) {
    if (terminando_)
        return;
    // What the toolkit reports of the focus meanwhile is the program's own doing.
    ocupado_ = true;
    try {
        manejador();
        if (!terminando_) {
            marcaTapados();
            foco_.notaLugar();
        }
    } catch (const std::exception& e) {
        terminaPorError(e.what());
    } catch (...) {
        terminaPorError("Error desconocido");
    }
    ocupado_ = false;
}

void Form1::terminaPorError(const std::string& texto) {
    // Marked before the message is shown: while it waits for the user, the toolkit may still
    // deliver commands (a screen reader can choose menu items), and none of them may run.
    terminando_ = true;
    c.Me.muestraError("Error en tiempo de ejecución", texto);
    c.Me.End(1);
}

void Form1::carga() {
    protegido([this] { Form_Load(); });
}

void Form1::reajusta() {
    if (!cargado_ || terminando_)
        return;
    foco_.antesDelReajuste();
    protegido([this] { reajustaPantalla(); });
    foco_.trasElReajuste();
}

void Form1::focoMovido() {
    if (!ocupado_ && !terminando_)
        foco_.focoMovido();
}

void Form1::barraDejada() {
    if (!ocupado_ && !terminando_)
        foco_.barraDejada();
}

void Form1::escapa() {
    if (terminando_)
        return;
    if (const auto panel = panelArriba())
        ejecuta(*panel);
}

void Form1::ejecuta(disenio::Comando comando) {
    using disenio::Comando;
    if (terminando_)
        return;
    foco_.antesDelComando();
    protegido([this, comando] {
        if (avisando_) {
            avisando_ = false;
            c.Me.avisa("");
        }
        switch (comando) {
        case Comando::Ejercicio:
            return mEJER_Click();
        case Comando::Ayuda:
            return mAYUD_Click();
        case Comando::Rehacer:
            return mREHA_Click();
        case Comando::Borrar:
            return mBORR_Click();
        case Comando::Practicar:
            return mPRAC_Click();
        case Comando::Descripcion:
            return mDESC_Click();
        case Comando::AcercaDe:
            return mACER_Click();
        case Comando::Salir:
            return mSALI_Click();
        }
    });
    if (!terminando_)
        foco_.trasElComando();
}

tk::Impresion Form1::impresion(const tk::FormatoPapel& formato) {
    tk::Impresion resultado{formato, {}};
    protegido([&] {
        // Behind the notice of a narrow screen, what it covers.
        const Vista v = c.List5.Visible() ? apartada_ : vista();
        if (!cargado_ || !v.enunciado)
            return;
        LoMostrado m{.ej = ej,
                     .enunciado = lineasEnunciado(ej),
                     .tabla = TablaMostrada{lineaTabla, static_cast<std::size_t>(ej.nInt.valor())},
                     .pasos = {}};
        if (v.ayuda)
            for (int paso = 2; paso < pasoActual.valor() && paso <= ultimoPaso; ++paso)
                m.pasos.push_back(lineasPaso(paso, ej, papel));
        if (v.hoja)
            m.dibujo = etapaHasta(pasoActual);
        // A practice's questions: on the worksheet (nothing answered yet) under blank paper, with
        // no step, although the steps that only explain are on the screen; on the solution
        // with the answers given so far.
        if (enPractica_) {
            practica_.alPapel(m, papel);
            if (!practica_.resuelta()) {
                m.pasos.clear();
                m.dibujo = Etapa::Ninguna;
            }
        }
        resultado = componeHojas(m, formato);
    });
    return resultado;
}
