#include "qt/ventana_qt.h"

#include "qt/registro_qt.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace tkqt {

namespace {

QFont fuente(disenio::Fuente f) {
    QFont q(QString::fromUtf8(f.familia.data(), static_cast<qsizetype>(f.familia.size())));
    q.setPointSizeF(puntosQt(f.puntos));
    q.setWeight(QFont::Normal);
    return q;
}

QString qtexto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The caption with its mnemonic marked, so that Alt and the letter choose the item.
QString conMnemonico(const disenio::ItemMenu& item) {
    QString texto = qtexto(item.caption);
    const auto pos = texto.indexOf(QChar(item.tecla));
    if (pos >= 0)
        texto.insert(pos, QChar('&'));
    return texto;
}

// WCAG 2's contrast between two colours, from 1 to 21.
double contraste(QColor a, QColor b) {
    const auto luminancia = [](QColor c) {
        const auto lineal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption of a command that cannot be chosen now, on the bar in the desktop's colours. The
// desktop's own colour for it where it stands apart from the bar at least as far as under the
// style's standard colours; where it does not (a black high-contrast scheme makes it black on
// black), the colour halfway between the bar's captions and its background, plainly dimmer than
// an enabled caption and still seen.
QColor captionDeshabilitado(const QPalette& barra) {
    const QColor fondo = barra.color(QPalette::Window);
    const QColor propio = barra.color(QPalette::Disabled, QPalette::ButtonText);
    const QPalette estandar = QApplication::style()->standardPalette();
    const double minimo = contraste(estandar.color(QPalette::Disabled, QPalette::ButtonText),
                                    estandar.color(QPalette::Window));
    if (contraste(propio, fondo) >= minimo)
        return propio;
    const QColor texto = barra.color(QPalette::Active, QPalette::ButtonText);
    return QColor((texto.red() + fondo.red()) / 2, (texto.green() + fondo.green()) / 2,
                  (texto.blue() + fondo.blue()) / 2);
}

// The menu bar taken by the keyboard as desktop users expect: Alt alone or F10 selects the
// first command, the arrows move along the bar, Enter or the space bar chooses, Esc leaves.
class EstiloBarra : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                  QStyleHintReturn* retorno) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        // The arrows stop at a disabled command too, which a screen reader announces as
        // unavailable: the student learns that it is there and why nothing happens.
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, opcion, widget, retorno);
    }

    // The command the bar is on, enabled or not, as the other focused controls show the focus:
    // a band with the caption in white, inside the two-ring frame.
    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* p,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opcion);
        if (elemento != CE_MenuBarItem || !item)
            return QProxyStyle::drawControl(elemento, opcion, p, widget);
        if (!(item->state & State_Selected)) {
            if (item->state & State_Enabled)
                return QProxyStyle::drawControl(elemento, opcion, p, widget);
            QStyleOptionMenuItem deshabilitado(*item);
            deshabilitado.palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                                           captionDeshabilitado(item->palette));
            return QProxyStyle::drawControl(elemento, &deshabilitado, p, widget);
        }
        const bool habilitado = item->state & State_Enabled;
        p->fillRect(item->rect, habilitado ? bandaFoco : bandaFocoDeshabilitada);
        pintaMarcoFoco(*p, item->rect);
        QPalette paleta = item->palette;
        paleta.setColor(QPalette::All, QPalette::ButtonText, textoBandaFoco);
        proxy()->drawItemText(p, item->rect,
                              Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip |
                                  Qt::TextSingleLine,
                              paleta, true, item->text, QPalette::ButtonText);
    }
};

// Qt paints the band of the command the bar's keyboard walk stops on, and tells screen readers
// of it, only when that command is enabled: a disabled one would show no band until something
// else repainted the bar, and be met with silence. Both are done here for a disabled one, so
// that the student sees where the bar is and the reader announces it unavailable.
void muestraDeshabilitada(QMenuBar& barra) {
    QAction* activa = barra.activeAction();
    if (!activa || activa->isEnabled())
        return;
    barra.update(barra.actionGeometry(activa));
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent foco(&barra, QAccessible::Focus);
    foco.setChild(static_cast<int>(barra.actions().indexOf(activa)));
    QAccessible::updateAccessibility(&foco);
}

class BarraMenu : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QAction* antes = activeAction();
        QMenuBar::keyPressEvent(e);
        if (activeAction() != antes)
            muestraDeshabilitada(*this);
    }
};

