#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

namespace dz {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// Unlike std::clamp it mixes types, and allows `low` above `high`.
template <Arithmetic Value, Arithmetic Low, Arithmetic High>
constexpr std::common_type_t<Value, Low, High> clamp(Value value, Low low, High high) {
    if (value < low) return low;
    return value < high ? value : high;
}

struct Clamped {
    double value;
    bool isAtLimit;
};

constexpr Clamped clamp2(double value, double low, double high) {
    if (value <= low) return {low, true};
    return value >= high ? Clamped{high, true} : Clamped{value, false};
}

/// Whether the value lies in the range, ends included.
constexpr bool clamp3(double value, double low, double high) {
    return low <= value && value <= high;
}

constexpr bool equalToZero(double value, double tolerance = 1e-7) {
    return -tolerance < value && value < tolerance;
}

constexpr int sign(double value) {
    return (value > 0) - (value < 0);
}

/// The app's one rounding: halves go upwards, so -1.5 gives -1.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}
inline int roundToInt(double value) {
    return static_cast<int>(roundHalfUp(value));
}

/// The app's one modulo: the result has the sign of the divisor, so -1 modulo 3 is 2.
template <Arithmetic Value, Arithmetic Divisor>
constexpr auto floorMod(Value value, Divisor divisor) {
    if constexpr (std::integral<Value> && std::integral<Divisor>) {
        using Signed = std::make_signed_t<std::common_type_t<Value, Divisor>>;
        const auto modulus = static_cast<Signed>(divisor);
        const Signed rest = static_cast<Signed>(value) % modulus;
        return rest != 0 && (rest < 0) != (modulus < 0) ? rest + modulus : rest;
    } else {
        return value - std::floor(value / divisor) * divisor;
    }
}

/// True for 1, 2, 4 ..., for 1/2, 1/4 ... and for 0.
inline bool isPowerOfTwo(double value) {
    int exponent = 0;
    return value == 0 || std::frexp(value, &exponent) == 0.5;
}

namespace math_ext {

/// The nearest multiple of `step`.
inline double nearest(double value, double step) {
    return roundHalfUp(value / step) * step;
}
constexpr double fractionOf(double whole, double part) {
    return part / whole;
}
constexpr double percentageOf(double whole, double part) {
    return fractionOf(whole, part) * 100;
}
/// Never goes beyond its ends, as std::lerp would.
constexpr double lerp(double from, double to, double t) {
    return from + (to - from) * clamp(t, 0, 1);
}

}  // namespace math_ext
}  // namespace dz
