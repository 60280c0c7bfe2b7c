// The toolkit's controls as elements of the page. Each one converts twips to CSS pixels and
// forwards the call to the page; none of them holds program logic.
#pragma once

#include "toolkit/dibujo_grabado.h"
#include "toolkit/toolkit.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tkweb {

// --- Units ----------------------------------------------------------------------------------

// Twips to the CSS pixel: the 15 the layout was made for. The browser maps CSS pixels to the
// device's pixels, so the page's scale and the screen's density need nothing here.
inline constexpr double twipsPorPixel = 15.0;

// Twips to whole CSS pixels, for geometry; halves away from zero, as the desktop rounds.
inline int pixeles(float twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPorPixel));
}
// Twips to fractional CSS pixels, for drawing.
inline double pixelesF(double twips) {
    return twips / twipsPorPixel;
}
inline float twips(int pixeles) {
    return static_cast<float>(pixeles * twipsPorPixel);
}
// A colour as CSS writes it.
std::string css(tk::Rgb rgb);

// A control of the page, by its index in the design table: position, size and visibility in
// twips, kept here as the whole pixels the page was given, so that reading them back asks
// nothing of the page.
template <typename I> class ControlWeb : public I {
public:
    explicit ControlWeb(int indice) : indice_(indice) {}
    int indice() const { return indice_; }

    float Left() const override { return twips(x_); }
    float Top() const override { return twips(y_); }
    float Width() const override { return twips(ancho_); }
    float Height() const override { return twips(alto_); }
    bool Visible() const override { return visible_; }
    void setLeft(float t) override { coloca(pixeles(t), y_, ancho_, alto_); }
    void setTop(float t) override { coloca(x_, pixeles(t), ancho_, alto_); }
    void setWidth(float t) override { coloca(x_, y_, pixeles(t), alto_); }
    void setHeight(float t) override { coloca(x_, y_, ancho_, pixeles(t)); }
    void setVisible(bool v) override;
    void setFontSize(float puntos) override;
    void setTapado(bool tapado) override;
    bool tieneFoco() const override;
    bool puedeEnfocarse() const override;
    void enfoca() override;

    // Position and size in CSS pixels, as the design table gives them at start-up.
    virtual void coloca(int x, int y, int ancho, int alto);
    void inicia(bool visible) { visible_ = visible; }

protected:
    float puntos_ = 0;

private:
    int indice_;
    int x_ = 0, y_ = 0, ancho_ = 0, alto_ = 0;
    bool visible_ = false;
};

class ListaWeb : public ControlWeb<tk::ListBox> {
public:
    using ControlWeb::ControlWeb;
    void Clear() override;
    void AddItem(const std::string& linea) override;
    int NewIndex() const override { return lineas_ - 1; }
    // Scrolls now, or, while the list is hidden, once it is shown and its size is known.
    void setTopIndex(int indice) override;
    void enfocaLinea(int indice) override;
    void setLineaHablada(int indice, const std::string& texto) override;
    void setFormaLinea(int indice, tk::FormaLinea forma) override;
    // Said through the page's live region, once the command has ended, if the list still has
    // the focus.
    void releeLinea() override;

private:
    int lineas_ = 0;
};

// A picture box: what is drawn is the recorded drawing (tk::DibujoGrabado); the page asks for a
// repaint in its next frame and every operation is then painted again at the device's pixel
// ratio, so the drawing is sharp at any density and zoom.
class DibujoWeb : public ControlWeb<tk::PictureBox> {
public:
    // familia: the font's family, as the design gives the picture.
    DibujoWeb(int indice, tk::Rgb fondo, tk::Rgb tinta, std::string_view familia);

