#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/vec2.h"
#include "foundation/json/json.h"

namespace dz {

/// A place in a JSON document, for parsing it into structs. What is not as asked throws an Error that names the file
/// and the key: "level.json: nodes[3].scale: expected a number". Cheap to copy; keeps its document alive.
///
/// A getter without a fallback demands the value. One with a fallback uses it for a missing or null value, and still
/// refuses one of the wrong kind.
class JsonReader {
public:
    JsonReader(Json document, std::string fileName);
    /// Throws when the text is not JSON, or when the watcher refuses it: "<file>: <its complaint>".
    static JsonReader parse(std::string_view text, std::string fileName, JsonWatcher* watcher = nullptr);

    /// Stepping to something that is not there is harmless; reading it is what fails.
    JsonReader operator[](std::string_view key) const;
    JsonReader operator[](std::size_t index) const;

    /// There, and not null.
    bool isPresent() const { return !json().isNull(); }
    bool has(std::string_view key) const { return json().has(key); }
    std::size_t size() const { return json().size(); }
    /// The value itself, for asking its kind or for lenient reading.
    const Json& json() const;

    bool boolean() const;
    double number() const;
    int integer() const;
    std::string text() const;
    /// `[x, y]` or `{"x": x, "y": y}`.
    Vec2 vec2() const;

    bool boolean(bool fallback) const { return isPresent() ? boolean() : fallback; }
    double number(double fallback) const { return isPresent() ? number() : fallback; }
    int integer(int fallback) const { return isPresent() ? integer() : fallback; }
    std::string text(std::string_view fallback) const { return isPresent() ? text() : std::string(fallback); }
    Vec2 vec2(Vec2 fallback) const { return isPresent() ? vec2() : fallback; }

    std::optional<bool> optionalBoolean() const;
    std::optional<double> optionalNumber() const;
    std::optional<int> optionalInteger() const;
    std::optional<std::string> optionalText() const;

    // A missing table reads as an empty one; say `required().items()` to refuse that.
    std::vector<JsonReader> items() const;
    std::vector<std::pair<std::string, JsonReader>> members() const;
    std::vector<double> numbers() const;
    std::vector<int> integers() const;
    std::vector<std::string> texts() const;

    JsonReader required() const;
    /// Throws "<file>: <key>: <problem>", for the caller's own checks.
    [[noreturn]] void fail(std::string_view problem) const;
    const std::string& fileName() const;

private:
    struct Document;

    JsonReader at(const Json& value) const;
    JsonReader missing(std::string_view step) const;
    [[noreturn]] void expected(std::string_view kind) const;

    std::shared_ptr<const Document> document_;
    const Json* nearest_;       ///< The value, or the last one that exists on the way to it.
    std::string missingSteps_;  ///< The rest of that way; empty when the value exists.
};

}  // namespace dz
