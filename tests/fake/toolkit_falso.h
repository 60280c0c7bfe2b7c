// A recording toolkit for the tests: every call on a control is kept as a value, in order,
// so that a test compares what the program did with a table of expected calls.
//
// Lengths and text positions are recorded in twips rounded to hundredths, the precision in
// which the program's worked examples are written.
#pragma once

#include "app/form1.h"
#include "toolkit/toolkit.h"

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace disenio {
// A command prints as its caption in test names and failure reports.
inline void PrintTo(Comando c, std::ostream* os) {
    *os << menu[static_cast<std::size_t>(c)].caption;
}
} // namespace disenio

namespace falso {

// Twips to hundredths, so that 1304.576 records as 1304.58.
inline double centesimas(double x) {
    return std::round(x * 100) / 100;
}

struct Prop { // a property set: Left, Top, Width, Height, Visible, FontSize, DrawWidth, ...
    std::string nombre;
    double valor;
    bool operator==(const Prop&) const = default;
};
struct Caption {
    std::string texto;
    bool operator==(const Caption&) const = default;
};
struct AddItem {
    std::string texto;
    bool operator==(const AddItem&) const = default;
};
struct Clear {
    bool operator==(const Clear&) const = default;
};
// The keyboard focus given to a list, on its line `linea` (from 0).
struct Enfoca {
    int linea;
    bool operator==(const Enfoca&) const = default;
};
struct Cls {
    bool operator==(const Cls&) const = default;
};
// An outline box whose corners share one coordinate: a straight line.
struct Linea {
    int x1, y1, x2, y2;
    tk::Rgb color;
    bool operator==(const Linea&) const = default;
};
struct Caja {
    int x1, y1, x2, y2;
    tk::Rgb color;
    bool lleno;
    bool operator==(const Caja&) const = default;
};
// Print: text with its top-left corner at (x, y) and the font size in force.
struct Texto {
    double x, y;
    std::string texto;
    double puntos;
    bool operator==(const Texto&) const = default;
};

using Op = std::variant<Prop, Caption, AddItem, Clear, Enfoca, Cls, Linea, Caja, Texto>;

struct Llamada {
    std::string control;
    Op op;
    bool operator==(const Llamada&) const = default;
};

void PrintTo(const Llamada& l, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Llamada& l);

using Registro = std::vector<Llamada>;

// Only the calls on one control.
Registro de(const Registro& r, const std::string& control);
// The same calls in a fixed order of their own, for comparing calls whose order does not
// matter (setters of independent properties and controls).
Registro sinOrden(Registro r);
// Where the keyboard focus went, in order: the list and its line.
std::vector<std::pair<std::string, int>> focos(const Registro& r);
// Only the drawing (lines, boxes, texts) of a stretch of calls.
std::vector<Op> dibujo(const Registro& r);

class Base {
public:
    Base(Registro& r, std::string nombre) : registro_(r), nombre_(std::move(nombre)) {}
    const std::string& nombre() const { return nombre_; }

protected:
    void anota(Op op) const { registro_.push_back({nombre_, std::move(op)}); }
    void anotaProp(const char* prop, double v) const { anota(Prop{prop, centesimas(v)}); }

private:
    Registro& registro_;
    std::string nombre_;
};

// Where the fakes' keyboard focus is: one holder, as a desktop or a page has one; nothing until
// a test or the program gives it to something. A FormularioFalso starts with it nowhere.
inline const tk::Enfocable* enfocado = nullptr;

// How a fake control holds the lengths it is given.
enum class Medida {
    Exacta,      // keeps every length as set
    PixelEntero, // whole pixels of 15 twips, as a screen does
};

inline float ajusta(float twips, Medida m) {
    return m == Medida::Exacta ? twips : static_cast<float>(std::nearbyint(twips / 15.0) * 15);
}

template <typename I> class ControlFalso : public I, public Base {
public:
    using Base::Base;
    float Left() const override { return left; }
    float Top() const override { return top; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    bool Visible() const override { return visible; }
    void setLeft(float t) override {
        left = ajusta(t, medida);
        anotaProp("Left", t);
    }
    void setTop(float t) override {
        top = ajusta(t, medida);
        anotaProp("Top", t);
    }
    void setWidth(float t) override {
        width = ajusta(t, medida);
        anotaProp("Width", t);
    }
    void setHeight(float t) override {
        height = alturaTomada ? alturaTomada(t) : ajusta(t, medida);
        anotaProp("Height", t);
    }
    void setVisible(bool v) override {
        visible = v;
        // Hidden, it drops the focus: where it goes then is the program's to say.
        if (!v && enfocado == this)
            enfocado = nullptr;
        anotaProp("Visible", v);
        if (alMostrarse)
            alMostrarse(v);
    }
    void setFontSize(float p) override {
        fontSize = p;
        anotaProp("FontSize", p);
    }
    // Not recorded as a call: it changes nothing that is shown.
    void setTapado(bool t) override { tapado = t; }
    bool tieneFoco() const override { return enfocado == this; }
    bool puedeEnfocarse() const override { return visible && !tapado; }
    // Not recorded as a call: where the focus is, is kept in enfocado.
    void enfoca() override { enfocado = this; }

    float left = 0, top = 0, width = 0, height = 0, fontSize = 0;
    bool visible = false;
    bool tapado = false; // out of the keyboard's reach, under a panel
    Medida medida = Medida::Exacta;
    // The height the box really takes for a height asked for, when it adjusts it.
    std::function<float(float)> alturaTomada;
    // Called as the control is shown or hidden, to look at the rest of the window then.
    std::function<void(bool)> alMostrarse;
};

class ListBoxFalso : public ControlFalso<tk::ListBox> {
public:
    using ControlFalso::ControlFalso;
    void Clear() override;
    void AddItem(const std::string& linea) override;
    int NewIndex() const override { return static_cast<int>(items.size()) - 1; }
    void setTopIndex(int indice) override;
    void enfocaLinea(int indice) override;
    // Not recorded as a call: it changes nothing that is shown.
    void setLineaHablada(int indice, const std::string& texto) override;
    // Not recorded as a call: it changes nothing where lines do not wrap.
    void setFormaLinea(int indice, tk::FormaLinea forma) override { formas[indice] = forma; }
    // Not recorded as a call: it changes nothing that is shown.
    void releeLinea() override { ++relecturas; }

    std::vector<std::string> items;
    std::map<int, std::string> habladas;  // the spoken form of each line that has one
    std::map<int, tk::FormaLinea> formas; // the lines that keep to one row, by their form
    int filas = 30;                       // rows the box shows
    int topIndex = 0;                     // the first line shown
    int actual = -1;                      // the current line, none until one is given
    int relecturas = 0;                   // times its current line was read again
};

class PictureBoxFalso : public ControlFalso<tk::PictureBox> {
public:
    using ControlFalso::ControlFalso;
    void Cls() override { anota(falso::Cls{}); }
    void setDrawWidth(int p) override {
        drawWidth = p;
        anotaProp("DrawWidth", p);
    }
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb c,
              tk::Relleno r) override;
    void setCurrentX(float t) override { currentX = t; }
    void setCurrentY(float t) override { currentY = t; }
    void Print(const std::string& texto) override {
        anota(Texto{centesimas(currentX), centesimas(currentY), texto, fontSize});
    }

    // Not recorded as a call: it says nothing about the drawing itself.
    void setDescripcion(const std::string& resumen,
                        const std::vector<std::string>& partes) override {
        descripcion = resumen;
        this->partes = partes;
    }
    // Not recorded as a call either: it is heard, not drawn.
    void anunciaCambio(const std::string& texto) override { anuncios.push_back(texto); }
    // Not recorded as a call: kept as the bars the student sets.
    void setBarras(const std::vector<tk::BarraAjustable>& b) override { barras = b; }

    int drawWidth = 1;
    float currentX = 0, currentY = 0;
    std::string descripcion;                // the summary
    std::vector<std::string> partes;        // the parts, in order
    std::vector<std::string> anuncios;      // every change told to a screen reader, in order
    std::vector<tk::BarraAjustable> barras; // the bars the student sets now
};

// The practice's panel: what it asks and says is kept, not recorded as calls; a test writes
// the student's answer in escrita.
class PanelRespuestaFalso : public ControlFalso<tk::PanelRespuesta> {
public:
    using ControlFalso::ControlFalso;
    void pregunta(const std::string& texto, bool caja) override {
        preguntas.push_back(texto);
        conCaja = caja;
        escrita.clear();
    }
    std::string respuesta() const override { return escrita; }
    void veredicto(const std::string& texto) override { veredictos.push_back(texto); }

