#include "app/toolkit/qt/programa_qt.h"

#include <QFont>

namespace tkqt {

void registraFuentes() {
    // Verdana is not free; DejaVu Sans (fonts-dejavu-core) was drawn from the same Bitstream
    // Vera design family of wide, open letters and keeps the line widths closest.
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans"});
}

namespace {
using disenio::Comando;
}

ProgramaQt::ProgramaQt()
    : ventana_(QPixmap(":/fondo.png")),
      form_(Controles{pantalla_, ventana_, ventana_.lista("List1"), ventana_.lista("List2"),
                      ventana_.lista("List3"), ventana_.lista("List4"), ventana_.lista("List5"),
                      ventana_.dibujo("Picture1"), ventana_.dibujo("Picture2"),
                      ventana_.etiqueta("Label1"), ventana_.item(Comando::Ejercicio),
                      ventana_.item(Comando::Ayuda), ventana_.item(Comando::Rehacer),
                      ventana_.item(Comando::Borrar), ventana_.item(Comando::Descripcion),
                      ventana_.item(Comando::AcercaDe), ventana_.item(Comando::Salir), azar_}) {
    ventana_.alElegir([this](Comando c) { form_.ejecuta(c); });
}

void ProgramaQt::carga() {
    form_.carga();
}

} // namespace tkqt
