// What a picture box has been asked to draw since it was last cleared, call by call, in
// twips: every toolkit keeps it and paints each operation again whenever the picture is shown,
// at the screen's density, so the drawing is sharp at any scale and memory follows what is
// drawn, not the size of the box or the screen.
#pragma once

#include "toolkit/toolkit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tk {

// A line or a box, corners in twips; its pen's width in pixels of the layout.
struct Trazo {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color;
    Relleno relleno = Relleno::Contorno;
    int grosor = 1;
    bool operator==(const Trazo&) const = default;
};

// A text with its top-left corner in twips, at the font size in force when it was printed (in
// the points the toolkit's font is measured in).
struct Rotulo {
    float x = 0, y = 0;
    std::string texto;
    float puntos = 0;
    bool operator==(const Rotulo&) const = default;
};

using OperacionDibujo = std::variant<Trazo, Rotulo>;

// The picture box's drawing calls, as a toolkit's picture box takes them.
class DibujoGrabado {
public:
    void Cls() {
        operaciones_.clear();
        operaciones_.shrink_to_fit();
    }
    void setDrawWidth(int pixeles) { grosor_ = pixeles; }
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Rgb color,
              Relleno relleno) {
        operaciones_.emplace_back(Trazo{x1, y1, x2, y2, color, relleno, grosor_});
    }
    void setCurrentX(float twips) { actualX_ = twips; }
    void setCurrentY(float twips) { actualY_ = twips; }
    // puntos: the picture's font size now, as the toolkit's font has it.
    void Print(const std::string& texto, float puntos) {
        operaciones_.emplace_back(Rotulo{actualX_, actualY_, texto, puntos});
    }

    const std::vector<OperacionDibujo>& operaciones() const { return operaciones_; }
    std::size_t size() const { return operaciones_.size(); }

private:
    std::vector<OperacionDibujo> operaciones_;
    int grosor_ = 1;                  // pixels of the layout
    float actualX_ = 0, actualY_ = 0; // twips
};

} // namespace tk