    std::vector<std::string> preguntas;  // every question asked, in order
    std::vector<std::string> veredictos; // every verdict, in order; "" took one away
    bool conCaja = false;
    std::string escrita; // what the student has typed
};

class LabelFalso : public tk::Label, public Base {
public:
    using Base::Base;
    void setLeft(float t) override {
        left = t;
        anotaProp("Left", t);
    }
    void setTop(float t) override {
        top = t;
        anotaProp("Top", t);
    }
    void setCaption(const std::string& t) override {
        caption = t;
        anota(Caption{t});
    }
    float Height() const override { return caption.empty() ? alturaSinTexto : height; }
    bool tieneFoco() const override { return enfocado == this; }
    bool puedeEnfocarse() const override { return mostrada; }
    void enfoca() override { enfocado = this; }

    float left = 0, top = 0, height = 360;
    bool mostrada = true; // the label always shows, unless a test says otherwise
    // With no caption yet: both toolkits' labels take no room then; as tall as with one unless
    // a test says so.
    float alturaSinTexto = 360;
    std::string caption;
};

class MenuItemFalso : public tk::MenuItem, public Base {
public:
    MenuItemFalso(Registro& r, std::string nombre, bool enabled)
        : Base(r, std::move(nombre)), enabled(enabled) {}
    void setEnabled(bool e) override {
        enabled = e;
        anotaProp("Enabled", e);
    }
    bool Enabled() const override { return enabled; }
    // As a page's menu bar: its items hold the focus as its controls do.
    bool tieneFoco() const override { return enfocado == this; }
    bool puedeEnfocarse() const override { return true; }
    void enfoca() override { enfocado = this; }
    bool enabled;
};

class VentanaFalsa : public tk::Ventana, public Base {
public:
    using Base::Base;
    void setLeft(float t) override { anotaProp("Left", t); }
    void setTop(float t) override { anotaProp("Top", t); }
    void setWidth(float t) override { anotaProp("Width", t); }
    void setHeight(float t) override {
        height = t;
        anotaProp("Height", t);
    }
    float Height() const override { return height; }
    void setCaption(const std::string& t) override {
        caption = t;
        anota(Caption{t});
    }
    // Not recorded as a call: kept as the window's layout.
    void setColumna(const std::optional<tk::Columna>& c) override { columna = c; }
    // Not recorded as a call either: kept as the window's scale.
    void setEscala(float e) override { escala = e; }
    // Not recorded as a call: kept for the tests.
    void setRespaldoFoco(tk::Enfocable& control) override { respaldo = &control; }
    void muestraError(const std::string& titulo, const std::string& texto) override {
        errores.push_back(titulo + ": " + texto);
        if (mientrasSeMuestra)
            mientrasSeMuestra();
    }
    void End(int estado) override { fin.push_back(estado); }
    // Not recorded as a call: nothing in the window changes.
    void muestraNumero(std::int32_t numero) override { numeros.push_back(numero); }
    void solucionCompleta() override { ++completas; }
    void respuestaPractica(const tk::RespuestaPractica& r) override { respuestas.push_back(r); }
    void puntajePractica(int p) override { puntajes.push_back(p); }
    // Not recorded as a call: the notice lies over the window, which does not change.
    void avisa(const std::string& texto) override { avisos.push_back(texto); }

