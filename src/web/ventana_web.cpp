#include "web/ventana_web.h"

#include "web/pagina.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tkweb {

namespace {

enum class TipoPagina { Lista = 0, Dibujo = 1, Etiqueta = 2 };

TipoPagina tipoPagina(disenio::Tipo t) {
    switch (t) {
    case disenio::Tipo::ListBox:
        return TipoPagina::Lista;
    case disenio::Tipo::PictureBox:
        return TipoPagina::Dibujo;
    case disenio::Tipo::Label:
        break;
    }
    return TipoPagina::Etiqueta;
}

// The toolkit's usual colours where the design gives none: a white panel, black writing.
constexpr tk::Rgb fondoUsual{255, 255, 255};
constexpr tk::Rgb tintaUsual{0, 0, 0};

std::string texto(std::string_view s) {
    return std::string(s);
}

// Names, or lengths in whole CSS pixels, comma-separated.
std::string separadas(const std::vector<std::string>& nombres) {
    std::string s;
    for (const std::string& n : nombres)
        s += (s.empty() ? "" : ",") + n;
    return s;
}
std::string separadas(const std::vector<float>& twips) {
    std::string s;
    for (const float t : twips)
        s += (s.empty() ? "" : ",") + std::to_string(pixeles(t));
    return s;
}

} // namespace

VentanaWeb::VentanaWeb() {
    pagina_inicia();
    creaMenu();
    creaControles();
    aplicaDisenio();
}

void VentanaWeb::creaMenu() {
    for (std::size_t n = 0; n < disenio::menu.size(); ++n) {
        const auto& item = disenio::menu[n];
        const char tecla[2] = {item.tecla, '\0'};
        pagina_crea_item(static_cast<int>(n), texto(item.caption).c_str(), tecla, item.habilitado);
        items_.push_back(std::make_unique<ItemMenuWeb>(static_cast<int>(n), item.habilitado));
    }
}

void VentanaWeb::creaControles() {
    // Made in focus order, which is the order Tab walks the page; the stacking is given apart,
    // the first control of the table lying over all the others.
    std::vector<std::size_t> porFoco(disenio::controles.size());
    for (std::size_t i = 0; i < porFoco.size(); ++i)
        porFoco[i] = i;
    std::sort(porFoco.begin(), porFoco.end(), [](std::size_t a, std::size_t b) {
        return disenio::controles[a].ordenFoco < disenio::controles[b].ordenFoco;
    });
    const int total = static_cast<int>(disenio::controles.size());
    for (const std::size_t i : porFoco) {
        const disenio::Control& d = disenio::controles[i];
        const int n = static_cast<int>(i);
        const disenio::Fuente fuente = d.fuente.value_or(disenio::fuenteVentana);
        const std::string fondo = d.fondo ? css(*d.fondo) : "";
        const std::string tinta = d.texto ? css(*d.texto) : "";
        pagina_crea_control(n, static_cast<int>(tipoPagina(d.tipo)), texto(d.nombre).c_str(),
                            fondo.c_str(), tinta.c_str(), familiaCss(fuente.familia).c_str(),
                            fuente.puntos, d.visible, total - n, texto(d.nombreAccesible).c_str());
        switch (d.tipo) {
        case disenio::Tipo::ListBox:
            listas_.push_back(std::make_unique<ListaWeb>(n));
            listas_.back()->inicia(d.visible);
            break;
        case disenio::Tipo::PictureBox: {
            auto dibujo = std::make_unique<DibujoWeb>(n, d.fondo.value_or(fondoUsual),
                                                      d.texto.value_or(tintaUsual), fuente.familia);
            dibujo->inicia(d.visible);
            pagina_nombra_partes(n, texto(disenio::nombrePartes).c_str());
            // The picture's own font, which setFontSize changes for what is printed after it.
            dibujo->setFontSize(fuente.puntos);
            dibujos_.push_back(std::move(dibujo));
            break;
        }
        case disenio::Tipo::Label:
            etiquetas_.push_back(std::make_unique<EtiquetaWeb>(n));
            break;
        }
    }
    // The practice's panel, after them all: its box and button come last along Tab.
    const auto& p = disenio::panelPractica;
    respuesta_ = std::make_unique<RespuestaWeb>(total);
    pagina_crea_respuesta(total, texto(p.nombre).c_str(), css(p.fondo).c_str(),
                          css(p.texto).c_str(), familiaCss(p.fuente.familia).c_str(),
                          p.fuente.puntos, texto(p.nombreAccesible).c_str(), texto(p.boton).c_str(),
                          texto(p.subir).c_str(), texto(p.bajar).c_str());
}

