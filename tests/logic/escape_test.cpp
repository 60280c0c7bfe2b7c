// Escape and the panels it closes; the panels that an open information panel covers, which
// the keyboard does not reach until they are uncovered.
#include "toolkit_falso.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using disenio::Comando;

struct Ventana : falso::FormularioFalso {
    Ventana() : FormularioFalso(15360, 11520, {0.25f}) { form.carga(); }
    void elige(Comando c) { form.ejecuta(c); }
    // Calls the next action makes, from now on.
    template <typename F> falso::Registro llamadasDe(F&& accion) {
        const auto desde = registro.size();
        accion();
        return falso::Registro(registro.begin() + static_cast<long>(desde), registro.end());
    }
};

TEST(Escape, SinPanelAbiertoNoHaceNada) {
    Ventana v;
    v.elige(Comando::Ejercicio);
    v.elige(Comando::Ayuda);
    EXPECT_EQ(v.form.panelArriba(), std::nullopt);
    EXPECT_TRUE(v.llamadasDe([&] { v.form.escapa(); }).empty());
}

// Escape does what the panel's own command does, call for call.
TEST(Escape, CierraElPanelComoSuPropioComando) {
    for (const Comando comando : {Comando::Descripcion, Comando::AcercaDe}) {
        Ventana conEscape, conComando;
        conEscape.elige(comando);
        conComando.elige(comando);
        const auto r1 = conEscape.llamadasDe([&] { conEscape.form.escapa(); });
        const auto r2 = conComando.llamadasDe([&] { conComando.elige(comando); });
        EXPECT_EQ(r1, r2);
        EXPECT_FALSE(conEscape.List3.visible || conEscape.List4.visible);
        EXPECT_EQ(conEscape.form.panelArriba(), std::nullopt);
    }
}

// With both open, the one opened last is on top and closes first, whichever it is.
TEST(Escape, CierraPrimeroElUltimoAbierto) {
    struct Caso {
        Comando primero, segundo;
    };
    for (const Caso c : {Caso{Comando::Descripcion, Comando::AcercaDe},
                         Caso{Comando::AcercaDe, Comando::Descripcion}}) {
        Ventana v;
        v.elige(c.primero);
        v.elige(c.segundo);
        EXPECT_EQ(v.form.panelArriba(), c.segundo);
        v.form.escapa();
        EXPECT_EQ(v.form.panelArriba(), c.primero);
        v.form.escapa();
        EXPECT_EQ(v.form.panelArriba(), std::nullopt);
        v.form.escapa(); // nothing more to close
        EXPECT_FALSE(v.List3.visible || v.List4.visible);
    }
}

TEST(Escape, NadaTrasElFinDelPrograma) {
    Ventana v;
    v.elige(Comando::Descripcion);
    v.elige(Comando::Salir);
    EXPECT_TRUE(v.llamadasDe([&] { v.form.escapa(); }).empty());
    EXPECT_TRUE(v.List4.visible);
}

// The description lies over the top of the statement, the credits over the picture; the help
// panel, further down, is covered by neither.
TEST(Tapados, LoQueCubreCadaPanelInformativo) {
    Ventana v;
    v.elige(Comando::Ejercicio);
    v.elige(Comando::Ayuda);
    ASSERT_TRUE(v.List1.visible && v.List2.visible && v.Picture1.visible);
    EXPECT_FALSE(v.List1.tapado || v.List2.tapado || v.Picture1.tapado);

    v.elige(Comando::Descripcion);
    EXPECT_TRUE(v.List1.tapado);
    EXPECT_FALSE(v.List2.tapado);
    EXPECT_FALSE(v.Picture1.tapado);

    v.elige(Comando::AcercaDe);
    EXPECT_TRUE(v.List1.tapado);
    EXPECT_FALSE(v.List2.tapado);
    EXPECT_TRUE(v.Picture1.tapado);

    v.form.escapa(); // the credits
    EXPECT_TRUE(v.List1.tapado);
    EXPECT_FALSE(v.Picture1.tapado);
    v.form.escapa(); // the description
    EXPECT_FALSE(v.List1.tapado || v.List2.tapado || v.Picture1.tapado);
}

// A panel that closes uncovers what it covered before it hides, so that the toolkit can give
// the focus back to the line under it.
TEST(Tapados, SeDestapaAntesDeQueElPanelSeCierre) {
    Ventana v;
    v.elige(Comando::Ejercicio);
    v.elige(Comando::Descripcion);
    std::optional<bool> tapadoAlCerrar;
    v.List4.alMostrarse = [&](bool visible) {
        if (!visible)
            tapadoAlCerrar = v.List1.tapado;
    };
    v.form.escapa();
    ASSERT_TRUE(tapadoAlCerrar.has_value());
    EXPECT_FALSE(*tapadoAlCerrar);
    EXPECT_FALSE(v.List1.tapado);
}

// "Borrar", "Rehacer" and a new screen close the information panels: nothing stays covered.
TEST(Tapados, NadaQuedaTapadoTrasBorrarORehacer) {
    for (const Comando comando : {Comando::Borrar, Comando::Rehacer}) {
        Ventana v;
        v.elige(Comando::Ejercicio);
        v.elige(Comando::Ayuda);
        v.elige(Comando::Descripcion);
        v.elige(Comando::AcercaDe);
        v.elige(comando);
        EXPECT_FALSE(v.List1.tapado || v.List2.tapado || v.Picture1.tapado);
    }
}

// After a new screen the panels come back in their new places, and so does what they cover.
TEST(Tapados, SiguenTrasUnaPantallaNueva) {
    Ventana v;
    v.elige(Comando::Ejercicio);
    v.elige(Comando::Ayuda);
    v.elige(Comando::Descripcion);
    v.pantalla.ancho = 19200; // 1280 x 1024
    v.pantalla.alto = 15360;
    v.form.reajusta();
    EXPECT_TRUE(v.List4.visible);
    EXPECT_TRUE(v.List1.tapado);
    EXPECT_FALSE(v.Picture1.tapado);
}

} // namespace