    float height = 0;
    std::string caption;
    std::optional<tk::Columna> columna; // the column the window is laid out in, if any
    float escala = 1;                   // the part of their size the controls are shown at
    const tk::Enfocable* respaldo = nullptr;
    std::vector<std::string> errores;
    std::vector<int> fin;                          // every End, with its status
    std::vector<std::int32_t> numeros;             // every number shown, in order
    int completas = 0;                             // solutions shown to their last step
    std::vector<tk::RespuestaPractica> respuestas; // a practice's questions as they were done
    std::vector<int> puntajes;                     // every practice's score, at its end
    std::vector<std::string> avisos;               // every notice, in order; "" took one away
    // What reaches the program while the error waits for its acknowledgement.
    std::function<void()> mientrasSeMuestra;
};

class PantallaFalsa : public tk::Pantalla {
public:
    PantallaFalsa(float ancho, float alto) : ancho(ancho), alto(alto) {}
    float Width() const override { return ancho; }
    float Height() const override { return alto; }
    std::optional<tk::EspacioColumna> columna() const override { return espacio; }
    float ancho, alto;
    // A desktop's screen, unless a test gives it a page's column.
    std::optional<tk::EspacioColumna> espacio;
};

// Gives the values it is told, one per draw, then repeats the last one, whatever the seed; the
// same with the entropy.
class AzarFalso : public tk::FuenteAleatoria {
public:
    explicit AzarFalso(std::vector<float> valores = {0.5f}) : valores(std::move(valores)) {}
    std::uint32_t entropia() override;
    void semilla(std::uint32_t valor) override { semillas.push_back(valor); }
    float Rnd() override;

    std::vector<float> valores;
    std::size_t siguiente = 0;
    std::vector<std::uint32_t> entropias{0};
    std::size_t siguienteEntropia = 0;
    std::vector<std::uint32_t> semillas; // every seed, in order
    int sorteos = 0;
};

// The whole main window made of fakes, as the toolkit would give it, with its design-time
// properties, and the logic on top.
class FormularioFalso {
public:
    // Screen size in twips (1024 x 768 pixels unless told otherwise).
    explicit FormularioFalso(float ancho = 15360, float alto = 11520,
                             std::vector<float> azar = {0.5f});

    Registro registro;
    PantallaFalsa pantalla;
    VentanaFalsa ventana{registro, "Form1"};
    ListBoxFalso List1{registro, "List1"}, List2{registro, "List2"}, List3{registro, "List3"},
        List4{registro, "List4"}, List5{registro, "List5"};
    PictureBoxFalso Picture1{registro, "Picture1"}, Picture2{registro, "Picture2"};
    LabelFalso Label1{registro, "Label1"};
    PanelRespuestaFalso Respuesta{registro, "Respuesta"};
    MenuItemFalso mEJER{registro, "mEJER", true}, mAYUD{registro, "mAYUD", false},
        mREHA{registro, "mREHA", false}, mBORR{registro, "mBORR", false},
        mPRAC{registro, "mPRAC", true}, mDESC{registro, "mDESC", true},
        mACER{registro, "mACER", true}, mSALI{registro, "mSALI", true};
    AzarFalso azar;
    Form1 form;

    // The enabled state of the seven items of a course, left to right ("Practicar" apart).
    std::vector<bool> menu() const;
    // The name of the control or menu item that holds the focus; "" for none.
    std::string foco() const;
};

} // namespace falso
