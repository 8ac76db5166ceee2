/*
 * Builds a table of brick colours and puts it in two places. The generated categories come from
 * the colour list, while the kept ones are taken over from the table now in the resources, so that
 * table is read before anything is written. The result is saved to the documents first, because
 * the copy step takes its source from there. The resources are touched only when the save worked
 * and the new table differs from the one read at the start.
 */
#include "devtools/sync_color.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "bricks/catalogue/color_list.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

const std::vector<std::string> COLOUR_NAMES = {"dark_red",   "red",  "tangerine", "yellow", "pink", "green",
                                               "dark_green", "blue", "purple",    "white",  "grey", "black"};
const std::vector<std::string> MAIN_CATEGORIES = {"blocks/normal", "blocks/equip", "blocks/head",  "blocks/body",
                                                  "blocks/front",  "blocks/back",  "pasters/large"};
constexpr std::string_view BAFFLE_CATEGORY = "pasters/baffle";
const std::vector<std::string> KEPT_CATEGORIES = {"pasters/letter", "pasters/window", "pasters/deco", "equips/tire"};
constexpr size_t HEX_DIGITS = 8;

// A variant other than "baffle" and "wheel" falls back to the main colour, so a misspelt one
// raises no error.
std::string_view variantOf(const BrickColor& colour, std::string_view variant) {
    if (variant == "baffle") return colour.selfColor.baffle;
    if (variant == "wheel") return colour.selfColor.wheel;
    return colour.selfColor.main;
}

}  // namespace

SyncColor::SyncColor(std::optional<std::filesystem::path> resources)
    : resources_(resources.value_or(engine().directories().of(Directory::Resource))) {}

// The padding makes eight digits, of which the first six are read: "#12" becomes "12FFFFFF" and
// gives r 18, g 255, b 255. A seventh and eighth digit, an alpha for instance, have no effect.
Json SyncColor::colorFromHex(std::string_view text) {
    std::string digits;
    for (const char character : text) {
        if (character != '#' && character != ' ') digits += character;
    }
    if (digits.size() < HEX_DIGITS) digits.append(HEX_DIGITS - digits.size(), 'F');
    const auto channel = [&](size_t at) {
        int value = 0;
        const char* first = digits.data() + at;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Both characters must be consumed: "1G" stops after one digit and raises the error with
        // the whole text in it.
        require(error == std::errc{} && end == first + 2, "\"{}\" is no colour", text);
        return value;
    };
    return Json::object({{"r", channel(0)}, {"g", channel(2)}, {"b", channel(4)}});
}

Json SyncColor::genColorInfo(const Categories& categories, const std::map<std::string, std::string>& variants,
                             const std::map<std::string, const BrickColor*>& colours, bool withColor2) {
    Json table = Json::object();
    for (const auto& [category, names] : categories) {
        // A category without an entry in the variants is a "main" one, so callers list the
        // exceptions only.
        const std::string variant = variants.contains(category) ? variants.at(category) : "main";
        Json entries = Json::array();
        for (const std::string& name : names) {
            const auto colour = colours.find(name);
            // A name that the colour list lacks is skipped; the category itself is still set, if
            // need be with an empty array.
            if (colour == colours.end()) continue;
            Json entry = Json::object({{"name", name}, {"color", colorFromHex(variantOf(*colour->second, variant))}});
            if (withColor2 && variant != "main") entry.set("color2", colorFromHex(colour->second->selfColor.main));
            entries.push(std::move(entry));
        }
        table.set(category, std::move(entries));
    }
    return table;
}

bool SyncColor::sync(const std::string& fileName) const {
    const std::filesystem::path from = file_util::pathForFile(fileName, Directory::Documents);
    const std::filesystem::path to = resources_ / "assets" / fileName;
    // The app may be reading the table: it sees the old one or the new one, never a part.
    const std::filesystem::path part = to.string() + ".part";
    std::error_code error;
    std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing, error);
    // The part file lies beside its target, so the rename stays within one folder. It runs only
    // after a complete copy; if either step fails, the error is logged and the part file is
    // removed.
    if (!error) std::filesystem::rename(part, to, error);
    if (!error) return true;
    log(fmt::format("cannot copy {} over {}: {}", from.string(), to.string(), error.message()));
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return false;
}

void SyncColor::init(const std::optional<DevPageOptions>&) {
    std::optional<Json> current;
    if (std::ifstream file(resources_ / "assets" / TABLE); file) {
        current = parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    if (!current) log("cannot read the current table; its kept categories are left out");
    std::map<std::string, const BrickColor*> colours;
    // The map holds pointers into the colour list, not copies.
    for (const BrickColor& colour : COLOR_LIST) colours[std::string(colour.name)] = &colour;

    Categories categories;
    for (const std::string& category : MAIN_CATEGORIES) categories.emplace_back(category, COLOUR_NAMES);
    categories.emplace_back(BAFFLE_CATEGORY, COLOUR_NAMES);
    Json table = genColorInfo(categories, {{std::string(BAFFLE_CATEGORY), "baffle"}}, colours, true);
    for (const std::string& category : KEPT_CATEGORIES) {
        // Without a readable current table, or when it lacks the category, the category is absent
        // from the new table too.
        if (current && current->has(category)) table.set(category, (*current)[category]);
    }
    if (!data().savePlain(std::string(TABLE), table)) {
        log("cannot write", TABLE);
        return;
    }
    // An empty optional equals no table, so a current table that could not be read leads to the
    // copy.
    if (current == table) {
        log("the resources' table is up to date");
        return;
    }
    sync(std::string(TABLE));
}

}  // namespace dz
