/*
 * Builds random names character by character from fixed alphabets, all through one helper, and
 * inverts a tag table so that names can be looked up by number.
 */
#include "foundation/text/identifiers.h"

#include "engine/engine.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

constexpr int UUID_LENGTH = 32;

std::string randomText(int length, std::string_view alphabet) {
    std::string text;
    for (int i = 0; i < length; ++i) text += engine().random().pick(alphabet);
    return text;
}

}  // namespace

std::string getUID(int length) {
    return randomText(length, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

std::string freeUID(int length, const std::function<bool(const std::string& name)>& isTaken) {
    std::string name;
    // Ends only once a name is free, so `length` must leave enough names to draw from.
    do {
        name = getUID(length);
    } while (isTaken(name));
    return name;
}

std::string uuid() {
    return randomText(UUID_LENGTH, "0123456789abcdef");
}

std::map<int, std::string> getTagArray(const std::map<std::string, int>& tags) {
    const auto count = tags.find("NUMBER_OF_TAGS");
    const bool hasCount = count != tags.end();
    std::map<int, std::string> names;
    for (const auto& [name, number] : tags) {
        // With A = 0, B = 1 and NUMBER_OF_TAGS = 2, the result is 1: "b", 2: "a".
        if (hasCount && number == count->second) continue;
        names[hasCount && number == 0 ? count->second : number] = string_ext::lower(name);
    }
    return names;
}

}  // namespace dz
