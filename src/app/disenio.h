// The main window as designed: its controls with their initial properties and its menu bar.
// The toolkit builds the window from these tables; the run-time layout is Form1's.
#pragma once

#include "toolkit/toolkit.h"

#include <array>
#include <optional>
#include <string_view>

namespace disenio {

enum class Tipo { ListBox, PictureBox, Label };

struct Fuente {
    std::string_view familia;
    float puntos;
};

inline constexpr Fuente fuenteVentana{"Verdana", 8.25f};

struct Control {
    std::string_view nombre;
    Tipo tipo;
    std::optional<tk::Rgb> fondo; // none: the toolkit's usual colour for the kind
    std::optional<tk::Rgb> texto; // none: the toolkit's usual colour for the kind
    std::optional<Fuente> fuente; // none: the window's font
    bool visible;
    int ordenFoco;
    float left, top, width, height; // twips; a label sizes itself, so its size is unused
    // What a screen reader calls it; a label is called by the text it shows, and this says
    // what it is.
    std::string_view nombreAccesible;
};

// Front to back: the first one lies on top of all the others; Label1 lies on the window's
// surface behind them all. The description and credits panels lie in front of the picture,
// which they overlap: a panel the student opens is never hidden behind the drawing.
// A control whose background is fixed has its text colour fixed too (black, as a toolkit writes
// by default), and the other way round: a desktop's dark or high-contrast colour scheme would
// otherwise write its own light text on the pale panels and the squared paper. Only the notice
// takes both from the desktop.
inline constexpr std::array<Control, 8> controles = {{
    {"List5", Tipo::ListBox, std::nullopt, std::nullopt, std::nullopt, false, 7, 3120, 8880, 855,
     225, "Aviso de resolución de pantalla"},
    {"Picture2", Tipo::PictureBox, tk::Rgb{255, 0, 0}, tk::Rgb{255, 255, 255}, std::nullopt, false,
     6, 0, 0, 6255, 4095, "Panel rojo"},
    {"List4", Tipo::ListBox, tk::Rgb{192, 192, 192}, tk::Rgb{0, 0, 0}, Fuente{"Verdana", 9.75f},
     false, 4, 6480, 360, 3015, 510, "Descripción del ejercicio"},
    {"List3", Tipo::ListBox, tk::Rgb{192, 192, 192}, tk::Rgb{0, 0, 0}, Fuente{"Verdana", 9}, false,
     2, 360, 720, 975, 240, "Créditos"},
    {"Picture1", Tipo::PictureBox, tk::Rgb{255, 255, 192}, tk::Rgb{0, 0, 0},
     Fuente{"Verdana", 11.25f}, false, 5, 7320, 1680, 2910, 1035,
     "Histograma en papel cuadriculado"},
    {"List2", Tipo::ListBox, tk::Rgb{255, 255, 128}, tk::Rgb{0, 0, 0}, Fuente{"Verdana", 11.25f},
     false, 1, 840, 5040, 2775, 1650, "Pasos de la solución"},
    {"List1", Tipo::ListBox, tk::Rgb{255, 128, 0}, tk::Rgb{0, 0, 0}, Fuente{"Verdana", 11.25f},
     false, 0, 480, 1440, 4335, 3270, "Enunciado del ejercicio"},
    {"Label1", Tipo::Label, std::nullopt, tk::Rgb{255, 255, 255}, Fuente{"Verdana", 11.25f}, true,
     3, 360, 10200, 0, 0, "Pie de la fotografía"},
}};

// The panel of a practice, under the squared paper: the question, the answer box, its button
// and the verdict. Its background and text are fixed, as the other panels' are.
struct PanelPractica {
    std::string_view nombre;
    tk::Rgb fondo, texto;
    Fuente fuente;
    std::string_view nombreAccesible;
    std::string_view boton; // the caption of the button that has the answer checked
    // Where a finger sets the bars, the buttons that move the bar chosen a square up or down.
    std::string_view subir, bajar;
};
inline constexpr PanelPractica panelPractica{"Respuesta",      tk::Rgb{255, 255, 255},
                                             tk::Rgb{0, 0, 0}, Fuente{"Verdana", 9},
                                             "Práctica",       "Comprobar",
                                             "Más alto",       "Más bajo"};

// What a screen reader calls a picture's parts where a toolkit shows them as a list of their own.
inline constexpr std::string_view nombrePartes = "Partes del dibujo";

// Every control has both its colours fixed or neither, but for the label, whose background is
// the photograph: the same under any colour scheme.
constexpr bool coloresFijosDeAPares() {
    for (const Control& c : controles)
        if (c.tipo != Tipo::Label && c.fondo.has_value() != c.texto.has_value())
            return false;
    return true;
}
static_assert(coloresFijosDeAPares());

// The window's caption, by which the desktop and the browser name it.
inline constexpr std::string_view tituloVentana = "Quillantar - Polvarin - Tembrali";

enum class Comando { Ejercicio, Ayuda, Rehacer, Borrar, Practicar, Descripcion, AcercaDe, Salir };

struct ItemMenu {
    std::string_view nombre;
    std::string_view caption;
    char tecla; // the caption's letter that chooses the item with Alt
    bool habilitado;
    Comando comando;
};

// Left to right; each item is a command of its own, with no submenu. "Practicar" closes the
// exercise's commands, before those that stand apart from it: found beside them, and the others
// keep their places from the left.
inline constexpr std::array<ItemMenu, 8> menu = {{
    {"mEJER", "Ejercicio", 'E', true, Comando::Ejercicio},
    {"mAYUD", "Ayuda", 'A', false, Comando::Ayuda},
    {"mREHA", "Rehacer", 'R', false, Comando::Rehacer},
    {"mBORR", "Borrar", 'B', false, Comando::Borrar},
    {"mPRAC", "Practicar", 'P', true, Comando::Practicar},
    {"mDESC", "Descripción", 'D', true, Comando::Descripcion},
    {"mACER", "Acerca de", 'c', true, Comando::AcercaDe},
    {"mSALI", "Salir", 'S', true, Comando::Salir},
}};

// The bar's order is the commands' order, so that a command finds its item by its value.
constexpr bool menuEnElOrdenDeLosComandos() {
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (static_cast<std::size_t>(menu[i].comando) != i)
            return false;
    return true;
}
static_assert(menuEnElOrdenDeLosComandos());
static_assert(menu.size() == static_cast<std::size_t>(Comando::Salir) + 1);

// The run-time layout's numbers. Lengths are twips; ux is a thousandth of the screen's width
// and uy 0.95 of a thousandth of its height.
namespace medidas {
// uy: a thousandth of the height, less a twentieth, so that 1000 uy leave room at the bottom.
inline constexpr double proporcionVertical = 0.95;
// Screens narrower than this (about 867 pixels) show the resolution notice, not the exercise.
inline constexpr float anchoMinimo = 13000;
// Narrower still (under 800 pixels), the red panel shows behind the notice.
inline constexpr float anchoPanelRojo = 12000;
// Wider than this (about 933 pixels), the text panels get the larger of their two fonts.
inline constexpr float anchoLetraGrande = 14000;
inline constexpr float puntosPanelesGrande = 11;
inline constexpr float puntosPanelesPequena = 8;
// The notice: fixed lengths, about 533 x 267 pixels, with a font large enough to read across
// the room.
inline constexpr float anchoAviso = 8000;
inline constexpr float altoAviso = 4000;
inline constexpr float puntosAviso = 15;
// uy left free under the window, where a task bar usually is.
inline constexpr int reservaInferior = 30;
// uy from the window's top (and, for the statement, from its left) to the first panel.
inline constexpr int margenPaneles = 10;
// ux across the statement and help panels: a little under half the screen.
inline constexpr int anchoPaneles = 480;
// ux between the text panels and the squared paper to their right.
inline constexpr int separacionPapel = 5;
// The photograph's caption: ux from the left, uy above the window's bottom edge.
inline constexpr int izquierdaPie = 30;
inline constexpr int alturaPie = 90;

// The practice's panel: uy between the squared paper and it, and its height, in the room the
// window leaves under the paper (the paper ends 860 uy down, the window some 990 uy down).
inline constexpr int separacionRespuesta = 5;
inline constexpr int altoRespuesta = 120;

// Where the toolkit can lay the window out as one column (a page), a screen narrower than
// anchoMinimo or lower than this (650 pixels), with no room for the statement and the steps
// under each other, gets the design scaled down to fit, or else a column (letraMinimaEscalada
// below).
inline constexpr float altoMinimo = anchoMinimo * 0.75F;
// A column at least this high (560 pixels) keeps the menu bar and the drawing in view, with
// room for the first lines of a step under them; a lower one scrolls them with the rest.
inline constexpr float altoColumnaFija = 8400;
// The column's text, 16 pixels: a phone's body text, read without pinching.
inline constexpr float puntosColumna = 12;
// The drawing's texts in a column at least 11 pixels, read on a phone without pinching.
inline constexpr float letraDibujoColumna = 8.25F;
// Twips on each side of the column and between its controls (8 pixels), so that no line
// touches the screen's edge; also the band above and below a drawing kept in view.
inline constexpr float margenColumna = 120;
// Over a column, the menu bar's commands in the column's text, each a finger's target: rows 44
// pixels high, a caption 8 pixels from its item's edges and no item narrower than 44 pixels;
// the bar's edge a line of 1 pixel.
inline constexpr float puntosMenuColumna = puntosColumna;
inline constexpr float altoFilaMenuColumna = 660;
inline constexpr float rellenoItemColumna = 120;
inline constexpr float anchoMinimoItemColumna = 660;
inline constexpr float lineaMenuColumna = 15;
// An information panel in a column at most this part of the screen's height, so that what it
// covers stays a scroll away.
inline constexpr double parteAltoInformacionColumna = 0.7;
// Lines no longer than about 70 characters of the column's text, however wide the screen.
inline constexpr float anchoMaximoColumna = 10800;
// Under a drawing kept in view, the room left for the first lines of a step (100 pixels).
inline constexpr float reservaTextoColumna = 1500;
// A drawing kept in view takes at most this part of the screen's height, so that the text
// under it has room to be read.
inline constexpr double parteDibujoColumna = 0.55;
// uy to ux on the design screen (0.95 x 768 / 1024): in a column the paper keeps the shape it
// has there.
inline constexpr double uyPorUx = proporcionVertical * 768 / 1024;

// Where the toolkit can scale the window (a page), a screen somewhat too small for the design
// and not upright gets the design scaled down just enough to fit, as long as the statement's
// and the steps' text stays at least this many twips high (12 pixels, read without leaning
// in); a smaller one gets a column.
inline constexpr double letraMinimaEscalada = 180;
// Twips to a point of type: 20 (a point is 1/72 inch, a twip 1/1440).
inline constexpr double twipsPorPunto = 20;
// Twips to a pixel of the layout: the 15 the design was made for.
inline constexpr float twipsPorPixel = 15;
// Beside a column, the drawing kept in view at the right of the text on a screen low enough
// that a drawing above the text would leave no room for it (a phone turned sideways, a small
// window), as long as the text keeps at least this width (300 pixels, some 35 characters of
// the column's text); otherwise the drawing goes into the column.
inline constexpr float anchoTextoAlLado = 4500;
// A layout is taken where the screen meets its threshold, and kept until the screen falls this
// far short of it (24 pixels), so that a browser's bar that shows and hides on a phone, or a
// window resized by a few pixels around a threshold, does not switch the layout back and
// forth.
inline constexpr float histeresis = 360;
} // namespace medidas

// The background photograph: 1024 x 768 pixels, drawn unscaled from the client area's
// top-left corner; beyond it, a colour that suits it.
inline constexpr tk::Rgb fondoMasAlla{38, 52, 74};

} // namespace disenio
