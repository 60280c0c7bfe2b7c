// The program's random source: a Mersenne Twister (std::mt19937, whose sequence the standard
// fixes, so every build draws the same values from the same seed) giving uniform
// single-precision values in [0, 1), and the system's entropy as the toolkit reads it.
#pragma once

#include "toolkit/toolkit.h"

#include <cstdint>
#include <functional>
#include <random>
#include <utility>

namespace tk {

class Azar : public FuenteAleatoria {
public:
    // entropia gives 32 bits of the system's entropy each time it is called; each toolkit
    // reads it where its platform keeps it.
    explicit Azar(std::function<std::uint32_t()> entropia) : entropia_(std::move(entropia)) {}
    std::uint32_t entropia() override { return entropia_(); }
    void semilla(std::uint32_t valor) override { motor_.seed(valor); }
    // 24 random bits scaled by 2^-24: every value is exact in single precision and 1 can
    // never come out (std::generate_canonical<float> may round up to 1).
    float Rnd() override;

private:
    std::function<std::uint32_t()> entropia_;
    std::mt19937 motor_;
};

} // namespace tk
