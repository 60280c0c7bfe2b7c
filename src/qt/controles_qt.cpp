#include "qt/controles_qt.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace tkqt {

QColor color(tk::Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

QFont aLaEscala(QFont fuente) {
    const double factor = twipsPorPixelDiseno / twipsPorPixel;
    if (fuente.pointSizeF() > 0)
        fuente.setPointSizeF(fuente.pointSizeF() * factor);
    else if (fuente.pixelSize() > 0)
        fuente.setPixelSize(std::max(1, qRound(fuente.pixelSize() * factor)));
    return fuente;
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
        if (op.state & QStyle::State_HasFocus)
            marcoDeFoco(p, op);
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
    // The style's usual frame around the current line of a list that has the keyboard focus.
    static void marcoDeFoco(QPainter* p, const QStyleOptionViewItem& op) {
        QStyleOptionFocusRect marco;
        marco.QStyleOption::operator=(op);
        marco.backgroundColor = op.palette.color(QPalette::Base);
        const QStyle* estilo = op.widget ? op.widget->style() : QApplication::style();
        estilo->drawPrimitive(QStyle::PE_FrameFocusRect, &marco, p, op.widget);
    }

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

void ListaQt::enfocaLinea(int indice) {
    // The line first, so that a list that already has the focus announces it; one that gets
    // the focus now announces it on entering (focusInEvent).
    haceActual(indice);
    if (!hasFocus())
        anterior_ = QApplication::focusWidget();
    setFocus(Qt::OtherFocusReason);
}

void ListaQt::setLineaHablada(int indice, const std::string& texto) {
    // A line's accessible name, which screen readers read in place of what it shows.
    if (QListWidgetItem* linea = item(indice))
        linea->setData(Qt::AccessibleTextRole, QString::fromStdString(texto));
}

void ListaQt::setVisible(bool v) {
    const bool devuelve = !v && hasFocus();
    ControlQt::setVisible(v);
    if (!devuelve)
        return;
    // Back along the panels that took the focus from one another, to the first one that can
    // take it now; only to a control that Tab reaches (not the menu bar). A few steps at most:
    // there are five lists.
    constexpr int pasosMaximos = 8;
    QWidget* destino = anterior_;
    for (int paso = 0; destino && paso < pasosMaximos; ++paso) {
        if (destino != this && (destino->focusPolicy() & Qt::TabFocus) && destino->isVisible() &&
            destino->isEnabled()) {
            destino->setFocus(Qt::OtherFocusReason);
            return;
        }
        const auto* lista = dynamic_cast<const ListaQt*>(destino);
        destino = lista ? lista->anterior_.data() : nullptr;
    }
}

void ListaQt::haceActual(int fila) {
    // Current but not selected, and without the scroll to it that a view does by default: the
    // panel must look as it did, but for the focus frame.
    const bool seguia = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model()->index(fila, 0), QItemSelectionModel::NoUpdate);
    setAutoScroll(seguia);
}

void ListaQt::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    if (e->reason() == Qt::MouseFocusReason)
        return; // the click makes its own line current
    // A list tells screen readers about the line that becomes current while it has the focus,
    // not about the one that already was when it got it: once the focus has settled, the
    // current line is made current again.
    QTimer::singleShot(0, this, [this] {
        const int fila = currentIndex().row();
        if (!hasFocus() || fila < 0)
            return;
        haceActual(-1);
        haceActual(fila);
    });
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
    // Every repaint covers the whole box with its background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DibujoQt::Cls() {
    dibujo_.clear();
    dibujo_.shrink_to_fit();
    update();
}

void DibujoQt::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb rgb,
                    tk::Relleno relleno) {
    dibujo_.emplace_back(Trazo{x1, y1, x2, y2, color(rgb), relleno, grosor_});
    update();
}

void DibujoQt::Print(const std::string& texto) {
    const QString t = QString::fromStdString(texto);
    const QFont f = font();
    dibujo_.emplace_back(
        Rotulo{actualX_, actualY_, t, f, QFontMetricsF(f, this).size(Qt::TextSingleLine, t)});
    update();
}

void DibujoQt::setDescripcion(const std::string& resumen, const std::vector<std::string>& partes) {
    partes_.clear();
    QString todo = QString::fromStdString(resumen);
    for (const std::string& parte : partes) {
        partes_.push_back(QString::fromStdString(parte));
        todo += QChar(' ') + partes_.back();
    }
    setAccessibleDescription(todo);
}

void DibujoQt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fondo_);
    for (const auto& operacion : dibujo_)
        std::visit([&](const auto& o) { pinta(p, o); }, operacion);
}

void DibujoQt::pinta(QPainter& p, const Trazo& t) const {
    const QPointF a(pixelesF(t.x1), pixelesF(t.y1));
    const QPointF b(pixelesF(t.x2), pixelesF(t.y2));
    const QRectF caja = QRectF(a, b).normalized();
    if (t.relleno == tk::Relleno::Lleno) {
        p.fillRect(caja, t.color);
        return;
    }
    // The draw width counts pixels of the layout, twipsPorPixelDiseno twips each.
    p.setPen(QPen(t.color, pixelesF(t.grosor * twipsPorPixelDiseno), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (t.x1 == t.x2 || t.y1 == t.y2)
        p.drawLine(a, b);
    else
        p.drawRect(caja);
}

void DibujoQt::pinta(QPainter& p, const Rotulo& r) const {
    // A text that would run past the right or bottom edge is moved in just enough to be read
    // whole (this font may be wider than the one the positions were made for).
    QPointF esquina(pixelesF(r.x), pixelesF(r.y));
    esquina.setX(std::max(0.0, std::min(esquina.x(), width() - r.medida.width())));
    esquina.setY(std::max(0.0, std::min(esquina.y(), height() - r.medida.height())));
    p.setFont(r.fuente);
    p.setPen(tinta_);
    p.drawText(QRectF(esquina, r.medida), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, r.texto);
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
    // A label that takes the focus keeps its text in a text document, which it otherwise lays
    // out for its new size only when it is next painted, and that layout asks for one more
    // paint: the caption would be drawn twice. Asking its height for its width lays it out now.
    heightForWidth(width());
}

void EtiquetaQt::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    // The caption holds the focus when the window is first activated, and a screen reader may
    // hear of the focus before it hears of the window, and then take the window for the focus.
    // Told again once everything has settled, it reads the caption.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus())
            return;
        QAccessibleEvent evento(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&evento);
    });
}

// --- Screen ---------------------------------------------------------------------------------

double twipsPorPixelPara(QSizeF area, double razon) {
    if (area.isEmpty() || razon <= 0)
        return twipsPorPixelDiseno;
    const double cabe = std::min(area.width() * razon / pantallaDiseno.width(),
                                 area.height() * razon / pantallaDiseno.height());
    const double escala = std::min(razon, std::max(1.0, cabe)); // device pixels to the pixel
    return twipsPorPixelDiseno * razon / escala;
}

PantallaQt::PantallaQt() {
    fijaArea(QGuiApplication::primaryScreen()->availableGeometry());
}

void PantallaQt::fijaArea(QRect area) {
    area_ = area;
    twipsPorPixel =
        twipsPorPixelPara(area.size(), QGuiApplication::primaryScreen()->devicePixelRatio());
}

float PantallaQt::Width() const {
    return twips(area_.width());
}

float PantallaQt::Height() const {
    return twips(area_.height());
}

} // namespace tkqt
