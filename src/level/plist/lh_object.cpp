/*
 * Reads property-list text line by line into a tree of typed values and gives lookup, editing,
 * printing and release of that tree. readDictionary and readArray call each other for nested
 * containers, and each consumes the lines up to its own closing tag. A value pairs a payload with
 * a type, and the accessors convert from the payload, falling back to an empty or zero result.
 * Dictionaries and arrays keep their contents in shared storage, so releasing a container empties
 * it for everyone who shares it. Release detaches contents before walking them, which lets cyclic
 * structures end.
 */
#include "level/plist/lh_object.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "engine/core/error.h"
#include "level/plist/lh_helpers.h"

namespace dz {
namespace {

/// Deeper files are refused, so that neither reading nor releasing them can exhaust the stack.
constexpr int MAX_NESTING = 200;

// Matches the tag anywhere in the line. The readers handle one element per line: the first branch
// that matches takes the line, and other tags on it are not looked at.
bool has(std::string_view line, std::string_view tag) {
    return line.find(tag) != std::string_view::npos;
}

// The outermost container has depth 0, so depth 200 is still accepted and 201 is refused.
void checkDepth(int depth) {
    require(depth <= MAX_NESTING, "property list nested deeper than {} levels", MAX_NESTING);
}

// A missing value keeps its type but has no payload. A dictionary stores such an object, while
// LHArray::addObject drops it.
LHObject number(std::optional<double> value, LH_OBJECT_TYPE type) {
    return value ? LHObject::init(*value, type) : LHObject::init(std::monostate{}, type);
}

LHObject text(std::optional<std::string> value, LH_OBJECT_TYPE type) {
    return value ? LHObject::init(std::move(*value), type) : LHObject::init(std::monostate{}, type);
}

// Declared ahead because the two readers and nestedArray call one another.
LHDictionary readDictionary(std::istream& file, int depth);
std::optional<LHArray> readArray(std::istream& file, int depth);

// Takes the depth of the enclosing container and adds the level itself, so callers pass their own
// depth unchanged. An array that is never closed becomes an array-typed object without a payload.
LHObject nestedArray(std::istream& file, int depth) {
    std::optional<LHArray> array = readArray(file, depth + 1);
    return array ? LHObject::init(std::move(*array), LH_OBJECT_TYPE::LH_ARRAY_TYPE)
                 : LHObject::init(std::monostate{}, LH_OBJECT_TYPE::LH_ARRAY_TYPE);
}

// Expects the opening tag to be consumed already. If the stream ends before the closing tag, the
// entries read so far are returned, whereas readArray then gives nothing.
LHDictionary readDictionary(std::istream& file, int depth) {
    checkDepth(depth);
    LHDictionary dictionary;
    std::string key;
    std::string line;
    while (std::getline(file, line)) {
        if (has(line, "<key>")) {
            // The key stays in force until the next key line. Two values in a row therefore land
            // under the same key, the second replacing the first, and a value before the first key
            // is stored under the empty string.
            key = lh_valueForField(line).value_or("");
        } else if (has(line, "<string>")) {
            // The stream goes along with the line, so the helper can read on when the text does
            // not end here.
            dictionary.setObjectForKey(text(lh_StringValue(file, line), LH_OBJECT_TYPE::STRING_TYPE), key);
        } else if (has(line, "<real>")) {
            const auto value = lh_valueForField(line);
            dictionary.setObjectForKey(
                number(value ? lh_numberValue(*value) : std::nullopt, LH_OBJECT_TYPE::FLOAT_TYPE), key);
        } else if (has(line, "<integer>")) {
            // Integers in a dictionary are kept as their text and parsed on access, while
            // readArray converts them at once. The same 5 is thus a string payload here and a
            // double there, and the two objects do not compare equal.
            dictionary.setObjectForKey(text(lh_valueForField(line), LH_OBJECT_TYPE::INT_TYPE), key);
        } else if (has(line, "<true/>")) {
            dictionary.setObjectForKey(LHObject::init(true, LH_OBJECT_TYPE::BOOL_TYPE), key);
        } else if (has(line, "<false/>")) {
            dictionary.setObjectForKey(LHObject::init(false, LH_OBJECT_TYPE::BOOL_TYPE), key);
        } else if (has(line, "<dict>")) {
            // The nested call reads through its own closing tag, so this loop resumes with the
            // line after it.
            dictionary.setObjectForKey(LHObject::init(readDictionary(file, depth + 1), LH_OBJECT_TYPE::LH_DICT_TYPE),
                                       key);
        } else if (has(line, "</dict>")) {
            return dictionary;
        } else if (has(line, "<dict/>")) {
            dictionary.setObjectForKey(LHObject::init(LHDictionary(), LH_OBJECT_TYPE::LH_DICT_TYPE), key);
        } else if (has(line, "<array>")) {
            dictionary.setObjectForKey(nestedArray(file, depth), key);
        } else if (has(line, "</array>")) {
            // A stray closing tag is reported and skipped; the dictionary stays open.
            lh_print("ERROR: End of array cannot be in a dictionary");
        } else if (has(line, "<array/>")) {
            dictionary.setObjectForKey(LHObject::init(LHArray(), LH_OBJECT_TYPE::LH_ARRAY_TYPE), key);
        }
    }
    return dictionary;
}

std::optional<LHArray> readArray(std::istream& file, int depth) {
    checkDepth(depth);
    LHArray array;
    std::string line;
    while (std::getline(file, line)) {
        if (has(line, "<string>")) {
            array.addObject(text(lh_StringValue(file, line), LH_OBJECT_TYPE::STRING_TYPE));
        } else if (has(line, "<real>") || has(line, "<integer>")) {
            // Reals and integers share the conversion to double, and the tag decides only the type
            // recorded with it.
            const auto value = lh_valueForField(line);
            array.addObject(number(value ? lh_numberValue(*value) : std::nullopt,
                                   has(line, "<real>") ? LH_OBJECT_TYPE::FLOAT_TYPE : LH_OBJECT_TYPE::INT_TYPE));
        } else if (has(line, "<true/>")) {
            array.addObject(LHObject::init(true, LH_OBJECT_TYPE::BOOL_TYPE));
        } else if (has(line, "<false/>")) {
            array.addObject(LHObject::init(false, LH_OBJECT_TYPE::BOOL_TYPE));
        } else if (has(line, "<dict>")) {
            array.addObject(LHObject::init(readDictionary(file, depth + 1), LH_OBJECT_TYPE::LH_DICT_TYPE));
        } else if (has(line, "<dict/>")) {
            array.addObject(LHObject::init(LHDictionary(), LH_OBJECT_TYPE::LH_DICT_TYPE));
        } else if (has(line, "<array>")) {
            array.addObject(nestedArray(file, depth));
        } else if (has(line, "</array>")) {
            return array;
        } else if (has(line, "<array/>")) {
            array.addObject(LHObject::init(LHArray(), LH_OBJECT_TYPE::LH_ARRAY_TYPE));
        } else if (has(line, "</dict>")) {
            lh_print("ERROR: Can't have end of dict in an array.");
        }
    }
    // The stream ended without the closing tag, so the elements read so far are given up.
    return std::nullopt;
}

/// Skips to the line after the first one that holds the tag; false when there is none.
bool skipTo(std::istream& file, std::string_view tag) {
    std::string line;
    while (std::getline(file, line)) {
        if (has(line, tag)) return true;
    }
    return false;
}

// Up to 14 significant digits without trailing zeros: 3.0 gives "3", and 0.1 + 0.2 gives "0.3".
std::string numberText(double value) {
    return fmt::format("{:.14g}", value);
}

// Meant for objects that pass isScalar; a container would come out as 0. The payload is tested for
// a flag before the type is looked at. An integer held as the text "42" comes out as the number
// 42.
LHScalar scalarOf(const LHObject& object) {
    if (const bool* flag = std::get_if<bool>(&object.m_object)) return *flag;
    if (object.m_type == LH_OBJECT_TYPE::STRING_TYPE) return object.stringValue();
    return object.floatValue();
}

// Relies on the order of LH_OBJECT_TYPE: whatever compares up to STRING_TYPE counts as scalar. A
// new container type has to be declared after it.
bool isScalar(const LHObject& object) {
    return object.m_type && *object.m_type <= LH_OBJECT_TYPE::STRING_TYPE && object.hasPayload();
}

/// Moves the entries out first, so that a container that holds itself is released once.
template <class Entries>
void releaseAll(Entries& entries) {
    auto taken = std::exchange(entries, {});
    for (auto& entry : taken) {
        // Map entries carry their object in second, while array elements are the objects
        // themselves.
        if constexpr (requires { entry.second; }) {
            entry.second.removeSelf();
        } else {
            entry.removeSelf();
        }
    }
}

}  // namespace

// The dictionary.

LHDictionary::LHDictionary() : entries_(std::make_shared<LHDictionaryEntries>()) {}

// Shares the other dictionary's storage instead of copying it, so a change made through one shows
// in the other. Null gives a new, empty dictionary.
LHDictionary LHDictionary::initWithDictionary(const LHDictionary* other) {
    return other ? LHDictionary(other->entries_) : LHDictionary();
}

LHDictionary LHDictionary::initWithContentOfFile(std::istream& file, const std::optional<std::string>& line) {
    // A given line means that the caller has already read the opening tag; its text is not used.
    // Otherwise the stream is searched for the tag, and a file without one gives an empty
    // dictionary.
    if (!line && !skipTo(file, "<dict>")) return {};
    return readDictionary(file, 0);
}

// After removeSelf there is no storage, and the static empty map lets all readers go on without a
// check of their own.
const LHDictionary::Map& LHDictionary::objects() const {
    static const Map NONE;
    return entries_ ? entries_->objects : NONE;
}

// Prints nothing for a missing key, unlike find. The pointer leads into the stored entry and must
// not be kept beyond its removal.
const LHObject* LHDictionary::objectForKey(std::string_view key) const {
    const Map& map = objects();
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

const LHObject* LHDictionary::find(std::string_view key, std::string_view what) const {
    const LHObject* object = objectForKey(key);
    if (!object) lh_print(fmt::format("{} for key {} is not available", what, key));
    return object;
}

std::optional<LHDictionary> LHDictionary::dictForKey(std::string_view key) const {
    const LHObject* object = objectForKey(key);
    return object ? object->dictValue() : std::nullopt;
}

// A wrong type only causes the console line. The result depends on the payload, so an array-typed
// object without one gives nothing, and without a message.
std::optional<LHArray> LHDictionary::arrayForKey(std::string_view key) const {
    const LHObject* object = find(key, "Array");
    if (!object) return std::nullopt;
    if (object->m_type != LH_OBJECT_TYPE::LH_ARRAY_TYPE)
        lh_print(fmt::format("Object for key {} is not an array", key));
    return object->arrayValue();
}

std::string LHDictionary::stringForKey(std::string_view key) const {
    const LHObject* object = find(key, "String");
    return object ? object->stringValue() : std::string();
}

double LHDictionary::floatForKey(std::string_view key) const {
    const LHObject* object = find(key, "Float");
    return object ? object->floatValue() : 0;
}

// Stays a double; integerForKey does the narrowing through lh_integer.
double LHDictionary::intForKey(std::string_view key) const {
    const LHObject* object = find(key, "Int");
    return object ? object->intValue() : 0;
}

template <class T>
T LHDictionary::integerForKey(std::string_view key) const {
    return lh_integer<T>(intForKey(key), key);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A further type needs its own line.
template int LHDictionary::integerForKey<int>(std::string_view) const;

// True only for a stored flag: the text "true" or the number 1 gives false.
bool LHDictionary::boolForKey(std::string_view key) const {
    const LHObject* object = find(key, "Bool");
    return object && object->boolValue();
}

Vec2 LHDictionary::pointForKey(std::string_view key) const {
    const LHObject* object = find(key, "Point");
    return object ? lh_pointFromString(object->stringValue()) : Vec2{};
}

Vec2 LHDictionary::sizeForKey(std::string_view key) const {
    const LHObject* object = find(key, "Size");
    return object ? lh_sizeFromString(object->stringValue()) : Vec2{};
}

LHRect LHDictionary::rectForKey(std::string_view key) const {
    const LHObject* object = find(key, "Rect");
    return object ? lh_rectFromString(object->stringValue()) : LHRect{};
}

// Creates the storage anew if removeSelf has dropped it, so a released dictionary can be filled
// again.
void LHDictionary::setObjectForKey(LHObject value, const std::string& key) {
    if (!entries_) entries_ = std::make_shared<LHDictionaryEntries>();
    Map& map = entries_->objects;
    const auto found = map.find(key);
    if (found == map.end()) {
        map.emplace(key, std::move(value));
        return;
    }
    // The new value is in place before the old one is released, so a release that leads back to
    // this map finds the entry complete. If the old value is a container, its storage is emptied
    // for others that share it too.
    LHObject old = std::exchange(found->second, std::move(value));
    old.removeSelf();
}

void LHDictionary::removeObjectForKey(std::string_view key) {
    if (!entries_) return;
    const auto found = entries_->objects.find(key);
    if (found == entries_->objects.end()) return;
    // Taken out and erased before the release, so that a value that leads back to this dictionary
    // no longer finds itself in it.
    LHObject old = std::move(found->second);
    entries_->objects.erase(found);
    old.removeSelf();
}

void LHDictionary::removeAllObjects() {
    if (entries_) releaseAll(entries_->objects);
}

// Empties the shared storage first and then lets go of it. Dictionaries that share it stay usable
// but see no entries.
void LHDictionary::removeSelf() {
    removeAllObjects();
    entries_.reset();
}

std::vector<std::string> LHDictionary::allKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : objects()) keys.push_back(entry.first);
    return keys;
}

bool LHDictionary::isEmpty() const {
    return objects().empty();
}

// Containers and objects without a payload are left out, so the table can have fewer keys than
// allKeys gives.
std::map<std::string, LHScalar, std::less<>> LHDictionary::tableWithKeysAndObjects() const {
    std::map<std::string, LHScalar, std::less<>> table;
    for (const auto& [key, object] : objects()) {
        if (isScalar(object)) table.emplace(key, scalarOf(object));
    }
    return table;
}

void LHDictionary::print(std::ostream& out) const {
    for (const auto& [key, object] : objects()) object.printWithKey(key, out);
}

// Compares contents, so a dictionary without storage equals an empty one.
bool LHDictionary::operator==(const LHDictionary& other) const {
    return objects() == other.objects();
}

// The array.

LHArray::LHArray() : elements_(std::make_shared<LHArrayElements>()) {}

// Two failures differ here: no opening tag gives an empty array, while an array that is never
// closed gives no array at all.
std::optional<LHArray> LHArray::initWithContentOfFile(std::istream& file, const std::optional<std::string>& line) {
    if (!line && !skipTo(file, "<array>")) return LHArray();
    return readArray(file, 0);
}

const std::vector<LHObject>& LHArray::objects() const {
    static const std::vector<LHObject> NONE;
    return elements_ ? elements_->objects : NONE;
}

int LHArray::count() const {
    return static_cast<int>(objects().size());
}

// Indices start at 1. With three elements, 1 to 3 are valid, and 0 and 4 give null.
const LHObject* LHArray::objectAtIndex(int i) const {
    return i >= 1 && i <= count() ? &objects()[i - 1] : nullptr;
}

std::optional<LHDictionary> LHArray::dictAtIndex(int i) const {
    const LHObject* object = objectAtIndex(i);
    return object ? object->dictValue() : std::nullopt;
}

std::optional<LHArray> LHArray::arrayAtIndex(int i) const {
    const LHObject* object = objectAtIndex(i);
    return object ? object->arrayValue() : std::nullopt;
}

std::string LHArray::stringAtIndex(int i) const {
    const LHObject* object = objectAtIndex(i);
    return object ? object->stringValue() : std::string();
}

Vec2 LHArray::pointAtIndex(int i) const {
    const LHObject* object = objectAtIndex(i);
    return object ? lh_pointFromString(object->stringValue()) : Vec2{};
}

// Counts from the end: with three elements, 1 gives the third and 3 the first. An index out of
// range ends up out of range in dictAtIndex too and gives nothing.
std::optional<LHDictionary> LHArray::dictAtIndex2(int i) const {
    return dictAtIndex(count() + 1 - i);
}

void LHArray::addObject(LHObject value) {
    // Values without a payload are dropped silently, so later elements move up and an index may
    // not match the position in the file.
    if (!value.hasPayload()) return;
    if (!elements_) elements_ = std::make_shared<LHArrayElements>();
    elements_->objects.push_back(std::move(value));
}

std::vector<LHScalar> LHArray::tableWithObjects() const {
    std::vector<LHScalar> list;
    insertObjectsInTable(&list);
    return list;
}

// Appends to what the list already holds and skips containers.
void LHArray::insertObjectsInTable(std::vector<LHScalar>* list) const {
    if (!list) return;
    for (const LHObject& object : objects()) {
        if (isScalar(object)) list->push_back(scalarOf(object));
    }
}

void LHArray::removeSelf() {
    if (elements_) releaseAll(elements_->objects);
    elements_.reset();
}

void LHArray::print(std::ostream& out) const {
    for (const LHObject& object : objects()) object.print(out);
}

void LHArray::reMoveObjectAtIdx(int i) {
    if (i < 1 || i > count()) return;
    // The range check above also proves that the storage exists, as count() is 0 without it. As in
    // the dictionary, the element leaves the array before it is released.
    LHObject old = std::move(elements_->objects[i - 1]);
    elements_->objects.erase(elements_->objects.begin() + (i - 1));
    old.removeSelf();
}

// One past the end appends: with two elements, 3 adds and 4 does nothing. Appending follows
// addObject and drops a value without a payload, while replacing accepts it. The replaced element
// is overwritten without removeSelf, so storage it shares is not emptied.
void LHArray::setObjectAtIdx(LHObject value, int i) {
    if (i == count() + 1) return addObject(std::move(value));
    if (i >= 1 && i <= count()) elements_->objects[i - 1] = std::move(value);
}

bool LHArray::operator==(const LHArray& other) const {
    return objects() == other.objects();
}

// The value.

LHObject LHObject::init(Payload payload, std::optional<LH_OBJECT_TYPE> type) {
    LHObject object;
    object.m_object = std::move(payload);
    object.m_type = type;
    return object;
}

std::optional<LHDictionary> LHObject::dictValue() const {
    if (const auto* dictionary = std::get_if<LHDictionary>(&m_object)) return *dictionary;
    return std::nullopt;
}

std::optional<LHArray> LHObject::arrayValue() const {
    if (const auto* array = std::get_if<LHArray>(&m_object)) return *array;
    return std::nullopt;
}

// Integers read into a dictionary come back exactly as written, since their payload is text.
// Containers and missing payloads give an empty string.
std::string LHObject::stringValue() const {
    if (const auto* text = std::get_if<std::string>(&m_object)) return *text;
    if (const auto* value = std::get_if<double>(&m_object)) return numberText(*value);
    if (const auto* flag = std::get_if<bool>(&m_object)) return *flag ? "true" : "false";
    return {};
}

bool LHObject::boolValue() const {
    const auto* flag = std::get_if<bool>(&m_object);
    return flag && *flag;
}

// Text is parsed on each call and gives 0 if it is no number. Flags give 0 as well, even when
// true.
double LHObject::floatValue() const {
    if (const auto* value = std::get_if<double>(&m_object)) return *value;
    if (const auto* text = std::get_if<std::string>(&m_object)) return lh_numberValue(*text).value_or(0);
    return 0;
}

void LHObject::removeSelf() {
    // The object is emptied and its type cleared before the container is released, so a cycle that
    // comes back here finds nothing left to do.
    Payload taken = std::exchange(m_object, std::monostate{});
    m_type.reset();
    if (auto* dictionary = std::get_if<LHDictionary>(&taken)) dictionary->removeSelf();
    if (auto* array = std::get_if<LHArray>(&taken)) array->removeSelf();
}

void LHObject::print(std::ostream& out) const {
    if (!m_type) {
        out << "<unknown>" << stringValue() << "</unknown>\n";
        return;
    }
    switch (*m_type) {
        case LH_OBJECT_TYPE::INT_TYPE: out << "<integer>" << stringValue() << "</integer>\n"; break;
        case LH_OBJECT_TYPE::FLOAT_TYPE: out << "<real>" << stringValue() << "</real>\n"; break;
        case LH_OBJECT_TYPE::BOOL_TYPE: out << (boolValue() ? "<true/>\n" : "<false/>\n"); break;
        case LH_OBJECT_TYPE::STRING_TYPE: out << "<string>" << stringValue() << "</string>\n"; break;
        default: printComplexObject(out); break;
    }
}

void LHObject::printWithKey(std::string_view key, std::ostream& out) const {
    out << "<key>" << key << "</key>\n";
    print(out);
}

// The tag follows the type but the contents follow the payload, so an array without a payload
// prints as an empty pair of tags. The two printer space calls must stay paired around the
// contents.
void LHObject::printComplexObject(std::ostream& out) const {
    const std::string_view tag = m_type == LH_OBJECT_TYPE::LH_DICT_TYPE    ? "dict"
                                 : m_type == LH_OBJECT_TYPE::LH_ARRAY_TYPE ? "array"
                                                                           : "void";
    out << '<' << tag << ">\n";
    growPrinterSpace();
    if (const auto dictionary = dictValue()) dictionary->print(out);
    if (const auto array = arrayValue()) array->print(out);
    shrinkPrinterSpace();
    out << "</" << tag << ">\n";
}

// The type counts too: the number 1 stored as an integer differs from the number 1 stored as a
// real.
bool LHObject::operator==(const LHObject& other) const {
    return m_type == other.m_type && m_object == other.m_object;
}

}  // namespace dz
