#include "qt/programa_qt.h"

#include "exercise/numero.h"
#include "qt/impresora_qt.h"
#include "qt/registro_qt.h"

#include <QByteArray>
#include <QFont>
#include <QLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QScreen>
#include <QShortcut>
#include <QtGui/qguiapplication_platform.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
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
// The handler Qt had before the program put its own in: what writes its messages out.
QtMessageHandler manejadorDeQt = nullptr;
std::vector<Aviso> retenidos;

constexpr const char* sinPantalla =
    "histograma: no se encontró ninguna pantalla gráfica (X11 o Wayland) donde mostrar la "
    "ventana.\n";
constexpr const char* sinServidorX =
    "histograma: se perdió la conexión con la pantalla gráfica (el servidor X terminó); el "
    "programa se cierra.\n";
constexpr char variableEscala[] = "QT_SCALE_FACTOR";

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
    static constexpr const char* variable = variableEscala;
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

// Whether the scale Qt took from QT_SCALE_FACTOR serves on the primary screen. A ratio under
// one can leave the logical geometry beyond any whole number: it is not read then.
bool escalaDeLaVariableSirve() {
    const QScreen* primaria = QGuiApplication::primaryScreen();
    const double razon = primaria->devicePixelRatio();
    const bool sirve =
        escalaSirve(razon, razon >= 1 ? QSizeF(primaria->availableGeometry().size()) : QSizeF());
    qCDebug(registroEscala).noquote()
        << "QT_SCALE_FACTOR da" << razon << "píxeles de la pantalla por píxel en"
        << primaria->availableGeometry() << (sirve ? ": sirve" : ": no sirve");
    return sirve;
}

// Where the desktop's scale leaves the primary screen's work area fewer logical pixels than the
// layout was made for, the part of that scale the program keeps (see twipsPorPixelPara); none
// where it keeps the desktop's. Lowered in Qt's own scale rather than in the program's fonts and
// lengths: Qt sizes fonts, their lines and its menu bar's margins in whole logical pixels, which
// at the desktop's scale of 2 are two of the screen's, and text shrunk inside them came out
// smaller than the layout around it (15-pixel text as 20 pixels where the layout keeps 1.37, its
// lines 22 pixels apart where they were 18) while the menu bar kept its margins at the desktop's
// scale.
std::optional<double> factorDeLaEscalaGuardada() {
    const QScreen* primaria = QGuiApplication::primaryScreen();
    const double razon = primaria->devicePixelRatio();
    const double twips = twipsPorPixelPara(QSizeF(primaria->availableGeometry().size()), razon);
    if (!(twips > twipsPorPixelDiseno))
        return std::nullopt;
    // A hair under the exact factor, so that the work area's rounding to whole logical pixels
    // cannot leave it one pixel short of the design screen.
    static constexpr double holgura = 1e-9;
    return twipsPorPixelDiseno / twips * (1 - holgura);
}

// The application, made with what Qt says meanwhile held back; ends the process where there is
// no screen.
std::unique_ptr<QApplication> creaAplicacion(int& argc, char** argv) {
    retenidos.clear();
    manejadorDeQt = qInstallMessageHandler(retiene);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(manejadorDeQt);
    // A plugin may also come up without a single screen (linuxfb without a framebuffer): the
    // layout needs one.
    if (QGuiApplication::screens().isEmpty() || !QGuiApplication::primaryScreen()) {
        std::fputs(sinPantalla, stderr);
        app.reset();
        std::exit(EXIT_FAILURE);
    }
    return app;
}

// The X server's connection, once the application has one; read by vigilaConexion on any
// thread, written before it is installed.
xcb_connection_t* conexionX = nullptr;

// Qt's X11 platform ends the process with an English line of its own when the connection to
// the X server breaks (the server ended or was killed), and tells it as a message first: any
// message while the connection is broken ends the program with the Spanish line instead.
void vigilaConexion(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (conexionX && xcb_connection_has_error(conexionX)) {
        std::fputs(sinServidorX, stderr);
        std::_Exit(EXIT_FAILURE); // nothing is left to tidy on a screen that is gone
    }
    manejadorDeQt(tipo, contexto, texto);
}

} // namespace

