// The window toolkit as the program sees it: the screen, the window, list boxes, picture
// boxes, a label, menu items and the random source.
//
// Every length is in twips (15 to a pixel of the layout), single precision, relative to the
// window's client area, or to the picture box for drawing; origin top-left, y downwards.
// These are interfaces only: the Qt implementation lives in src/qt, the page's in src/web, a
// recording one with the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tk {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The room a column has on a screen, where the toolkit can lay the window out as one column
// that scrolls up and down (a page can; a desktop window cannot), twips.
struct EspacioColumna {
    float ancho; // across: the screen less a scroll bar that takes room
    bool operator==(const EspacioColumna&) const = default;
};

class Pantalla {
public:
    virtual ~Pantalla() = default;
    // The part of the screen the desktop gives to windows (without its panels and docks), twips.
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    // Where the toolkit can show a column, the room it has; nothing where it cannot.
    virtual std::optional<EspacioColumna> columna() const = 0;
};

// The window laid out as one column that scrolls up and down only: the menu bar, then the
// controls named in orden, top to bottom, centred in ancho twips, margen twips from the
// screen's edges and from one another; a list as high as all its lines, which wrap to its
// width (a table's rows keep to one row each, set without the blanks that all of them begin
// with, and scroll sideways inside it where still too wide); every other control at the size
// the program gives it, and the positions the program gives unused.
struct Columna {
    std::vector<std::string> orden;
    float ancho = 0;
    float margen = 0;
    // The menu bar stays in view, at the bottom, while the rest scrolls; otherwise it scrolls
    // with it, at the top.
    bool fija = false;
    // The control of orden that stays in view at the top while the rest scrolls under it, with
    // a band of margen above and below it that hides what scrolls there (the picture on a
    // screen high enough). Empty: none.
    std::string arriba;
    // The control of orden that stands beside the column, at its right, from the top, and
    // stays in view while the column scrolls (the picture on a low, wide screen); with the
    // menu bar kept in view too. Empty: none, every control in the column.
    std::string lado;
    // Controls of orden at most altoAcotado high, which scroll inside beyond it (the
    // information panels, so that what they cover stays near).
    std::vector<std::string> acotados;
    float altoAcotado = 0;
    // The menu bar across the screen: its items at puntosMenu, each at least as wide as
    // anchosMenu gives it, left to right, in rows of altoFilaMenu, as many to a row as fit; a
    // row's room shared out among its items. altoMenu: the whole bar, its edge's line included.
    float puntosMenu = 0;
    std::vector<float> anchosMenu;
    float altoFilaMenu = 0;
    float altoMenu = 0;
    // A screen reader reads the window as it is seen: the controls in orden, the menu bar
    // before them or, kept in view at the bottom (fija), after them. Otherwise as the toolkit
    // has it without a column (the design's focus order, the menu bar first).
    bool leidaEnOrden = false;
    bool operator==(const Columna&) const = default;
};

// What can hold the keyboard focus: the controls, the label and the menu items. Where the focus
// goes is the program's to decide; the toolkit says where it is and moves it when told.
class Enfocable {
public:
    virtual ~Enfocable() = default;
    // It holds the keyboard focus, itself or on one of its lines.
    virtual bool tieneFoco() const = 0;
    // It could take the focus now: shown, not covered, within the keyboard's reach.
    virtual bool puedeEnfocarse() const = 0;
    // Takes the keyboard focus, without scrolling: a list on its current line.
    virtual void enfoca() = 0;
};

// What list boxes and picture boxes share: position, size and visibility.
class Control : public Enfocable {
public:
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    // The height the control really took, which may differ from the one asked for.
    virtual float Height() const = 0;
    virtual bool Visible() const = 0;
    virtual void setLeft(float twips) = 0;
    virtual void setTop(float twips) = 0;
    virtual void setWidth(float twips) = 0;
    virtual void setHeight(float twips) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setFontSize(float puntos) = 0;
    // Covered by a panel that lies in front of it: until uncovered, the control takes the
    // keyboard focus by no means (Tab, the arrow keys, a click), so that the focus is never on
    // something that cannot be seen. Shown nowhere.
    virtual void setTapado(bool tapado) = 0;
};

