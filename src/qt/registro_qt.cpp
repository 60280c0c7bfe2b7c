#include "qt/registro_qt.h"

#include <QApplication>
#include <QWidget>

namespace tkqt {

// Only warnings and worse are on by default: the debug lines, which every category here writes,
// are silent until a rule turns them on, so that a student's terminal shows nothing.
Q_LOGGING_CATEGORY(registroPantalla, "histograma.pantalla", QtWarningMsg)
Q_LOGGING_CATEGORY(registroEscala, "histograma.escala", QtWarningMsg)
Q_LOGGING_CATEGORY(registroVentana, "histograma.ventana", QtWarningMsg)
Q_LOGGING_CATEGORY(registroFoco, "histograma.foco", QtWarningMsg)

QString nombreEnRegistro(const QWidget* w) {
    if (!w)
        return QStringLiteral("ninguno");
    if (!w->objectName().isEmpty())
        return w->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

void registraFoco() {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* antes, QWidget* ahora) {
        qCDebug(registroFoco).noquote()
            << "el foco pasa de" << nombreEnRegistro(antes) << "a" << nombreEnRegistro(ahora);
    });
}

} // namespace tkqt
