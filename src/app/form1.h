// The main window's logic: start-up, the screen-relative layout and the seven menu commands,
// with all of the program's state. Works on the toolkit's interfaces only; the widgets are
// built by the toolkit from the design tables.
#pragma once

#include "app/disenio.h"
#include "app/foco.h"
#include "drawing/dibuja.h"
#include "exercise/ejercicio.h"
#include "toolkit/impresion.h"
#include "toolkit/toolkit.h"
#include "tutor/guion.h"
#include "tutor/paneles.h"
#include "tutor/practica.h"

#include <optional>
#include <string_view>

// The window and its controls as the toolkit gives them.
struct Controles {
    tk::Pantalla& Screen;
    tk::Ventana& Me;
    tk::ListBox& List1;            // statement
    tk::ListBox& List2;            // help steps
    tk::ListBox& List3;            // credits
    tk::ListBox& List4;            // description
    tk::ListBox& List5;            // screen-resolution notice
    tk::PictureBox& Picture1;      // squared paper
    tk::PictureBox& Picture2;      // red panel of very narrow screens
    tk::Label& Label1;             // caption of the photograph
    tk::PanelRespuesta& Respuesta; // the practice's question and answer box
    tk::MenuItem& mEJER;
    tk::MenuItem& mAYUD;
    tk::MenuItem& mREHA;
    tk::MenuItem& mBORR;
    tk::MenuItem& mPRAC;
    tk::MenuItem& mDESC;
    tk::MenuItem& mACER;
    tk::MenuItem& mSALI;
    tk::FuenteAleatoria& azar;
};

// The controls of a window that a toolkit built from the design table, found by their names
// and commands: V gives lista, dibujo and etiqueta by name, the practice's panel by respuesta,
// and item by command.
template <typename V>
Controles controlesDe(tk::Pantalla& pantalla, tk::Ventana& me, const V& v,
                      tk::FuenteAleatoria& azar) {
    using disenio::Comando;
    return Controles{pantalla,
                     me,
                     v.lista("List1"),
                     v.lista("List2"),
                     v.lista("List3"),
                     v.lista("List4"),
                     v.lista("List5"),
                     v.dibujo("Picture1"),
                     v.dibujo("Picture2"),
                     v.etiqueta("Label1"),
                     v.respuesta(),
                     v.item(Comando::Ejercicio),
                     v.item(Comando::Ayuda),
                     v.item(Comando::Rehacer),
                     v.item(Comando::Borrar),
                     v.item(Comando::Practicar),
                     v.item(Comando::Descripcion),
                     v.item(Comando::AcercaDe),
                     v.item(Comando::Salir),
                     azar};
}

class Form1 {
public:
    // The lists are worked on through the program's rules for the focus (Foco).
    explicit Form1(const Controles& controles);

    // How the window is laid out on a screen: as designed (scaled down to fit, where the screen
    // is somewhat too small for it and the toolkit can scale the window); as one column, where
    // the screen is too small for the design and the toolkit can scroll one (a page); as a
    // column with the drawing beside it, kept in view, where such a screen is low and wide;
    // or, too narrow where the toolkit can do neither, as the notice of a narrow screen.
    enum class Distribucion { Escritorio, Columna, AlLado, Aviso };

    void Form_Load();
    // Also decides the layout for the screen, and in a column the layout units that fit the
    // drawing to it.
    void ajustaPantalla();
    void iniciaPantalla();
    // The screen has changed under the window (another resolution, an output plugged in or
    // out, a panel or a window manager come or gone): the start-up's layout runs again for
    // it, with new layout units, and what the student had on screen comes back in its new
    // place: the exercise's panels with their lines, the drawing drawn again at the new units,
    // the description and the credits. A screen too narrow for the exercise gets the notice
    // instead, as at start-up, and the exercise comes back once it is wide enough again.
    void reajustaPantalla();

    // The next new exercise ("Ejercicio" or "Rehacer") is exercise numero, as a teacher asked
    // for it; every later one is drawn at random again. A number outside 1 to 999 999 is
    // ignored.
    void pideNumero(std::int32_t numero);
    // The number as the user wrote it where they asked for one (the page's address): read as
    // the command line's (leeNumero) and asked for. A text that is no such number makes the
    // next new exercise a random one, and the user is told so beside it, once, until the next
    // command.
    void pideNumeroEscrito(std::string_view texto);

    // Shows step paso of the guided solution (1 to 16); any other number does nothing.
    void leeEscribe(Byte paso);

    void mEJER_Click();
    void mAYUD_Click();
    void mREHA_Click();
    void mBORR_Click();
    // "Practicar": a new exercise, as "Ejercicio" makes it (after putting away one on screen, as
    // "Rehacer" does), whose steps the student works out one by one and the program checks.
    void mPRAC_Click();
    void mDESC_Click();
    void mACER_Click();
    void mSALI_Click();

    // The information panel on top, by its command: of the description and the credits, the
    // one opened last of those open; none when neither is.
    std::optional<disenio::Comando> panelArriba() const;

