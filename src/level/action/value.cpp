/*
 * Converts untyped values between their kinds and keeps small sets of them by name. Lookups in a
 * set are linear and answer a reference, while an unset value stands for absence throughout and is
 * not stored.
 */
#include "level/action/value.h"

#include <algorithm>

#include "engine/display/display_object.h"
#include "foundation/text/number_text.h"

namespace dz {
namespace {

// Shared by the lookups that miss, so that operator[] can answer a reference.
const Value UNSET;

}  // namespace

Value::Value(DisplayObject& object) : value_(Handle<DisplayObject>(object)) {}

DisplayObject* Value::object() const {
    const auto* handle = std::get_if<Handle<DisplayObject>>(&value_);
    return handle ? handle->get() : nullptr;
}

std::optional<double> Value::number() const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    // A flag has no text, so it gives no number either.
    return text() ? toNumber(*text()) : std::nullopt;
}

std::string Value::toText() const {
    if (text()) return *text();
    if (flag()) return *flag() ? "true" : "false";
    const std::optional<double> value = number();
    return value ? dz::toText(*value) : std::string();
}

Properties::Properties(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

// The reference points into the list, so a later set() on the same object can make it invalid.
const Value& Properties::operator[](std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? UNSET : entry->second;
}

// A replaced value keeps its place in the order; one taken out and set again goes to the end.
void Properties::set(std::string_view key, Value value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) {
        if (value.isSet()) entries_.emplace_back(key, std::move(value));
    } else if (value.isSet()) {
        entry->second = std::move(value);
    } else {
        entries_.erase(entry);
    }
}

void Properties::merge(const Properties& other) {
    for (const auto& [key, value] : other) set(key, value);
}

}  // namespace dz