void VentanaWeb::aplicaDisenio() {
    for (const disenio::Control& d : disenio::controles) {
        switch (d.tipo) {
        case disenio::Tipo::ListBox:
            lista(d.nombre).coloca(pixeles(d.left), pixeles(d.top), pixeles(d.width),
                                   pixeles(d.height));
            break;
        case disenio::Tipo::PictureBox:
            dibujo(d.nombre).coloca(pixeles(d.left), pixeles(d.top), pixeles(d.width),
                                    pixeles(d.height));
            break;
        case disenio::Tipo::Label:
            etiqueta(d.nombre).coloca(pixeles(d.left), pixeles(d.top));
            break;
        }
    }
}

int VentanaWeb::indice(std::string_view nombre) const {
    for (std::size_t i = 0; i < disenio::controles.size(); ++i)
        if (disenio::controles[i].nombre == nombre)
            return static_cast<int>(i);
    throw std::logic_error("no such control");
}

template <typename C>
static C& busca(const std::vector<std::unique_ptr<C>>& controles, int indice) {
    for (const auto& c : controles)
        if (c->indice() == indice)
            return *c;
    throw std::logic_error("no such control of that kind");
}

ListaWeb& VentanaWeb::lista(std::string_view nombre) const {
    return busca(listas_, indice(nombre));
}

DibujoWeb& VentanaWeb::dibujo(std::string_view nombre) const {
    return busca(dibujos_, indice(nombre));
}

DibujoWeb* VentanaWeb::dibujoDeIndice(int i) const {
    for (const auto& c : dibujos_)
        if (c->indice() == i)
            return c.get();
    return nullptr;
}

EtiquetaWeb& VentanaWeb::etiqueta(std::string_view nombre) const {
    return busca(etiquetas_, indice(nombre));
}

tk::MenuItem& VentanaWeb::item(disenio::Comando comando) const {
    return *items_.at(static_cast<std::size_t>(comando));
}

void VentanaWeb::setCaption(const std::string& texto) {
    pagina_titulo(texto.c_str());
}

void VentanaWeb::setRespaldoFoco(tk::Enfocable& control) {
    if (const auto* e = dynamic_cast<const EtiquetaWeb*>(&control))
        pagina_respaldo_foco(e->indice());
    else if (const auto* l = dynamic_cast<const ListaWeb*>(&control))
        pagina_respaldo_foco(l->indice());
    else if (const auto* d = dynamic_cast<const DibujoWeb*>(&control))
        pagina_respaldo_foco(d->indice());
}

void VentanaWeb::setColumna(const std::optional<tk::Columna>& columna) {
    if (columna == columna_)
        return;
    columna_ = columna;
    if (!columna) {
        pagina_columna("", 0, 0, 0, "", "", "", 0, 0, "", 0, 0, 0);
        return;
    }
    const tk::Columna& c = *columna;
    pagina_columna(separadas(c.orden).c_str(), pixeles(c.ancho), pixeles(c.margen), c.fija ? 1 : 0,
                   c.arriba.c_str(), c.lado.c_str(), separadas(c.acotados).c_str(),
                   pixeles(c.altoAcotado), c.puntosMenu, separadas(c.anchosMenu).c_str(),
                   pixeles(c.altoFilaMenu), pixeles(c.altoMenu), c.leidaEnOrden ? 1 : 0);
}

void VentanaWeb::setEscala(float escala) {
    if (escala == escala_)
        return;
    escala_ = escala;
    pagina_escala(escala);
}

void VentanaWeb::muestraError(const std::string& titulo, const std::string& texto) {
    pagina_error(titulo.c_str(), texto.c_str());
}

void VentanaWeb::End(int estado) {
    fin_ = estado;
    plataforma_termina();
    pagina_fin(estado);
}

void VentanaWeb::muestraNumero(std::int32_t numero) {
    pagina_numero(numero);
}

void VentanaWeb::solucionCompleta() {
    plataforma_completa();
}

void VentanaWeb::respuestaPractica(const tk::RespuestaPractica& r) {
    plataforma_responde(r.id.c_str(), r.tipo.c_str(), r.respuesta.c_str(), r.correcta ? 1 : 0);
}

void VentanaWeb::puntajePractica(int puntaje) {
    plataforma_puntua(puntaje);
}

void VentanaWeb::avisa(const std::string& texto) {
    pagina_avisa(texto.c_str());
}

} // namespace tkweb