// Lines that keep to one row where the others wrap.
enum class FormaLinea {
    Fila,  // a row of a table, under the others: the panel scrolls sideways to show it whole
    Regla, // a rule, which says nothing by its length: cut at the panel's edge
    // A line of a sentence that goes on in the next line: the two wrap as one paragraph, each
    // line still a line of its own to the keyboard and to a screen reader.
    Sigue,
};

class ListBox : public Control {
public:
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& linea) = 0;
    // Position of the line appended last, counted from 0.
    virtual int NewIndex() const = 0;
    // Scrolls so that this line is the first shown; when fewer lines follow it than the box
    // has rows, the box shows its last lines instead.
    virtual void setTopIndex(int indice) = 0;
    // Makes line indice (counted from 0) the current line and gives the list the keyboard
    // focus, so that a screen reader reads that line. Nothing scrolls, and nothing else that
    // can be seen changes but the focus frame on that line. Never asked of a covered list;
    // where the focus goes when the list closes is the program's (Foco), not the list's.
    virtual void enfocaLinea(int indice) = 0;
    // Where lines wrap to the panel's width (a column), line indice (counted from 0) keeps to
    // one row all the same, as its form asks.
    virtual void setFormaLinea(int indice, FormaLinea forma) = 0;
    // The name screen readers give line indice (counted from 0) instead of its shown text, for
    // a line whose meaning is not in its characters. Shown nowhere.
    virtual void setLineaHablada(int indice, const std::string& texto) = 0;
    // The list holds the focus: a screen reader reads its current line again, as it is, once
    // the events in hand have run. Nothing that can be seen changes.
    virtual void releeLinea() = 0;
};

enum class Relleno { Contorno, Lleno };

// A bar of the picture that the student sets, as a slider: the column it stands in, what it is
// and its height, in squares of the paper and in the words of the frequency axis.
struct BarraAjustable {
    std::int32_t izquierda = 0, derecha = 0; // twips from the picture's left edge
    std::string nombre;                      // the class and its limits
    std::string valor;                       // its height as the frequency axis reads it
    int cuadritos = 0, maximo = 0;           // its height and the highest it can take, squares
    bool operator==(const BarraAjustable&) const = default;
};

// What the student asks of the bar chosen, with a key or a button: a square up or down, or a
// unit of the frequency axis (the page keys). The toolkit says which; how many squares that is
// is the program's to decide.
enum class PasoBarra { CuadritoArriba, CuadritoAbajo, UnidadArriba, UnidadAbajo };

class PictureBox : public Control {
public:
    // Erases everything drawn. Until then every drawing stays, also when the box is covered.
    virtual void Cls() = 0;
    // Width in pixels of the lines drawn after it.
    virtual void setDrawWidth(int pixeles) = 0;
    // A box with corners (x1, y1) and (x2, y2), in twips; an outline box of zero width or
    // height is a straight line that includes both end points.
    virtual void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Rgb color,
                      Relleno relleno) = 0;
    virtual void setCurrentX(float twips) = 0;
    virtual void setCurrentY(float twips) = 0;
    // Text with its top-left corner at (CurrentX, CurrentY), in the box's font and fore colour.
    virtual void Print(const std::string& texto) = 0;
    // What the picture shows, in words, for those who cannot see it (screen readers): resumen
    // is one short sentence of what is drawn so far; partes are its parts (the sheet, the
    // axes, the labels, each bar), each read alone, in the order the arrow keys walk them.
    virtual void setDescripcion(const std::string& resumen,
                                const std::vector<std::string>& partes) = 0;
    // Tells a screen reader, politely (once it has said what it is saying), in one short
    // sentence, what the picture has just gained. Shown nowhere.
    virtual void anunciaCambio(const std::string& texto) = 0;
    // From now on, until it is called with none, the student sets these bars: they are the
    // parts the keys walk (each heard as a slider, by its name and value), Up and Down (and
    // Page Up and Page Down, by a unit) change the one the keys are on, and a click, a tap or a
    // drag in a bar's column sets its top there. The toolkit only reports these to the program
    // (Form1::mueveBarra with the PasoBarra asked, and Form1::marcaBarra), which draws the bars
    // and sets them again.
    virtual void setBarras(const std::vector<BarraAjustable>& barras) = 0;
};

