/*
 * Reads a decoded JSON tree through small cursors that share one document. A reader points at the
 * deepest value that exists on its way, and gathers the steps beyond it as text. Stepping goes
 * through at() when the value is found and through missing() when it is not, and neither throws.
 * The typed getters test the kind of json() and end in expected() and then fail(), which alone
 * works out the path for the message.
 */
#include "foundation/json/json_reader.h"

#include "engine/core/error.h"

namespace dz {

struct JsonReader::Document {
    Json root;
    std::string fileName;
};

namespace {

// json() returns a reference, so the value it gives for a missing place has to outlive the call.
const Json MISSING;

std::string keyStep(std::string_view key) {
    return '.' + std::string(key);
}

std::string indexStep(std::size_t index) {
    return '[' + std::to_string(index) + ']';
}

/// Readers carry no path, which keeps stepping cheap: it is searched for only when an error needs it.
std::optional<std::string> pathTo(const Json& target, const Json& from) {
    // Compared by address, not by content, since equal values may stand in many places. The empty
    // text means "found right here", which is why not finding it needs the separate nullopt.
    if (&from == &target) return "";
    for (std::size_t i = 0; i < from.items().size(); ++i) {
        if (const auto rest = pathTo(target, from[i])) return indexStep(i) + *rest;
    }
    for (const auto& [key, value] : from.members()) {
        if (const auto rest = pathTo(target, value)) return keyStep(key) + *rest;
    }
    return std::nullopt;
}

template <class T>
std::vector<T> readEach(const JsonReader& list, T (JsonReader::*read)() const) {
    std::vector<T> values;
    // Each item is a reader with its own place, so a wrong element is reported with its index.
    for (const JsonReader& item : list.items()) values.push_back((item.*read)());
    return values;
}

}  // namespace

// document_ is declared before nearest_ and so is set first; swapping the two members would take
// the address of the root through an empty pointer.
JsonReader::JsonReader(Json document, std::string fileName)
    : document_(std::make_shared<Document>(Document{std::move(document), std::move(fileName)})),
      nearest_(&document_->root) {}

JsonReader JsonReader::parse(std::string_view text, std::string fileName, JsonWatcher* watcher) {
    JsonDecoding decoding = decodeJsonPrefix(text, watcher);
    // The file name is still needed here, so it may be moved only in the return below.
    if (!decoding.value) throw Error(fileName + (decoding.isRefused ? ": " : ": not JSON: ") + decoding.message);
    return {std::move(*decoding.value), std::move(fileName)};
}

JsonReader JsonReader::operator[](std::string_view key) const {
    // After a missing step json() is MISSING, so later steps pile up: ["a"]["b"] on an empty
    // object leaves nearest_ at that object and missingSteps_ at ".a.b".
    return has(key) ? at(json()[key]) : missing(keyStep(key));
}

JsonReader JsonReader::operator[](std::size_t index) const {
    return index < json().items().size() ? at(json()[index]) : missing(indexStep(index));
}

const Json& JsonReader::json() const {
    return missingSteps_.empty() ? *nearest_ : MISSING;
}

bool JsonReader::boolean() const {
    if (!json().isBoolean()) expected("true or false");
    return json().boolean();
}

double JsonReader::number() const {
    if (!json().isNumber()) expected("a number");
    return json().number();
}

int JsonReader::integer() const {
    const std::optional<int> value = json().asInteger();
    // The comparison with number() refuses a value that the conversion to int has altered.
    if (!value || *value != json().number()) expected("a whole number");
    return *value;
}

std::string JsonReader::text() const {
    if (!json().isText()) expected("a text");
    return json().text();
}

Vec2 JsonReader::vec2() const {
    if (!json().isTable()) expected("a point");
    // Reads through child readers so that errors name the coordinate: [3] fails with "[1]:
    // missing, expected a number". Elements after the second are ignored.
    if (json().isArray()) return {(*this)[0].number(), (*this)[1].number()};
    return {(*this)["x"].number(), (*this)["y"].number()};
}

std::optional<bool> JsonReader::optionalBoolean() const {
    return isPresent() ? std::optional(boolean()) : std::nullopt;
}

std::optional<double> JsonReader::optionalNumber() const {
    return isPresent() ? std::optional(number()) : std::nullopt;
}

std::optional<int> JsonReader::optionalInteger() const {
    return isPresent() ? std::optional(integer()) : std::nullopt;
}

std::optional<std::string> JsonReader::optionalText() const {
    return isPresent() ? std::optional(text()) : std::nullopt;
}

std::vector<JsonReader> JsonReader::items() const {
    // Missing and null pass this test and give an empty list; only a present value of another kind
    // is refused.
    if (isPresent() && !json().isArray()) expected("an array");
    std::vector<JsonReader> readers;
    readers.reserve(size());
    for (const Json& item : json().items()) readers.push_back(at(item));
    return readers;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    if (isPresent() && !json().isObject()) expected("an object");
    std::vector<std::pair<std::string, JsonReader>> readers;
    readers.reserve(size());
    for (const auto& [key, value] : json().members()) readers.emplace_back(key, at(value));
    return readers;
}

std::vector<double> JsonReader::numbers() const {
    return readEach<double>(*this, &JsonReader::number);
}

std::vector<int> JsonReader::integers() const {
    return readEach<int>(*this, &JsonReader::integer);
}

std::vector<std::string> JsonReader::texts() const {
    return readEach<std::string>(*this, &JsonReader::text);
}

JsonReader JsonReader::required() const {
    if (!isPresent()) fail("missing");
    return *this;
}

void JsonReader::fail(std::string_view problem) const {
    std::string path = pathTo(*nearest_, document_->root).value_or("") + missingSteps_;
    // A key at the root gives ".nodes[3]", which becomes "nodes[3]". At the root itself the path
    // is empty and its colon is left out.
    if (path.starts_with('.')) path.erase(0, 1);
    throw Error(fileName() + ": " + (path.empty() ? "" : path + ": ") + std::string(problem));
}

const std::string& JsonReader::fileName() const {
    return document_->fileName;
}

JsonReader JsonReader::at(const Json& value) const {
    // The copy keeps the document alive but also keeps missingSteps_, so this may be called only
    // on a reader whose own value exists, and with a value inside the same document.
    JsonReader reader = *this;
    reader.nearest_ = &value;
    return reader;
}

JsonReader JsonReader::missing(std::string_view step) const {
    JsonReader reader = *this;
    reader.missingSteps_ += step;
    return reader;
}

void JsonReader::expected(std::string_view kind) const {
    fail((isPresent() ? "expected " : "missing, expected ") + std::string(kind));
}

}  // namespace dz
