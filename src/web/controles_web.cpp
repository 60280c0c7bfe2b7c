#include "web/controles_web.h"

#include "app/disenio.h"
#include "web/pagina.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tkweb {

// As #rrggbb, by hand: the start gives every control its colours, and the browser compiles each
// function of the program on the page's thread the first time it runs; printf's formatter, the
// largest of them, cost the start several milliseconds on a slow processor.
std::string css(tk::Rgb rgb) {
    constexpr std::string_view cifras = "0123456789abcdef";
    std::string texto = "#";
    for (const std::uint8_t c : {rgb.r, rgb.g, rgb.b}) {
        texto += cifras[c >> 4];
        texto += cifras[c & 15];
    }
    return texto;
}

std::string familiaCss(std::string_view familia) {
    return "\"" + std::string(familia) + "\", \"Histograma Sans\", sans-serif";
}

std::string fuenteCss(std::string_view familia, double puntos) {
    char tamano[24];
    std::snprintf(tamano, sizeof tamano, "%gpt ", puntos);
    return tamano + familiaCss(familia);
}

// --- Every control --------------------------------------------------------------------------

template <typename I> void ControlWeb<I>::coloca(int x, int y, int ancho, int alto) {
    x_ = x;
    y_ = y;
    ancho_ = ancho;
    alto_ = alto;
    pagina_geometria(indice_, x, y, ancho, alto);
}

template <typename I> void ControlWeb<I>::setVisible(bool v) {
    visible_ = v;
    pagina_muestra(indice_, v);
}

template <typename I> void ControlWeb<I>::setFontSize(float puntos) {
    // The page's points are the desktop's: 96 CSS pixels to the inch.
    puntos_ = puntos;
    pagina_letra(indice_, puntos);
}

template <typename I> void ControlWeb<I>::setTapado(bool tapado) {
    pagina_tapa(indice_, tapado ? 1 : 0);
}

template <typename I> bool ControlWeb<I>::tieneFoco() const {
    return pagina_tiene_foco(indice_) != 0;
}

template <typename I> bool ControlWeb<I>::puedeEnfocarse() const {
    return pagina_puede_enfocarse(indice_) != 0;
}

template <typename I> void ControlWeb<I>::enfoca() {
    pagina_enfoca_control(indice_);
}

template class ControlWeb<tk::ListBox>;
template class ControlWeb<tk::PictureBox>;
template class ControlWeb<tk::PanelRespuesta>;

// --- The practice's panel -------------------------------------------------------------------

void RespuestaWeb::pregunta(const std::string& texto, bool conCaja) {
    pagina_pregunta(indice(), texto.c_str(), conCaja ? 1 : 0);
}

std::string RespuestaWeb::respuesta() const {
    const int largo = pagina_respuesta(indice(), nullptr, 0);
    std::string texto(static_cast<std::size_t>(largo) + 1, '\0');
    pagina_respuesta(indice(), texto.data(), largo + 1);
    texto.resize(static_cast<std::size_t>(largo));
    return texto;
}

void RespuestaWeb::veredicto(const std::string& texto) {
    pagina_veredicto(indice(), texto.c_str());
}

void RespuestaWeb::enfoca() {
    pagina_enfoca_respuesta(indice());
}

// --- List box -------------------------------------------------------------------------------

void ListaWeb::Clear() {
    lineas_ = 0;
    pagina_limpia(indice());
}

void ListaWeb::AddItem(const std::string& linea) {
    ++lineas_;
    pagina_agrega(indice(), linea.c_str());
}

void ListaWeb::setTopIndex(int indice) {
    pagina_arriba(this->indice(), indice);
}

void ListaWeb::enfocaLinea(int indice) {
    pagina_enfoca(this->indice(), indice);
}

void ListaWeb::releeLinea() {
    pagina_relee_linea(indice());
}

void ListaWeb::setLineaHablada(int indice, const std::string& texto) {
    pagina_habla(this->indice(), indice, texto.c_str());
}

void ListaWeb::setFormaLinea(int indice, tk::FormaLinea forma) {
    const char* clase = "sigue";
    switch (forma) {
    case tk::FormaLinea::Fila:
        clase = "fila";
        break;
    case tk::FormaLinea::Regla:
        clase = "regla";
        break;
    case tk::FormaLinea::Sigue:
        break;
    }
    pagina_forma_linea(this->indice(), indice, clase);
}

// --- Picture box ----------------------------------------------------------------------------

DibujoWeb::DibujoWeb(int indice, tk::Rgb fondo, tk::Rgb tinta, std::string_view familia)
    : ControlWeb(indice), fondo_(css(fondo)), tinta_(css(tinta)), familia_(familia) {}

void DibujoWeb::Cls() {
    dibujo_.Cls();
    limpiada_ = true;
    pidePintura();
}

void DibujoWeb::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     tk::Rgb rgb, tk::Relleno relleno) {
    dibujo_.Line(x1, y1, x2, y2, rgb, relleno);
    pidePintura();
}