class TecladoBarra : public QObject {
public:
    // deja: where the focus goes as Escape leaves the bar.
    TecladoBarra(QMenuBar* barra, std::function<void()> deja)
        : QObject(barra), barra_(barra), deja_(std::move(deja)) {
        barra->installEventFilter(this);
    }
    void toma() {
        for (QAction* a : barra_->actions())
            if (a->isEnabled())
                return toma(a);
    }
    // The bar taken by the keyboard, on this command.
    void toma(QAction* accion) {
        barra_->setFocus(Qt::MenuBarFocusReason);
        barra_->setActiveAction(accion);
        muestraDeshabilitada(*barra_);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Shortcut)
            return mnemonicoDeshabilitado(static_cast<QShortcutEvent*>(e)->key());
        if (e->type() != QEvent::KeyPress || !barra_->hasFocus())
            return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        // Choosing a disabled command does nothing, and leaves the student on it.
        const QAction* activa = barra_->activeAction();
        if (activa && !activa->isEnabled() &&
            (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space))
            return true;
        if (tecla == Qt::Key_Escape) {
            barra_->setActiveAction(nullptr);
            deja_();
            if (barra_->hasFocus())
                barra_->clearFocus();
            return true;
        }
        return false;
    }

private:
    // Alt and the letter of a disabled command take the bar to it, where a screen reader
    // announces it unavailable: never a key met with silence.
    bool mnemonicoDeshabilitado(const QKeySequence& teclas) {
        for (QAction* a : barra_->actions())
            if (!a->isEnabled() && QKeySequence::mnemonic(a->text()) == teclas) {
                toma(a);
                return true;
            }
        return false;
    }

    QMenuBar* barra_;
    std::function<void()> deja_;
};

// With a screen reader running, Qt's accessibility bridge holds every key event back until the
// reader has seen it, then posts it again. Alt and a letter choose their command at once; the
// Alt press posted again afterwards would arm the menu bar as a lone Alt does, and the Alt
// release would then take the keyboard focus to the bar, away from the panel the command has
// just given it to. A key event posted again is no new press: its Alt arms nothing. Such an
// event comes to the window without being spontaneous, and the shortcut check it makes on its
// way to the focused widget is what would arm the bar.
class AltRepetido : public QObject {
public:
    explicit AltRepetido(QObject* padre) : QObject(padre) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && objeto->isWindowType())
            repetido_ = !e->spontaneous() && esAlt(e);
        else if (e->type() == QEvent::ShortcutOverride && repetido_ && esAlt(e)) {
            // Taken as the widget's own key, it goes no further up to the window, where the
            // menu bar watches for it.
            repetido_ = false;
            e->accept();
            return true;
        }
        return false;
    }

private:
    static bool esAlt(QEvent* e) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        return tecla == Qt::Key_Alt || tecla == Qt::Key_Meta;
    }
    bool repetido_ = false;
};

} // namespace

std::future<QImage> cargaFoto() {
    const auto lee = [] {
        QImage foto(QStringLiteral(":/fondo.png"));
        foto.convertTo(QImage::Format_RGB888);
        return foto;
    };
    try {
        return std::async(std::launch::async, lee);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, lee); // no thread to be had: read at first use
    }
}

