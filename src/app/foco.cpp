#include "app/foco.h"

#include <algorithm>
#include <utility>

namespace {

// Steps back along the lists that took the focus from one another: there are five lists, and
// a chain longer than this would have gone round.
constexpr int pasosMaximos = 8;

// No line: a list asked for the focus while covered waits for none.
constexpr int sinLinea = -1;

} // namespace

// The window's list with the rules around it; everything else is the list's own.
class Foco::Lista final : public tk::ListBox {
public:
    Lista(Foco& foco, tk::ListBox& lista) : foco_(foco), l_(lista) {}

    // Identifies the wrapper: the focus is found on the window's own controls, so Foco compares
    // against this object and not against the wrapper.
    const tk::ListBox& deLaVentana() const { return l_; }
    tk::Enfocable* anterior() const { return anterior_; }

    float Left() const override { return l_.Left(); }
    float Top() const override { return l_.Top(); }
    float Width() const override { return l_.Width(); }
    float Height() const override { return l_.Height(); }
    bool Visible() const override { return l_.Visible(); }
    void setLeft(float t) override { l_.setLeft(t); }
    void setTop(float t) override { l_.setTop(t); }
    void setWidth(float t) override { l_.setWidth(t); }
    void setHeight(float t) override { l_.setHeight(t); }
    void setFontSize(float puntos) override { l_.setFontSize(puntos); }
    void AddItem(const std::string& linea) override { l_.AddItem(linea); }
    int NewIndex() const override { return l_.NewIndex(); }
    void setTopIndex(int indice) override { l_.setTopIndex(indice); }
    void setFormaLinea(int indice, tk::FormaLinea forma) override {
        l_.setFormaLinea(indice, forma);
    }
    void setLineaHablada(int indice, const std::string& texto) override {
        l_.setLineaHablada(indice, texto);
    }
    void releeLinea() override { l_.releeLinea(); }
    bool tieneFoco() const override { return l_.tieneFoco(); }
    bool puedeEnfocarse() const override { return l_.puedeEnfocarse(); }
    void enfoca() override { l_.enfoca(); }

    void Clear() override {
        pendiente_ = sinLinea;
        l_.Clear();
    }
    void setVisible(bool v) override {
        if (!v)
            pendiente_ = sinLinea;
        // A relayout hides the panels only to show them again in their new places.
        const bool cierra = !v && l_.Visible() && !foco_.reajustando_;
        const bool devuelve = cierra && l_.tieneFoco();
        if (cierra && !devuelve)
            foco_.cerradaDetras_ = true;
        l_.setVisible(v);
        if (devuelve)
            foco_.devuelve(*this);
    }
    void setTapado(bool t) override {
        tapado_ = t;
        l_.setTapado(t);
        // Uncovered, the list takes the focus it was asked for meanwhile: from where it is now.
        if (t || pendiente_ == sinLinea)
            return;
        const int linea = std::exchange(pendiente_, sinLinea);
        if (l_.Visible())
            tomaElFoco(linea);
    }
    void enfocaLinea(int indice) override {
        // Nothing under a panel holds the focus.
        if (tapado_) {
            pendiente_ = indice;
            return;
        }
        pendiente_ = sinLinea;
        tomaElFoco(indice);
    }

private:
    void tomaElFoco(int indice) {
        ++foco_.enfoques_;
        if (!l_.tieneFoco())
            if (tk::Enfocable* donde = foco_.dondeEstaElAlumno(); donde != &l_)
                anterior_ = donde;
        foco_.lugar_ = &l_;
        l_.enfocaLinea(indice);
    }

    Foco& foco_;
    tk::ListBox& l_;
    tk::Enfocable* anterior_ = nullptr; // the student's place before this list took the focus
    bool tapado_ = false;
    int pendiente_ = sinLinea; // the line asked for the focus while covered
};

Foco::Foco(std::vector<tk::Enfocable*> controles, std::vector<tk::Enfocable*> barra,
           tk::Enfocable& respaldo)
    : controles_(std::move(controles)), barra_(std::move(barra)), respaldo_(respaldo) {}

