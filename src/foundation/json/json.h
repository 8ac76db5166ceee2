#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dz {

/// One JSON value, with everything below it. Reading never fails: what is missing reads as null, and a value of the
/// wrong kind as the fallback. To insist on a shape, read it through a JsonReader.
///
/// `{}` and `[]` are the same empty table: they compare equal, and either can be filled as an object or as an array.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> Bool>
    Json(Bool flag) : value_(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Json(Number number)
        : value_(static_cast<double>(number)) {}
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    // Out of line, so that no includer pays for compiling the recursive copy and destruction.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// `Json::object({{"x", 1}, {"name", "crane"}})`
    static Json object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    /// `Json::array({1, 2, 3})`
    static Json array(std::initializer_list<Json> items = {});
    /// An array of the elements of any range of numbers, texts or values.
    template <class Range>
    static Json arrayOf(const Range& range) {
        Json result = array();
        for (const auto& element : range) result.push(element);
        return result;
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBoolean() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    /// An empty table is both an array and an object.
    bool isArray() const;
    bool isObject() const;
    bool isTable() const;
    /// Anything but null and false; 0 and "" are set.
    bool isSet() const;
    /// "nil", "boolean", "number", "string" or "table".
    std::string_view typeName() const;

    std::optional<bool> asBoolean() const;
    std::optional<double> asNumber() const;
    /// A number that fits an int, rounded down.
    std::optional<int> asInteger() const;
    std::optional<std::string> asText() const;

    bool boolean(bool fallback = false) const;
    double number(double fallback = 0) const;
    int integer(int fallback = 0) const;
    std::string text(std::string_view fallback = {}) const;

    /// Null when there is no such member or element.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    /// Whether the member is there and not null.
    bool has(std::string_view key) const;
    /// The number of elements or members; 0 for anything but a table.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// Empty for anything but an array.
    const Array& items() const;
    /// In the order of their keys; empty for anything but an object.
    const Object& members() const;

    // Each of these first turns a value of another kind into an empty object or array.
    Json& set(std::string_view key, Json value);
    Json& push(Json value);
    /// The member, for changing in place; made null when missing.
    Json& edit(std::string_view key);
    Array& editItems();
    Object& editMembers();

    bool erase(std::string_view key);
    /// Copies the members of `source` over ours. Objects are merged in the same way, anything else is replaced.
    Json& deepreplace(const Json& source);

    /// Compact text. Numbers read back exactly; those that are not finite are written as null.
    std::string dump() const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

/// Deeper documents are refused, since everything that walks one recurses.
inline constexpr std::size_t MAX_JSON_DEPTH = 200;

/// One step of the way from a document's root to a value: the member `key`, or the element at `index`.
struct JsonStep {
    std::string_view key;
    std::optional<std::size_t> index;
};

/// Told of each object of a document as the decoding opens it, with the way to it, so that a reader can refuse a
/// document before it is decoded whole.
class JsonWatcher {
public:
    /// A complaint stops the decoding there, and becomes its message.
    virtual std::optional<std::string> opening(const std::vector<JsonStep>& way) = 0;

protected:
    ~JsonWatcher() = default;
};

struct JsonDecoding {
    std::optional<Json> value;
    std::size_t position = 0;  ///< Bytes up to the end of the value, or up to the mistake.
    std::string message;       ///< What is wrong, when there is no value.
    bool isRefused = false;    ///< By the watcher, whose complaint the message is.
};

/// Decodes the value that the text begins with, whatever follows it. Safe on hostile input.
JsonDecoding decodeJsonPrefix(std::string_view text, JsonWatcher* watcher = nullptr);

/// The value of a text that holds one value and nothing else but white space.
std::optional<Json> parseJson(std::string_view text);

}  // namespace dz