void DibujoWeb::Print(const std::string& texto) {
    dibujo_.Print(texto, puntos_);
    pidePintura();
}

void DibujoWeb::setDescripcion(const std::string& resumen, const std::vector<std::string>& partes) {
    // One line a part: no part spans lines.
    std::string lineas;
    for (const std::string& parte : partes) {
        if (!lineas.empty())
            lineas += '\n';
        lineas += parte;
    }
    pagina_describe(indice(), resumen.c_str(), lineas.c_str());
}

void DibujoWeb::anunciaCambio(const std::string& texto) {
    pagina_anuncia_cambio(texto.c_str());
}

void DibujoWeb::setBarras(const std::vector<tk::BarraAjustable>& barras) {
    std::string texto;
    for (const tk::BarraAjustable& b : barras) {
        if (!texto.empty())
            texto += '\n';
        texto += std::to_string(b.izquierda) + ' ' + std::to_string(b.derecha) + ' ' +
                 std::to_string(b.cuadritos) + ' ' + std::to_string(b.maximo) + '\t' + b.nombre +
                 '\t' + b.valor;
    }
    pagina_barras(indice(), texto.c_str());
}

void DibujoWeb::coloca(int x, int y, int ancho, int alto) {
    ControlWeb::coloca(x, y, ancho, alto);
    pidePintura(); // a canvas loses its pixels when its size changes
}

void DibujoWeb::setVisible(bool v) {
    ControlWeb::setVisible(v);
    pidePintura();
}

void DibujoWeb::pidePintura() const {
    if (Visible())
        pagina_pide_pintura(indice());
}

void DibujoWeb::pinta() const {
    const auto& operaciones = dibujo_.operaciones();
    // Painted in order over what the canvas shows, the new operations leave the same pixels as
    // a repaint of them all.
    std::size_t desde = 0;
    if (!limpiada_ && pintadas_ > 0 && pintadas_ <= operaciones.size() &&
        pagina_sigue(indice()) != 0)
        desde = pintadas_;
    else
        pagina_empieza(indice(), fondo_.c_str());
    for (std::size_t k = desde; k < operaciones.size(); ++k) {
        const auto& operacion = operaciones[k];
        if (const auto* t = std::get_if<tk::Trazo>(&operacion)) {
            // The draw width counts the pen's pixels: the page gives each a device pixel.
            pagina_traza(pixelesF(t->x1), pixelesF(t->y1), pixelesF(t->x2), pixelesF(t->y2),
                         css(t->color).c_str(), t->relleno == tk::Relleno::Lleno ? 1 : 0,
                         t->grosor);
        } else {
            const auto& r = std::get<tk::Rotulo>(operacion);
            pagina_rotula(pixelesF(r.x), pixelesF(r.y), r.texto.c_str(),
                          fuenteCss(familia_, r.puntos).c_str(), tinta_.c_str());
        }
    }
    pintadas_ = operaciones.size();
    limpiada_ = false;
}

// --- Label ----------------------------------------------------------------------------------

void EtiquetaWeb::coloca(int x, int y) {
    x_ = x;
    y_ = y;
    pagina_geometria(indice_, x, y, -1, -1);
}

void EtiquetaWeb::setLeft(float t) {
    coloca(pixeles(t), y_);
}

void EtiquetaWeb::setTop(float t) {
    coloca(x_, pixeles(t));
}

void EtiquetaWeb::setCaption(const std::string& texto) {
    pagina_rotulo(indice_, texto.c_str());
}

float EtiquetaWeb::Height() const {
    return twips(pagina_alto_de(indice_));
}

bool EtiquetaWeb::tieneFoco() const {
    return pagina_tiene_foco(indice_) != 0;
}

bool EtiquetaWeb::puedeEnfocarse() const {
    return pagina_puede_enfocarse(indice_) != 0;
}

void EtiquetaWeb::enfoca() {
    pagina_enfoca_control(indice_);
}

// --- Menu item ------------------------------------------------------------------------------

void ItemMenuWeb::setEnabled(bool enabled) {
    habilitado_ = enabled;
    pagina_habilita(n_, enabled);
}

bool ItemMenuWeb::tieneFoco() const {
    return pagina_item_tiene_foco(n_) != 0;
}

bool ItemMenuWeb::puedeEnfocarse() const {
    return pagina_item_puede_enfocarse(n_) != 0;
}

void ItemMenuWeb::enfoca() {
    pagina_enfoca_item_de_vuelta(n_);
}

// --- Screen ---------------------------------------------------------------------------------

std::optional<tk::EspacioColumna> PantallaWeb::columna() const {
    return tk::EspacioColumna{twips(ancho_ - pagina_grosor_barras())};
}

bool PantallaWeb::actualiza() {
    const int ancho = pagina_ancho_vista();
    const int alto = pagina_alto_vista();
    const bool cambio = ancho != ancho_ || alto != alto_;
    ancho_ = ancho;
    alto_ = alto;
    return cambio;
}

} // namespace tkweb
