// The program's numeric rules: checked whole numbers of 8, 16 and 32 bits, rounding to the
// nearest with halves to even, numbers as text, and arrays with their own index ranges.
// Every other folder builds on this one; it builds on nothing of the program's.
//
// Every overflow and every index outside an array raises ErrorEjecucion, which the menu
// dispatcher turns into a message and a clean end of the program. Nothing here knows about
// windows or drawing.
#pragma once

#include <array>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

// A run-time error of the program: an arithmetic overflow or an index outside its array.
class ErrorEjecucion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void errorDesbordamiento();
[[noreturn]] void errorSubindice(long indice, long inferior, long superior);

// A whole number of type T whose addition, subtraction and multiplication raise
// ErrorEjecucion when the result leaves T's range. Built implicitly from an int, with the
// same check, so literals mix in freely.
template <typename T> class Entero {
public:
    using Valor = T;
    static constexpr long long minimo = std::numeric_limits<T>::min();
    static constexpr long long maximo = std::numeric_limits<T>::max();

    constexpr Entero() = default;
    template <std::integral I>
    requires(!std::is_same_v<I, bool>) constexpr Entero(I n)
        : v_(ajusta(static_cast<long long>(n))) {} // NOLINT
    // A fraction becomes whole only through redondea().
    template <std::floating_point F> Entero(F) = delete;
    // Between widths only on purpose, so that the width of every sum is the one written.
    template <typename U>
    requires(!std::is_same_v<U, T>) explicit constexpr Entero(Entero<U> otro)
        : v_(ajusta(otro.valor())) {}

    constexpr T valor() const { return v_; }
    explicit constexpr operator int() const { return v_; }
    explicit constexpr operator float() const { return static_cast<float>(v_); }
    explicit constexpr operator double() const { return static_cast<double>(v_); }

    friend constexpr Entero operator+(Entero a, Entero b) {
        return Entero(static_cast<long long>(a.v_) + b.v_);
    }
    friend constexpr Entero operator-(Entero a, Entero b) {
        return Entero(static_cast<long long>(a.v_) - b.v_);
    }
    friend constexpr Entero operator*(Entero a, Entero b) {
        return Entero(static_cast<long long>(a.v_) * b.v_);
    }
    constexpr Entero& operator+=(Entero b) { return *this = *this + b; }

    friend constexpr bool operator==(Entero a, Entero b) = default;
    friend constexpr auto operator<=>(Entero a, Entero b) = default;

    friend std::ostream& operator<<(std::ostream& os, Entero e) {
        return os << static_cast<long long>(e.v_);
    }

private:
    static constexpr T ajusta(long long n) {
        if (n < minimo || n > maximo)
            errorDesbordamiento();
        return static_cast<T>(n);
    }
    T v_ = 0;
};

using Byte = Entero<std::uint8_t>;     // 0 to 255
using Entero16 = Entero<std::int16_t>; // -32768 to 32767
using Entero32 = Entero<std::int32_t>; // picture coordinates

// x to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4,
// -2.5 gives -2); a result outside the target's range, or a value that is not a number,
// is an overflow.
template <typename E> E redondea(double x) {
    if (!std::isfinite(x))
        errorDesbordamiento();
    // nearbyint follows the current rounding mode, which is the default: to nearest, ties to
    // even. The program never changes it.
    const double r = std::nearbyint(x);
    if (r < static_cast<double>(E::minimo) || r > static_cast<double>(E::maximo))
        errorDesbordamiento();
    return E(static_cast<long long>(r));
}

// A whole number in plain decimal: no leading blank or zero, no separators.
template <typename T> std::string texto(Entero<T> e) {
    return std::to_string(static_cast<long long>(e.valor()));
}

// A number of pesos in plain decimal; limits are whole numbers, so without a decimal point.
std::string textoPesos(float pesos);

// A fixed array whose indices run from Inferior to Superior, both included; every index is
// checked. Entries start as T{}.
template <typename T, int Inferior, int Superior> class Arreglo {
public:
    static_assert(Inferior <= Superior);
    static constexpr int inferior = Inferior;
    static constexpr int superior = Superior;

    T& operator()(long i) { return datos_[posicion(i)]; }
    const T& operator()(long i) const { return datos_[posicion(i)]; }
    template <typename U> T& operator()(Entero<U> i) {
        return (*this)(static_cast<long>(i.valor()));
    }
    template <typename U> const T& operator()(Entero<U> i) const {
        return (*this)(static_cast<long>(i.valor()));
    }

    bool operator==(const Arreglo&) const = default;

private:
    static std::size_t posicion(long i) {
        if (i < Inferior || i > Superior)
            errorSubindice(i, Inferior, Superior);
        return static_cast<std::size_t>(i - Inferior);
    }
    std::array<T, Superior - Inferior + 1> datos_{};
};
