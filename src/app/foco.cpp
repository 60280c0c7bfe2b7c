/*
 * Remembers which control held the focus before a list took it, and gives the focus back when that
 * list is hidden while holding it. Foco::lista wraps a list of the window in a Lista, which
 * forwards every call and adds its own rules to four of them; calls made directly on the window's
 * list bypass those rules. A request for the focus made while the list is covered stays pending
 * until it is uncovered, cleared or hidden. The wrappers share their Foco's set of controls, its
 * counter of requests and its fallback control.
 */
#include "app/foco.h"

#include <algorithm>
#include <utility>

namespace {

// Steps back along the lists that took the focus from one another: there are five lists, and
// a chain longer than this would have gone round.
constexpr int pasosMaximos = 8;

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
    bool tieneFoco() const override { return l_.tieneFoco(); }
    bool puedeEnfocarse() const override { return l_.puedeEnfocarse(); }
    void enfoca() override { l_.enfoca(); }

    void Clear() override {
        pendiente_ = false;
        l_.Clear();
    }
    void setVisible(bool v) override {
        if (!v)
            pendiente_ = false;
        // Asked before hiding, because a hidden control may already have lost the focus.
        const bool devuelve = !v && l_.tieneFoco();
        l_.setVisible(v);
        if (devuelve)
            foco_.devuelve(*this);
    }
    void setTapado(bool t) override {
        // Uncovered, the list takes the focus it was asked for meanwhile: from where it is now.
        if (!t && tapado_ && pendiente_ && l_.Visible()) {
            // Counts a second time for the same request, which enfocaLinea counted when it was
            // made.
            ++foco_.enfoques_;
            notaAnterior();
        }
        if (!t)
            pendiente_ = false;
        tapado_ = t;
        l_.setTapado(t);
    }
    void enfocaLinea(int indice) override {
        ++foco_.enfoques_;
        // The request is forwarded even while covered; only noting the previous holder waits,
        // since the focus may move before the list is uncovered.
        pendiente_ = tapado_;
        if (!tapado_)
            notaAnterior();
        l_.enfocaLinea(indice);
    }

private:
    void notaAnterior() {
        // A list that already has the focus keeps its earlier note; otherwise it would record
        // itself and lose the way back.
        if (!l_.tieneFoco())
            anterior_ = foco_.dondeEsta();
    }

    Foco& foco_;
    tk::ListBox& l_;
    tk::Enfocable* anterior_ = nullptr; // held the focus before this list took it
    bool tapado_ = false;
    bool pendiente_ = false; // asked for the focus while covered
};

Foco::Foco(std::vector<tk::Enfocable*> todos, tk::Enfocable& respaldo)
    : todos_(std::move(todos)), respaldo_(respaldo) {}

// Defined here, where Lista is a complete type, as destroying the owned wrappers requires.
Foco::~Foco() = default;

tk::ListBox& Foco::lista(tk::ListBox& deLaVentana) {
    // Each wrapper has its own allocation, so the returned reference stays valid as more are
    // added, for as long as this Foco lives.
    listas_.push_back(std::make_unique<Lista>(*this, deLaVentana));
    return *listas_.back();
}

tk::Enfocable* Foco::dondeEsta() const {
    const auto it = std::find_if(todos_.begin(), todos_.end(),
                                 [](const tk::Enfocable* e) { return e->tieneFoco(); });
    return it == todos_.end() ? nullptr : *it;
}

const Foco::Lista* Foco::deLaVentana(const tk::Enfocable* control) const {
    for (const auto& l : listas_)
        if (&l->deLaVentana() == control)
            return l.get();
    return nullptr;
}

void Foco::devuelve(const Lista& cerrada) {
    tk::Enfocable* destino = cerrada.anterior();
    // Follows the notes back to a control that can take the focus. If B was opened from A, and A
    // from a menu item, closing B with A already hidden reaches the menu item. Two hidden lists
    // that name each other would go round for ever, hence the limit on steps.
    for (int paso = 0; destino && paso < pasosMaximos; ++paso) {
        if (destino != &cerrada.deLaVentana() && destino->puedeEnfocarse()) {
            destino->enfoca();
            return;
        }
        const Lista* lista = deLaVentana(destino);
        destino = lista ? lista->anterior() : nullptr;
    }
    // Reached when the chain ends or runs too long; if the fallback cannot take the focus either,
    // it is left where it is.
    if (respaldo_.puedeEnfocarse())
        respaldo_.enfoca();
}
