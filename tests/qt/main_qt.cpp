// Runs the tests of the Qt layer on one screen of the offscreen platform:
//
//     pruebas_qt --pantalla=1024x768 [gtest options]
//
// Each screen runs the suites listed for it below. A suite that no screen lists is an error, so
// that a new suite cannot be silently left out of every run.
#include "qt/programa_qt.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct PantallaDePrueba {
    std::string_view nombre; // also the name of its configuration file in pantallas/
    std::vector<std::string_view> suites;
    // The application made as the program makes it (tkqt::abreAplicacion), with the scale it
    // chooses, rather than at the screen's own.
    bool comoElPrograma = false;
};

const std::array<PantallaDePrueba, 11> pantallas = {{
    // The screen the window was laid out for.
    {"1024x768",
     {"En1024",
      "En1024_Curso",
      "En1024_Practica",
      "En1024_Dibujo",
      "En1024_Teclado",
      "En1024_Lector",
      "Cualquiera_Dibujo",
      "Cualquiera_Lista",
      "Cualquiera_Lector",
      "Cualquiera/TopIndexQt",
      "Cualquiera/TopIndexUnaVezQt",
      "Cualquiera/EnfocaLineaQt",
      "Anchas_Enunciado",
      "Cualquiera/EscalaQt",
      "Cualquiera/EscalaDeLaVariableQt",
      "Cualquiera/EscalaPropiaQt",
      "En1024_Colocacion",
      "En1024_Reajuste",
      "En1024_ReajusteFoco",
      "En1024_Impresion",
      "En1024_ImpresionDialogo",
      "En1024_ImpresionPractica",
      "Cualquiera_Ordenes/Ordenes",
      "En1024_ImpresionSinSitio"}},
    // Other screens wide enough for the exercise: wide and short, small fonts, tall.
    {"1280x720", {"Anchas_Enunciado"}},
    {"900x700", {"Anchas_Enunciado"}},
    {"1280x1024", {"Anchas_Enunciado"}},
    // Narrower than the window needs: only the notice.
    {"800x800", {"En800", "En800_Lector"}},
    // Narrower still: the red panel behind the notice.
    {"640x480", {"En640"}},
    // A high-density screen: two device pixels to the logical pixel.
    {"1024x768_dpr2", {"EnDpr2"}},
    // 1920 x 1080 at 200 % and 1280 x 800 at 150 %: the desktop's scale leaves fewer logical
    // pixels than the design screen.
    {"960x540_dpr2", {"EnEscala2"}},
    {"853x533_dpr1_5", {"EnEscala1_5"}},
    // The same 1920 x 1080 at 200 %, with the application the program makes for it.
    {"960x540_dpr2_programa", {"EnEscalaGuardada"}, true},
    // The design screen on a machine with the Liberation fonts only (the test gives it its own
    // fontconfig).
    {"1024x768_liberation", {"SoloLiberation", "Anchas_Enunciado"}},
}};

const PantallaDePrueba* busca(std::string_view nombre) {
    for (const auto& p : pantallas)
        if (p.nombre == nombre)
            return &p;
    return nullptr;
}

// The suites compiled in that no screen runs.
std::vector<std::string> sinPantalla() {
    std::set<std::string_view> listadas;
    for (const auto& p : pantallas)
        listadas.insert(p.suites.begin(), p.suites.end());
    std::vector<std::string> faltan;
    const auto* unidad = testing::UnitTest::GetInstance();
    for (int i = 0; i < unidad->total_test_suite_count(); ++i)
        if (!listadas.contains(unidad->GetTestSuite(i)->name()))
            faltan.emplace_back(unidad->GetTestSuite(i)->name());
    return faltan;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    const PantallaDePrueba* pantalla = nullptr;
    std::vector<char*> resto;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--pantalla="))
            pantalla = busca(arg.substr(std::string_view("--pantalla=").size()));
        else
            resto.push_back(argv[i]);
    }
    if (!pantalla) {
        std::cerr << "uso: " << argv[0] << " --pantalla=NOMBRE; pantallas:";
        for (const auto& p : pantallas)
            std::cerr << ' ' << p.nombre;
        std::cerr << '\n';
        return 2;
    }
    if (const auto faltan = sinPantalla(); !faltan.empty()) {
        for (const auto& s : faltan)
            std::cerr << "La suite " << s << " no figura en ninguna pantalla de main_qt.cpp\n";
        return 1;
    }

    // This screen's suites, unless a filter was asked for by hand (to run one test).
    if (testing::GTEST_FLAG(filter) == "*") {
        std::string filtro;
        for (const auto s : pantalla->suites)
            filtro += std::string(filtro.empty() ? "" : ":") + std::string(s) + ".*";
        testing::GTEST_FLAG(filter) = filtro;
    }

    const std::string plataforma = "offscreen:configfile=" + std::string(PANTALLAS_DE_PRUEBA) +
                                   "/" + std::string(pantalla->nombre) + ".json";
    setenv("QT_QPA_PLATFORM", plataforma.c_str(), 1);

    int argcQt = static_cast<int>(resto.size());
    resto.push_back(nullptr); // argv's own end, which a second application is given too
    const auto app = pantalla->comoElPrograma
                         ? tkqt::abreAplicacion(argcQt, resto.data())
                         : std::make_unique<QApplication>(argcQt, resto.data());
    tkqt::registraFuentes();
    return RUN_ALL_TESTS();
}
