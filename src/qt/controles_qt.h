// The toolkit's controls as Qt widgets. Each one converts twips to logical pixels with the
// run's one factor and forwards the call; none of them holds program logic.
#pragma once

#include "app/disenio.h"
#include "toolkit/dibujo_grabado.h"
#include "toolkit/toolkit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace tkqt {

// --- Units ----------------------------------------------------------------------------------

// Twips to the pixel at the desktop's own scale: the 15 the layout was made for.
inline constexpr double twipsPorPixelDiseno = 15.0;
// The screen the layout was made for, in pixels: where the desktop's scale leaves fewer logical
// pixels than this but the screen has the device pixels, the layout is drawn at a lower scale.
inline constexpr QSize pantallaDiseno{1024, 768};

// Twips to one logical pixel, for the screen the window is laid out on now: 15 where the
// desktop's scale is kept, more where it is lowered (see twipsPorPixelPara). Set by PantallaQt
// at start-up, before the controls take their design sizes and fonts, and again whenever the
// work area changes, before the layout is made anew; every conversion below goes through it.
inline double twipsPorPixel = twipsPorPixelDiseno;

// The part of the desktop's scale that Qt draws at: 1, or less where the desktop's scale left
// the work area too few pixels for the layout when the program started, and the application was
// made at the scale the program keeps (see abreAplicacion). The desktop's own device pixels to
// the logical pixel are the screen's divided by it.
inline double escalaPropia = 1;

// The twips to the logical pixel for a work area of `area` logical pixels on a screen of
// `razon` device pixels per logical pixel, where the desktop's own scale is `razonEscritorio`
// device pixels to its pixel (razon unless Qt draws at a scale of the program's). The desktop's
// scale is lowered just enough for the area to hold the design screen's pixels, never raised
// and never below one device pixel to the pixel the layout draws with.
double twipsPorPixelPara(QSizeF area, double razon, double razonEscritorio);
inline double twipsPorPixelPara(QSizeF area, double razon) {
    return twipsPorPixelPara(area, razon, razon);
}

// Twips to whole logical pixels, for geometry.
inline int pixeles(float twips) {
    return qRound(static_cast<double>(twips) / twipsPorPixel);
}
// Twips to fractional logical pixels, for drawing.
inline double pixelesF(double twips) {
    return twips / twipsPorPixel;
}
inline float twips(int pixeles) {
    return static_cast<float>(pixeles * twipsPorPixel);
}
// A font size in points as the layout means it, to the points Qt draws at: text shrinks with
// the layout where the desktop's scale is lowered.
inline double puntosQt(double puntos) {
    return puntos * twipsPorPixelDiseno / twipsPorPixel;
}
QColor color(tk::Rgb rgb);

// --- The focus, seen ------------------------------------------------------------------------

// The band under the current line of the panel that has the focus, with the line's text in
// white on it: 6.4:1 for the text, and 3.3:1 against the frame's black.
inline constexpr QColor bandaFoco{0, 90, 200};
inline constexpr QColor textoBandaFoco{255, 255, 255};
// The band of the menu bar's command in focus when it cannot be chosen now: grey where the
// others are blue, the caption in white on it at 5.1:1.
inline constexpr QColor bandaFocoDeshabilitada{110, 110, 110};
// Width of every focus frame, logical pixels: two at the least, whatever the scale.
inline constexpr int anchoMarcoFoco = 2;
// A frame of two rings, black outside and white inside, each anchoMarcoFoco wide, just inside
// caja: one of the two stands out against any colour around it, and the two against each other
// at 21:1.
void pintaMarcoFoco(QPainter& p, QRect caja);
// A font the desktop chose (the menu bar's, a message's) shrunk with the layout, as the
// program's own fonts are by puntosQt: every text of the window at the one scale.
QFont aLaEscala(QFont fuente);

// Whether a widget could take the keyboard focus now: one that Tab reaches, shown and enabled.
inline bool puedeEnfocarseQt(const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) && w.isVisible() && w.isEnabled();
}

