#include "app/toolkit/qt/controles_qt.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QtMath>

#include <algorithm>

namespace tkqt {

QColor color(tk::Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// --- List box -------------------------------------------------------------------------------

namespace {

// Draws each line as plain text laid out once and kept: the panels hold a few dozen lines that
// never change, and laying them out again at every repaint was most of a command's time.
class DelegadoLineas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& op, const QModelIndex& i) const override {
        const bool elegida = op.state & QStyle::State_Selected;
        if (elegida)
            p->fillRect(op.rect, op.palette.brush(QPalette::Highlight));
        p->setFont(op.font);
        p->setPen(op.palette.color(elegida ? QPalette::HighlightedText : QPalette::Text));
        const QStaticText& t = estatico(i.data().toString(), op.font);
        const qreal alto = t.size().height();
        p->drawStaticText(
            QPointF(op.rect.left() + margen, op.rect.top() + (op.rect.height() - alto) / 2), t);
    }

    QSize sizeHint(const QStyleOptionViewItem& op, const QModelIndex& i) const override {
        const QSizeF s = estatico(i.data().toString(), op.font).size();
        // A row is the font's line height, with nothing added: the panels' heights are made
        // for rows of exactly that.
        return QSize(qCeil(s.width()) + 2 * margen, QFontMetrics(op.font).height());
    }

    // The panel was emptied: its old lines will not come back.
    void olvida() { cache_.clear(); }

private:
    static constexpr int margen = 3;
    const QStaticText& estatico(const QString& texto, const QFont& fuente) const {
        const QString clave = fuente.key() + QChar(0) + texto;
        auto it = cache_.find(clave);
        if (it == cache_.end()) {
            QStaticText t(texto);
            t.setTextFormat(Qt::PlainText);
            t.prepare(QTransform(), fuente);
            it = cache_.insert(clave, t);
        }
        return *it;
    }
    mutable QHash<QString, QStaticText> cache_;
};

} // namespace

ListaQt::ListaQt(QWidget* padre) : ControlQt(padre) {
    delegado_ = new DelegadoLineas(this);
    setItemDelegate(delegado_);
    // Long lines are not cut short with an ellipsis: the list scrolls sideways instead.
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListaQt::Clear() {
    clear();
    static_cast<DelegadoLineas*>(delegado_)->olvida();
    topPendiente_ = -1;
}

void ListaQt::AddItem(const std::string& linea) {
    addItem(QString::fromStdString(linea));
}

void ListaQt::setTopIndex(int indice) {
    // One scroll, now: later layouts (the panel shortened, a line added) keep the top line
    // that this one gave rather than asking for it again.
    if (isVisible())
        desplaza(indice);
    else
        topPendiente_ = indice;
}

void ListaQt::showEvent(QShowEvent* e) {
    QListWidget::showEvent(e);
    if (topPendiente_ >= 0) {
        desplaza(topPendiente_);
        topPendiente_ = -1;
    }
}

void ListaQt::desplaza(int indice) {
    // Scrolling per item, the scroll bar's value is the top line and its maximum the top line
    // that shows the last one at the bottom, so the bar's own clamping gives "the last lines
    // when too few follow", and a panel that fits (maximum 0) does not scroll.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(indice);
}

// --- Picture box ----------------------------------------------------------------------------

DibujoQt::DibujoQt(QWidget* padre, QColor fondo, QColor tinta)
    : ControlQt(padre), fondo_(fondo), tinta_(tinta) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    ajustaImagen();
}

void DibujoQt::setWidth(float t) {
    ControlQt::setWidth(t);
    ajustaImagen();
}

void DibujoQt::setHeight(float t) {
    ControlQt::setHeight(t);
    ajustaImagen();
}

void DibujoQt::ajustaImagen() {
    // The image is sized in device pixels so that a high-density screen gets a sharp drawing;
    // what was drawn stays where it was.
    const qreal razon = devicePixelRatioF();
    const QSize dispositivo = (QSizeF(size()) * razon).toSize().expandedTo(QSize(1, 1));
    if (imagen_.size() == dispositivo && imagen_.devicePixelRatio() == razon)
        return;
    QImage nueva(dispositivo, QImage::Format_RGB32);
    nueva.setDevicePixelRatio(razon);
    nueva.fill(fondo_);
    if (!imagen_.isNull()) {
        QPainter p(&nueva);
        p.drawImage(QPointF(0, 0), imagen_);
    }
    imagen_ = std::move(nueva);
    update();
}

void DibujoQt::Cls() {
    imagen_.fill(fondo_);
    update();
}

void DibujoQt::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb rgb,
                    tk::Relleno relleno) {
    // Corners in twips to logical pixels; the painter maps those to device pixels.
    const QPointF a(x1 / twipsPorPixel, y1 / twipsPorPixel);
    const QPointF b(x2 / twipsPorPixel, y2 / twipsPorPixel);
    QPainter p(&imagen_);
    const QRectF caja = QRectF(a, b).normalized();
    if (relleno == tk::Relleno::Lleno) {
        p.fillRect(caja, color(rgb));
    } else {
        QPen pluma(color(rgb), grosor_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        p.setPen(pluma);
        if (x1 == x2 || y1 == y2)
            p.drawLine(a, b);
        else
            p.drawRect(caja);
    }
    update();
}

void DibujoQt::Print(const std::string& texto) {
    QPainter p(&imagen_);
    p.setFont(font());
    p.setPen(tinta_);
    const QString t = QString::fromStdString(texto);
    // A text that would run past the right or bottom edge is moved in just enough to be read
    // whole (this font may be wider than the one the positions were made for).
    const QSizeF medida = QFontMetricsF(font(), &imagen_).size(Qt::TextSingleLine, t);
    QPointF esquina(actualX_ / twipsPorPixel, actualY_ / twipsPorPixel);
    esquina.setX(std::max(0.0, std::min(esquina.x(), width() - medida.width())));
    esquina.setY(std::max(0.0, std::min(esquina.y(), height() - medida.height())));
    p.drawText(QRectF(esquina, medida), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
    update();
}

void DibujoQt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPointF(0, 0), imagen_);
}

// --- Label ----------------------------------------------------------------------------------

EtiquetaQt::EtiquetaQt(QWidget* padre) : QLabel(padre) {
    // Transparent: the photograph shows through around the letters.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void EtiquetaQt::setCaption(const std::string& texto) {
    setText(QString::fromStdString(texto));
    adjustSize();
}

// --- Screen ---------------------------------------------------------------------------------

float PantallaQt::Width() const {
    return twips(QGuiApplication::primaryScreen()->size().width());
}

float PantallaQt::Height() const {
    return twips(QGuiApplication::primaryScreen()->size().height());
}

} // namespace tkqt
