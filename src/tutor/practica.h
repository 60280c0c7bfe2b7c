// The practice: the student works out each step of the solution and the program checks it at
// that step. Covers what is asked and in which order, the answer each question expects (worked
// out from the exercise and its paper, never kept), the mistakes it recognises with what the
// student is told of each, the bars the student sets with their check, and the summary with its
// score. The steps themselves are the guided solution's, shown as a course shows them.
#pragma once

#include "drawing/papel.h"
#include "exercise/ejercicio.h"
#include "impresion/impresion.h"
#include "toolkit/toolkit.h"
#include "tutor/guion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The questions, in the order the solution works their answers out.
enum class Pregunta : std::uint8_t {
    FrecuenciaMaxima,   // the largest frequency
    Alto,               // units high, with room for the horizontal axis and its labels
    Ancho,              // units wide, with room for the vertical axis and its labels
    Hoja,               // rows and columns of squares of the sheet
    CuadritosPorUnidad, // squares that fit in one unit
    Ocupa,              // rows and columns the histogram takes at that
    Sobran,             // rows and columns left over
    Margenes,           // rows below the horizontal axis, columns left of the vertical one
    PrimeraAltura,      // the first bar's height on the frequency scale
    Rectangulos,        // every bar, drawn by the student
};
inline constexpr std::array<Pregunta, 10> preguntas = {
    Pregunta::FrecuenciaMaxima,   Pregunta::Alto,       Pregunta::Ancho,  Pregunta::Hoja,
    Pregunta::CuadritosPorUnidad, Pregunta::Ocupa,      Pregunta::Sobran, Pregunta::Margenes,
    Pregunta::PrimeraAltura,      Pregunta::Rectangulos};

// The step of the guided solution that works the answer out, shown once it is answered.
int pasoDe(Pregunta p);
// The question in plain Spanish, as the panel shows it and a screen reader names the box by it.
std::string textoDe(Pregunta p);
// How many numbers answer it: 1 or 2; 0 for the bars, which are drawn.
int valoresDe(Pregunta p);
// The answer it expects for this exercise and its paper.
std::vector<int> esperada(Pregunta p, const Ejercicio& ej, const Papel& papel);

// The whole numbers written in an answer, in order ("44 34", "44, 34", "44 y 34", "44x34").
std::vector<int> leeNumeros(std::string_view texto);

// A mistake the program recognises: the answer it gives, and what the student is told.
struct Equivocacion {
    std::vector<int> valores;
    std::string mensaje;
    bool operator==(const Equivocacion&) const = default;
};
// The mistakes recognised for this question, exercise and paper; none of them is the answer.
std::vector<Equivocacion> equivocaciones(Pregunta p, const Ejercicio& ej, const Papel& papel);

struct Juicio {
    bool correcta = false;
    std::string mensaje; // what the student is told: the mistake named, or where to look
    bool operator==(const Juicio&) const = default;
};
Juicio juzga(Pregunta p, const Ejercicio& ej, const Papel& papel, const std::vector<int>& dada);

// The bars on the squared paper, measured in squares (two to a unit) up from the horizontal
// axis: class i's is right at 2 x frec(i).
int cuadritosDe(const Ejercicio& ej, int i);
// The highest a bar can be drawn: up to the paper's top edge.
int cuadritosMaximos(const Papel& papel);
// What is wrong with class i's bar at this height, in a few words; empty when it is right.
std::string juzgaBarra(const Ejercicio& ej, int i, int cuadritos);
// A bar's height as the frequency axis reads it: "altura 4,5".
std::string valorBarra(int cuadritos);

// How a question was answered.
enum class Logro : std::uint8_t { Pendiente, PrimerIntento, OtroIntento, ConAyuda };

// The score of a practice, 0 to 100: each question a tenth, whole at the first try, half at a
// later one, nothing with "Ayuda".
int puntaje(const std::vector<Logro>& logros);

// What a practice works on: the course of the main window, the panel it asks in, and the way a
// course shows its next step (what "Ayuda" does there).
struct Practicando {
    Curso curso;
    tk::PanelRespuesta& panel;
    std::function<void()> siguientePaso;
    tk::Ventana& Me; // told of each question done and of the score, for a course platform
};

// A question as a course platform names it, the same in every exercise, and the kind of its
// answer.
std::string idDe(Pregunta p);
std::string tipoDe(Pregunta p);

class Practica {
public:
    bool activa() const { return activa_; }
    // The statement of a new exercise has just been shown: the steps that only explain are
    // shown up to the first question, which is asked.
    void empieza(Practicando& p);
    // The student has the answer (or the bars) checked.
    void comprueba(Practicando& p);
    // "Ayuda": the step that answers the question is shown, and the question counts as helped.
    void ayuda(Practicando& p);
    // The practice is left (a new exercise, "Borrar"): nothing more is asked, and the picture's
    // bars are no longer the student's to set.
    void deja(tk::PictureBox& hoja);
    // Class barra's bar (from 1) a square or a unit up or down, as the student asked.
    void mueveBarra(Practicando& p, int barra, tk::PasoBarra paso);
    // A click, a tap or a drag at (x, y) twips on the picture: the bar of the column there, its
    // top in the square there.
    void marcaBarra(Practicando& p, float x, float y);
    // The student's bars drawn again, over a drawing just made again (a new layout).
    void redibujaBarras(Practicando& p);

    // The question asked now; only while active.
    Pregunta actual() const { return preguntas[indice_]; }
    const std::vector<Logro>& logros() const { return logros_; }
    // The bars the student has set, squares, by class from 1 (index 0 unused).
    const std::vector<int>& barras() const { return barras_; }
    // Bars right at their first check, and their number.
    int barrasBien() const { return barrasBien_; }

    // Whether any question has been answered or helped: what is printed is then the solution.
    bool resuelta() const;
    // The questions onto m, as a printed sheet asks them: on the solution with the answers of
    // those answered or helped so far, the others' rooms left to write in.
    void alPapel(LoMostrado& m, const Papel& papel) const;

    // The summary's lines, as the help panel shows them at the end.
    std::vector<std::string> resumen(const Ejercicio& ej) const;

private:
    void pregunta(Practicando& p);
    // The question answered (or helped): its step shown, then the next question.
    void sigue(Practicando& p);
    void hastaPaso(Practicando& p, int paso);
    void ponBarras(Practicando& p);
    // Class barra's bar set cuadritos squares high (within the paper), drawn again if it moved.
    void ponBarra(Practicando& p, int barra, int cuadritos);
    void compruebaBarras(Practicando& p);
    // The bars' heights, squares, class by class, comma-separated.
    std::string alturas() const;
    void termina(Practicando& p);
    // Question i done: its achievement kept and told.
    void logra(Practicando& p, std::size_t i, Logro l, const std::string& respuesta);

    bool activa_ = false;
    std::size_t indice_ = 0;
    int intentos_ = 0;   // wrong answers to the question asked now
    std::string ultima_; // the last answer given to it, its numbers blank-separated
    std::vector<Logro> logros_;
    std::vector<int> barras_;
    int barrasBien_ = -1; // -1 until the bars are first checked
};