Superficie::Superficie(QWidget* padre, std::future<QImage> foto)
    : QWidget(padre), llegando_(std::move(foto)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Superficie::paintEvent(QPaintEvent*) {
    // The photograph at its own size from the top-left corner, never scaled; a larger screen
    // gets a dark colour of the same evening tone around it.
    if (llegando_.valid())
        foto_ = llegando_.get();
    QPainter p(this);
    p.fillRect(rect(), color(disenio::fondoMasAlla));
    // Its pixels are the layout's: where the desktop's scale is lowered, so is the photograph's.
    // Set on the one copy there is, which is not copied for it.
    const double razon = twipsPorPixel / twipsPorPixelDiseno;
    if (foto_.devicePixelRatio() != razon)
        foto_.setDevicePixelRatio(razon);
    p.drawImage(QPointF(0, 0), foto_);
}

VentanaQt::VentanaQt(std::future<QImage> foto) {
    // The packaged icon, drawn at the sizes desktops ask for.
    QIcon icono;
    for (const int lado : {16, 24, 32, 48, 64, 128})
        icono.addFile(QString(":/icono/%1.png").arg(lado), QSize(lado, lado));
    setWindowIcon(icono);
    superficie_ = new Superficie(this, std::move(foto));
    setCentralWidget(superficie_);
    creaControles();
    creaMenu();
    aplicaDisenio();
    static constexpr int esperaMs = 700; // a window manager's answer, on a loaded machine
    vigiaMaximizada_.setInterval(esperaMs);
    connect(&vigiaMaximizada_, &QTimer::timeout, this, [this] { compruebaMaximizada(); });
}

void VentanaQt::colocaEn(Colocacion colocacion, QRect area) {
    qCDebug(registroVentana).noquote()
        << (colocacion == Colocacion::Maximizada ? "maximizada" : "en el origen")
        << "en el área de trabajo" << area;
    colocacion_ = colocacion;
    area_ = area;
}

void VentanaQt::aplicaDisenio() {
    // The desktop's fonts for the menu bar and for messages, at the layout's scale.
    setFont(aLaEscala(QApplication::font(this)));
    menuBar()->setFont(aLaEscala(QApplication::font(menuBar())));
    superficie_->setFont(fuente(disenio::fuenteVentana));
    if (respuesta_)
        respuesta_->setFont(fuente(disenio::panelPractica.fuente));
    for (const disenio::Control& d : disenio::controles) {
        QWidget& w = control(d.nombre);
        if (d.fuente)
            w.setFont(fuente(*d.fuente));
        if (d.tipo != disenio::Tipo::Label) {
            w.setGeometry(pixeles(d.left), pixeles(d.top), pixeles(d.width), pixeles(d.height));
        } else {
            w.move(pixeles(d.left), pixeles(d.top));
            w.adjustSize(); // to its caption in this font
        }
    }
}

void VentanaQt::creaControles() {
    // Created back to front, so that each one lies over those made before it.
    for (auto it = disenio::controles.rbegin(); it != disenio::controles.rend(); ++it) {
        const disenio::Control& d = *it;
        QWidget* w = nullptr;
        switch (d.tipo) {
        case disenio::Tipo::ListBox:
            w = new ListaQt(superficie_);
            break;
        case disenio::Tipo::PictureBox: {
            const QColor fondo = d.fondo ? color(*d.fondo) : palette().color(QPalette::Base);
            const QColor tinta = d.texto ? color(*d.texto) : palette().color(QPalette::WindowText);
            w = new DibujoQt(superficie_, fondo, tinta);
            break;
        }
        case disenio::Tipo::Label:
            w = new EtiquetaQt(superficie_);
            break;
        }
        w->setObjectName(qtexto(d.nombre));
        // A label's accessible name is the text it shows, which is what a screen reader must
        // read; what it is goes into its description.
        if (d.tipo == disenio::Tipo::Label)
            w->setAccessibleDescription(qtexto(d.nombreAccesible));
        else
            w->setAccessibleName(qtexto(d.nombreAccesible));
        // A control with colours of its own starts from the style's standard colours, not the
        // desktop's scheme, and takes none from it later: its frame and scroll bars look as under
        // the default scheme too, whatever light or dark scheme the desktop has.
        QPalette pal = w->palette();
        if (d.fondo || d.texto) {
            pal = w->style()->standardPalette();
            pal.setResolveMask(~QPalette::ResolveMask{0});
        }
        if (d.fondo) {
            pal.setColor(QPalette::Base, color(*d.fondo));
            pal.setColor(QPalette::Window, color(*d.fondo));
        }
        if (d.texto) {
            pal.setColor(QPalette::Text, color(*d.texto));
            pal.setColor(QPalette::WindowText, color(*d.texto));
        }
        w->setPalette(pal);
        w->setVisible(d.visible);
        controles_.emplace_back(d.nombre, w);
    }

    creaRespuesta();

    std::vector<const disenio::Control*> porFoco;
    for (const auto& d : disenio::controles)
        porFoco.push_back(&d);
    std::sort(porFoco.begin(), porFoco.end(),
              [](auto* a, auto* b) { return a->ordenFoco < b->ordenFoco; });
    // The caption is reached with Tab too, so that a screen reader user can read it; it holds
    // the focus at start-up, when no panel is open yet, and shows no sign of it. The policies
    // come first: Qt leaves a widget that takes no focus out of the order it is given.
    for (auto* d : porFoco)
        control(d->nombre).setFocusPolicy(Qt::StrongFocus);
    for (std::size_t i = 0; i + 1 < porFoco.size(); ++i) {
        setTabOrder(&control(porFoco[i]->nombre), &control(porFoco[i + 1]->nombre));
        // The answer box and its button come right after the picture they are about.
        if (porFoco[i]->nombre == "Picture1") {
            setTabOrder(&control("Picture1"), &respuesta_->caja());
            setTabOrder(&respuesta_->caja(), &respuesta_->boton());
            setTabOrder(&respuesta_->boton(), &control(porFoco[i + 1]->nombre));
        }
    }
}

void VentanaQt::creaRespuesta() {
    const auto& d = disenio::panelPractica;
    respuesta_ = new PanelRespuestaQt(superficie_);
    respuesta_->setObjectName(qtexto(d.nombre));
    respuesta_->caja().setObjectName(qtexto(d.nombre) + "Caja");
    respuesta_->boton().setObjectName(qtexto(d.nombre) + "Boton");
    respuesta_->setAccessibleName(qtexto(d.nombreAccesible));
    respuesta_->boton().setText(qtexto(d.boton));
    // Its colours are its own, as the other panels', under any colour scheme.
    QPalette pal = respuesta_->style()->standardPalette();
    pal.setResolveMask(~QPalette::ResolveMask{0});
    pal.setColor(QPalette::Window, color(d.fondo));
    pal.setColor(QPalette::WindowText, color(d.texto));
    pal.setColor(QPalette::Text, color(d.texto));
    respuesta_->setPalette(pal);
    respuesta_->setAutoFillBackground(true);
    respuesta_->setFont(fuente(d.fuente));
    respuesta_->setVisible(false);
}

void VentanaQt::anticipaFoco() {
    if (isActiveWindow())
        return;
    // The first control along the Tab order, as activation chooses it; an inactive window
    // only notes it.
    if (!focusWidget())
        focusNextPrevChild(true);
    if (auto* etiqueta = dynamic_cast<EtiquetaQt*>(focusWidget()))
        etiqueta->muestraMarco();
}

void VentanaQt::creaMenu() {
    setMenuBar(new BarraMenu(this));
    auto* estilo = new EstiloBarra;
    estilo->setParent(menuBar());
    menuBar()->setStyle(estilo);
    auto* teclado = new TecladoBarra(menuBar(), [this] {
        if (dejaBarra_ && !fin_)
            dejaBarra_();
    });
    new AltRepetido(menuBar());
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, teclado, qOverload<>(&TecladoBarra::toma));
    for (const auto& item : disenio::menu) {
        QAction* a = menuBar()->addAction(conMnemonico(item));
        a->setObjectName(qtexto(item.nombre));
        a->setEnabled(item.habilitado);
        const auto comando = item.comando;
        connect(a, &QAction::triggered, this, [this, comando] {
            if (manejador_ && !fin_)
                manejador_(comando);
        });
        acciones_.push_back(a);
        items_.push_back(std::make_unique<ItemMenuQt>(*a, *menuBar()));
    }
}