    // The start-up and each menu command as the toolkit's events run them. A run-time error
    // inside never goes further: the user is told what happened and the program ends with a
    // non-zero status. Once the program is ending, for an error or by "Salir", no command runs
    // any more: not even one that reaches the program while the error is on screen.
    void carga();
    void ejecuta(disenio::Comando comando);
    void reajusta();
    // In a practice, what the toolkit reports of the student's answer: its button or Enter in
    // its box; a key or a button on class barra's bar (from 1), a square or a unit up or down
    // (the squares that takes are the practice's to decide); a click, a tap or a drag at (x, y)
    // twips on the picture. Outside a practice, nothing.
    void compruebaRespuesta();
    void mueveBarra(int barra, tk::PasoBarra paso);
    void marcaBarra(float x, float y);
    // The practice under way or just finished; for the tests and the course platform.
    const Practica& practica() const { return practica_; }
    // What the window shows of the exercise, on sheets of this format: the statement with the
    // exercise's number and squared paper, then the steps shown and the drawing so far. No
    // page when no exercise is shown (also while the notice of a narrow screen covers one: the
    // exercise kept behind it is printed), nor after a run-time error, which is reported and
    // ends the program as in any command.
    tk::Impresion impresion(const tk::FormatoPapel& formato);
    // Escape: closes the information panel on top exactly as choosing its command again
    // does; nothing when none is open.
    void escapa();
    // How many times a list has taken the focus the program gave it.
    int enfoques() const { return foco_.enfoques(); }
    // What the toolkit reports of the keyboard focus (Foco): it has moved by no word of the
    // program's (the student's Tab, click or tap, the menu bar taken, a screen reader's move);
    // the student has left the menu bar by Escape. Where the focus goes then is the program's.
    void focoMovido();
    void barraDejada();

    // The program's state, named as the window's variables.
    float ux = 0, uy = 0; // layout units, twips
    Distribucion distribucion = Distribucion::Escritorio;
    float escala = 1; // the part of their size the controls are shown at
    Ejercicio ej;
    TextoPaso textoPaso;
    Entero16 nLineas;
    float altoList1 = 0;
    Byte pasoActual;
    Byte nPasos;
    Papel papel;

private:
    // What the window shows of the exercise: which panels are open and which commands can be
    // chosen.
    struct Vista {
        bool enunciado = false, ayuda = false, hoja = false, descripcion = false, creditos = false,
             respuesta = false;
        bool ejercicio = true, ayudaMenu = false, rehacer = false, borrar = false, practicar = true,
             descripcionMenu = true, acercaDe = true;
    };
    Vista vista() const;
    // The column for this screen: its width, its order, whether the bar and the drawing stay
    // in view and whether the drawing stands beside it; ux and uy then fit the drawing to it.
    // antes: the layout in place until now, kept near a threshold; none at start-up.
    tk::Columna columnaPara(const tk::EspacioColumna& espacio, std::optional<Distribucion> antes,
                            bool fijaAntes);
    // Where the toolkit can scale the window, the scale at which the design fits this screen
    // with its text still read; none where it does not, or the screen is upright.
    std::optional<float> escalaQueCabe(bool escaladaAntes) const;
    // In a column, the text wraps and nothing lies over anything.
    bool enColumna() const;
    // The screen the design is laid out for: the real one, or at a scale below 1 the larger one
    // that the scale shows on it, twips.
    float anchoPantalla() const { return c.Screen.Width() / escala; }
    float altoPantalla() const { return c.Screen.Height() / escala; }
    // Every list's font for the layout: in a column one large enough for a phone; deColumna, the
    // layout before was a column, whose fonts the information panels lose.
    void ponLetras(bool deColumna);
    // The notice of a narrow screen: filled once, then placed for this screen.
    void colocaAviso();
    // The notice in place of the exercise, which is kept aside until the screen is wide again.
    void muestraAviso(const Vista& apartada);
    void restaura(const Vista& v);
    // Takes out of the keyboard's reach each panel (and the picture) that an open information
    // panel covers, and gives it back to the ones uncovered; leaves aside cerrando, a panel
    // about to close, so that the focus can go back to what it covered.
    void marcaTapados(const tk::ListBox* cerrando = nullptr);
    // Before an information panel's command: a panel about to close uncovers what it covered,
    // and one about to open is on top.
    void antesDeAlternar(const tk::ListBox& panel, disenio::Comando comando);

    // The number of a new exercise: the one asked for, once, or else one drawn at random.
    std::int32_t numeroNuevo();
    // The next step of the guided solution, as "Ayuda" shows it in a course.
    void avanzaPaso();
    // The practice's panel placed under the squared paper.
    void colocaRespuesta();
    Practicando practicando();
    // The practice's panel put away, the focus it held given to the caption.
    void ocultaRespuesta();
    // A new exercise with its statement shown, and its number where the toolkit shows it.
    void ejercicioNuevo();

    template <typename F> void protegido(F&& manejador);
    void terminaPorError(const std::string& texto);
    Curso curso();
    Foco foco_; // made before c, whose lists are its
    Controles c;
    bool terminando_ = false;  // an error was shown or the program was ended
    bool ocupado_ = false;     // the start-up, a command or a relayout is running
    bool cargado_ = false;     // the start-up has run: until then there is nothing to lay out again
    bool ajustada_ = false;    // a layout has been chosen: near a threshold it is kept
    bool columnaFija_ = false; // the column in place keeps the bar and the drawing in view
    float altoPie_ = 0;        // twips: the caption's height before it had its text
    bool altoPieLeido_ = false;
    // While the notice shows: what it covers, at the moment a screen became too narrow (at
    // start-up: nothing open, the commands as at start-up on a wide screen).
    Vista apartada_;
    std::int32_t numeroPedido_ = 0; // for the next new exercise; 0 for one drawn at random
    bool numeroInservible_ = false; // one was asked for that is no number: said with the next
    bool avisando_ = false;         // the notice of it shows
    disenio::Comando arriba_ = disenio::Comando::Descripcion; // information panel opened last
    Practica practica_;
    // The exercise on screen came from "Practicar": "Rehacer" gives another one in practice.
    bool enPractica_ = false;
};
