// Printing from the desktop program: Ctrl+P opens the system's print dialog, in Spanish, whose
// "print to file" makes a PDF; the PDF is read back with poppler-utils and checked against what
// the window shows (the statement's rows, the number, the steps, the squared paper).
#include "ayudante_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

namespace pruebaqt {
namespace {

QJsonArray comoJson(const QStringList& lineas) {
    QJsonArray a;
    for (const QString& l : lineas)
        a.append(l);
    return a;
}

// What the window shows, as comprueba_pdf.py expects it.
QJsonObject loMostrado(Programa& p, double ancho, double alto) {
    const Form1& form = p.p->form();
    tkqt::ListaQt& ayuda = p.lista("List2");
    return QJsonObject{
        {"ancho", ancho},
        {"alto", alto},
        {"numero", form.ej.numero},
        {"enunciado", comoJson(Programa::lineas(p.lista("List1")))},
        {"pasos", comoJson(ayuda.isVisible() ? Programa::lineas(ayuda) : QStringList())},
        {"columnas", 2 * (form.ej.nInt.valor() + 5)},
        {"filas", 2 * (form.ej.frecMax.valor() + 5)},
        // The first bar is drawn at step 14.
        {"barras", form.pasoActual.valor() > 14},
    };
}

// Reads the PDF back with poppler-utils; the check's own report on failure.
void compruebaPdf(const QString& pdf, const QJsonObject& esperado) {
    const QString ruta = pdf + ".json";
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(esperado).toJson());
    f.close();
    QProcess lector;
    lector.setProcessChannelMode(QProcess::MergedChannels);
    lector.start("/usr/bin/python3", {COMPRUEBA_PDF, pdf, ruta});
    ASSERT_TRUE(lector.waitForFinished(120000));
    const QString informe = QString::fromUtf8(lector.readAll());
    EXPECT_EQ(lector.exitCode(), 0) << informe.toStdString();
    std::cout << informe.toStdString();
}

// A printer that writes the PDF named, as the print dialog's "print to file" sets one up.
struct ImpresoraPdf : QPrinter {
    explicit ImpresoraPdf(const QString& pdf) : QPrinter(QPrinter::HighResolution) {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(pdf);
    }
};

struct Caso {
    const char* nombre;
    int ayudas; // "Ayuda" after the command that makes the exercise
    QPageSize::PageSizeId hoja;
    double ancho, alto; // mm
};

// The exercise of this number as comando makes it, with c's "Ayuda", printed on c's sheet
// through the Qt layer's printing to a new PDF, pdf.
void imprimeCaso(Programa& p, Comando comando, std::int32_t numero, const Caso& c,
                 const QString& pdf) {
    p.elige(comando);
    p.p->form().ej.numero = numero;
    for (int i = 0; i < c.ayudas; ++i)
        p.elige(Comando::Ayuda);
    QFile::remove(pdf);
    ImpresoraPdf impresora(pdf);
    impresora.setPageSize(QPageSize(c.hoja));
    ASSERT_TRUE(p.p->imprimeEn(impresora));
}

using En1024_Impresion = ConProgramaParam<Caso>;

// The worksheet, a solution half way and the whole solution, on A4 and Letter, through the
// Qt layer's printing on a PDF printer.
TEST_P(En1024_Impresion, ImprimeLoMostradoEnPdf) {
    const Caso& c = GetParam();
    const QString pdf = artefacto(QString("impresion_%1.pdf").arg(c.nombre));
    ASSERT_NO_FATAL_FAILURE(imprimeCaso(p, Comando::Ejercicio, 4321, c, pdf));
    compruebaPdf(pdf, loMostrado(p, c.ancho, c.alto));
}

INSTANTIATE_TEST_SUITE_P(, En1024_Impresion,
                         testing::Values(Caso{"enunciado_A4", 0, QPageSize::A4, 210, 297},
                                         Caso{"mitad_Carta", 9, QPageSize::Letter, 215.9, 279.4},
                                         Caso{"solucion_A4", 15, QPageSize::A4, 210, 297},
                                         Caso{"solucion_Carta", 15, QPageSize::Letter, 215.9,
                                              279.4}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// What a practice's sheet shows: its questions, each with the answer line expected under it.
QJsonArray preguntasDe(Programa& p) {
    const Form1& form = p.p->form();
    LoMostrado m{.ej = form.ej, .enunciado = {}, .tabla = {}, .pasos = {}};
    form.practica().alPapel(m, form.papel);
    QJsonArray a;
    for (std::size_t i = 0; i < m.preguntas.size(); ++i) {
        // A room to write in is found by its start.
        const std::string& r = m.respuestas[i];
        const std::size_t hueco = r.find('_');
        a.append(QJsonObject{
            {"texto", QString::fromStdString(m.preguntas[i])},
            {"respuesta", QString::fromStdString(hueco == r.npos ? r : r.substr(0, hueco + 1))}});
    }
    return a;
}

using En1024_ImpresionPractica = ConProgramaParam<Caso>;

// A practice printed: the worksheet (its questions with room to answer them under blank paper,
// no step), and the solution half way and whole (the answers given so far, the steps shown).
TEST_P(En1024_ImpresionPractica, ImprimeLasPreguntasEnPdf) {
    const Caso& c = GetParam();
    const QString pdf = artefacto(QString("impresion_practica_%1.pdf").arg(c.nombre));
    ASSERT_NO_FATAL_FAILURE(imprimeCaso(p, Comando::Practicar, 8642, c, pdf));
    QJsonObject esperado = loMostrado(p, c.ancho, c.alto);
    // The steps shown, as the help panel showed them before the practice's summary took it.
    QJsonArray pasos;
    const Form1& form = p.p->form();
    for (int paso = 2; c.ayudas > 0 && paso < form.pasoActual.valor() && paso <= ultimoPaso; ++paso)
        for (const std::string& l : lineasPaso(paso, form.ej, form.papel))
            pasos.append(QString::fromStdString(l));
    esperado["pasos"] = pasos;
    esperado["preguntas"] = preguntasDe(p);
    compruebaPdf(pdf, esperado);
}

INSTANTIATE_TEST_SUITE_P(, En1024_ImpresionPractica,
                         testing::Values(Caso{"hoja_A4", 0, QPageSize::A4, 210, 297},
                                         Caso{"mitad_Carta", 3, QPageSize::Letter, 215.9, 279.4},
                                         Caso{"solucion_A4", 10, QPageSize::A4, 210, 297}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Ctrl+P as a student presses it: nothing before an exercise is shown; with one, the system's
// print dialog, whose "print to file" writes the PDF.
TEST(En1024_ImpresionDialogo, CtrlPAbreElDialogoDeImpresion) {
    // A program ended by an earlier test (QCoreApplication::exit) leaves Qt ending every event
    // loop at once, a dialog's too, until the application's own loop has run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    Programa p;
    // Each Ctrl+P is looked at once, before the next is pressed: a look still pending from the
    // one before would take the next one's dialog for its own.
    bool dialogo = false, mirado = false;
    const auto mira = [&dialogo, &mirado](const QString& archivo) {
        mirado = false;
        QTimer::singleShot(0, [&dialogo, &mirado, archivo] {
            mirado = true;
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            dialogo = d != nullptr;
            if (!d)
                return;
            if (archivo.isEmpty())
                return d->reject();
            if (auto* nombre = d->findChild<QLineEdit*>("filename"))
                nombre->setText(archivo);
            d->printer()->setOutputFileName(archivo);
            d->accept();
        });
    };
    ASSERT_TRUE(p.activa());
    // The keys go where the keyboard focus is (after "Ejercicio", the statement's first line).
    const auto ctrlP = [&p, &mirado] {
        p.tecla(Qt::Key_P, Qt::ControlModifier);
        return QTest::qWaitFor([&mirado] { return mirado; });
    };
    mira({});
    ASSERT_TRUE(ctrlP());
    EXPECT_FALSE(dialogo) << "sin ejercicio no hay nada que imprimir";

    p.elige(Comando::Ejercicio);
    const QString pdf = artefacto("impresion_dialogo.pdf");
    QFile::remove(pdf);
    mira(pdf);
    ASSERT_TRUE(ctrlP());
    ASSERT_TRUE(dialogo);
    ASSERT_TRUE(QFile::exists(pdf));
    // The sheet the dialog chose, whichever this machine's default is.
    QPrinter hoja;
    const QSizeF mm = hoja.pageLayout().fullRect(QPageLayout::Millimeter).size();
    compruebaPdf(pdf, loMostrado(p, mm.width(), mm.height()));
}

// The print dialog as the program opens it speaks Spanish: its buttons, its labels and its own
// warnings, with Qt's translations as the program installs them.
TEST(En1024_ImpresionDialogo, ElDialogoDeImpresionHablaEspanol) {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    const auto traductor = tkqt::traduceQt();
    ASSERT_NE(traductor, nullptr) << "sin las traducciones de Qt (qt6-translations-l10n)";
    Programa p;
    p.elige(Comando::Ejercicio);
    ASSERT_TRUE(p.activa());

    QStringList botones, etiquetas;
    QString aviso;
    bool mirado = false;
    // A folder for the file to print to: the dialog refuses it with a warning of its own.
    const QString carpeta = QDir::tempPath();
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d) {
            mirado = true;
            return;
        }
        for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty())
                botones << b->text().remove('&');
        for (const QLabel* l : d->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                etiquetas << l->text().remove('&');
        if (auto* nombre = d->findChild<QLineEdit*>("filename"))
            nombre->setText(carpeta);
        d->printer()->setOutputFileName(carpeta);
        QTimer::singleShot(0, [&aviso] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                aviso = m->text();
                m->accept();
            }
        });
        // Its print button, as a user presses it: the dialog checks the file's name first.
        if (auto* caja = d->findChild<QDialogButtonBox*>())
            if (QPushButton* imprimir = caja->button(QDialogButtonBox::Ok))
                imprimir->click();
        d->reject();
        mirado = true;
    });
    p.tecla(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&mirado] { return mirado; }));

    // Each English text and the Spanish one that stands in its place.
    const std::vector<std::pair<QString, QString>> textos = {
        {"Print", "Imprimir"},
        {"Cancel", "Cancelar"},
        {"Properties", "Propiedades"},
        {"Options >>", "Opciones >>"},
    };
    for (const auto& [ingles, espanol] : textos) {
        EXPECT_FALSE(botones.contains(ingles))
            << ingles.toStdString() << " en " << botones.join(" | ").toStdString();
        EXPECT_TRUE(botones.contains(espanol))
            << espanol.toStdString() << " no está en " << botones.join(" | ").toStdString();
    }
    for (const char* ingles : {"Printer", "Name:", "Output file:", "Location:", "Type:"})
        EXPECT_FALSE(etiquetas.contains(QString(ingles)))
            << ingles << " en " << etiquetas.join(" | ").toStdString();
    ASSERT_FALSE(aviso.isEmpty()) << "el diálogo no avisó de que una carpeta no sirve de archivo";
    EXPECT_TRUE(aviso.contains(carpeta)) << aviso.toStdString();
    for (const char* ingles : {"is a directory", "Please choose"})
        EXPECT_FALSE(aviso.contains(QString(ingles))) << aviso.toStdString();
    std::cout << "botones: " << botones.join(" | ").toStdString()
              << "\netiquetas: " << etiquetas.join(" | ").toStdString()
              << "\naviso: " << aviso.toStdString() << "\n";
}

