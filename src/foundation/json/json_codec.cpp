// Text to Json and back. The one file that compiles the JSON library.
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/json/json.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

/// Builds a Json from the events of the library's parser, which does not recurse.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    // The watcher is borrowed, may be null, and has to outlive the parsing.
    explicit TreeBuilder(JsonWatcher* watcher) : watcher_(watcher) {}

    Json root;
    std::string message;
    bool isRefused = false;

    bool null() override { return put(nullptr); }
    bool boolean(bool flag) override { return put(flag); }
    // Numbers are kept as double, so integers beyond 2^53 may be rounded: 9007199254740993 becomes
    // 9007199254740992.
    bool number_integer(number_integer_t number) override { return put(number); }
    bool number_unsigned(number_unsigned_t number) override { return put(number); }
    bool number_float(number_float_t number, const string_t&) override { return put(number); }
    bool string(string_t& text) override { return put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    // The watcher is asked before the object is pushed, so the way it sees ends at the object's
    // place in its parent.
    bool start_object(std::size_t) override { return isWelcome() && open(Json::object(), true); }
    bool start_array(std::size_t) override { return open(Json::array(), false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        // Kept with the open object until the value is complete, which may be many events later if
        // that value is a table.
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        message = error.what();
        return false;
    }

private:
    // A table still being filled. It joins its parent only when closed, so no pointers into
    // growing containers are needed.
    struct OpenTable {
        Json table;
        bool isObject;
        std::string key;
    };

    // Takes a finished value to where it belongs. For {"a": [1, 2]} the numbers are pushed to the
    // open array, closing the array sets it as "a", and closing the object makes it the root.
    bool put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (OpenTable& parent = open_.back(); parent.isObject) {
            parent.table.set(parent.key, std::move(value));
        } else {
            parent.table.push(std::move(value));
        }
        return true;
    }

    bool open(Json table, bool isObject) {
        // 200 tables may be open at once; the 201st is refused, while plain values inside the
        // 200th are still accepted.
        if (open_.size() == MAX_JSON_DEPTH) {
            message = "nested too deeply";
            return false;
        }
        open_.push_back({std::move(table), isObject, {}});
        return true;
    }

    /// Whether the watcher lets the object that opens now be read.
    bool isWelcome() {
        if (!watcher_) return true;
        way_.clear();
        for (const OpenTable& table : open_) {
            // An array's size is the index of the element about to come: in {"a": [5, { the way is
            // the key "a", then index 1. The keys are views into `open_`, so a watcher must copy
            // what it wants to keep after the call.
            way_.push_back(table.isObject ? JsonStep{table.key, {}} : JsonStep{{}, table.table.size()});
        }
        std::optional<std::string> complaint = watcher_->opening(way_);
        if (!complaint) return true;
        message = std::move(*complaint);
        isRefused = true;
        return false;
    }

    bool close() {
        Json table = std::move(open_.back().table);
        // Popped before `put`, so that the parent is on top again to receive the table.
        open_.pop_back();
        return put(std::move(table));
    }

    std::vector<OpenTable> open_;
    JsonWatcher* watcher_;
    std::vector<JsonStep> way_;
};

std::string quote(const std::string& text) {
    // Invalid UTF-8 is written as the replacement character instead of throwing; other non-ASCII
    // text stays unescaped.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string Json::dump() const {
    if (isBoolean()) return boolean() ? "true" : "false";
    if (isNumber() && std::isfinite(number())) return toText(number());
    if (isText()) return quote(text());
    // Infinite and NaN numbers end up here too, along with null.
    if (!isTable()) return "null";

    std::string body;
    for (const Json& item : items()) body += item.dump() + ',';
    for (const auto& [key, value] : members()) body += quote(key) + ':' + value.dump() + ',';
    // Each entry brought a comma, so the last one is dropped; an empty table has none to drop.
    if (!body.empty()) body.pop_back();
    return std::holds_alternative<Array>(value_) ? '[' + body + ']' : '{' + body + '}';
}

JsonDecoding decodeJsonPrefix(std::string_view text, JsonWatcher* watcher) {
    std::istringstream stream{std::string(text)};
    TreeBuilder builder(watcher);
    // The final `false` lets the parser stop after the first value instead of demanding the end of
    // the text.
    const bool decoded = nlohmann::json::sax_parse(stream, &builder, nlohmann::json::input_format_t::json, false);
    // Asked of the buffer itself, since `tellg` fails once the stream has hit its end. A failure
    // here, -1, turns into a huge unsigned number that the next line cuts to the text's size.
    auto position = static_cast<std::size_t>(stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
    position = std::min(position, text.size());
    if (!decoded) return {std::nullopt, position, std::move(builder.message), builder.isRefused};

    // The parser finds the end of a number by reading one byte too many.
    if (builder.root.isNumber()) position = text.find_last_of("0123456789", position - 1) + 1;
    return {std::move(builder.root), position, {}};
}

std::optional<Json> parseJson(std::string_view text) {
    JsonDecoding decoding = decodeJsonPrefix(text);
    // A failed decoding yields nothing on either path: the rest is not blank, or the value
    // returned below is itself empty.
    if (!string_ext::trim(text.substr(decoding.position)).empty()) return std::nullopt;
    return std::move(decoding.value);
}

}  // namespace dz
