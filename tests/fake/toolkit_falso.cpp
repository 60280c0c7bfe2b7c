#include "toolkit_falso.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

namespace falso {

namespace {

struct Imprime {
    std::ostream& os;
    void operator()(const Prop& p) const { os << p.nombre << " = " << p.valor; }
    void operator()(const Caption& c) const { os << "Caption \"" << c.texto << "\""; }
    void operator()(const AddItem& a) const { os << "AddItem \"" << a.texto << "\""; }
    void operator()(const Clear&) const { os << "Clear"; }
    void operator()(const Enfoca& e) const { os << "Enfoca " << e.linea; }
    void operator()(const Cls&) const { os << "Cls"; }
    void operator()(const Linea& l) const {
        os << "Line (" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ") RGB("
           << int(l.color.r) << ", " << int(l.color.g) << ", " << int(l.color.b) << ")";
    }
    void operator()(const Caja& c) const {
        os << "Line (" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ") RGB("
           << int(c.color.r) << ", " << int(c.color.g) << ", " << int(c.color.b) << "), "
           << (c.lleno ? "BF" : "B");
    }
    void operator()(const Texto& t) const {
        os << "Print \"" << t.texto << "\" at (" << t.x << ", " << t.y << ") size " << t.puntos;
    }
};

} // namespace

std::ostream& operator<<(std::ostream& os, const Llamada& l) {
    os << l.control << ": ";
    std::visit(Imprime{os}, l.op);
    return os;
}

void PrintTo(const Llamada& l, std::ostream* os) {
    *os << l;
}

Registro de(const Registro& r, const std::string& control) {
    Registro salida;
    std::copy_if(r.begin(), r.end(), std::back_inserter(salida),
                 [&](const Llamada& l) { return l.control == control; });
    return salida;
}

Registro sinOrden(Registro r) {
    const auto texto = [](const Llamada& l) {
        std::ostringstream os;
        os << l;
        return os.str();
    };
    std::stable_sort(r.begin(), r.end(),
                     [&](const Llamada& a, const Llamada& b) { return texto(a) < texto(b); });
    return r;
}

std::vector<std::pair<std::string, int>> focos(const Registro& r) {
    std::vector<std::pair<std::string, int>> salida;
    for (const auto& l : r)
        if (const auto* e = std::get_if<Enfoca>(&l.op))
            salida.emplace_back(l.control, e->linea);
    return salida;
}

std::vector<Op> dibujo(const Registro& r) {
    std::vector<Op> salida;
    for (const auto& l : r)
        if (std::holds_alternative<Linea>(l.op) || std::holds_alternative<Caja>(l.op) ||
            std::holds_alternative<Texto>(l.op))
            salida.push_back(l.op);
    return salida;
}

void ListBoxFalso::Clear() {
    items.clear();
    habladas.clear();
    topIndex = 0;
    actual = -1;
    anota(falso::Clear{});
}

void ListBoxFalso::AddItem(const std::string& linea) {
    items.push_back(linea);
    anota(falso::AddItem{linea});
}

void ListBoxFalso::setTopIndex(int indice) {
    anotaProp("TopIndex", indice);
    // Never past the end: with too few lines after it, the last rows show.
    const int ultimo = std::max(0, static_cast<int>(items.size()) - filas);
    topIndex = std::clamp(indice, 0, ultimo);
}

void ListBoxFalso::enfocaLinea(int indice) {
    // A line that is not there is a fault of the caller, not something a list box ignores.
    EXPECT_GE(indice, 0) << nombre();
    EXPECT_LT(indice, static_cast<int>(items.size())) << nombre();
    // The program never gives the focus to what a panel covers.
    EXPECT_FALSE(tapado) << nombre();
    actual = indice;
    enfocado = this;
    anota(falso::Enfoca{indice});
}

void ListBoxFalso::setLineaHablada(int indice, const std::string& texto) {
    EXPECT_GE(indice, 0) << nombre();
    EXPECT_LT(indice, static_cast<int>(items.size())) << nombre();
    habladas[indice] = texto;
}

void PictureBoxFalso::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                           tk::Rgb c, tk::Relleno r) {
    if (r == tk::Relleno::Contorno && (x1 == x2 || y1 == y2))
        anota(Linea{x1, y1, x2, y2, c});
    else
        anota(Caja{x1, y1, x2, y2, c, r == tk::Relleno::Lleno});
}

std::uint32_t AzarFalso::entropia() {
    const std::uint32_t v = entropias.at(std::min(siguienteEntropia, entropias.size() - 1));
    ++siguienteEntropia;
    return v;
}

float AzarFalso::Rnd() {
    ++sorteos;
    const float v = valores.at(std::min(siguiente, valores.size() - 1));
    ++siguiente;
    return v;
}

FormularioFalso::FormularioFalso(float ancho, float alto, std::vector<float> valores)
    : pantalla(ancho, alto), azar(std::move(valores)),
      form(Controles{pantalla, ventana,  List1,  List2,     List3, List4, List5,
                     Picture1, Picture2, Label1, Respuesta, mEJER, mAYUD, mREHA,
                     mBORR,    mPRAC,    mDESC,  mACER,     mSALI, azar}) {
    enfocado = nullptr;
    // The design-time properties, as the toolkit would have set them.
    const auto inicial = [](auto& c) {
        for (const auto& d : disenio::controles)
            if (d.nombre == c.nombre()) {
                c.left = d.left;
                c.top = d.top;
                c.width = d.width;
                c.height = d.height;
                c.visible = d.visible;
                c.fontSize = d.fuente.value_or(disenio::fuenteVentana).puntos;
            }
    };
    inicial(List1);
    inicial(List2);
    inicial(List3);
    inicial(List4);
    inicial(List5);
    inicial(Picture1);
    inicial(Picture2);
}

std::string FormularioFalso::foco() const {
    std::string nombre;
    const auto mira = [&nombre](const auto&... c) {
        ((enfocado == static_cast<const tk::Enfocable*>(&c) ? void(nombre = c.nombre()) : void()),
         ...);
    };
    mira(List1, List2, List3, List4, List5, Picture1, Picture2, Label1, Respuesta, mEJER, mAYUD,
         mREHA, mBORR, mPRAC, mDESC, mACER, mSALI);
    return nombre;
}

std::vector<bool> FormularioFalso::menu() const {
    return {mEJER.enabled, mAYUD.enabled, mREHA.enabled, mBORR.enabled,
            mDESC.enabled, mACER.enabled, mSALI.enabled};
}

} // namespace falso
