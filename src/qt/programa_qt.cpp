#include "qt/programa_qt.h"

#include <QByteArray>
#include <QFont>
#include <QLayout>
#include <QPointer>
#include <QScreen>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tkqt {

void sinBusPropio() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Without that variable D-Bus first looks for the per-user bus of the session in the
    // runtime folder, and only then starts one; where that bus exists it is the desktop's own.
    const QByteArray carpeta = qgetenv("XDG_RUNTIME_DIR");
    struct stat datos {};
    if (!carpeta.isEmpty() && ::stat((carpeta + "/bus").constData(), &datos) == 0 &&
        S_ISSOCK(datos.st_mode))
        return;
    // An address of no known kind: every connection to it fails at once and starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

namespace {

// What Qt says while the application is being made, held until it is known whether a screen
// was found: with none, Qt's English advice (to reinstall) would only mislead.
struct Aviso {
    QtMsgType tipo;
    QByteArray categoria;
    QString texto;
};
QtMessageHandler anterior = nullptr;
std::vector<Aviso> retenidos;

constexpr const char* sinPantalla =
    "histograma: no se encontró ninguna pantalla gráfica (X11 o Wayland) donde mostrar la "
    "ventana.\n";

void retiene(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    // Every platform plugin that ends the start-up found no screen to work on: one that cannot
    // be loaded or connected ("platform plugin"), eglfs without a DRM device ("Could not find
    // DRM device!"), and the like. None of them leaves anything the user could act on but the
    // lack of a screen.
    if (tipo == QtFatalMsg) {
        std::fputs(sinPantalla, stderr);
        std::_Exit(EXIT_FAILURE); // before Qt's abort: no core, no crash report
    }
    retenidos.push_back({tipo, QByteArray(contexto.category), texto});
}

// Qt takes QT_SCALE_FACTOR as it comes: zero, a negative number or nan leave it with no
// window size it can use, and the process waits forever with nothing on screen.
void descartaEscalaInvalida() {
    static constexpr char variable[] = "QT_SCALE_FACTOR";
    if (qEnvironmentVariableIsEmpty(variable))
        return;
    const QByteArray valor = qgetenv(variable);
    bool numero = false;
    const double escala = valor.trimmed().toDouble(&numero);
    if (numero && std::isfinite(escala) && escala > 0)
        return;
    std::fprintf(stderr,
                 "histograma: se ignora QT_SCALE_FACTOR=\"%s\", que no es un número positivo; "
                 "se usa la escala del escritorio.\n",
                 valor.constData());
    qunsetenv(variable);
}

} // namespace

std::unique_ptr<QApplication> abreAplicacion(int& argc, char** argv) {
    descartaEscalaInvalida();
    retenidos.clear();
    anterior = qInstallMessageHandler(retiene);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(anterior);
    // A plugin may also come up without a single screen (linuxfb without a framebuffer): the
    // layout needs one.
    if (QGuiApplication::screens().isEmpty() || !QGuiApplication::primaryScreen()) {
        std::fputs(sinPantalla, stderr);
        app.reset();
        std::exit(EXIT_FAILURE);
    }
    for (const Aviso& a : retenidos)
        anterior(a.tipo, QMessageLogContext(nullptr, 0, nullptr, a.categoria.constData()), a.texto);
    retenidos.clear();
    return app;
}

void registraFuentes() {
    // Verdana is not free; DejaVu Sans (fonts-dejavu-core) was drawn from the same Bitstream
    // Vera design family of wide, open letters and keeps the line widths closest. Where it is
    // missing (another distribution, a minimal install), the proportional sans-serif fonts
    // those ship instead; without any of them fontconfig may offer a monospaced font, whose
    // wider lines no longer fit the panels.
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans",
                                           "Arimo", "Noto Sans", "Nimbus Sans", "FreeSans"});
}

namespace {
using disenio::Comando;
}

ProgramaQt::ProgramaQt()
    : ventana_(cargaFoto()), form_(controlesDe(pantalla_, ventana_, ventana_, azar_)) {
    ventana_.alElegir([this](Comando c) { form_.ejecuta(c); });
    ventana_.alEscapar([this] { form_.escapa(); });
    ventana_.colocaEn(colocacionDelEscritorio(), pantalla_.area());
}

void ProgramaQt::carga() {
    if (ventana_.colocacion() != Colocacion::Maximizada)
        form_.carga();
}

