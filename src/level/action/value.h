#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;
class Properties;

/// What level data leaves untyped: an action property, a level variable, a parameter of a game event. Statements give
/// texts, numbers and flags; code may also hand over an object or a function.
class Value {
public:
    using Function = std::function<void(const Properties&)>;

    Value() = default;
    Value(bool flag) : value_(flag) {}
    Value(int number) : value_(static_cast<double>(number)) {}
    Value(double number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(const char* text) : value_(std::string(text)) {}
    Value(Handle<DisplayObject> object) : value_(std::move(object)) {}
    Value(DisplayObject& object);
    /// Or a pointer would pass as a flag.
    Value(const void*) = delete;
    template <std::invocable<const Properties&> F>
    Value(F function) : value_(Function(std::move(function))) {}
    template <std::invocable<> F>
    Value(F function) : value_(Function([function](const Properties&) { function(); })) {}

    bool isSet() const { return !std::holds_alternative<std::monostate>(value_); }
    /// A text, number or flag.
    bool isPlain() const { return text() || flag() || std::holds_alternative<double>(value_); }

    /// Each is null unless the value is of that kind.
    const std::string* text() const { return std::get_if<std::string>(&value_); }
    const bool* flag() const { return std::get_if<bool>(&value_); }
    const Function* function() const { return std::get_if<Function>(&value_); }
    DisplayObject* object() const;

    /// A number, or a text that reads as one.
    std::optional<double> number() const;
    /// True only for that very text: the number 1 is not "1".
    bool is(std::string_view wanted) const { return text() && *text() == wanted; }
    /// A plain value as a statement would write it; empty for the other kinds.
    std::string toText() const;

private:
    std::variant<std::monostate, bool, double, std::string, Handle<DisplayObject>, Function> value_;
};

/// A few named values, in the order of their setting.
class Properties {
public:
    using Entry = std::pair<std::string, Value>;

    Properties() = default;
    Properties(std::initializer_list<Entry> entries);

    /// An unset value when the key is missing.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return (*this)[key].isSet(); }
    /// Setting an unset value takes the key out.
    void set(std::string_view key, Value value);
    /// The values of `other` win.
    void merge(const Properties& other);

    bool isEmpty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace dz