    void Cls() override;
    void setDrawWidth(int pixeles) override { dibujo_.setDrawWidth(pixeles); }
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb color,
              tk::Relleno relleno) override;
    void setCurrentX(float t) override { dibujo_.setCurrentX(t); }
    void setCurrentY(float t) override { dibujo_.setCurrentY(t); }
    void Print(const std::string& texto) override;
    // The summary is the picture's description; the arrow keys walk the parts on the page.
    void setDescripcion(const std::string& resumen,
                        const std::vector<std::string>& partes) override;
    // Said through the page's polite live region.
    void anunciaCambio(const std::string& texto) override;
    void coloca(int x, int y, int ancho, int alto) override;
    // A picture that was hidden has no pixels yet: showing it paints it.
    void setVisible(bool v) override;

    // The bars as the page's slider, and its clicks, taps and drags on them.
    void setBarras(const std::vector<tk::BarraAjustable>& barras) override;

    // Paints what the picture holds; the page calls it in the frame after a change. Where the
    // picture has only grown since the last repaint and the canvas has kept its pixels, only
    // the new operations are painted, over them.
    void pinta() const;
    std::size_t operaciones() const { return dibujo_.size(); }

private:
    void pidePintura() const;

    tk::DibujoGrabado dibujo_;
    std::string fondo_, tinta_, familia_;
    // How many of the operations the canvas shows, as last painted; and whether the picture
    // has been cleared since (the operations only grow until it is).
    mutable std::size_t pintadas_ = 0;
    mutable bool limpiada_ = true;
};

// The practice's panel: the question, the answer box, its button and the verdict, as elements
// of the page (practica.js).
class RespuestaWeb : public ControlWeb<tk::PanelRespuesta> {
public:
    using ControlWeb::ControlWeb;
    void pregunta(const std::string& texto, bool conCaja) override;
    std::string respuesta() const override;
    void veredicto(const std::string& texto) override;
    void enfoca() override;
};

class EtiquetaWeb : public tk::Label {
public:
    explicit EtiquetaWeb(int indice) : indice_(indice) {}
    int indice() const { return indice_; }
    void setLeft(float t) override;
    void setTop(float t) override;
    void setCaption(const std::string& texto) override;
    // The height the caption's text takes on the page.
    float Height() const override;
    bool tieneFoco() const override;
    bool puedeEnfocarse() const override;
    void enfoca() override;
    void coloca(int x, int y);

private:
    int indice_;
    int x_ = 0, y_ = 0;
};

class ItemMenuWeb : public tk::MenuItem {
public:
    ItemMenuWeb(int n, bool habilitado) : n_(n), habilitado_(habilitado) {}
    void setEnabled(bool enabled) override;
    bool Enabled() const override { return habilitado_; }
    // The page's menu bar is walked with the keyboard as a control: its item is where the
    // student was, and takes the focus back.
    bool tieneFoco() const override;
    bool puedeEnfocarse() const override;
    void enfoca() override;

private:
    int n_;
    bool habilitado_;
};

// The screen the page was designed for, in CSS pixels.
inline constexpr int anchoDiseno = 1024;
inline constexpr int altoDiseno = 768;

// "The screen" of the layout, in twips, as it was when last read: the browser's viewport,
// scroll bars included, so that its size does not change when they come or go. A page can
// scroll a column: one that the viewport is too small for the design gets (a phone, a tablet
// upright, a small frame, a zoomed page); the desktop program shows its notice instead.
class PantallaWeb : public tk::Pantalla {
public:
    PantallaWeb() { actualiza(); }
    float Width() const override { return twips(ancho_); }
    float Height() const override { return twips(alto_); }
    // The viewport less a scroll bar that takes room, and the menu bar as a column has it.
    std::optional<tk::EspacioColumna> columna() const override;
    // Reads the viewport again; true when it changed.
    bool actualiza();

private:
    int ancho_ = 0, alto_ = 0; // CSS pixels
};

// The CSS font of a family at a size in points: the named family where the system has it,
// otherwise the sans-serif font the page carries.
std::string fuenteCss(std::string_view familia, double puntos);
std::string familiaCss(std::string_view familia);

} // namespace tkweb
