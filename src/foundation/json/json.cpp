/*
 * Holds a JSON value as a variant and gives forgiving access to it. Reads go through typed lookups
 * that fall back to shared empty constants or a given default, so they can be chained over missing
 * parts. Writes go through two functions that first make the value the needed kind of table.
 */
#include "foundation/json/json.h"

#include <cmath>
#include <limits>

namespace dz {
namespace {

// Reads return references to these when there is nothing to find, so they have to outlive every
// call.
const Json NULL_VALUE;
const Json::Array NO_ITEMS;
const Json::Object NO_MEMBERS;

template <class T, class Variant>
std::optional<T> held(const Variant& variant) {
    if (const T* value = std::get_if<T>(&variant)) return *value;
    return std::nullopt;
}

}  // namespace

Json::Json() = default;
// Catches a literal `nullptr`, which would otherwise reach the constructor from `const char*`;
// that one needs a real string.
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value makes `value = value["child"]` safe.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json result = Object();
    // A repeated key overwrites the earlier one, so the last value wins.
    for (const auto& [key, value] : members) result.set(key, value);
    return result;
}

Json Json::array(std::initializer_list<Json> items) {
    return Array(items);
}

bool Json::isArray() const {
    // Tests that there are no members rather than which alternative is held, so an empty object
    // passes too.
    return isTable() && members().empty();
}

bool Json::isObject() const {
    return isTable() && items().empty();
}

bool Json::isTable() const {
    return std::holds_alternative<Array>(value_) || std::holds_alternative<Object>(value_);
}

bool Json::isSet() const {
    // Anything but a boolean yields the fallback `true`, so besides null only a stored `false`
    // fails.
    return !isNull() && boolean(true);
}

std::string_view Json::typeName() const {
    if (isNull()) return "nil";
    if (isBoolean()) return "boolean";
    if (isNumber()) return "number";
    return isText() ? "string" : "table";
}

std::optional<bool> Json::asBoolean() const {
    return held<bool>(value_);
}

std::optional<double> Json::asNumber() const {
    return held<double>(value_);
}

std::optional<int> Json::asInteger() const {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> value = asNumber();
    // The range is checked before the cast, which is undefined for a double outside int. NaN fails
    // both comparisons. 2.7 gives 2 and -2.7 gives -3.
    if (value && *value >= Limits::min() && *value <= Limits::max()) return static_cast<int>(std::floor(*value));
    return std::nullopt;
}

std::optional<std::string> Json::asText() const {
    return held<std::string>(value_);
}

bool Json::boolean(bool fallback) const {
    return asBoolean().value_or(fallback);
}

double Json::number(double fallback) const {
    return asNumber().value_or(fallback);
}

int Json::integer(int fallback) const {
    return asInteger().value_or(fallback);
}

std::string Json::text(std::string_view fallback) const {
    return isText() ? std::get<std::string>(value_) : std::string(fallback);
}

const Json& Json::operator[](std::string_view key) const {
    // For anything but an object this searches the shared empty map, so `value["a"]["b"]` is null
    // when "a" is missing or a number.
    const auto found = members().find(key);
    return found == members().end() ? NULL_VALUE : found->second;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : NULL_VALUE;
}

bool Json::has(std::string_view key) const {
    return !(*this)[key].isNull();
}

std::size_t Json::size() const {
    // At most one of the two is non-empty, as the variant holds a single kind.
    return items().size() + members().size();
}

const Json::Array& Json::items() const {
    const Array* items = std::get_if<Array>(&value_);
    return items ? *items : NO_ITEMS;
}

const Json::Object& Json::members() const {
    const Object* members = std::get_if<Object>(&value_);
    return members ? *members : NO_MEMBERS;
}

Json& Json::set(std::string_view key, Json value) {
    edit(key) = std::move(value);
    return *this;
}

Json& Json::push(Json value) {
    editItems().push_back(std::move(value));
    return *this;
}

Json& Json::edit(std::string_view key) {
    return editMembers()[std::string(key)];
}

Json::Array& Json::editItems() {
    // Whatever was held is discarded, a filled object included.
    if (!std::holds_alternative<Array>(value_)) value_ = Array();
    return std::get<Array>(value_);
}

Json::Object& Json::editMembers() {
    if (!std::holds_alternative<Object>(value_)) value_ = Object();
    return std::get<Object>(value_);
}

bool Json::erase(std::string_view key) {
    // Unlike the editing functions, this leaves a value of another kind as it is.
    Object* members = std::get_if<Object>(&value_);
    return members && members->erase(std::string(key)) > 0;
}

Json& Json::deepreplace(const Json& source) {
    for (const auto& [key, value] : source.members()) {
        Json& ours = edit(key);
        // Merging {"a": {"y": 3}} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 3}}. A
        // member we lack was just made null by `edit`, is no table, and is therefore copied whole.
        // A null in `source` is stored as null and does not erase the key. An empty table counts
        // as an object, so over an existing table it changes nothing.
        if (value.isObject() && ours.isTable()) {
            ours.deepreplace(value);
        } else {
            ours = value;
        }
    }
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Needed because an empty array and an empty object are different alternatives, which the
    // variant's comparison calls unequal.
    if (isTable() && other.isTable() && empty() && other.empty()) return true;
    return value_ == other.value_;
}

}  // namespace dz
