/*
 * Converts colours between hexadecimal text, 0..255 components and the 0..1 components of Color.
 * `readPair` does the reading for both kinds of text: `parseHex` gives up when a pair fails, and
 * `fromHex` turns that into an Error, while `hex2rgb` puts 01 in its place.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace dz {
namespace {

constexpr double FULL = 255;

/// The component that the pair of digits with this index spells.
std::optional<double> readPair(std::string_view digits, std::size_t index) {
    // Index 1 reads the third and fourth digits, so it needs at least 4.
    if (digits.size() < 2 * index + 2) return std::nullopt;
    const char* first = digits.data() + 2 * index;
    unsigned value = 0;
    // Parsing stops at the first character that is no digit, so both were valid only if it got
    // past them.
    if (std::from_chars(first, first + 2, value, 16).ptr != first + 2) return std::nullopt;
    return value / FULL;
}

}  // namespace

Color Color::fromHex(std::string_view text) {
    const std::optional<Color> color = parseHex(text);
    require(color, "[{}] is not a colour", text);
    return *color;
}

std::optional<Color> Color::parseHex(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == '#' || c == ' '; });
    // Also cuts longer texts to 8 digits. "#ff0000" becomes "ff0000FF", opaque red.
    digits.resize(8, 'F');
    const auto r = readPair(digits, 0), g = readPair(digits, 1), b = readPair(digits, 2), a = readPair(digits, 3);
    if (r && g && b && a) return Color{*r, *g, *b, *a};
    return std::nullopt;
}

Color Color::hex2rgb(std::string_view text, double alpha) {
    const auto pair = [text](std::size_t index) { return readPair(text, index).value_or(1 / FULL); };
    return {pair(0), pair(1), pair(2), alpha};
}

Color Color::fromRGB(double red, double green, double blue) {
    for (const double value : {red, green, blue}) {
        require(value >= 0 && value <= FULL, "value {} is not in the range 0 - 255", value);
    }
    return {red / FULL, green / FULL, blue / FULL};
}

Color Color::random(Random& random) {
    return {random.unit(), random.unit(), random.unit()};
}

std::string Color::toHex() const {
    std::string text;
    for (const double component : {r, g, b, a}) {
        // The cast drops the fraction: 0.5 gives 127.5, written as "7f". Clamping keeps each
        // component to two digits.
        text += fmt::format("{:02x}", static_cast<int>(std::clamp(component, 0.0, 1.0) * FULL));
    }
    return text;
}

}  // namespace dz