bool escalaSirve(double razon, QSizeF area) {
    // The layout's pixels never smaller than the screen's, as the program's own rule has it.
    if (!std::isfinite(razon) || razon < 1 || !std::isfinite(area.width()) ||
        !std::isfinite(area.height()) || area.isEmpty())
        return false;
    // Controls are placed on whole logical pixels: at more than two of the layout's pixels to
    // one, the layout's narrowest gaps (five pixels between panels) would close.
    static constexpr double maximoPorPixel = 2;
    return twipsPorPixelPara(area, razon) <= maximoPorPixel * twipsPorPixelDiseno;
}

std::unique_ptr<QApplication> abreAplicacion(int& argc, char** argv) {
    descartaEscalaInvalida();
    // The arguments as given, for a second application: Qt takes its own out of them.
    static int argcCopia = argc;
    static std::vector<char*> argvCopia(argv, argv + argc + 1);
    auto app = creaAplicacion(argc, argv);
    // Qt reads the variable as the application is made: a new scale needs a new application.
    const auto rehace = [&] {
        app.reset();
        argc = argcCopia;
        std::copy(argvCopia.begin(), argvCopia.end(), argv);
        app = creaAplicacion(argc, argv);
    };
    if (!qEnvironmentVariableIsEmpty(variableEscala) && !escalaDeLaVariableSirve()) {
        std::fprintf(stderr,
                     "histograma: se ignora QT_SCALE_FACTOR=\"%s\", una escala con la que la "
                     "ventana no cabe en la pantalla o no se puede leer; se usa la escala del "
                     "escritorio.\n",
                     qgetenv(variableEscala).constData());
        qunsetenv(variableEscala);
        rehace();
    }
    if (const auto factor = factorDeLaEscalaGuardada()) {
        // Qt then measures every text, line and margin in the layout's own pixels, as on the
        // design screen. The variable is the desktop's again once read, for whatever the
        // program starts.
        const QByteArray delEscritorio = qgetenv(variableEscala);
        const double base = delEscritorio.isEmpty() ? 1 : delEscritorio.trimmed().toDouble();
        qputenv(variableEscala, QByteArray::number(base * *factor, 'g', 17));
        rehace();
        if (delEscritorio.isEmpty())
            qunsetenv(variableEscala);
        else
            qputenv(variableEscala, delEscritorio);
        escalaPropia = *factor;
        qCDebug(registroEscala).noquote()
            << "se dibuja a" << *factor << "de la escala del escritorio:"
            << QGuiApplication::primaryScreen()->devicePixelRatio()
            << "píxeles de la pantalla por píxel en"
            << QGuiApplication::primaryScreen()->availableGeometry();
    }
    for (const Aviso& a : retenidos)
        manejadorDeQt(a.tipo, QMessageLogContext(nullptr, 0, nullptr, a.categoria.constData()),
                      a.texto);
    retenidos.clear();
    if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) {
        conexionX = x11->connection();
        manejadorDeQt = qInstallMessageHandler(vigilaConexion);
    }
    return app;
}

std::unique_ptr<QTranslator> traduceQt() {
    // qtbase holds every text of Qt Widgets' dialogs; qt_es only names it and the modules the
    // program does not use.
    auto traductor = std::make_unique<QTranslator>();
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traductor->load(QStringLiteral("qtbase_es"), carpeta) ||
        !QCoreApplication::installTranslator(traductor.get())) {
        std::fprintf(stderr,
                     "histograma: no se encuentran las traducciones de Qt al español en %s "
                     "(paquete qt6-translations-l10n): los diálogos de Qt se muestran en "
                     "inglés.\n",
                     qUtf8Printable(carpeta));
        return nullptr;
    }
    return traductor;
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

std::string textoSeguro(std::string_view texto) {
    static constexpr std::size_t maximo = 40; // characters: one line of a terminal, with the rest
    std::string r;
    std::size_t caracteres = 0;
    const auto escapa = [&r](unsigned char c) {
        static constexpr char cifras[] = "0123456789abcdef";
        r += "\\x";
        r += cifras[c >> 4];
        r += cifras[c & 0xF];
    };
    for (std::size_t i = 0; i < texto.size(); ++caracteres) {
        if (caracteres == maximo)
            return r + "…";
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                escapa(c);
            else
                r += static_cast<char>(c);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence of a printable character is kept; the C1 controls
        // (U+0080 to U+009F, which terminals obey too) and any stray byte are escaped.
        const std::size_t largo = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        bool valida = largo > 0 && largo <= 4 && c < 0xF5 && i + largo <= texto.size();
        for (std::size_t k = 1; valida && k < largo; ++k)
            valida = (static_cast<unsigned char>(texto[i + k]) & 0xC0) == 0x80;
        if (valida && largo == 3)
            valida = !(c == 0xE0 && static_cast<unsigned char>(texto[i + 1]) < 0xA0) &&
                     !(c == 0xED && static_cast<unsigned char>(texto[i + 1]) >= 0xA0);
        if (valida && largo == 4)
            valida = !(c == 0xF0 && static_cast<unsigned char>(texto[i + 1]) < 0x90) &&
                     !(c == 0xF4 && static_cast<unsigned char>(texto[i + 1]) >= 0x90);
        if (valida && c == 0xC2 && static_cast<unsigned char>(texto[i + 1]) < 0xA0)
            valida = false;
        if (!valida) {
            escapa(c);
            ++i;
            continue;
        }
        r.append(texto.substr(i, largo));
        i += largo;
    }
    return r;
}

