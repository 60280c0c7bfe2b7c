// The toolkit's controls as Qt widgets. Each one converts twips to logical pixels at a fixed
// 15 to 1 and forwards the call; none of them holds program logic.
#pragma once

#include "app/disenio.h"
#include "app/toolkit/toolkit.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace tkqt {

inline constexpr double twipsPorPixel = 15.0;

// Twips to whole logical pixels, for geometry.
inline int pixeles(float twips) {
    return qRound(static_cast<double>(twips) / twipsPorPixel);
}
inline float twips(int pixeles) {
    return static_cast<float>(pixeles * twipsPorPixel);
}
QColor color(tk::Rgb rgb);

// Position, size and visibility of a widget, in twips.
class Geometria {
public:
    explicit Geometria(QWidget& w) : w_(w) {}
    float left() const { return twips(w_.x()); }
    float top() const { return twips(w_.y()); }
    float width() const { return twips(w_.width()); }
    float height() const { return twips(w_.height()); }
    // Shown or hidden on its own account, whether or not the window is already on screen.
    bool visible() const { return !w_.isHidden(); }
    void setLeft(float t) { w_.move(pixeles(t), w_.y()); }
    void setTop(float t) { w_.move(w_.x(), pixeles(t)); }
    void setWidth(float t) { w_.resize(pixeles(t), w_.height()); }
    void setHeight(float t) { w_.resize(w_.width(), pixeles(t)); }
    // (Qualified: the controls override QWidget::setVisible with this very call.)
    void setVisible(bool v) { w_.QWidget::setVisible(v); }
    void setFontSize(float puntos);

private:
    QWidget& w_;
};

class ListaQt : public QListWidget, public tk::ListBox {
public:
    explicit ListaQt(QWidget* padre);

    float Left() const override { return geo_.left(); }
    float Top() const override { return geo_.top(); }
    float Width() const override { return geo_.width(); }
    float Height() const override { return geo_.height(); }
    bool Visible() const override { return geo_.visible(); }
    void setLeft(float t) override { geo_.setLeft(t); }
    void setTop(float t) override { geo_.setTop(t); }
    void setWidth(float t) override { geo_.setWidth(t); }
    void setHeight(float t) override { geo_.setHeight(t); }
    void setVisible(bool v) override { geo_.setVisible(v); }
    void setFontSize(float puntos) override { geo_.setFontSize(puntos); }

    void Clear() override;
    void AddItem(const std::string& linea) override;
    int NewIndex() const override { return count() - 1; }
    void setTopIndex(int indice) override;

    // The first line shown.
    int topIndex() const;

protected:
    // The scroll range is known only after the final layout, which may come later (a hidden
    // list is laid out when shown), so the top line asked for is applied again then.
    void updateGeometries() override;

private:
    void aplicaTopIndex();
    Geometria geo_{*this};
    int topPedido_ = -1;
    QAbstractItemDelegate* delegado_;
};

// A picture box: everything is drawn into a persistent image, in device pixels, that the
// widget only copies when it repaints.
class DibujoQt : public QWidget, public tk::PictureBox {
public:
    DibujoQt(QWidget* padre, QColor fondo, QColor tinta);

    float Left() const override { return geo_.left(); }
    float Top() const override { return geo_.top(); }
    float Width() const override { return geo_.width(); }
    float Height() const override { return geo_.height(); }
    bool Visible() const override { return geo_.visible(); }
    void setLeft(float t) override { geo_.setLeft(t); }
    void setTop(float t) override { geo_.setTop(t); }
    void setWidth(float t) override;
    void setHeight(float t) override;
    void setVisible(bool v) override { geo_.setVisible(v); }
    void setFontSize(float puntos) override { geo_.setFontSize(puntos); }

    void Cls() override;
    void setDrawWidth(int pixeles) override { grosor_ = pixeles; }
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb color,
              tk::Relleno relleno) override;
    void setCurrentX(float t) override { actualX_ = t; }
    void setCurrentY(float t) override { actualY_ = t; }
    void Print(const std::string& texto) override;
    void setDescripcion(const std::string& texto) override {
        setAccessibleDescription(QString::fromStdString(texto));
    }

    const QImage& imagen() const { return imagen_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void ajustaImagen();
    Geometria geo_{*this};
    QImage imagen_;
    QColor fondo_, tinta_;
    int grosor_ = 1;
    float actualX_ = 0, actualY_ = 0; // twips
};

class EtiquetaQt : public QLabel, public tk::Label {
public:
    explicit EtiquetaQt(QWidget* padre);
    void setLeft(float t) override { geo_.setLeft(t); }
    void setTop(float t) override { geo_.setTop(t); }
    void setCaption(const std::string& texto) override;
    float Height() const override { return geo_.height(); }

private:
    Geometria geo_{*this};
};

class ItemMenuQt : public tk::MenuItem {
public:
    explicit ItemMenuQt(QAction& accion) : accion_(accion) {}
    void setEnabled(bool enabled) override { accion_.setEnabled(enabled); }
    bool Enabled() const override { return accion_.isEnabled(); }

private:
    QAction& accion_;
};

// The primary screen's logical size, in twips.
class PantallaQt : public tk::Pantalla {
public:
    float Width() const override;
    float Height() const override;
};

} // namespace tkqt
