#include "info/informacion.h"

#include "tutor/hablada.h"

#include <array>
#include <string>
#include <vector>

namespace {

struct Geometria {
    float top, height, left, width; // twips
};

using Textos = std::array<const char*, 4>;

void coloca(tk::ListBox& panel, Geometria g) {
    panel.setTop(g.top);
    panel.setHeight(g.height);
    panel.setLeft(g.left);
    panel.setWidth(g.width);
}

// A visible panel is hidden; a hidden one is placed, rebuilt from scratch and shown, so its
// content never grows. The lines go straight in: nothing scrolls the panel.
void alterna(tk::ListBox& panel, Geometria g, const Textos& textos, TextoPaso& textoPaso) {
    if (panel.Visible()) {
        panel.setVisible(false);
        return;
    }
    coloca(panel, g);
    panel.Clear();
    panel.setVisible(true);
    textoPaso(1) = "";
    for (int i = 0; i < 4; ++i)
        textoPaso(i + 2) = textos[static_cast<std::size_t>(i)];
    std::vector<std::string> lineas;
    for (int i = 1; i <= 5; ++i)
        lineas.push_back(textoPaso(i));
    lineas.push_back(textoPaso(1));
    for (const std::string& linea : lineas)
        agregaLinea(panel, linea);
    // The student asked for the panel: a screen reader reads it from its first text on.
    enfocaNuevas(panel, lineas);
}

// Across the left half, under the menu bar, tall enough for its six lines.
Geometria geometriaDescripcion(float ux, float uy) {
    return {.top = 10 * uy, .height = 170 * uy, .left = 10 * ux, .width = 450 * ux};
}
// On the right, clear of the description panel (which ends at 460 ux).
Geometria geometriaCreditos(float ux, float uy) {
    return {.top = 10 * uy, .height = 140 * uy, .left = 550 * ux, .width = 350 * ux};
}

} // namespace

void colocaDescripcion(tk::ListBox& List4, float ux, float uy) {
    coloca(List4, geometriaDescripcion(ux, uy));
}

void colocaCreditos(tk::ListBox& List3, float ux, float uy) {
    coloca(List3, geometriaCreditos(ux, uy));
}

void alternaDescripcion(tk::ListBox& List4, float ux, float uy, TextoPaso& textoPaso) {
    static const Textos textos = {
        "  Ejercicio sobre construcción de histogramas. ",
        "  Trate de resolver el ejercicio por su cuenta.",
        "  Cuando no sepa cómo seguir, presione 'Ayuda'.",
        "  Presione 'Rehacer' y tendrá el mismo ejercicio con otros valores.",
    };
    alterna(List4, geometriaDescripcion(ux, uy), textos, textoPaso);
}

void alternaCreditos(tk::ListBox& List3, float ux, float uy, TextoPaso& textoPaso) {
    static const Textos textos = {
        "   Recurso didáctico desarrollado por",
        "   Ondrelo",
        "   Polvarin",
        "   Quillantar",
    };
    alterna(List3, geometriaCreditos(ux, uy), textos, textoPaso);
}
