#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/vec2.h"

namespace dz {

/// The kinds of value of a property list. Node builders compare kinds with these numbers, so they are fixed.
enum class LH_OBJECT_TYPE {
    INT_TYPE = 0,
    FLOAT_TYPE = 1,
    BOOL_TYPE = 2,
    STRING_TYPE = 3,
    LH_DICT_TYPE = 4,
    LH_ARRAY_TYPE = 5,
    LH_VOID_TYPE = 6,
};

/// A rectangle as the editors write it: {{x, y}, {width, height}}.
struct LHRect {
    Vec2 origin;
    Vec2 size;

    bool operator==(const LHRect&) const = default;
};

/// An integer, real, boolean or text of a container, as `tableWithKeysAndObjects` and `tableWithObjects` give them.
using LHScalar = std::variant<double, bool, std::string>;

class LHArray;
class LHObject;
struct LHDictionaryEntries;
struct LHArrayElements;

/// A dictionary of a property list. It is a handle: copies, and `initWithDictionary`, share one map of entries, so a
/// change or a release made through one is seen through all. Getters never fail on a missing key: they print a
/// console line and give their default.
class LHDictionary {
public:
    using Map = std::map<std::string, LHObject, std::less<>>;

    /// An empty dictionary.
    LHDictionary();
    static LHDictionary emptyDictionary() { return {}; }
    /// A handle on `other`'s entries; an empty dictionary without one.
    static LHDictionary initWithDictionary(const LHDictionary* other = nullptr);
    /// Without `line`, skips up to and including the first line that holds "<dict>"; with it (the line of the opening
    /// tag, read by an enclosing reader), reads the content from the next line at once. Throws only on a file nested
    /// too deep to read safely.
    static LHDictionary initWithContentOfFile(std::istream& file, const std::optional<std::string>& line = {});

    /// The entries; empty once the dictionary was released.
    const Map& objects() const;

    const LHObject* objectForKey(std::string_view key) const;
    std::optional<LHDictionary> dictForKey(std::string_view key) const;
    std::optional<LHArray> arrayForKey(std::string_view key) const;
    std::string stringForKey(std::string_view key) const;
    double floatForKey(std::string_view key) const;
    /// A fraction stays: the number is not truncated.
    double intForKey(std::string_view key) const;
    /// The number as a field of type T (int), checked by `lh_integer`.
    template <class T>
    T integerForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    Vec2 pointForKey(std::string_view key) const;
    /// Width in x, height in y.
    Vec2 sizeForKey(std::string_view key) const;
    LHRect rectForKey(std::string_view key) const;

    /// An entry already under the key is released first.
    void setObjectForKey(LHObject value, const std::string& key);
    void removeObjectForKey(std::string_view key);
    void removeAllObjects();
    /// Releases every entry and drops the map.
    void removeSelf();
    std::vector<std::string> allKeys() const;
    bool isEmpty() const;
    /// The integers and reals as numbers, booleans and texts; nested containers are left out.
    std::map<std::string, LHScalar, std::less<>> tableWithKeysAndObjects() const;
    /// Each entry as a key line and its value, without the dictionary's own tags.
    void print(std::ostream& out) const;

    bool sharesEntriesWith(const LHDictionary& other) const { return entries_ == other.entries_; }
    /// The same keys with equal values, all the way down.
    bool operator==(const LHDictionary& other) const;

private:
    LHDictionary(std::shared_ptr<LHDictionaryEntries> entries) : entries_(std::move(entries)) {}
    const LHObject* find(std::string_view key, std::string_view what) const;

    std::shared_ptr<LHDictionaryEntries> entries_;
};

/// An array of a property list, a handle like LHDictionary. Positions count from 1, as node builders pass them.
class LHArray {
public:
    LHArray();
    static LHArray emptyArray() { return {}; }
    /// A handle on `other`'s elements.
    static LHArray initWithArray(const LHArray& other) { return other; }
    /// Nothing when the file ends before the array's closing tag.
    static std::optional<LHArray> initWithContentOfFile(std::istream& file,
                                                        const std::optional<std::string>& line = {});

    const std::vector<LHObject>& objects() const;
    int count() const;
    const LHObject* objectAtIndex(int i) const;
    std::optional<LHDictionary> dictAtIndex(int i) const;
    std::optional<LHArray> arrayAtIndex(int i) const;
    std::string stringAtIndex(int i) const;
    /// (0, 0) when there is no element.
    Vec2 pointAtIndex(int i) const;
    /// The `i`-th element counted from the end.
    std::optional<LHDictionary> dictAtIndex2(int i) const;

    /// An empty value is not appended.
    void addObject(LHObject value);
    std::vector<LHScalar> tableWithObjects() const;
    void insertObjectsInTable(std::vector<LHScalar>* list) const;
    void removeSelf();
    void print(std::ostream& out) const;
    /// Takes the element out (later ones move up) and releases it.
    void reMoveObjectAtIdx(int i);
    /// Replaces what was there without releasing it; one past the end appends.
    void setObjectAtIdx(LHObject value, int i);

    bool sharesElementsWith(const LHArray& other) const { return elements_ == other.elements_; }
    bool operator==(const LHArray& other) const;

private:
    LHArray(std::shared_ptr<LHArrayElements> elements) : elements_(std::move(elements)) {}

    std::shared_ptr<LHArrayElements> elements_;
};

/// One value. An integer of a dictionary keeps the text that the file gave it; one of an array is its number.
class LHObject {
public:
    using Payload = std::variant<std::monostate, std::string, double, bool, LHDictionary, LHArray>;

    LHObject() = default;
    static LHObject init(Payload payload, std::optional<LH_OBJECT_TYPE> type);
    static LHObject initWithObject(const LHObject& other) { return other; }

    bool hasPayload() const { return !std::holds_alternative<std::monostate>(m_object); }
    std::optional<LHDictionary> dictValue() const;
    std::optional<LHArray> arrayValue() const;
    /// The text; a number or boolean is written out.
    std::string stringValue() const;
    bool boolValue() const;
    /// 0 for what is no number.
    double floatValue() const;
    double intValue() const { return floatValue(); }
    /// The payload, whatever the kind.
    const Payload& voidValue() const { return m_object; }

    /// Releases a container payload, then clears payload and kind.
    void removeSelf();
    void print(std::ostream& out) const;
    void printWithKey(std::string_view key, std::ostream& out) const;
    void printComplexObject(std::ostream& out) const;
    // The writer never indents.
    void growPrinterSpace() const {}
    void shrinkPrinterSpace() const {}

    bool operator==(const LHObject& other) const;

    Payload m_object;
    std::optional<LH_OBJECT_TYPE> m_type;
};

struct LHDictionaryEntries {
    LHDictionary::Map objects;
};

struct LHArrayElements {
    std::vector<LHObject> objects;
};

}  // namespace dz
