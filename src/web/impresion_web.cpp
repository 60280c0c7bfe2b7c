#include "web/impresion_web.h"

#include "web/controles_web.h"
#include "web/pagina.h"

#include <cstddef>
#include <variant>

namespace tkweb {

namespace {

struct Pintor {
    void operator()(const tk::TrazoImpreso& t) const {
        pagina_impresion_traza(t.x1, t.y1, t.x2, t.y2, css(t.color).c_str(),
                               t.relleno == tk::Relleno::Lleno ? 1 : 0, t.grosor);
    }
    void operator()(const tk::TextoImpreso& t) const {
        pagina_impresion_texto(t.x, t.y, t.texto.c_str(), t.puntos, t.negrita ? 1 : 0);
    }
};

} // namespace

int imprimeEnLaPagina(const tk::Impresion& impresion) {
    pagina_impresion_empieza(impresion.formato.ancho, impresion.formato.alto);
    for (const tk::PaginaImpresa& p : impresion.paginas) {
        pagina_impresion_hoja();
        auto figura = p.figuras.begin();
        for (std::size_t i = 0; i < p.elementos.size(); ++i) {
            if (figura != p.figuras.end() && i == figura->desde)
                pagina_impresion_figura(figura->x, figura->y, figura->ancho, figura->alto,
                                        figura->descripcion.c_str());
            std::visit(Pintor{}, p.elementos[i]);
            if (figura != p.figuras.end() && i + 1 == figura->hasta) {
                pagina_impresion_fin_figura();
                ++figura;
            }
        }
    }
    return static_cast<int>(impresion.paginas.size());
}

} // namespace tkweb
