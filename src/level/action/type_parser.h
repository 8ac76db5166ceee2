#pragma once

#include "level/action/value.h"

namespace dz {

/// The range of a number, or of a text's length. Both ends are allowed. Without one of its own, a number stays within
/// what no level comes near, and what the physics and the curve arithmetic still bear.
struct Limits {
    static constexpr double LARGEST = 1e7;

    double min = -LARGEST;
    double max = LARGEST;
};

/// Checked conversions of action properties. A value outside its limits stops with a message that names the property
/// and the target.
namespace type_parser {

double number(const Value& value, Limits limits, std::string_view property, std::string_view targetName);
std::string text(const Value& value, Limits length, std::string_view property, std::string_view targetName);
/// Nothing for any value but the texts "true" and "false".
std::optional<bool> flag(const Value& value);

/// The value of a text such as "int#5", "float#0.5" or "bool#false"; nothing when the text has no such form, or is a
/// braced list.
std::optional<Value> typedValue(std::string_view text);

}  // namespace type_parser
}  // namespace dz
