// The main window as a Qt widget: a menu bar of plain commands over a surface that shows the
// background photograph and carries the controls, built from the design tables.
#pragma once

#include "app/disenio.h"
#include "qt/controles_qt.h"
#include "qt/escritorio_qt.h"

#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace tkqt {

// The background photograph, read from the program's resources on a thread of its own, so
// that it is decoded while the window is being built. Kept as 24-bit RGB, a quarter smaller
// than the 32-bit pixels it is read into, and exactly the same colours: the photograph has no
// transparency.
std::future<QImage> cargaFoto();

// The client area below the menu bar; every control's position is relative to it.
class Superficie : public QWidget {
public:
    Superficie(QWidget* padre, std::future<QImage> foto);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::future<QImage> llegando_; // until the first paint, which waits for it if need be
    QImage foto_;
};

class VentanaQt : public QMainWindow, public tk::Ventana {
public:
    explicit VentanaQt(std::future<QImage> foto);

    // Where the window goes on this desktop, and the work area it lies in (logical pixels, in
    // the screen's coordinates). Until this is called: at the origin of a work area at 0, 0.
    void colocaEn(Colocacion colocacion, QRect area);
    Colocacion colocacion() const { return colocacion_; }
    // The controls' design sizes, positions and fonts, again from the tables: for when the
    // twips to the pixel have changed since the window was made.
    void aplicaDisenio();
    // Watches the maximised window for a while (again from the start at each call): a window
    // manager that has only just started may miss the request to maximise, take the window over
    // only seconds later on a busy machine and drop the request then, or leave it unmapped. The
    // window is asked to be maximised whenever the desktop says it is not, and mapped again
    // whenever it has gone from the screen without being hidden or minimised.
    void vigilaMaximizada();
    // A window manager has just come (or the window is mapped again): once it keeps the window,
    // the watch asks it to activate it, as a window being shown is activated, until the window
    // has the keyboard. A manager that starts after a window shows takes it over without giving
    // it the keyboard, and the student's keys would do nothing until a click.
    void activaAlGestionarla();
    // For a window that the desktop activates as it shows it: the control that activation
    // gives the keyboard focus to is chosen now, and its focus frame is in the first picture,
    // so that the activation changes nothing on screen.
    void anticipaFoco();

    // Placed at the work area's origin, the window takes the frame the layout asks for; a
    // maximised one stays maximised (one that the user has restored is maximised again).
    void setLeft(float t) override;
    void setTop(float t) override;
    void setWidth(float t) override;
    void setHeight(float t) override;
    // The window's outer height as the layout sees it: the menu bar and the client area,
    // without any title bar and borders (see the definition).
    float Height() const override;
    void setCaption(const std::string& texto) override;
    // Its screen offers no column (PantallaQt::columna), so none is ever asked for.
    void setColumna(const std::optional<tk::Columna>&) override {}
    // Nothing but 1 is asked for, for the same reason: the desktop's scale fits the design to
    // the work area.
    void setEscala(float) override {}
    // Qt's own moves of the focus (a window activated, the menu bar left) go along the Tab
    // order, which starts at the caption: nothing to note.
    void setRespaldoFoco(tk::Enfocable&) override {}
    void muestraError(const std::string& titulo, const std::string& texto) override;
    void End(int estado) override;
    // A desktop window has no address to keep it in: the number goes on the printed sheet.
    void muestraNumero(std::int32_t) override {}
    // Nobody records completion on the desktop, nor a practice's answers.
    void solucionCompleta() override {}
    void respuestaPractica(const tk::RespuestaPractica&) override {}
    void puntajePractica(int) override {}
    // In a message box that leaves the window free, which screen readers read as it opens.
    void avisa(const std::string& texto) override;
    std::optional<int> fin() const { return fin_; }

    ListaQt& lista(std::string_view nombre) const;
    DibujoQt& dibujo(std::string_view nombre) const;
    EtiquetaQt& etiqueta(std::string_view nombre) const;
    PanelRespuestaQt& respuesta() const { return *respuesta_; }
    QAction& accion(disenio::Comando comando) const;
    tk::MenuItem& item(disenio::Comando comando) const;
    Superficie& superficie() const { return *superficie_; }

    // Every menu command goes to this one handler.
    void alElegir(std::function<void(disenio::Comando)> manejador);
    // Escape, wherever the focus is in the window but on the menu bar (which it leaves), goes to
    // this handler.
    void alEscapar(std::function<void()> manejador);
    // Escape on the menu bar, which the bar leaves: where the focus goes is this handler's.
    void alDejarLaBarra(std::function<void()> manejador);

protected:
    // Escape, which no control takes for itself, comes up to the window.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void creaControles();
    void creaRespuesta();
    void creaMenu();
    QWidget& control(std::string_view nombre) const;
    void sigueMaximizada();
    void compruebaMaximizada();
    void compruebaActivada();

    Superficie* superficie_;
    std::vector<std::pair<std::string_view, QWidget*>> controles_;
    PanelRespuestaQt* respuesta_ = nullptr; // the practice's, hidden until a practice asks
    std::vector<QAction*> acciones_;
    std::vector<std::unique_ptr<ItemMenuQt>> items_;
    std::function<void(disenio::Comando)> manejador_;
    std::function<void()> escape_;
    std::function<void()> dejaBarra_;
    std::optional<int> fin_;
    QPointer<QMessageBox> aviso_; // the notice of avisa, while it shows
    Colocacion colocacion_ = Colocacion::EnElOrigen;
    QRect area_;
    QTimer vigiaMaximizada_;
    int vistas_ = 0;                // looks since the watch last started
    int peticiones_ = 0;            // requests to maximise since then
    int perdida_ = 0;               // looks in a row that found the window gone from the screen
    int activaciones_ = 0;          // requests to activate it still to make; 0 when none is wanted
    bool activacionPedida_ = false; // since activaAlGestionarla, at least one request was made
};

} // namespace tkqt
