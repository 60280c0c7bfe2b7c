// Where the keyboard focus goes when the program moves it, the same on every toolkit: a list
// the program gives the focus to notes where the focus was; a list that closes while it holds
// the focus gives it back there, or further back along the lists that took it from one
// another, to the first control that can take it; where none can, the photograph's caption
// takes it. The toolkits say where the focus is and move it; they decide none of this.
#pragma once

#include "toolkit/toolkit.h"

#include <memory>
#include <vector>

class Foco {
public:
    // todos: everything of the window that can hold the focus, to find where it is; respaldo:
    // where it goes when nothing along the way back can take it.
    Foco(std::vector<tk::Enfocable*> todos, tk::Enfocable& respaldo);
    ~Foco();
    Foco(const Foco&) = delete;
    Foco& operator=(const Foco&) = delete;

    // The window's list lista as the program works on it: the same list, with these rules
    // around giving it the focus and hiding it. Kept as long as this.
    tk::ListBox& lista(tk::ListBox& deLaVentana);
    tk::Enfocable& respaldo() const { return respaldo_; }
    // How many times the program has given a list the focus, also one that was covered then
    // and took it once uncovered: a caller tells by it whether the program chose where the
    // focus went.
    int enfoques() const { return enfoques_; }

private:
    class Lista;
    // What holds the focus now, of todos; nothing when it lies elsewhere or nowhere.
    tk::Enfocable* dondeEsta() const;
    const Lista* deLaVentana(const tk::Enfocable* control) const;
    // cerrada has just been hidden while it held the focus.
    void devuelve(const Lista& cerrada);

    std::vector<tk::Enfocable*> todos_;
    tk::Enfocable& respaldo_;
    std::vector<std::unique_ptr<Lista>> listas_;
    int enfoques_ = 0;
};