// A Qt widget W that is also the toolkit's control I: position, size, visibility and font
// size, in twips and points.
template <typename W, typename I> class ControlQt : public W, public I {
public:
    explicit ControlQt(QWidget* padre) : W(padre) {}

    float Left() const override { return twips(this->x()); }
    float Top() const override { return twips(this->y()); }
    float Width() const override { return twips(this->width()); }
    float Height() const override { return twips(this->height()); }
    // Shown or hidden on its own account, whether or not the window is already on screen.
    bool Visible() const override { return !this->isHidden(); }
    void setLeft(float t) override { this->move(pixeles(t), this->y()); }
    void setTop(float t) override { this->move(this->x(), pixeles(t)); }
    void setWidth(float t) override { this->resize(pixeles(t), this->height()); }
    void setHeight(float t) override { this->resize(this->width(), pixeles(t)); }
    // This one call overrides both the toolkit's and QWidget's setVisible.
    void setVisible(bool v) override { W::setVisible(v); }
    // Covered: out of Tab's reach and of a click's; the arrows need the focus, so they cannot
    // reach it either.
    void setTapado(bool t) override {
        tapado_ = t;
        this->setFocusPolicy(t ? Qt::NoFocus : Qt::StrongFocus);
    }
    bool tapado() const { return tapado_; }
    // The window's own focus, which it keeps while it is not the active window too.
    bool tieneFoco() const override { return this->window()->focusWidget() == this; }
    // Only to a control that Tab reaches: covered, it is out of Tab's reach.
    bool puedeEnfocarse() const override { return puedeEnfocarseQt(*this); }
    void enfoca() override { this->setFocus(Qt::OtherFocusReason); }
    void setFontSize(float puntos) override {
        QFont f = this->font();
        f.setPointSizeF(puntosQt(puntos));
        this->setFont(f);
    }

private:
    bool tapado_ = false;
};

class ListaQt : public ControlQt<QListWidget, tk::ListBox> {
public:
    explicit ListaQt(QWidget* padre);

    void Clear() override;
    void AddItem(const std::string& linea) override;
    int NewIndex() const override { return count() - 1; }
    void setTopIndex(int indice) override;
    void enfocaLinea(int indice) override;
    void setLineaHablada(int indice, const std::string& texto) override;
    // Lines never wrap in a desktop list: every row keeps to one.
    void setFormaLinea(int, tk::FormaLinea) override {}
    // Says the current line again, to a screen reader, once the events in hand have run.
    void releeLinea() override;

protected:
    // A top line asked for while the list is hidden is applied when it is shown, once its
    // size and scroll range are known.
    void showEvent(QShowEvent* e) override;
    // Entering the list reads its current line as well as its name.
    void focusInEvent(QFocusEvent* e) override;

private:
    void anunciaLineaActual();
    void desplaza(int indice);
    void haceActual(int fila);
    bool anunciando_ = false;    // a reading of the current line is on its way
    QWidget* anuncio_ = nullptr; // where releeLinea says it, made at its first use
    int topPendiente_ = -1;      // asked for while hidden; -1: none
    QAbstractItemDelegate* delegado_;
};

// A picture box: what is drawn is the recorded drawing (tk::DibujoGrabado), which every
// repaint paints again at the screen's density; nothing is copied when the box changes size.
class DibujoQt : public ControlQt<QWidget, tk::PictureBox> {
public:
    DibujoQt(QWidget* padre, QColor fondo, QColor tinta);

    void Cls() override;
    void setDrawWidth(int pixeles) override { dibujo_.setDrawWidth(pixeles); }
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb color,
              tk::Relleno relleno) override;
    void setCurrentX(float t) override { dibujo_.setCurrentX(t); }
    void setCurrentY(float t) override { dibujo_.setCurrentY(t); }
    void Print(const std::string& texto) override;
    // The summary is the picture's accessible description; the parts are its accessible
    // children, which the arrow keys walk.
    void setDescripcion(const std::string& resumen,
                        const std::vector<std::string>& partes) override;
    // Said to screen readers after what they are saying: by Qt's announcement event from Qt
    // 6.8, before it through a notification that shows for screen readers only.
    void anunciaCambio(const std::string& texto) override;
    // The bars are the parts while the student sets them: Left, Right, Home and End choose one,
    // Up, Down, Page Up and Page Down are reported for it, and so are a click and a drag in a
    // bar's column.
    void setBarras(const std::vector<tk::BarraAjustable>& barras) override;
    // Where the keys and the mouse on the bars are reported: class (from 1) and the step asked;
    // a point in twips of the picture.
    void alMoverBarra(std::function<void(int, tk::PasoBarra)> f) { alMover_ = std::move(f); }
    void alMarcarBarra(std::function<void(float, float)> f) { alMarcar_ = std::move(f); }
    const std::vector<tk::BarraAjustable>& barras() const { return barras_; }

    // How many drawing operations the picture holds.
    std::size_t operaciones() const { return dibujo_.size(); }
    const QStringList& partes() const { return partes_; }
    // The part the arrow keys are on, from 0; -1 while the picture is taken as a whole.
    int parteActual() const { return parteActual_; }