namespace {

// Qt's own options, which QApplication takes out of the command line itself: those of Qt GUI, of
// Qt Widgets and of the X11 platform plugin, with one dash or two. Most take the next argument
// as their value; a few take it after "=" too, or only so.
enum class Valor { Ninguno, Siguiente, SiguienteOIgual, Igual };
struct OpcionQt {
    std::string_view nombre;
    Valor valor;
};
constexpr std::array<OpcionQt, 23> opcionesQt = {{
    {"platform", Valor::Siguiente},
    {"platformpluginpath", Valor::Siguiente},
    {"platformtheme", Valor::Siguiente},
    {"plugin", Valor::Siguiente},
    {"qwindowgeometry", Valor::Siguiente},
    {"geometry", Valor::Siguiente},
    {"qwindowicon", Valor::Siguiente},
    {"icon", Valor::Siguiente},
    {"qwindowtitle", Valor::Siguiente},
    {"title", Valor::Siguiente},
    {"display", Valor::Siguiente},
    {"name", Valor::Siguiente},
    {"session", Valor::Siguiente},
    {"visual", Valor::Siguiente},
    {"style", Valor::SiguienteOIgual},
    {"stylesheet", Valor::SiguienteOIgual},
    {"qmljsdebugger", Valor::Igual},
    {"reverse", Valor::Ninguno},
    {"widgetcount", Valor::Ninguno},
    {"nograb", Valor::Ninguno},
    {"dograb", Valor::Ninguno},
    {"sync", Valor::Ninguno},
    {"testability", Valor::Ninguno},
}};

// The option of Qt's that argumento is, if it is one, as Qt reads it.
const OpcionQt* opcionDeQt(std::string_view argumento) {
    if (!argumento.starts_with('-'))
        return nullptr;
    argumento.remove_prefix(argumento.starts_with("--") ? 2 : 1);
    const std::size_t igual = argumento.find('=');
    const std::string_view nombre = argumento.substr(0, igual);
    for (const OpcionQt& o : opcionesQt)
        if (o.nombre == nombre) {
            const bool conIgual = igual != std::string_view::npos;
            switch (o.valor) {
            case Valor::Igual:
                return conIgual ? &o : nullptr;
            case Valor::SiguienteOIgual:
                return &o;
            case Valor::Siguiente:
            case Valor::Ninguno:
                return conIgual ? nullptr : &o;
            }
        }
    return nullptr;
}

} // namespace

// The usage, short: the program's options, and Qt's by where they are described.
constexpr const char* uso =
    "Uso: histograma [--ejercicio N] [opciones de Qt]\n"
    "Muestra, paso a paso, cómo dibujar en papel cuadriculado el histograma de una tabla de\n"
    "frecuencias agrupada.\n"
    "\n"
    "  --ejercicio N   el primer «Ejercicio» es el número N, un número entero de 1 a 999999:\n"
    "                  la misma tabla que da la página web con #ejercicio=N; sin él, cada\n"
    "                  ejercicio se elige al azar\n"
    "  -h, --help      muestra esta ayuda y termina\n"
    "  --version       muestra la versión y termina\n"
    "\n"
    "Las opciones de Qt (-platform, -display, -style, -reverse…) son las de QGuiApplication y\n"
    "QApplication: https://doc.qt.io/qt-6/qguiapplication.html#supported-command-line-options\n";

