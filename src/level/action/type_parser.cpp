/*
 * Turns untyped property values into checked numbers, texts and flags, and reads texts that carry
 * a type and a value between '#' marks. The number and text conversions share one limit check,
 * which stops with a message. The flag and typed readings answer nothing instead and leave the
 * decision to the caller.
 */
#include "level/action/type_parser.h"

#include "foundation/text/number_text.h"

namespace dz::type_parser {
namespace {

void checkLimits(std::optional<double> amount, Limits limits, std::string_view measure, std::string_view property,
                 std::string_view targetName) {
    // A missing amount fails the upper test first, so the message names the maximum and shows
    // "nil".
    const bool fitsMax = amount && *amount <= limits.max;
    if (fitsMax && *amount >= limits.min) return;
    fail("property {} {} {} is {}, and now is{}, target={}", property, fitsMax ? "min" : "max", measure,
         fitsMax ? limits.min : limits.max, amount ? toText(*amount) : "nil", targetName);
}

}  // namespace

double number(const Value& value, Limits limits, std::string_view property, std::string_view targetName) {
    const std::optional<double> amount = value.number();
    checkLimits(amount, limits, "value", property, targetName);
    // An empty amount has already stopped in checkLimits, so there is a number to take here.
    return *amount;
}

std::string text(const Value& value, Limits length, std::string_view property, std::string_view targetName) {
    std::string written = value.toText();
    checkLimits(static_cast<double>(written.size()), length, "len", property, targetName);
    return written;
}

std::optional<bool> flag(const Value& value) {
    if (value.is("true")) return true;
    if (value.is("false")) return false;
    return std::nullopt;
}

std::optional<Value> typedValue(std::string_view text) {
    constexpr auto NONE = std::string_view::npos;
    // A list keeps the typed values of its items for the actions that it holds.
    if (text.starts_with('{')) return std::nullopt;
    // For "int#5" the type is "int" and the value "5". An empty value moves the search on:
    // "a##int#5" first gives "a" with nothing after it, then "int" with "5".
    size_t start = text.find_first_not_of('#');
    for (size_t mark; (mark = text.find('#', start)) != NONE; start = text.find_first_not_of('#', mark)) {
        const std::string_view type = text.substr(start, mark - start);
        const std::string_view rest = text.substr(mark + 1);
        const std::string_view value = rest.substr(0, rest.find('#'));
        if (value.empty()) continue;

        if (type == "bool") return Value(value != "false");
        if (type != "int" && type != "float") return Value(std::string(value));
        const std::optional<double> amount = toNumber(value);
        // A number that cannot be read gives an unset Value, which differs from the empty optional
        // of a text without any typed form.
        return amount ? Value(*amount) : Value();
    }
    return std::nullopt;
}

}  // namespace dz::type_parser
