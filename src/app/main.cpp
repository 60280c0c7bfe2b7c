// histograma: a tutor that shows, step by step, how to draw the histogram of a grouped
// frequency table on squared paper.
#include "app/toolkit/qt/programa_qt.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tkqt::sinBusPropio();
    const auto app = tkqt::abreAplicacion(argc, argv);
    QApplication::setApplicationName("histograma");
    tkqt::registraFuentes();

    tkqt::ProgramaQt programa;
    programa.carga();
    if (const auto estado = programa.fin())
        return *estado; // ended during start-up
    programa.ventana().show();
    return QApplication::exec();
}
