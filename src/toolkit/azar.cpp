#include "toolkit/azar.h"

#include <chrono>

namespace tk {

void AzarReloj::Randomize() {
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    motor_.seed(static_cast<std::uint32_t>(ahora ^ (ahora >> 32)));
}

float AzarReloj::Rnd() {
    const std::uint32_t bits = motor_() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace tk
