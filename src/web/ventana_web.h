// The main window as the page: a menu bar of plain commands over a client area that shows the
// background photograph and carries the controls, built from the design tables. The window's
// caption is the page's title; the screen is the browser's viewport.
#pragma once

#include "app/disenio.h"
#include "web/controles_web.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tkweb {

class VentanaWeb : public tk::Ventana {
public:
    VentanaWeb();

    // A page cannot be moved or resized: the window's frame is the viewport, and the height
    // the layout asks for is the one it reads back, as for a window placed on a bare screen.
    void setLeft(float) override {}
    void setTop(float) override {}
    void setWidth(float) override {}
    void setHeight(float t) override { alto_ = t; }
    float Height() const override { return alto_; }
    void setCaption(const std::string& texto) override;
    void setColumna(const std::optional<tk::Columna>& columna) override;
    // The client area laid out at the size given and shown at escala of it.
    void setEscala(float escala) override;
    // control: one of this window's.
    void setRespaldoFoco(tk::Enfocable& control) override;
    // Shows the message in a box on the page; the program ends when it is acknowledged.
    void muestraError(const std::string& titulo, const std::string& texto) override;
    void End(int estado) override;
    // Into the page's address, as #ejercicio=N.
    void muestraNumero(std::int32_t numero) override;
    // Told to the course platform, where the page runs inside one.
    void solucionCompleta() override;
    // Told to the course platform as one of its interactions, and the score.
    void respuestaPractica(const tk::RespuestaPractica& respuesta) override;
    void puntajePractica(int puntaje) override;
    // In a box over the bottom of the page, said through its polite live region.
    void avisa(const std::string& texto) override;
    std::optional<int> fin() const { return fin_; }

    // The controls' design sizes and positions, again from the tables.
    void aplicaDisenio();

    ListaWeb& lista(std::string_view nombre) const;
    DibujoWeb& dibujo(std::string_view nombre) const;
    EtiquetaWeb& etiqueta(std::string_view nombre) const;
    RespuestaWeb& respuesta() const { return *respuesta_; }
    tk::MenuItem& item(disenio::Comando comando) const;
    // The picture box with this index in the design table, if it is one.
    DibujoWeb* dibujoDeIndice(int indice) const;

private:
    void creaMenu();
    void creaControles();
    int indice(std::string_view nombre) const;

    std::vector<std::unique_ptr<ListaWeb>> listas_;
    std::vector<std::unique_ptr<DibujoWeb>> dibujos_;
    std::vector<std::unique_ptr<EtiquetaWeb>> etiquetas_;
    std::vector<std::unique_ptr<ItemMenuWeb>> items_;
    std::unique_ptr<RespuestaWeb> respuesta_; // the practice's, after the design's controls
    float alto_ = 0;                          // twips
    std::optional<tk::Columna> columna_;
    float escala_ = 1;
    std::optional<int> fin_;
};

} // namespace tkweb
