#include "web/impresion_web.h"

#include "web/controles_web.h"
#include "web/pagina.h"

#include <cstddef>
#include <string>
#include <variant>

namespace tkweb {

namespace {

struct Pintor {
    void operator()(const tk::TrazoImpreso& t) const {
        pagina_impresion_traza(t.x1, t.y1, t.x2, t.y2, css(t.color).c_str(),
                               t.relleno == tk::Relleno::Lleno ? 1 : 0, t.grosor);
    }
    void operator()(const tk::TextoImpreso& t) const {
        std::string texto = t.texto;
        // Each cell after the first, from its end backwards, after a separator.
        for (auto c = t.celdas.rbegin(); c != t.celdas.rend(); ++c)
            if (*c > 0 && *c < texto.size())
                texto.insert(*c, 1, separadorCeldas);
        pagina_impresion_texto(t.x, t.y, texto.c_str(), t.puntos, t.negrita ? 1 : 0,
                               t.celdas.empty() ? 0 : 1);
    }
    static constexpr char separadorCeldas = '\x1f'; // ASCII's unit separator, in no text
};

// The page's number for what a block is.
int funcion(tk::Funcion f) {
    switch (f) {
    case tk::Funcion::Titulo:
        return 0;
    case tk::Funcion::Parrafo:
        return 1;
    case tk::Funcion::Tabla:
        return 2;
    case tk::Funcion::Pregunta:
        return 3;
    }
    return 1;
}

} // namespace

int imprimeEnLaPagina(const tk::Impresion& impresion) {
    pagina_impresion_empieza(impresion.formato.ancho, impresion.formato.alto);
    for (const tk::PaginaImpresa& p : impresion.paginas) {
        pagina_impresion_hoja();
        auto figura = p.figuras.begin();
        auto bloque = p.bloques.begin();
        for (std::size_t i = 0; i < p.elementos.size(); ++i) {
            if (figura != p.figuras.end() && i == figura->desde)
                pagina_impresion_figura(figura->x, figura->y, figura->ancho, figura->alto,
                                        figura->descripcion.c_str());
            if (bloque != p.bloques.end() && i == bloque->desde)
                pagina_impresion_bloque(funcion(bloque->funcion));
            std::visit(Pintor{}, p.elementos[i]);
            if (bloque != p.bloques.end() && i + 1 == bloque->hasta) {
                pagina_impresion_fin_bloque();
                ++bloque;
            }
            if (figura != p.figuras.end() && i + 1 == figura->hasta) {
                pagina_impresion_fin_figura();
                ++figura;
            }
        }
    }
    return static_cast<int>(impresion.paginas.size());
}

} // namespace tkweb
