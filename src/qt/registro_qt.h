// What the desktop program can tell about how it meets the desktop, to diagnose a machine where
// the window does not look or behave as it should: Qt logging categories, each silent unless
// turned on, for example by QT_LOGGING_RULES="histograma.*.debug=true". Their lines go to
// standard error, each after its category's name.
#pragma once

#include <QLoggingCategory>

class QWidget;

namespace tkqt {

// histograma.pantalla: screens added, removed or changed, the primary screen, the work area, a
// window manager that starts or ends.
Q_DECLARE_LOGGING_CATEGORY(registroPantalla)
// histograma.escala: the twips to the pixel chosen for a work area, and a QT_SCALE_FACTOR set
// aside.
Q_DECLARE_LOGGING_CATEGORY(registroEscala)
// histograma.ventana: where the window goes, each new layout and why, and the maximise watch's
// looks and requests.
Q_DECLARE_LOGGING_CATEGORY(registroVentana)
// histograma.foco: every move of the keyboard focus in the application.
Q_DECLARE_LOGGING_CATEGORY(registroFoco)

// A widget as the lines name it: its object name (the design's control or command), else its
// class.
QString nombreEnRegistro(const QWidget* w);

// From now on every move of the keyboard focus is told in histograma.foco. Call once the
// application exists.
void registraFoco();

} // namespace tkqt
