// histograma: a tutor that shows, step by step, how to draw the histogram of a grouped
// frequency table on squared paper.
#include "qt/programa_qt.h"
#include "qt/registro_qt.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Read before anything is shown or asked of the desktop: a refused command line ends here.
    const tkqt::Ordenes ordenes = tkqt::leeOrdenes(argc, argv);
    if (!ordenes.error.empty()) {
        std::fputs(ordenes.error.c_str(), stderr);
        return 2;
    }
    if (!ordenes.salida.empty()) {
        std::fputs(ordenes.salida.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1; // a closed or full output is no success
    }
    tkqt::sinBusPropio();
    const auto app = tkqt::abreAplicacion(argc, argv);
    // The X11 class (the desktop entry's StartupWMClass) and the Wayland application id (the
    // entry's name) by which docks and task bars find the window's launcher and icon.
    QApplication::setApplicationName("histograma");
    QGuiApplication::setDesktopFileName("edu.histograma.Histograma");
    const auto traductor = tkqt::traduceQt();
    tkqt::registraFuentes();
    tkqt::registraFoco();

    tkqt::ProgramaQt programa;
    programa.terminaConSenales();
    programa.form().pideNumero(ordenes.numero);
    programa.carga();
    if (const auto estado = programa.fin())
        return *estado; // ended during start-up
    programa.muestra();
    programa.sigueAlEscritorio();
    return QApplication::exec();
}