// The panel of a practice: the question, the box where the student answers it with a number or
// two (where the screen shows a keyboard of its own, a keyboard of numbers), the button that has
// the answer checked, and the verdict on the last answer beside them. The button and Enter in
// the box are reported to the program (Form1::compruebaRespuesta); the toolkit judges nothing.
// enfoca gives the focus to the box, or to the button where there is no box.
class PanelRespuesta : public Control {
public:
    // The question, shown over the box and the name a screen reader gives it; the box is
    // emptied. conCaja false: the question is about what the student does elsewhere (the bars),
    // and only the button is there.
    virtual void pregunta(const std::string& texto, bool conCaja) = 0;
    // What the student has typed in the box.
    virtual std::string respuesta() const = 0;
    // The verdict on the last answer: shown beside the box and said once by a screen reader,
    // politely, after what it is saying; an empty text takes it away.
    virtual void veredicto(const std::string& texto) = 0;
};

class Label : public Enfocable {
public:
    virtual void setLeft(float twips) = 0;
    virtual void setTop(float twips) = 0;
    virtual void setCaption(const std::string& texto) = 0;
    // The label sizes itself to its caption; with no caption it takes no room.
    virtual float Height() const = 0;
};

// An item of the menu bar holds the focus while the bar has the keyboard and is on it; the
// program takes the bar for a way to the commands, never for where the student is.
class MenuItem : public Enfocable {
public:
    virtual void setEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// A question of a practice, answered or helped, as a course platform lists it per student.
struct RespuestaPractica {
    std::string id;        // the question, the same for every exercise: "paso3_frecuencia_maxima"
    std::string tipo;      // the kind of answer: "numeric" (a number), "fill-in" (two numbers),
                           // "performance" (the bars drawn)
    std::string respuesta; // the student's last answer: its numbers, blank-separated; the bars'
                           // heights in squares, comma-separated; empty where none was given
    bool correcta = false; // right, at whichever try; false: answered by "Ayuda"
    bool operator==(const RespuestaPractica&) const = default;
};

class Ventana {
public:
    virtual ~Ventana() = default;
    // The outer frame.
    virtual void setLeft(float twips) = 0;
    virtual void setTop(float twips) = 0;
    virtual void setWidth(float twips) = 0;
    virtual void setHeight(float twips) = 0;
    virtual float Height() const = 0;
    virtual void setCaption(const std::string& texto) = 0;
    // From now on the controls lie in this column; with none, where the program places them.
    virtual void setColumna(const std::optional<Columna>& columna) = 0;
    // The controls, with their texts and drawings, shown at this part (at most 1) of the size
    // the program gives them, from the client area's top-left corner; the menu bar keeps its
    // own. Asked for other than 1 only of a toolkit that can show a column (a page).
    virtual void setEscala(float escala) = 0;
    // Where the focus goes when the toolkit moves it on its own account and what held it is
    // gone (a page's start, its menu bar left with the line it came from cleared): this control,
    // if it can take it.
    virtual void setRespaldoFoco(Enfocable& control) = 0;
    // Shows a run-time error to the user and waits until it is acknowledged.
    virtual void muestraError(const std::string& titulo, const std::string& texto) = 0;
    // Ends the program; no further event runs.
    virtual void End(int estado) = 0;
    // The number of the exercise just made (1 to 999 999), for a toolkit that keeps it where
    // the user can copy it to share the exercise (the page's address).
    virtual void muestraNumero(std::int32_t numero) = 0;
    // The last step of the guided solution has been shown: the student has gone through the
    // whole exercise (a course platform records it as completed).
    virtual void solucionCompleta() = 0;
    // A question of a practice has been answered right or by "Ayuda"; then, at its end, the
    // practice's score, 0 to 100 (a course platform records both).
    virtual void respuestaPractica(const RespuestaPractica& respuesta) = 0;
    virtual void puntajePractica(int puntaje) = 0;
    // A short notice beside what the window shows, which the user sees and a screen reader
    // says once, politely, after what it is saying; an empty text takes it away.
    virtual void avisa(const std::string& texto) = 0;
};

// A uniform source of single-precision values in [0, 1), whose sequence a seed fixes, and the
// system's entropy for what must differ between two runs started at the same moment.
class FuenteAleatoria {
public:
    virtual ~FuenteAleatoria() = default;
    // 32 bits from the system's entropy, not from the sequence.
    virtual std::uint32_t entropia() = 0;
    // Starts the sequence that this seed gives, the same in every build.
    virtual void semilla(std::uint32_t valor) = 0;
    virtual float Rnd() = 0;
};

} // namespace tk
