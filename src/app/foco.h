// Where the keyboard focus goes, decided here once for every toolkit. The student's place is
// the control they are on (a list on its current line), outside the menu bar: the toolkit
// reports the moves the student makes, and the program's own moves are noted as it makes them.
// - A list the program gives the focus to notes the place it took it from; closing while it
//   holds the focus, it gives it back there, or further back along the lists that took it
//   from one another, or else to the respaldo (the photograph's caption).
// - The menu bar is a way to the commands, not a place: the place before it is kept while the
//   bar is used, a command chosen there starts from it, and leaving the bar (Escape, or a
//   command that gives the focus to nothing) gives the focus back to it.
// - A command that closes a panel behind the list the student is in, and gives the focus to no
//   list, has that list read its current line again: the student hears where they still are,
//   not silence.
// - A covered list asked for the focus takes it once uncovered; a control that cannot take
//   the focus (covered, hidden) never keeps it; a relayout leaves the focus where it was.
// The toolkits say where the focus is, report what moved it, and move it when told.
#pragma once

#include "toolkit/toolkit.h"

#include <memory>
#include <vector>

class Foco {
public:
    // controles: what of the window can hold the focus, in the design's focus order; barra:
    // the menu bar's items; respaldo: where the focus goes when nothing along the way back
    // can take it.
    Foco(std::vector<tk::Enfocable*> controles, std::vector<tk::Enfocable*> barra,
         tk::Enfocable& respaldo);
    ~Foco();
    Foco(const Foco&) = delete;
    Foco& operator=(const Foco&) = delete;

    // The window's list lista as the program works on it: the same list, with these rules
    // around giving it the focus, covering and hiding it. Kept as long as this.
    tk::ListBox& lista(tk::ListBox& deLaVentana);
    tk::Enfocable& respaldo() const { return respaldo_; }
    // How many times a list has taken the focus the program gave it: a caller tells by it
    // whether the program chose where the focus went.
    int enfoques() const { return enfoques_; }

    // What the toolkit reports. The focus has moved by no word of the program's: the student's
    // Tab, click or tap, the menu bar taken, a screen reader's move.
    void focoMovido();
    // What holds the focus once the program has done something is the student's place: also
    // where the program gave the focus to a control itself (the practice's answer box).
    void notaLugar() { focoMovido(); }
    // The student has left the menu bar (Escape): back to their place.
    void barraDejada();

    // Around a command: one chosen from the bar that gives the focus to nothing leaves the bar
    // for the student's place.
    void antesDelComando();
    void trasElComando();
    // Around a relayout, which hides and shows panels again: the focus stays where it was,
    // unless the layout gave it to a line itself (the notice of a narrow screen).
    void antesDelReajuste();
    void trasElReajuste();

private:
    class Lista;
    // What holds the focus now, of controles and barra; nothing when it lies elsewhere.
    tk::Enfocable* dondeEsta() const;
    bool enLaBarra(const tk::Enfocable* e) const;
    // Where the student is: the control that holds the focus, or, while the focus is in the
    // menu bar or nowhere, the place they left for it.
    tk::Enfocable* dondeEstaElAlumno() const;
    const Lista* deLaVentana(const tk::Enfocable* control) const;
    // The focus to desde, or where it can go back from there along the lists that took it
    // from one another, or to the respaldo.
    void vuelveA(tk::Enfocable* desde);
    // cerrada has just been hidden while it held the focus.
    void devuelve(const Lista& cerrada);
    void mueveA(tk::Enfocable& destino);

    std::vector<tk::Enfocable*> controles_;
    std::vector<tk::Enfocable*> barra_;
    tk::Enfocable& respaldo_;
    std::vector<std::unique_ptr<Lista>> listas_;
    tk::Enfocable* lugar_ = nullptr; // the student's place, outside the menu bar
    int enfoques_ = 0;
    bool desdeLaBarra_ = false;  // the command running was chosen in the menu bar
    bool cerradaDetras_ = false; // the command running closed a list that had not the focus
    int enfoquesAlEmpezar_ = 0;  // enfoques_ as the command or the relayout began
    bool reajustando_ = false;
    tk::Enfocable* antesDelReajuste_ = nullptr;
};
