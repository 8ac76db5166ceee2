#pragma once

#include <cstdint>

namespace dz {

/// A colour with straight alpha, each component in 0..1. White unless said.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
        return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
    }
    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace dz
