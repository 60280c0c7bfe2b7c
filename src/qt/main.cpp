// histograma: a tutor that shows, step by step, how to draw the histogram of a grouped
// frequency table on squared paper.
#include "qt/programa_qt.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tkqt::sinBusPropio();
    const auto app = tkqt::abreAplicacion(argc, argv);
    // The X11 class (the desktop entry's StartupWMClass) and the Wayland application id (the
    // entry's name) by which docks and task bars find the window's launcher and icon.
    QApplication::setApplicationName("histograma");
    QGuiApplication::setDesktopFileName("edu.histograma.Histograma");
    tkqt::registraFuentes();

    tkqt::ProgramaQt programa;
    programa.carga();
    if (const auto estado = programa.fin())
        return *estado; // ended during start-up
    programa.muestra();
    programa.sigueAlEscritorio();
    return QApplication::exec();
}
