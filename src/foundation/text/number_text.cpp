/*
 * Converts between numbers and text with the standard character conversions, which ignore the
 * locale. Whole numbers are read through the same function as fractions, so both accept the same
 * spellings.
 */
#include "foundation/text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/text/string_ext.h"

namespace dz {
namespace {

/// Numbers between these are written out in full; the shortest form of 100000 would be "1e+05".
constexpr double SMALLEST_PLAIN = 1e-4;
constexpr double LARGEST_PLAIN = 1e15;

}  // namespace

std::string toText(double number) {
    if (number == 0) return "0";
    const bool isPlain = std::abs(number) >= SMALLEST_PLAIN && std::abs(number) < LARGEST_PLAIN;
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    // Long results such as "-1.2345678901234567e-308", at 24 characters, still fit.
    std::array<char, 32> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, format).ptr};
}

std::string toText(Vec2 point) {
    return '(' + toText(point.x) + ", " + toText(point.y) + ')';
}

std::optional<double> toNumber(std::string_view text) {
    text = string_ext::trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);
    // from_chars knows neither "+" nor "0x", hence the stripping above, but it does read a minus:
    // without this test "--5" and "0x-5" would pass.
    if (text.starts_with('-')) return std::nullopt;

    double value = 0;
    const char* end = text.data() + text.size();
    const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto read = std::from_chars(text.data(), end, value, format);
    // from_chars also accepts "inf" and "nan", which the last test turns away.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> toInteger(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> value = toNumber(text);
    // The range is tested before the cast, which is undefined for a value that does not fit. "1e3"
    // gives 1000, "2.5" nothing.
    if (!value || *value != std::floor(*value) || *value < Limits::min() || *value > Limits::max()) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace dz
