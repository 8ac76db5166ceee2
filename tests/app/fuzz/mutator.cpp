/*
 * Turns sound input into damaged input, drawing its choices from the random handed to it. Text is
 * damaged byte by byte, while a document that parses is changed one to six times as a tree and
 * dumped again. Each such change picks a value and replaces it outright, alters it within its
 * kind, or takes something out of it or repeats it. Some texts, and some whole documents, get the
 * bytewise damage instead.
 */
#include "app/fuzz/mutator.h"

namespace dz {
namespace {

constexpr int MOST_CHANGES = 6;
constexpr int LONGEST_RUN = 40;
constexpr int MOST_COPIES = 30;
constexpr double BROKEN_JSON_SHARE = 0.05;

/// Mostly at and just inside the limits that readers set, since what they let through does the harm.
constexpr double ODD_NUMBERS[] = {0,   -1,   1,   0.25,   25,      1e-9,       -1e-300,     0.01,
                                  100, -100, 999, 99'999, -99'999, 2147483647, -2147483648, 1e300};
constexpr const char* ODD_TEXTS[] = {"",    ".",    "..",    "../../x", "/",     "a/b", "-",   "---",          "{}",
                                     "%s",  "\n",   "名字",  "0,0",     "1.0",   "2.0", "3.0", "99999,-99999", "5.2",
                                     "add", "move", "scale", "order",   "delete"};

// The pointers go stale once the tree changes, so the list is built anew for a choice. What is
// neither empty nor an array is walked as an object, so empty() must hold for plain values.
void collect(Json& value, std::vector<Json*>& found) {
    found.push_back(&value);
    if (value.empty()) return;
    if (value.isArray()) {
        for (Json& item : value.editItems()) collect(item, found);
    } else {
        for (auto& [key, member] : value.editMembers()) collect(member, found);
    }
}

/// Half the time by a walk from the top, or the few values near it would hardly ever be chosen.
Json& chooseValue(Json& root, Random& random) {
    if (root.empty()) return root;
    if (random.chance(0.5)) {
        std::vector<Json*> all;
        collect(root, all);
        return *random.pick(all);
    }
    const int index = random.integer(0, static_cast<int>(root.size()) - 1);
    Json& child = root.isArray() ? root.editItems()[index] : std::next(root.editMembers().begin(), index)->second;
    // Under a root of 4 members, the walk stops at a given one with 0.5 * 1/4 * 0.2 = 2.5%, while
    // the flat draw among 1000 values adds 0.05%.
    return random.chance(0.2) ? child : chooseValue(child, random);
}

}  // namespace

std::string Mutator::bytes(std::string sound) {
    // A cut at 0 empties the text and ends the loop, since no place could be drawn in it. Below,
    // erase and substr clip a run that reaches past the end.
    for (int count = random_.integer(1, MOST_CHANGES); count > 0 && !sound.empty(); --count) {
        const int at = random_.integer(0, static_cast<int>(sound.size()) - 1), run = random_.integer(1, LONGEST_RUN);
        switch (random_.integer(0, 9)) {
            case 0: sound.resize(at); break;
            case 1: sound.erase(at, run); break;
            case 2: sound.insert(at, sound.substr(at, run)); break;
            case 3: sound[at] = '\xff'; break;
            default: sound[at] = static_cast<char>(sound[at] ^ (1 << random_.integer(0, 7)));
        }
    }
    return sound;
}

std::string Mutator::json(const std::string& sound) {
    std::optional<Json> root = parseJson(sound);
    if (!root || random_.chance(BROKEN_JSON_SHARE)) return bytes(sound);
    for (int count = random_.integer(1, MOST_CHANGES); count > 0; --count) {
        // Copied before the second choice, since the value to change may be the same one, or hold
        // it.
        const Json other = chooseValue(*root, random_);
        change(chooseValue(*root, random_), other);
    }
    return root->dump();
}

void Mutator::change(Json& value, const Json& other) {
    if (random_.chance(0.15)) {
        const Json strangers[] = {{}, true, false, Json::array(), oddNumber(1), oddText("x"), other};
        value = random_.pick(strangers);
    } else if (value.isNumber()) {
        value = oddNumber(value.number());
    } else if (value.isText()) {
        value = oddText(value.text());
    } else if (value.empty()) {
        value = !value.isSet();
    } else {
        changeTable(value);
    }
}

void Mutator::changeTable(Json& table) {
    // Needs a table with something in it, or the range would end at -1; change() tests empty()
    // first.
    const int index = random_.integer(0, static_cast<int>(table.size()) - 1);
    if (!table.isArray()) return void(table.editMembers().erase(std::next(table.members().begin(), index)));
    Json::Array& items = table.editItems();
    switch (random_.integer(0, 3)) {
        case 0: items.resize(index); break;
        case 1: items.erase(items.begin() + index); break;
        case 2: items.insert(items.end(), random_.integer(1, MOST_COPIES), Json(items[index])); break;
        default: random_.shuffle(items);
    }
}

Json Mutator::oddNumber(double sound) {
    return random_.chance(0.6) ? random_.pick(ODD_NUMBERS) : sound * random_.between(-3, 3);
}

Json Mutator::oddText(const std::string& sound) {
    // With words set, 60% come from them, 0.4 * 0.7 = 28% from the fixed list, and 12% are the
    // sound text damaged.
    if (!words.empty() && random_.chance(0.6)) return random_.pick(words);
    return random_.chance(0.7) ? random_.pick(ODD_TEXTS) : bytes(sound);
}

}  // namespace dz
