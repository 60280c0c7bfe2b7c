#include "qt/controles_qt.h"

#include "qt/registro_qt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace tkqt {

QColor color(tk::Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

void pintaMarcoFoco(QPainter& p, QRect caja) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // A pen of an even width drawn on a rectangle half its width inside the edge covers whole
    // pixels from the edge in.
    const int medio = anchoMarcoFoco / 2;
    p.setPen(QPen(Qt::black, anchoMarcoFoco, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(caja).adjusted(medio, medio, -medio, -medio));
    p.setPen(QPen(Qt::white, anchoMarcoFoco, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const int dentro = anchoMarcoFoco + medio;
    p.drawRect(QRectF(caja).adjusted(dentro, dentro, -dentro, -dentro));
    p.restore();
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
        // The current line of the list that has the keyboard focus, and only that one, gets
        // the band and the frame; a panel without the focus shows no line apart.
        const bool enFoco = op.state & QStyle::State_HasFocus;
        if (enFoco) {
            p->fillRect(op.rect, bandaFoco);
            p->save();
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(Qt::black, anchoMarcoFoco, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            const double medio = anchoMarcoFoco / 2.0;
            p->drawRect(QRectF(op.rect).adjusted(medio, medio, -medio, -medio));
            p->restore();
        }
        p->setFont(op.font);
        p->setPen(enFoco ? textoBandaFoco : op.palette.color(QPalette::Text));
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

void ListaQt::enfocaLinea(int indice) {
    // The line first, so that a list that already has the focus announces it; one that gets
    // the focus now announces it on entering (focusInEvent).
    haceActual(indice);
    setFocus(Qt::OtherFocusReason);
}

void ListaQt::setLineaHablada(int indice, const std::string& texto) {
    // A line's accessible name, which screen readers read in place of what it shows.
    if (QListWidgetItem* linea = item(indice))
        linea->setData(Qt::AccessibleTextRole, QString::fromStdString(texto));
}

void ListaQt::releeLinea() {
    // A screen reader does not read again the line it already has as its focus (Orca takes the
    // same line made current again for no move at all): it is announced instead, in the words
    // the line is read in.
    const QListWidgetItem* linea = currentItem();
    if (!linea || !hasFocus())
        return;
    QString texto = linea->data(Qt::AccessibleTextRole).toString();
    if (texto.isEmpty())
        texto = linea->text();
    if (!anuncio_)
        anuncio_ = creaAnuncio(parentWidget());
    anuncia(this, anuncio_, texto);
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
    // not about the one that already was when it got it.
    anunciaLineaActual();
}

void ListaQt::anunciaLineaActual() {
    // Once the focus has settled, the current line is made current again; only if the list
    // still has the focus and is still on that line.
    // Once only, however often it is asked before the events in hand have run.
    if (anunciando_)
        return;
    anunciando_ = true;
    const int antes = currentIndex().row();
    QTimer::singleShot(0, this, [this, antes] {
        anunciando_ = false;
        const int fila = currentIndex().row();
        if (!hasFocus() || fila < 0 || fila != antes)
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

namespace {

// One part of the picture as screen readers see it: a text of its own, read alone when the
// arrow keys reach it.
class ParteAccesible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    ParteAccesible(DibujoQt* dibujo, int indice) : dibujo_(dibujo), indice_(indice) {}

    // A bar the student sets is a slider: its value the height on the frequency axis.
    const tk::BarraAjustable* barra() const {
        if (!dibujo_ || indice_ < 0 || indice_ >= static_cast<int>(dibujo_->barras().size()))
            return nullptr;
        return &dibujo_->barras()[static_cast<std::size_t>(indice_)];
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && barra())
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }
    QVariant currentValue() const override {
        const auto* b = barra();
        return b ? QVariant(b->cuadritos / 2.0) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        const auto* b = barra();
        return b ? QVariant(b->maximo / 2.0) : QVariant();
    }
    QVariant minimumValue() const override { return barra() ? QVariant(0.0) : QVariant(); }
    QVariant minimumStepSize() const override { return barra() ? QVariant(0.5) : QVariant(); }

    bool isValid() const override { return dibujo_ && indice_ < dibujo_->partes().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return dibujo_ ? dibujo_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(dibujo_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return dibujo_->partes().at(indice_);
        if ((t == QAccessible::Value || t == QAccessible::Description) && barra())
            return QString::fromStdString(barra()->valor);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The whole picture: the parts are told apart by their words, not by where they lie.
    QRect rect() const override {
        if (!dibujo_)
            return {};
        return QRect(dibujo_->mapToGlobal(QPoint(0, 0)), dibujo_->size());
    }
    QAccessible::Role role() const override {
        return barra() ? QAccessible::Slider : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.readOnly = !barra();
        s.focused = dibujo_ && dibujo_->hasFocus() && dibujo_->parteActual() == indice_;
        s.invisible = !dibujo_ || !dibujo_->isVisible();
        return s;
    }

private:
    QPointer<DibujoQt> dibujo_;
    int indice_;
};

// The picture to screen readers: an image whose description says what is drawn so far, with
// one child for each of its parts.
class DibujoAccesible : public QAccessibleWidget {
public:
    explicit DibujoAccesible(DibujoQt* dibujo)
        : QAccessibleWidget(dibujo, QAccessible::Graphic), dibujo_(dibujo) {}
    ~DibujoAccesible() override {
        for (ParteAccesible* parte : partes_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(parte));
    }

    int childCount() const override { return static_cast<int>(dibujo_->partes().size()); }
    QAccessibleInterface* child(int indice) const override {
        if (indice < 0 || indice >= childCount())
            return nullptr;
        // Made once for each place and kept: screen readers know a child by its identity.
        while (static_cast<int>(partes_.size()) <= indice) {
            auto* parte = new ParteAccesible(dibujo_, static_cast<int>(partes_.size()));
            QAccessible::registerAccessibleInterface(parte);
            partes_.push_back(parte);
        }
        return partes_[static_cast<std::size_t>(indice)];
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        const auto it = std::find(partes_.begin(), partes_.end(), hijo);
        return it == partes_.end() || it - partes_.begin() >= childCount()
                   ? -1
                   : static_cast<int>(it - partes_.begin());
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override {
        return dibujo_->hasFocus() ? child(dibujo_->parteActual()) : nullptr;
    }

private:
    DibujoQt* dibujo_;
    mutable std::vector<ParteAccesible*> partes_;
};

// Where the picture's changes and the practice's verdicts are said, on a Qt without
// announcements of its own: a notification, seen by nobody (a pixel, painted with nothing, that
// takes no click and no focus), which Orca speaks each time it shows.
class Anuncio : public QWidget {
public:
    explicit Anuncio(QWidget* padre) : QWidget(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

QAccessibleInterface* fabricaAccesible(const QString&, QObject* objeto) {
    if (auto* dibujo = dynamic_cast<DibujoQt*>(objeto))
        return new DibujoAccesible(dibujo);
    if (auto* anuncio = dynamic_cast<Anuncio*>(objeto))
        return new QAccessibleWidget(anuncio, QAccessible::Notification);
    return nullptr;
}

void instalaFabrica() {
    static const bool instalada = [] {
        QAccessible::installFactory(fabricaAccesible);
        return true;
    }();
    (void)instalada;
}

} // namespace

QWidget* creaAnuncio(QWidget* padre) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    instalaFabrica();
    return new Anuncio(padre);
#else
    (void)padre;
    return nullptr;
#endif
}

void anuncia(QWidget* emisor, QWidget* anuncio, const QString& texto) {
    // Once the events in hand have run: what has just taken the focus is read first.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    (void)anuncio;
    // Said politely, after what the screen reader is saying.
    QTimer::singleShot(0, emisor, [emisor, texto] {
        QAccessibleAnnouncementEvent a(emisor, texto);
        QAccessible::updateAccessibility(&a);
    });
#else
    (void)emisor;
    // Shown again, the notification is a new one, heard even when its words are the same; what
    // one command says through it (steps shown one after another) goes in one.
    const QString previo = anuncio->property("porDecir").toString();
    anuncio->setProperty("porDecir", previo.isEmpty() ? texto : previo + " " + texto);
    if (!previo.isEmpty())
        return;
    QTimer::singleShot(0, anuncio, [anuncio] {
        anuncio->hide();
        anuncio->setAccessibleName(anuncio->property("porDecir").toString());
        anuncio->setProperty("porDecir", QString());
        anuncio->show();
    });
#endif
}

DibujoQt::DibujoQt(QWidget* padre, QColor fondo, QColor tinta)
    : ControlQt(padre), fondo_(fondo), tinta_(tinta) {
    anuncio_ = creaAnuncio(padre);
    // Every repaint covers the whole box with its background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    instalaFabrica();
}

void DibujoQt::Cls() {
    dibujo_.Cls();
    update();
}

void DibujoQt::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, tk::Rgb rgb,
                    tk::Relleno relleno) {
    dibujo_.Line(x1, y1, x2, y2, rgb, relleno);
    update();
}

void DibujoQt::Print(const std::string& texto) {
    dibujo_.Print(texto, static_cast<float>(font().pointSizeF()));
    update();
}

void DibujoQt::setDescripcion(const std::string& resumen, const std::vector<std::string>& partes) {
    QStringList nuevas;
    for (const std::string& parte : partes)
        nuevas.push_back(QString::fromStdString(parte));
    setAccessibleDescription(QString::fromStdString(resumen));
    // While the student sets the bars, they stay the parts, and the one chosen stays chosen.
    if (!barras_.empty()) {
        descripcion_ = nuevas;
        return;
    }
    partes_ = nuevas;
    parteActual_ = -1;
}

void DibujoQt::anunciaCambio(const std::string& texto) {
    // The step's first line, which has just taken the focus, is read first (a list tells its
    // line once the focus has settled).
    anuncia(this, anuncio_, QString::fromStdString(texto));
}

void DibujoQt::setBarras(const std::vector<tk::BarraAjustable>& barras) {
    const bool antes = !barras_.empty();
    const std::vector<tk::BarraAjustable> anteriores = barras_;
    barras_ = barras;
    if (barras_.empty()) {
        if (antes) {
            partes_ = descripcion_;
            parteActual_ = -1;
        }
        update();
        return;
    }
    if (!antes)
        descripcion_ = partes_;
    partes_.clear();
    for (const tk::BarraAjustable& b : barras_)
        partes_.push_back(QString::fromStdString(b.nombre));
    if (!antes || parteActual_ >= partes_.size())
        parteActual_ = -1;
    // The chosen bar's new height is heard as a slider's new value.
    if (antes && parteActual_ >= 0 && anteriores.size() == barras_.size() &&
        anteriores[static_cast<std::size_t>(parteActual_)] !=
            barras_[static_cast<std::size_t>(parteActual_)]) {
        QAccessibleValueChangeEvent evento(
            this, barras_[static_cast<std::size_t>(parteActual_)].cuadritos / 2.0);
        evento.setChild(parteActual_);
        QAccessible::updateAccessibility(&evento);
    }
    update();
}

void DibujoQt::mousePressEvent(QMouseEvent* e) {
    if (!barras_.empty() && e->button() == Qt::LeftButton)
        marca(e->position());
    ControlQt::mousePressEvent(e);
}

void DibujoQt::mouseMoveEvent(QMouseEvent* e) {
    if (!barras_.empty() && (e->buttons() & Qt::LeftButton))
        marca(e->position());
    ControlQt::mouseMoveEvent(e);
}

void DibujoQt::marca(QPointF punto) {
    const double x = punto.x() * twipsPorPixel;
    const double y = punto.y() * twipsPorPixel;
    for (std::size_t i = 0; i < barras_.size(); ++i)
        if (x >= barras_[i].izquierda && x < barras_[i].derecha && parteActual_ != int(i))
            vaAParte(static_cast<int>(i));
    if (alMarcar_)
        alMarcar_(static_cast<float>(x), static_cast<float>(y));
}

namespace {

// What a key asks of the bar chosen: Up and Down a square, the page keys a unit.
std::optional<tk::PasoBarra> pasoDeTecla(int tecla) {
    switch (tecla) {
    case Qt::Key_Up:
        return tk::PasoBarra::CuadritoArriba;
    case Qt::Key_Down:
        return tk::PasoBarra::CuadritoAbajo;
    case Qt::Key_PageUp:
        return tk::PasoBarra::UnidadArriba;
    case Qt::Key_PageDown:
        return tk::PasoBarra::UnidadAbajo;
    default:
        return std::nullopt;
    }
}

} // namespace

void DibujoQt::keyPressEvent(QKeyEvent* e) {
    // On the bars, the keys that set one are reported for the one chosen (the first, where the
    // picture has just been entered).
    if (const std::optional<tk::PasoBarra> paso = pasoDeTecla(e->key()); paso && !barras_.empty()) {
        if (parteActual_ < 0)
            vaAParte(0);
        if (alMover_)
            alMover_(parteActual_ + 1, *paso);
        return;
    }
    // The arrows walk the parts (the bars: Left and Right only), Home and End go to either end.
    const int ultima = static_cast<int>(partes_.size()) - 1;
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return vaAParte(std::min(parteActual_ + 1, ultima));
    case Qt::Key_Left:
    case Qt::Key_Up:
        return vaAParte(std::max(parteActual_ - 1, 0));
    case Qt::Key_Home:
        return vaAParte(0);
    case Qt::Key_End:
        return vaAParte(ultima);
    default:
        ControlQt::keyPressEvent(e);
    }
}

void DibujoQt::vaAParte(int parte) {
    if (parte < 0 || parte >= partes_.size())
        return;
    // At either end the same part is read again: the student hears there is no more.
    parteActual_ = parte;
    update(); // the chosen bar's frame
    QAccessibleEvent evento(this, QAccessible::Focus);
    evento.setChild(parte);
    QAccessible::updateAccessibility(&evento);
}

void DibujoQt::focusInEvent(QFocusEvent* e) {
    parteActual_ = -1;
    ControlQt::focusInEvent(e);
    update();
}

void DibujoQt::focusOutEvent(QFocusEvent* e) {
    ControlQt::focusOutEvent(e);
    update();
}

void DibujoQt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fondo_);
    for (const auto& operacion : dibujo_.operaciones())
        std::visit([&](const auto& o) { pinta(p, o); }, operacion);
    if (!hasFocus())
        return;
    // On the bars, the frame marks the column of the one chosen.
    if (!barras_.empty() && parteActual_ >= 0) {
        const tk::BarraAjustable& b = barras_[static_cast<std::size_t>(parteActual_)];
        const int x1 = pixeles(static_cast<float>(b.izquierda));
        const int x2 = pixeles(static_cast<float>(b.derecha));
        pintaMarcoFoco(p,
                       QRect(x1 - 2 * anchoMarcoFoco, 0, x2 - x1 + 4 * anchoMarcoFoco, height()));
        return;
    }
    pintaMarcoFoco(p, rect());
}

// --- The practice's panel -------------------------------------------------------------------

PanelRespuestaQt::PanelRespuestaQt(QWidget* padre)
    : ControlQt(padre), pregunta_(new QLabel(this)), caja_(new QLineEdit(this)),
      boton_(new QPushButton(this)), veredicto_(new QLabel(this)), anuncio_(creaAnuncio(padre)) {
    pregunta_->setWordWrap(true);
    pregunta_->setBuddy(caja_);
    veredicto_->setWordWrap(true);
    veredicto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Numbers only, a few: a keyboard on the screen offers its numbers.
    caja_->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
    caja_->setMaxLength(20);
    // Enter on the button presses it, as Space does.
    boton_->setAutoDefault(true);
    setFocusPolicy(Qt::NoFocus);
    caja_->setFocusPolicy(Qt::StrongFocus);
    boton_->setFocusPolicy(Qt::StrongFocus);
    // The question and the answer on the left, the verdict on the right, as high as the panel.
    auto* fila = new QHBoxLayout;
    // Room between the box and the button for their focus frames.
    fila->setSpacing(3 * anchoMarcoFoco);
    fila->setContentsMargins(2 * anchoMarcoFoco, 2 * anchoMarcoFoco, 2 * anchoMarcoFoco,
                             2 * anchoMarcoFoco);
    fila->addWidget(caja_, 1);
    fila->addWidget(boton_);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(pregunta_);
    izquierda->addLayout(fila);
    izquierda->addStretch(1);
    auto* todo = new QHBoxLayout(this);
    todo->setContentsMargins(4, 2, 4, 2);
    todo->addLayout(izquierda, 1);
    todo->addWidget(veredicto_, 1);
    const auto comprueba = [this] {
        if (alComprobar_)
            alComprobar_();
    };
    caja_->installEventFilter(this);
    boton_->installEventFilter(this);
    connect(caja_, &QLineEdit::returnPressed, this, comprueba);
    connect(boton_, &QPushButton::clicked, this, comprueba);
}

bool PanelRespuestaQt::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        update();
    return ControlQt::eventFilter(objeto, e);
}

void PanelRespuestaQt::paintEvent(QPaintEvent* e) {
    ControlQt::paintEvent(e);
    QPainter p(this);
    for (QWidget* w : {static_cast<QWidget*>(caja_), static_cast<QWidget*>(boton_)})
        if (w->hasFocus() && w->isVisible()) {
            const int m = 2 * anchoMarcoFoco;
            pintaMarcoFoco(p, w->geometry().adjusted(-m, -m, m, m));
        }
}

void PanelRespuestaQt::dice(const QString& texto) {
    // Said once the command has run, in one notification: a verdict and the question that
    // follows it in the box the student is in, which the screen reader would not read again.
    if (porDecir_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            anuncia(this, anuncio_, porDecir_);
            porDecir_.clear();
        });
    porDecir_ += (porDecir_.isEmpty() ? "" : " ") + texto;
}

void PanelRespuestaQt::pregunta(const std::string& texto, bool conCaja) {
    const QString t = QString::fromStdString(texto);
    // A new question after a verdict, in the box the student goes on in, whose new name is not
    // read on its own; or one about the picture, which takes the focus under its own name.
    if (!porDecir_.isEmpty() || !conCaja)
        dice(t);
    pregunta_->setText(t);
    caja_->clear();
    caja_->setVisible(conCaja);
    caja_->setAccessibleName(t);
    // Without a box, the button says what it checks.
    boton_->setAccessibleDescription(conCaja ? QString() : t);
}

void PanelRespuestaQt::veredicto(const std::string& texto) {
    const QString t = QString::fromStdString(texto);
    veredicto_->setText(t);
    if (t.isEmpty())
        return;
    // Ready to be written over.
    caja_->selectAll();
    dice(t);
}

void PanelRespuestaQt::enfoca() {
    if (caja_->isVisibleTo(this))
        caja_->setFocus(Qt::OtherFocusReason);
    else
        boton_->setFocus(Qt::OtherFocusReason);
}

bool PanelRespuestaQt::tieneFoco() const {
    return caja_->hasFocus() || boton_->hasFocus();
}

bool PanelRespuestaQt::puedeEnfocarse() const {
    return puedeEnfocarseQt(*caja_) || puedeEnfocarseQt(*boton_);
}

void PanelRespuestaQt::setTapado(bool t) {
    ControlQt::setTapado(t);
    setFocusPolicy(Qt::NoFocus);
    caja_->setFocusPolicy(t ? Qt::NoFocus : Qt::StrongFocus);
    boton_->setFocusPolicy(t ? Qt::NoFocus : Qt::StrongFocus);
}

void PanelRespuestaQt::setFontSize(float puntos) {
    ControlQt::setFontSize(puntos);
    // The children follow the panel's font, which they have not set themselves.
}

void DibujoQt::pinta(QPainter& p, const tk::Trazo& t) const {
    const QPointF a(pixelesF(t.x1), pixelesF(t.y1));
    const QPointF b(pixelesF(t.x2), pixelesF(t.y2));
    const QRectF caja = QRectF(a, b).normalized();
    const QColor c = color(t.color);
    if (t.relleno == tk::Relleno::Lleno) {
        p.fillRect(caja, c);
        return;
    }
    // The draw width counts pixels of the layout, twipsPorPixelDiseno twips each.
    p.setPen(QPen(c, pixelesF(t.grosor * twipsPorPixelDiseno), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (t.x1 == t.x2 || t.y1 == t.y2)
        p.drawLine(a, b);
    else
        p.drawRect(caja);
}

void DibujoQt::pinta(QPainter& p, const tk::Rotulo& r) const {
    QFont fuente = font();
    fuente.setPointSizeF(r.puntos);
    const QString texto = QString::fromStdString(r.texto);
    const QSizeF medida = QFontMetricsF(fuente, this).size(Qt::TextSingleLine, texto);
    // A text that would run past the right or bottom edge is moved in just enough to be read
    // whole (this font may be wider than the one the positions were made for).
    QPointF esquina(pixelesF(r.x), pixelesF(r.y));
    esquina.setX(std::max(0.0, std::min(esquina.x(), width() - medida.width())));
    esquina.setY(std::max(0.0, std::min(esquina.y(), height() - medida.height())));
    p.setFont(fuente);
    p.setPen(tinta_);
    p.drawText(QRectF(esquina, medida), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
}

// --- Menu item ----------------------------------------------------------------------------

bool ItemMenuQt::tieneFoco() const {
    return barra_.window()->focusWidget() == &barra_ && barra_.activeAction() == &accion_;
}

// --- Label ----------------------------------------------------------------------------------

namespace {

// The caption's focus frame: a ring around it, over the photograph, that takes no input.
class MarcoFoco : public QWidget {
public:
    explicit MarcoFoco(QWidget* padre) : QWidget(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        pintaMarcoFoco(p, rect());
    }
};

// The frame's two rings and a pixel of air between them and the letters.
constexpr int holguraMarco = 2 * anchoMarcoFoco + 1;

} // namespace

EtiquetaQt::EtiquetaQt(QWidget* padre) : QLabel(padre), marco_(new MarcoFoco(padre)) {
    // Transparent: the photograph shows through around the letters.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void EtiquetaQt::colocaMarco() {
    marco_->setGeometry(
        geometry().adjusted(-holguraMarco, -holguraMarco, holguraMarco, holguraMarco));
}

void EtiquetaQt::moveEvent(QMoveEvent* e) {
    QLabel::moveEvent(e);
    colocaMarco();
}

void EtiquetaQt::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    colocaMarco();
}

void EtiquetaQt::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    marco_->hide();
}

void EtiquetaQt::setCaption(const std::string& texto) {
    setText(QString::fromStdString(texto));
    adjustSize();
    // A label that takes the focus keeps its text in a text document, which it otherwise lays
    // out for its new size only when it is next painted, and that layout asks for one more
    // paint: the caption would be drawn twice. Asking its height for its width lays it out now.
    heightForWidth(width());
}

void EtiquetaQt::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    // A label that takes the focus lays its text out as it paints it, and that layout asks for
    // the label to be painted again: once all of it has been painted, that would only send the
    // same letters once more.
    if (e->region().contains(rect()))
        QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
}

void EtiquetaQt::muestraMarco() {
    if (marco_->isVisible())
        return; // shown already, over everything, where the caption is
    colocaMarco();
    marco_->show();
    marco_->raise();
}

void EtiquetaQt::focusInEvent(QFocusEvent*) {
    // The letters look the same with the focus and without it, so they are not painted again
    // (as QLabel would): only the frame shows the focus, and where it shows already nothing
    // changes on screen.
    muestraMarco();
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

double twipsPorPixelPara(QSizeF area, double razon, double razonEscritorio) {
    if (area.isEmpty() || razon <= 0 || razonEscritorio <= 0)
        return twipsPorPixelDiseno;
    const double cabe = std::min(area.width() * razon / pantallaDiseno.width(),
                                 area.height() * razon / pantallaDiseno.height());
    // Device pixels to the layout's pixel.
    const double escala = std::min(razonEscritorio, std::max(1.0, cabe));
    return twipsPorPixelDiseno * razon / escala;
}

PantallaQt::PantallaQt() {
    fijaArea(QGuiApplication::primaryScreen()->availableGeometry());
}

void PantallaQt::fijaArea(QRect area) {
    area_ = area;
    const double razon = QGuiApplication::primaryScreen()->devicePixelRatio();
    twipsPorPixel = twipsPorPixelPara(area.size(), razon, razon / escalaPropia);
    qCDebug(registroEscala).noquote()
        << "área de trabajo" << area << "a" << razon
        << "píxeles de la pantalla por píxel:" << twipsPorPixel << "twips por píxel";
}

float PantallaQt::Width() const {
    return twips(area_.width());
}

float PantallaQt::Height() const {
    return twips(area_.height());
}

} // namespace tkqt