// The texts of the messages shown while accion runs, each closed as soon as it shows.
QStringList mensajesDurante(const std::function<void()>& accion) {
    QStringList mensajes;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&mensajes] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            mensajes << m->text();
            m->accept();
        }
    });
    vigia.start(10);
    accion();
    return mensajes;
}

// A file that cannot be written as it grows: the process may write no more than a few bytes to
// any file meanwhile, as on a disk that fills up during the print.
class ArchivosDiminutos {
public:
    ArchivosDiminutos() {
        getrlimit(RLIMIT_FSIZE, &antes_);
        // Past the limit a write fails with EFBIG, instead of this signal ending the process.
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        limite.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~ArchivosDiminutos() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    ArchivosDiminutos(const ArchivosDiminutos&) = delete;
    ArchivosDiminutos& operator=(const ArchivosDiminutos&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int);
};

constexpr const char* avisoImpresion =
    "No se pudo imprimir: la impresora o el archivo elegido no están disponibles.";
constexpr const char* avisoSinSitio = "No se pudo imprimir: no queda sitio en el disco para el "
                                      "archivo elegido. Libere espacio o elija otra carpeta.";

// Prints the worksheet to a PDF in carpeta, as the dialog's "print to file" does: it must fail
// with the program's warning, aviso, and leave the folder as it was.
void imprimeSinSitio(const QString& carpeta, bool archivosDiminutos, const char* aviso) {
    // A program ended by an earlier test leaves Qt ending every event loop at once, the
    // warning's too, until the application's own loop has run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    Programa p;
    p.elige(Comando::Ejercicio);
    const QStringList habia = QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString pdf = carpeta + "/ejercicio.pdf";
    ImpresoraPdf impresora(pdf);
    bool impreso = true;
    const QStringList mensajes = mensajesDurante([&] {
        std::optional<ArchivosDiminutos> limite;
        if (archivosDiminutos)
            limite.emplace();
        impreso = p.p->imprimeEn(impresora);
    });
    EXPECT_FALSE(impreso) << "una impresión que no terminó se da por hecha";
    EXPECT_EQ(mensajes, QStringList{aviso});
    EXPECT_FALSE(QFile::exists(pdf)) << "queda un PDF a medias: " << QFileInfo(pdf).size();
    EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), habia)
        << "la impresión dejó archivos en la carpeta";
}