void ProgramaQt::muestra() {
    if (ventana_.colocacion() != Colocacion::Maximizada) {
        antesDelPrimerMarco(ventana_, {});
        ventana_.show();
        return;
    }
    antesDelPrimerMarco(ventana_, [this] {
        if (areaSoloAlMaximizar()) {
            pantalla_.fijaArea(QRect(pantalla_.area().topLeft(), ventana_.frameGeometry().size()));
            ventana_.colocaEn(Colocacion::Maximizada, pantalla_.area());
            ventana_.aplicaDisenio();
        }
        form_.carga();
        ventana_.anticipaFoco();
        // What the start-up changed in the menu bar's size lays the window out again at once,
        // not in a later pass of the event loop that would paint a second picture.
        if (QLayout* disposicion = ventana_.layout())
            disposicion->activate();
        // The desktop's sizing of the window, which came just before, is laid out already.
        tamanoReajustado_ = ventana_.size();
    });
    // Maximised before it is first mapped, so that the desktop gives the window its final size
    // at once.
    ventana_.setWindowState(
        (ventana_.windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) |
        Qt::WindowMaximized);
    ventana_.show();
}

void ProgramaQt::sigueAlEscritorio() {
    // Long enough to gather one change's signals, short enough to seem at once.
    static constexpr int esperaMs = 150;
    reajuste_.setSingleShot(true);
    reajuste_.setInterval(esperaMs);
    QObject::connect(&reajuste_, &QTimer::timeout, &ventana_, [this] { reajusta(); });
    tamanoReajustado_ = ventana_.size();
    vigia_ = std::make_unique<VigiaEscritorio>(ventana_, [this] { reajuste_.start(); });
}

void ProgramaQt::reajusta() {
    QScreen* primaria = QGuiApplication::primaryScreen();
    if (fin() || !primaria)
        return; // without a screen, the last layout stays until one comes back
    const Colocacion colocacion = colocacionDelEscritorio();
    QRect area = primaria->availableGeometry();
    const bool maximizada = ventana_.windowState() & Qt::WindowMaximized;
    if (colocacion == Colocacion::Maximizada && areaSoloAlMaximizar() && maximizada)
        area = QRect(area.topLeft(), ventana_.frameGeometry().size());
    const double antes = twipsPorPixel;
    const bool otroEscritorio = colocacion != ventana_.colocacion() || area != pantalla_.area();
    pantalla_.fijaArea(area);
    const bool otraEscala = twipsPorPixel != antes;
    const bool otroTamano =
        colocacion == Colocacion::Maximizada && maximizada && ventana_.size() != tamanoReajustado_;
    if (!otroEscritorio && !otraEscala && !otroTamano)
        return;
    ventana_.colocaEn(colocacion, area);
    // The window's own focus, which it keeps also while inactive (no window manager gives it
    // the keyboard), taken before the window may be hidden below and the panels are.
    const QPointer<QWidget> foco = ventana_.focusWidget();

    if (colocacion == Colocacion::Maximizada) {
        // Maximised again on the primary screen: a window manager that has just started, or
        // a screen that has gone, may have left it anywhere, and a window manager maximises
        // it on the screen it lies on. Shown anew, the window is managed from scratch.
        const QRect marco = ventana_.frameGeometry();
        if (!ventana_.isVisible() || !maximizada ||
            !primaria->geometry().contains(marco.center())) {
            ventana_.hide();
            ventana_.setGeometry(QRect(area.topLeft(), ventana_.size()).intersected(area));
            ventana_.setWindowState(Qt::WindowMaximized);
            ventana_.show();
        }
    } else if (maximizada) {
        // No window manager any more: the layout places the window itself.
        ventana_.setWindowState(Qt::WindowNoState);
    }

    ventana_.aplicaDisenio();
    form_.reajusta();
    if (foco && foco->isVisible() && foco->window() == &ventana_)
        foco->setFocus(Qt::OtherFocusReason);
    ventana_.update();
    tamanoReajustado_ = ventana_.size();
    if (colocacion == Colocacion::Maximizada)
        compruebaMaximizada(0);
}

void ProgramaQt::compruebaMaximizada(int intentos) {
    static constexpr int intentosMaximos = 5;
    static constexpr int esperaMs = 700; // a window manager's answer, on a loaded machine
    QTimer::singleShot(esperaMs, &ventana_, [this, intentos] {
        if (fin() || ventana_.colocacion() != Colocacion::Maximizada ||
            pantalla_.area().contains(ventana_.frameGeometry()))
            return;
        // Asked again: the same state would be no change to Qt, so it is left for a moment.
        ventana_.setWindowState(ventana_.windowState() & ~Qt::WindowMaximized);
        ventana_.setWindowState(ventana_.windowState() | Qt::WindowMaximized);
        if (intentos + 1 < intentosMaximos)
            compruebaMaximizada(intentos + 1);
    });
}

} // namespace tkqt