Ordenes leeOrdenes(int argc, char** argv) {
    static constexpr std::string_view opcion = "--ejercicio";
    static constexpr std::string_view espera =
        ": --ejercicio espera un número entero de 1 a 999999.\n";
    const auto rechazo = [](const std::string& que, std::string_view por) {
        return Ordenes{0, "histograma: " + que + std::string(por), ""};
    };
    Ordenes ordenes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        std::optional<std::string_view> valor;
        if (argumento == "--help" || argumento == "-h")
            return Ordenes{0, "", uso};
        if (argumento == "--version")
            return Ordenes{0, "", "histograma " HISTOGRAMA_VERSION "\n"};
        if (argumento == opcion) {
            if (i + 1 >= argc)
                return rechazo("falta el número de ejercicio", espera);
            valor = argv[++i];
        } else if (argumento.starts_with(std::string(opcion) + "=")) {
            valor = argumento.substr(opcion.size() + 1);
        } else if (const OpcionQt* qt = opcionDeQt(argumento)) {
            // Its value is Qt's to judge, and not an option of the program's.
            const bool siguiente =
                qt->valor == Valor::Siguiente || qt->valor == Valor::SiguienteOIgual;
            if (siguiente && argumento.find('=') == std::string_view::npos && i + 1 < argc)
                ++i;
            continue;
        } else {
            // A misspelt --ejercicio would otherwise give a random table without a word.
            return rechazo("«" + textoSeguro(argumento) + "» no es una opción de histograma",
                           ": las opciones son --ejercicio N, con N un número entero de 1 a "
                           "999999, y las de Qt (histograma --help las describe).\n");
        }
        const auto numero = leeNumero(*valor);
        if (!numero)
            return rechazo("«" + textoSeguro(*valor) + "» no es un número de ejercicio", espera);
        ordenes.numero = *numero;
    }
    return ordenes;
}

namespace {
using disenio::Comando;

// The pipe through which a signal handler hands its signal to the event loop: a handler may
// call almost nothing, and certainly not the program's logic.
std::array<int, 2> tuberiaSenales{-1, -1};

void anotaSenal(int senal) {
    const int guardado = errno; // the code the handler interrupted may be about to read it
    const auto byte = static_cast<unsigned char>(senal);
    // A full pipe already holds a signal the loop has yet to read, which ends the program too.
    [[maybe_unused]] const ssize_t escrito = ::write(tuberiaSenales[1], &byte, 1);
    errno = guardado;
}
} // namespace

ProgramaQt::ProgramaQt()
    : ventana_(cargaFoto()), form_(controlesDe(pantalla_, ventana_, ventana_, azar_)) {
    ventana_.alElegir([this](Comando c) { form_.ejecuta(c); });
    ventana_.alEscapar([this] { form_.escapa(); });
    ventana_.alDejarLaBarra([this] { form_.barraDejada(); });
    // Every move of the focus reaches the program, which says where it goes when it must.
    QObject::connect(qApp, &QApplication::focusChanged, &sigueFoco_,
                     [this](QWidget*, QWidget*) { form_.focoMovido(); });
    // What the student does in a practice goes to the logic, which judges it.
    ventana_.respuesta().alComprobar([this] { form_.compruebaRespuesta(); });
    ventana_.dibujo("Picture1").alMoverBarra([this](int barra, tk::PasoBarra paso) {
        form_.mueveBarra(barra, paso);
    });
    ventana_.dibujo("Picture1").alMarcarBarra([this](float x, float y) { form_.marcaBarra(x, y); });
    ventana_.colocaEn(colocacionDelEscritorio(), pantalla_.area());
    // Printing is a shortcut of the window, as in any program; the menu keeps its commands.
    auto* imprimir = new QShortcut(QKeySequence::Print, &ventana_);
    QObject::connect(imprimir, &QShortcut::activated, &ventana_, [this] { imprime(); });
}

void ProgramaQt::imprime() {
    if (fin() || form_.impresion(tk::A4).paginas.empty())
        return;
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPageOrientation(QPageLayout::Portrait);
    // The name a file printed to is offered under.
    const std::int32_t numero = form_.ej.numero;
    impresora.setDocName(numero > 0 ? QString("ejercicio-%1").arg(numero) : QString("histograma"));
    QPrintDialog dialogo(&impresora, &ventana_);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialogo.exec() == QDialog::Accepted)
        imprimeEn(impresora);
}