struct SinSitio {
    const char* nombre;
    // The folder's environment variable, where a real file system is needed; none where the
    // test makes its folder itself.
    const char* variable;
    bool archivosDiminutos;
    // What the student is told: that the disk has no room, or that the file cannot be had.
    const char* aviso;
};

class En1024_ImpresionSinSitio : public testing::TestWithParam<SinSitio> {};

TEST_P(En1024_ImpresionSinSitio, AvisaYNoDejaArchivo) {
    const SinSitio& c = GetParam();
    QString carpeta;
    if (c.variable) {
        carpeta = qEnvironmentVariable(c.variable);
        if (carpeta.isEmpty()) {
            GTEST_SKIP() << c.variable << " sin definir: se prueba en qt_impresion_sin_sitio";
        }
        // The folder is what it claims to be: nothing can be written in it, even by root.
        QFile prueba(carpeta + "/prueba");
        const bool escrito = prueba.open(QIODevice::WriteOnly) &&
                             prueba.write(QByteArray(4096, 'x')) == 4096 && prueba.flush();
        prueba.remove();
        ASSERT_FALSE(escrito) << carpeta.toStdString() << " admite escritura";
    } else {
        carpeta = artefacto(QString("impresion_%1").arg(c.nombre));
        QDir(carpeta).removeRecursively();
        // Made only where the disk is to fill up; the other folder is the one that is missing.
        if (c.archivosDiminutos) {
            ASSERT_TRUE(QDir().mkpath(carpeta));
        }
    }
    imprimeSinSitio(carpeta, c.archivosDiminutos, c.aviso);
}

// A disk that fills up while the PDF is written; a folder that is not there (a USB stick
// pulled out); a disk full before the print starts and a read-only folder, as real file systems
// have them (a small tmpfs filled up, one mounted read-only): impresion_sin_sitio.sh mounts
// them and names them in the variables.
INSTANTIATE_TEST_SUITE_P(
    , En1024_ImpresionSinSitio,
    testing::Values(SinSitio{"disco_que_se_llena", nullptr, true, avisoSinSitio},
                    SinSitio{"carpeta_que_no_existe", nullptr, false, avisoImpresion},
                    SinSitio{"disco_lleno", "HISTOGRAMA_DISCO_LLENO", false, avisoSinSitio},
                    SinSitio{"solo_lectura", "HISTOGRAMA_SOLO_LECTURA", false, avisoImpresion}),
    [](const auto& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace pruebaqt
