// histograma in the browser: the same tutor as the desktop program, as one web page. The page
// is the window; the browser's event loop delivers the menu commands, the repaints and the
// changes of the viewport to the functions below.
#include "app/form1.h"
#include "exercise/numero.h"
#include "impresion/impresion.h"
#include "toolkit/azar.h"
#include "web/impresion_web.h"
#include "web/pagina.h"
#include "web/ventana_web.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

using disenio::Comando;

class ProgramaWeb {
public:
    ProgramaWeb() : form_(controlesDe(pantalla_, ventana_, ventana_, azar_)) {}

    void carga() {
        leeDireccion();
        pagina_sigue_direccion();
        form_.carga();
        pagina_enfoca_inicio();
    }
    // An address with ejercicio=N asks for that exercise next, at load or put into the open
    // page's address; the program says so where N cannot be used. One that asks for none
    // leaves the next exercise as it was.
    void leeDireccion() {
        const int largo = pagina_direccion(nullptr, 0);
        std::string direccion(static_cast<std::size_t>(largo) + 1, '\0');
        pagina_direccion(direccion.data(), largo + 1);
        direccion.resize(static_cast<std::size_t>(largo));
        if (const auto pedido = numeroDeLaDireccion(direccion))
            form_.pideNumeroEscrito(*pedido);
    }
    void elige(int comando) {
        if (comando >= 0 && comando < static_cast<int>(disenio::menu.size()))
            form_.ejecuta(static_cast<Comando>(comando));
    }
    // Escape: closes the information panel on top; whether there was one.
    bool escapa() {
        const bool habia = form_.panelArriba().has_value();
        form_.escapa();
        return habia;
    }
    void pinta(int indice) const {
        if (const tkweb::DibujoWeb* d = ventana_.dibujoDeIndice(indice))
            d->pinta();
    }
    // The viewport has a new size (a window resized, a tablet turned, the page zoomed): the
    // program lays itself out for it, keeping what the student has on screen.
    void pantallaCambia() {
        if (pantalla_.actualiza())
            form_.reajusta();
    }
    // What the page reports of the focus: it has moved by no word of the program's; the
    // student has left the menu bar.
    void focoMovido() { form_.focoMovido(); }
    void barraDejada() { form_.barraDejada(); }

    // What the window shows of the exercise, put into the print-only element for the browser
    // to print; the number of sheets, 0 when there is nothing to print. conAviso: a sheet
    // saying how to get something to print where there is no exercise.
    int imprime(bool conAviso) {
        tk::Impresion impresion = form_.impresion(tkweb::hojaComun);
        if (impresion.paginas.empty() && conAviso)
            impresion = hojaSinEjercicio(tkweb::hojaComun);
        return tkweb::imprimeEnLaPagina(impresion);
    }

    Form1& form() { return form_; }

private:
    // Made first: the window and the layout read the viewport through it.
    tkweb::PantallaWeb pantalla_;
    tkweb::VentanaWeb ventana_;
    // Each exercise asked for without a number draws it from the browser's entropy.
    tk::Azar azar_{[] { return static_cast<std::uint32_t>(pagina_entropia()); }};
    Form1 form_;
};

// The one program of the page; it lives as long as the page.
std::unique_ptr<ProgramaWeb> programa;

// What the page's script asks of a bar, as it numbers it: 1 or -1 a square up or down, 2 or -2
// a unit; nothing for any other number.
std::optional<tk::PasoBarra> pasoDeLaPagina(int paso) {
    switch (paso) {
    case 1:
        return tk::PasoBarra::CuadritoArriba;
    case -1:
        return tk::PasoBarra::CuadritoAbajo;
    case 2:
        return tk::PasoBarra::UnidadArriba;
    case -2:
        return tk::PasoBarra::UnidadAbajo;
    default:
        return std::nullopt;
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void histograma_elige(int comando) {
    if (programa)
        programa->elige(comando);
}

EMSCRIPTEN_KEEPALIVE int histograma_escapa() {
    return programa && programa->escapa() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void histograma_pinta(int indice) {
    if (programa)
        programa->pinta(indice);
}

EMSCRIPTEN_KEEPALIVE void histograma_pantalla_cambia() {
    if (programa)
        programa->pantallaCambia();
}

EMSCRIPTEN_KEEPALIVE void histograma_foco_movido() {
    if (programa)
        programa->focoMovido();
}

EMSCRIPTEN_KEEPALIVE void histograma_deja_barra() {
    if (programa)
        programa->barraDejada();
}

EMSCRIPTEN_KEEPALIVE void histograma_direccion_cambia() {
    if (programa)
        programa->leeDireccion();
}

EMSCRIPTEN_KEEPALIVE int histograma_imprime(int conAviso) {
    return programa ? programa->imprime(conAviso != 0) : 0;
}

// In a practice: the answer's button or Enter in its box; a key or a button on a bar (class
// from 1, the step asked as pasoDeLaPagina reads it); a click, a tap or a drag on the picture,
// at (x, y) twips.
EMSCRIPTEN_KEEPALIVE void histograma_comprueba() {
    if (programa)
        programa->form().compruebaRespuesta();
}

EMSCRIPTEN_KEEPALIVE void histograma_mueve_barra(int barra, int paso) {
    if (const auto p = pasoDeLaPagina(paso); programa && p)
        programa->form().mueveBarra(barra, *p);
}

EMSCRIPTEN_KEEPALIVE void histograma_marca_barra(double x, double y) {
    if (programa)
        programa->form().marcaBarra(static_cast<float>(x), static_cast<float>(y));
}

} // extern "C"

int main() {
    programa = std::make_unique<ProgramaWeb>();
    programa->carga();
    // The page goes on: its events reach the program through the functions above.
    return 0;
}