void VentanaQt::alElegir(std::function<void(disenio::Comando)> manejador) {
    manejador_ = std::move(manejador);
}

void VentanaQt::alEscapar(std::function<void()> manejador) {
    escape_ = std::move(manejador);
}

void VentanaQt::alDejarLaBarra(std::function<void()> manejador) {
    dejaBarra_ = std::move(manejador);
}

void VentanaQt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (escape_ && !fin_)
            escape_();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

QWidget& VentanaQt::control(std::string_view nombre) const {
    for (const auto& [n, w] : controles_)
        if (n == nombre)
            return *w;
    throw std::logic_error("no such control");
}

ListaQt& VentanaQt::lista(std::string_view nombre) const {
    return dynamic_cast<ListaQt&>(control(nombre));
}
DibujoQt& VentanaQt::dibujo(std::string_view nombre) const {
    return dynamic_cast<DibujoQt&>(control(nombre));
}
EtiquetaQt& VentanaQt::etiqueta(std::string_view nombre) const {
    return dynamic_cast<EtiquetaQt&>(control(nombre));
}
QAction& VentanaQt::accion(disenio::Comando comando) const {
    return *acciones_.at(static_cast<std::size_t>(comando));
}
tk::MenuItem& VentanaQt::item(disenio::Comando comando) const {
    return *items_.at(static_cast<std::size_t>(comando));
}