bool ProgramaQt::imprimeEn(QPrinter& impresora) {
    const tk::Impresion impresion = form_.impresion(formatoDe(impresora));
    if (fin() || impresion.paginas.empty())
        return false;
    const FinImpresion fin = pintaImpresion(impresora, impresion);
    if (fin == FinImpresion::Hecha)
        return true;
    QMessageBox::warning(&ventana_, QStringLiteral("Imprimir"),
                         fin == FinImpresion::SinSitio
                             ? QStringLiteral("No se pudo imprimir: no queda sitio en el disco "
                                              "para el archivo elegido. Libere espacio o elija "
                                              "otra carpeta.")
                             : QStringLiteral("No se pudo imprimir: la impresora o el archivo "
                                              "elegido no están disponibles."));
    return false;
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
    // A manager busy elsewhere may take the window over late, as one that starts later does.
    ventana_.vigilaMaximizada();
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

void ProgramaQt::terminaConSenales() {
    if (tuberiaSenales[0] < 0 && ::pipe2(tuberiaSenales.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("histograma: pipe2");
        return; // the signals keep their default action
    }
    senales_ = std::make_unique<QSocketNotifier>(tuberiaSenales[0], QSocketNotifier::Read);
    QObject::connect(senales_.get(), &QSocketNotifier::activated, &ventana_, [this] {
        unsigned char senal = 0;
        while (::read(tuberiaSenales[0], &senal, 1) == 1) {
        }
        if (fin())
            return;
        form_.ejecuta(Comando::Salir);
        // While the message of a run-time error waits, the logic takes no command; the signal
        // ends the program all the same, as the message's own end would.
        if (!fin())
            ventana_.End(0);
    });
    struct sigaction accion {};
    accion.sa_handler = anotaSenal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART; // the toolkit's calls go on where a signal interrupts them
    for (const int senal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(senal, &accion, nullptr);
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
    reajustaEn(colocacion, area);
}

void ProgramaQt::reajustaEn(Colocacion colocacion, QRect area) {
    QScreen* primaria = QGuiApplication::primaryScreen();
    if (fin() || !primaria)
        return;
    const bool maximizada = ventana_.windowState() & Qt::WindowMaximized;
    const double antes = twipsPorPixel;
    const bool otroEscritorio = colocacion != ventana_.colocacion() || area != pantalla_.area();
    const bool llegaGestor =
        colocacion == Colocacion::Maximizada && ventana_.colocacion() != Colocacion::Maximizada;
    pantalla_.fijaArea(area);
    const bool otraEscala = twipsPorPixel != antes;
    const bool otroTamano =
        colocacion == Colocacion::Maximizada && maximizada && ventana_.size() != tamanoReajustado_;
    if (!otroEscritorio && !otraEscala && !otroTamano) {
        qCDebug(registroVentana).noquote() << "sin nada que reajustar en" << area;
        return;
    }
    if (registroVentana().isDebugEnabled()) {
        QStringList por;
        if (otroEscritorio)
            por << QStringLiteral("otra colocación o área de trabajo");
        if (otraEscala)
            por << QStringLiteral("otra escala");
        if (otroTamano)
            por << QStringLiteral("otro tamaño de la ventana");
        qCDebug(registroVentana).noquote() << "se reajusta por" << por.join(QStringLiteral(", "))
                                           << "; ventana" << ventana_.size();
    }
    ventana_.colocaEn(colocacion, area);

    if (colocacion == Colocacion::Maximizada) {
        // Maximised again on the primary screen: a screen that has gone may have left it on
        // another, and a window manager maximises it on the screen it lies on. The window is
        // never hidden and shown again for it: a manager that is just taking it over could
        // drop it unmapped, for good.
        if (!primaria->geometry().contains(ventana_.frameGeometry().center())) {
            ventana_.setWindowState(ventana_.windowState() & ~Qt::WindowMaximized);
            ventana_.setGeometry(QRect(area.topLeft(), ventana_.size()).intersected(area));
        }
        if (!(ventana_.windowState() & Qt::WindowMaximized) || !maximizadaPorElEscritorio(ventana_))
            pideMaximizar(ventana_);
    } else if (maximizada) {
        // No window manager any more: the layout places the window itself.
        ventana_.setWindowState(Qt::WindowNoState);
    }

    ventana_.aplicaDisenio();
    form_.reajusta();
    ventana_.update();
    tamanoReajustado_ = ventana_.size();
    if (llegaGestor)
        ventana_.activaAlGestionarla();
    if (colocacion == Colocacion::Maximizada)
        ventana_.vigilaMaximizada();
}

} // namespace tkqt