// Defined here, where Lista is a complete type, as destroying the owned wrappers requires.
Foco::~Foco() = default;

tk::ListBox& Foco::lista(tk::ListBox& deLaVentana) {
    // Each wrapper has its own allocation, so the returned reference stays valid as more are
    // added, for as long as this Foco lives.
    listas_.push_back(std::make_unique<Lista>(*this, deLaVentana));
    return *listas_.back();
}

tk::Enfocable* Foco::dondeEsta() const {
    for (const auto* grupo : {&controles_, &barra_})
        for (tk::Enfocable* e : *grupo)
            if (e->tieneFoco())
                return e;
    return nullptr;
}

bool Foco::enLaBarra(const tk::Enfocable* e) const {
    return std::find(barra_.begin(), barra_.end(), e) != barra_.end();
}

tk::Enfocable* Foco::dondeEstaElAlumno() const {
    tk::Enfocable* donde = dondeEsta();
    return donde && !enLaBarra(donde) ? donde : lugar_;
}

const Foco::Lista* Foco::deLaVentana(const tk::Enfocable* control) const {
    for (const auto& l : listas_)
        if (&l->deLaVentana() == control)
            return l.get();
    return nullptr;
}

void Foco::mueveA(tk::Enfocable& destino) {
    if (!enLaBarra(&destino))
        lugar_ = &destino;
    destino.enfoca();
}

void Foco::vuelveA(tk::Enfocable* desde) {
    tk::Enfocable* destino = desde;
    for (int paso = 0; destino && paso < pasosMaximos; ++paso) {
        if (destino->puedeEnfocarse())
            return mueveA(*destino);
        const Lista* lista = deLaVentana(destino);
        destino = lista ? lista->anterior() : nullptr;
    }
    if (respaldo_.puedeEnfocarse())
        mueveA(respaldo_);
}

void Foco::devuelve(const Lista& cerrada) {
    vuelveA(cerrada.anterior());
}

void Foco::focoMovido() {
    if (reajustando_)
        return;
    tk::Enfocable* donde = dondeEsta();
    // In the menu bar, or nowhere the program knows: the student's place stays.
    if (!donde || enLaBarra(donde))
        return;
    // Reached by no way the student has (covered, or on its way out): back to the place.
    if (!donde->puedeEnfocarse()) {
        vuelveA(lugar_ != donde ? lugar_ : nullptr);
        return;
    }
    lugar_ = donde;
}

void Foco::barraDejada() {
    vuelveA(lugar_);
}

void Foco::antesDelComando() {
    desdeLaBarra_ = enLaBarra(dondeEsta());
    cerradaDetras_ = false;
    enfoquesAlEmpezar_ = enfoques_;
}

void Foco::trasElComando() {
    const bool desdeLaBarra = std::exchange(desdeLaBarra_, false);
    const bool cerradaDetras = std::exchange(cerradaDetras_, false);
    // A list that took the focus says its line as it takes it.
    if (enfoques_ != enfoquesAlEmpezar_)
        return;
    tk::Enfocable* donde = dondeEsta();
    if (desdeLaBarra && (!donde || enLaBarra(donde))) {
        vuelveA(lugar_);
        return;
    }
    // Still where the student was, with a panel gone from behind: said again, once however
    // many closed.
    if (auto* lista = dynamic_cast<tk::ListBox*>(donde); lista && cerradaDetras)
        lista->releeLinea();
}

void Foco::antesDelReajuste() {
    antesDelReajuste_ = dondeEsta();
    enfoquesAlEmpezar_ = enfoques_;
    reajustando_ = true;
}

void Foco::trasElReajuste() {
    reajustando_ = false;
    tk::Enfocable* antes = std::exchange(antesDelReajuste_, nullptr);
    if (enfoques_ == enfoquesAlEmpezar_ && antes && !antes->tieneFoco())
        vuelveA(antes);
}