void VentanaQt::sigueMaximizada() {
    if (!(windowState() & Qt::WindowMaximized))
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void VentanaQt::vigilaMaximizada() {
    qCDebug(registroVentana).noquote()
        << (vigiaMaximizada_.isActive() ? "el vigía de la ventana maximizada empieza de nuevo"
                                        : "empieza el vigía de la ventana maximizada");
    vistas_ = 0;
    peticiones_ = 0;
    perdida_ = 0;
    vigiaMaximizada_.start();
}

void VentanaQt::activaAlGestionarla() {
    static constexpr int activacionesMaximas = 6; // a manager that will not activate is left be
    qCDebug(registroVentana).noquote()
        << "se pedirá activarla en cuanto el gestor de ventanas la tenga";
    activaciones_ = activacionesMaximas;
    activacionPedida_ = false;
}

void VentanaQt::compruebaActivada() {
    if (activaciones_ == 0 || !gestionada(*this))
        return;
    // Once asked, a window that has the keyboard needs no more. Before, what Qt says of it may
    // still be from the bare server, before the manager took the keyboard away.
    if (activacionPedida_ && isActiveWindow()) {
        qCDebug(registroVentana).noquote() << "activada: tiene el teclado";
        activaciones_ = 0;
        return;
    }
    pideActivar(*this);
    activacionPedida_ = true;
    --activaciones_;
}

void VentanaQt::compruebaMaximizada() {
    static constexpr int vistasMaximas = 15;    // about ten seconds of watching
    static constexpr int peticionesMaximas = 8; // a manager that will not maximise is left be
    if (fin_ || colocacion_ != Colocacion::Maximizada) {
        qCDebug(registroVentana).noquote() << "el vigía termina: la ventana no va maximizada";
        vigiaMaximizada_.stop();
        return;
    }
    if (++vistas_ >= vistasMaximas)
        vigiaMaximizada_.stop(); // after this last look
    // A manager taking the window over unmaps it for a moment: only a window lost at two looks
    // in a row is mapped again.
    perdida_ = perdidaDeVista(*this) ? perdida_ + 1 : 0;
    qCDebug(registroVentana).noquote()
        << "vigía, mirada" << vistas_ << "de" << vistasMaximas << ": maximizada"
        << (maximizadaPorElEscritorio(*this) ? "sí" : "no") << ", fuera de la pantalla" << perdida_
        << "veces seguidas, marco" << frameGeometry();
    if (perdida_ >= 2) {
        perdida_ = 0;
        vuelveAMostrar(*this);
        activaAlGestionarla();
        return; // the manager maximises it as it takes it over
    }
    compruebaActivada();
    // The frame is not compared with the work area: a manager may keep borders on a maximised
    // window, or leave it a little smaller, and asking again would change nothing.
    if (!maximizadaPorElEscritorio(*this) && peticiones_ < peticionesMaximas) {
        pideMaximizar(*this);
        ++peticiones_;
    }
}

// Positions are the frame's, from the work area's origin.
void VentanaQt::setLeft(float t) {
    if (colocacion_ == Colocacion::Maximizada)
        return sigueMaximizada();
    move(area_.x() + pixeles(t), pos().y());
}
void VentanaQt::setTop(float t) {
    if (colocacion_ == Colocacion::Maximizada)
        return sigueMaximizada();
    move(pos().x(), area_.y() + pixeles(t));
}
void VentanaQt::setWidth(float t) {
    if (colocacion_ == Colocacion::Maximizada)
        return sigueMaximizada();
    resize(pixeles(t), height());
}
void VentanaQt::setHeight(float t) {
    if (colocacion_ == Colocacion::Maximizada)
        return sigueMaximizada();
    resize(width(), pixeles(t));
}
// The menu bar and the client area, without any title bar and borders. Maximised, those differ
// from one desktop to another, and the layout keeps a margin of its own below the photograph's
// caption; placed by the program, nothing draws them, or only once the window shows (the
// offscreen platform), so that a layout made before the window shows and one made after give
// the same places.
float VentanaQt::Height() const {
    return twips(height());
}

void VentanaQt::setCaption(const std::string& texto) {
    setWindowTitle(QString::fromStdString(texto));
}

void VentanaQt::muestraError(const std::string& titulo, const std::string& texto) {
    // The program ends once the message is acknowledged: its commands are shown unavailable
    // meanwhile, also to a screen reader, which could otherwise still choose them.
    menuBar()->setEnabled(false);
    QMessageBox caja(QMessageBox::Critical, QString::fromStdString(titulo),
                     QString::fromStdString(texto), QMessageBox::Ok, this);
    caja.setFont(font()); // a window of its own: it does not take this one's font by itself
    caja.exec();
}

void VentanaQt::avisa(const std::string& texto) {
    if (aviso_)
        aviso_->close();
    if (texto.empty())
        return;
    aviso_ = new QMessageBox(QMessageBox::Information, windowTitle(), QString::fromStdString(texto),
                             QMessageBox::Ok, this);
    aviso_->setAttribute(Qt::WA_DeleteOnClose);
    aviso_->setWindowModality(Qt::NonModal);
    aviso_->setFont(font());
    aviso_->show();
}

void VentanaQt::End(int estado) {
    // Ends the event loop as soon as the current command returns; no other event is handled.
    fin_ = estado;
    hide();
    QCoreApplication::exit(estado);
}

} // namespace tkqt
