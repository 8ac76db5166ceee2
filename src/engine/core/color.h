#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

class Random;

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
    /// From "#rrggbbaa". "#" and blanks are ignored and a short text is filled up with "F", so six digits are opaque.
    /// Throws on anything but hexadecimal digits.
    static Color fromHex(std::string_view text);
    /// The same for a text from a file: empty where `fromHex` would throw.
    static std::optional<Color> parseHex(std::string_view text);
    /// From "rrggbb", whatever it holds: a pair that is not hexadecimal counts as 01.
    static Color hex2rgb(std::string_view text, double alpha = 1);
    /// Throws unless each is in 0..255.
    static Color fromRGB(double red, double green, double blue);
    static Color random(Random& random);

    /// "rrggbbaa".
    std::string toHex() const;
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace dz
