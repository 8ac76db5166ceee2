/*
 * Loads two packaged lists, one giving each piece name a category and the other giving each
 * category its colours, and joins them to tell how a piece is tinted. `get` goes from a name to
 * its white key, from that to the category, and then to the colour named in the piece's own name.
 * A gap at any point yields nothing.
 */
#include "bricks/catalogue/blocks_info_dict.h"

#include "bricks/catalogue/brick_name.h"
#include "foundation/storage/assets_manager.h"

namespace dz {

Color convertColor(double r, double g, double b) {
    return {r / 255, g / 255, b / 255, 1};
}

BlocksInfoDict::BlocksInfoDict() {
    readDictionary();
    readColors();
}

void BlocksInfoDict::readDictionary() {
    for (const auto& [category, names] : readPackagedJson("assets/images/blocks_dictionary.json").members()) {
        // A name listed under two categories keeps the one read last.
        for (const auto& [name, kind] : names.members()) listings_[name] = {category, kind.json().text() == "normal"};
    }
}

void BlocksInfoDict::readColors() {
    for (const auto& [category, entries] : readPackagedJson("assets/block_colors_info.json").members()) {
        std::vector<ColorEntry>& list = colors_[category];
        for (const JsonReader& entry : entries.items()) {
            const JsonReader rgb = entry["color"];
            list.push_back(
                {entry["name"].text(), convertColor(rgb["r"].number(), rgb["g"].number(), rgb["b"].number())});
        }
    }
}

std::optional<BrickColorInfo> BlocksInfoDict::get(std::string_view name) const {
    // "blocks-block-red-26" is looked up as "blocks-block-white-26", so only the white name has to
    // be listed.
    const auto white = listings_.find(whiteKey(name));
    if (white == listings_.end()) return std::nullopt;
    // A piece's own listing as normal wins over its white key; a name with no listing of its own
    // goes on to the colours.
    if (const auto own = listings_.find(name); own != listings_.end() && own->second.isNormal) return std::nullopt;

    const auto colors = colors_.find(white->second.category);
    if (colors == colors_.end()) return std::nullopt;
    const auto color = std::ranges::find(colors->second, brickField(name, COLOR_FIELD), &ColorEntry::name);
    if (color == colors->second.end()) return std::nullopt;
    return BrickColorInfo{
        .category = colors->first, .subDir = pictureSubDir(name), .key = white->first, .color = *color};
}

}  // namespace dz
