/*
 * Draws each value from one step of the generator.
 */
#include "toolkit/azar.h"

namespace tk {

float Azar::Rnd() {
    const std::uint32_t bits = motor_() >> 8;
    // At most 16777215 / 16777216, just under 1.
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace tk
