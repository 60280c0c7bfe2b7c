// The program's random source: a Mersenne Twister seeded from the clock, giving uniform
// single-precision values in [0, 1).
#pragma once

#include "toolkit/toolkit.h"

#include <cstdint>
#include <random>

namespace tk {

class AzarReloj : public FuenteAleatoria {
public:
    void Randomize() override;
    void semilla(std::uint32_t valor) { motor_.seed(valor); }
    // 24 random bits scaled by 2^-24: every value is exact in single precision and 1 can
    // never come out (std::generate_canonical<float> may round up to 1).
    float Rnd() override;

private:
    std::mt19937 motor_;
};

} // namespace tk