protected:
    void paintEvent(QPaintEvent*) override;
    // The arrows go from part to part, Home and End to the first and the last.
    void keyPressEvent(QKeyEvent* e) override;
    // Entering the picture takes it as a whole again: its summary is read first.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // On the bars the student sets: the bar under the pointer is chosen and its top set there.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void marca(QPointF punto);

    // Every length of the drawing goes through pixelesF: twips to logical pixels, which the
    // painter maps to device pixels.
    void pinta(QPainter& p, const tk::Trazo& t) const;
    void pinta(QPainter& p, const tk::Rotulo& r) const;

    tk::DibujoGrabado dibujo_;
    void vaAParte(int parte);

    QStringList partes_;      // what is drawn, in words, part by part
    QStringList descripcion_; // the parts of the drawing, kept while the bars are the parts
    std::vector<tk::BarraAjustable> barras_;
    std::function<void(int, tk::PasoBarra)> alMover_;
    std::function<void(float, float)> alMarcar_;
    QWidget* anuncio_ = nullptr; // says what the picture gained
    int parteActual_ = -1;
    QColor fondo_, tinta_;
};

// Says texto once to screen readers, politely, after what they are saying, on behalf of
// emisor; through anuncio, a notification seen by nobody, on a Qt without announcements.
void anuncia(QWidget* emisor, QWidget* anuncio, const QString& texto);
// A notification for anuncia, child of padre.
QWidget* creaAnuncio(QWidget* padre);

// The practice's panel: the question over the answer box, the button and the verdict beside
// them. The box is named by the question; the verdict is said once as it comes.
class PanelRespuestaQt : public ControlQt<QWidget, tk::PanelRespuesta> {
public:
    explicit PanelRespuestaQt(QWidget* padre);
    void pregunta(const std::string& texto, bool conCaja) override;
    std::string respuesta() const override { return caja_->text().toStdString(); }
    void veredicto(const std::string& texto) override;
    // Into the box, or onto the button where there is none.
    void enfoca() override;
    bool tieneFoco() const override;
    bool puedeEnfocarse() const override;
    // Covered, neither the box nor the button takes the focus.
    void setTapado(bool t) override;
    void setFontSize(float puntos) override;
    // Where the button and Enter in the box are reported.
    void alComprobar(std::function<void()> f) { alComprobar_ = std::move(f); }

    QLabel& textoPregunta() const { return *pregunta_; }
    QLineEdit& caja() const { return *caja_; }
    QPushButton& boton() const { return *boton_; }
    QLabel& textoVeredicto() const { return *veredicto_; }

protected:
    // The focus frame of the box or the button, around it, as every control's.
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void dice(const QString& texto);
    QString porDecir_; // what is to be said once the command has run
    QLabel* pregunta_;
    QLineEdit* caja_;
    QPushButton* boton_;
    QLabel* veredicto_;
    QWidget* anuncio_;
    std::function<void()> alComprobar_;
};

class EtiquetaQt : public QLabel, public tk::Label {
public:
    explicit EtiquetaQt(QWidget* padre);
    void setLeft(float t) override { move(pixeles(t), y()); }
    void setTop(float t) override { move(x(), pixeles(t)); }
    void setCaption(const std::string& texto) override;
    // A label with no caption yet takes no room, as the toolkit's labels size themselves to
    // their captions (a QLabel keeps one line's height for no text).
    float Height() const override { return text().isEmpty() ? 0 : twips(height()); }
    // The focus frame shown before the focus comes, for a window about to be activated.
    void muestraMarco();
    bool tieneFoco() const override { return window()->focusWidget() == this; }
    bool puedeEnfocarse() const override { return puedeEnfocarseQt(*this); }
    void enfoca() override { setFocus(Qt::OtherFocusReason); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The caption lies on the photograph and sizes itself to its text: its focus frame is a
    // widget of its own around it, over the photograph.
    void colocaMarco();
    QWidget* marco_;
};

class ItemMenuQt : public tk::MenuItem {
public:
    ItemMenuQt(QAction& accion, QMenuBar& barra) : accion_(accion), barra_(barra) {}
    void setEnabled(bool enabled) override { accion_.setEnabled(enabled); }
    bool Enabled() const override { return accion_.isEnabled(); }
    // While the bar has the keyboard, on this command.
    bool tieneFoco() const override;
    // The desktop's menu bar is no control that Tab reaches; the program sends no focus there.
    bool puedeEnfocarse() const override { return false; }
    void enfoca() override {}

private:
    QAction& accion_;
    QMenuBar& barra_;
};

// "The screen" of the layout: the primary screen's work area, the part the desktop gives to
// windows (without its panels and docks), in twips. Made before the window: it sets the run's
// twips to the pixel from the work area.
class PantallaQt : public tk::Pantalla {
public:
    PantallaQt();
    float Width() const override;
    // A desktop window is laid out as designed, or shows its notice: never as a column.
    std::optional<tk::EspacioColumna> columna() const override { return std::nullopt; }
    float Height() const override;

    // The work area in logical pixels, in the screen's coordinates.
    QRect area() const { return area_; }
    // Where the desktop says nothing of its panels (Wayland), the area a maximised window
    // really got; the twips to the pixel follow it.
    void fijaArea(QRect area);

private:
    QRect area_;
};

} // namespace tkqt
