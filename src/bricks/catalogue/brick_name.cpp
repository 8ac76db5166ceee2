/*
 * Takes brick names apart at their hyphens and derives from the text a piece's type, its special
 * roles and the paths of its pictures. `getBlockInfo` does the splitting, and the field functions
 * and `whiteKey` build on it, while some tests compare plain prefixes instead. The other image
 * sets mirror the editor's folders, so their paths are made by swapping the root of an editor
 * path.
 */
#include "bricks/catalogue/brick_name.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace dz {
namespace {

// Indexed by the value of BlockType and searched to get it back, so the order must be that of the
// enum.
constexpr std::array<std::string_view, 3> TYPE_NAMES = {"block", "wheel", "paster"};
constexpr std::string_view OUTLINE_IMAGES = "assets/images/scene/draw/blocks_ext";

std::string inImageSet(std::string_view editorPath, std::string_view set) {
    std::string path(editorPath);
    // Only the first occurrence is replaced, and a path outside the editor set comes back
    // unchanged.
    if (const size_t at = path.find(EDITOR_IMAGES); at != std::string::npos)
        path.replace(at, EDITOR_IMAGES.size(), set);
    return path;
}

}  // namespace

std::string_view blockTypeName(BlockType type) {
    return TYPE_NAMES[static_cast<size_t>(type)];
}

std::optional<BlockType> parseBlockType(std::string_view text) {
    const auto found = std::ranges::find(TYPE_NAMES, text);
    if (found == TYPE_NAMES.end()) return std::nullopt;
    return static_cast<BlockType>(found - TYPE_NAMES.begin());
}

std::vector<std::string> getBlockInfo(std::string_view name) {
    std::vector<std::string> fields;
    for (size_t start = 0; start < name.size();) {
        // Without another hyphen `find` gives the largest size_t; the minimum turns that into the
        // end of the name, so that `end + 1` cannot wrap round and the loop stops.
        const size_t end = std::min(name.find('-', start), name.size());
        if (end > start) fields.emplace_back(name.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::string brickField(std::string_view name, BrickField field) {
    auto fields = getBlockInfo(name);
    return field < fields.size() ? std::move(fields[field]) : std::string();
}

std::string withBrickField(std::string_view name, BrickField field, std::string_view value) {
    auto fields = getBlockInfo(name);
    if (field < fields.size()) {
        fields[field] = value;
    } else {
        // The value goes to the end, not to its proper index: setting the colour of "equips" gives
        // "equips-white", where "white" stands in the kind field.
        fields.emplace_back(value);
    }
    // The name is joined from its non-empty fields, so "a--b" comes back as "a-b" even where
    // nothing else changed.
    return fmt::format("{}", fmt::join(fields, "-"));
}

std::string whiteKey(std::string_view name) {
    return withBrickField(name, COLOR_FIELD, "white");
}

BlockType getBlockType(std::string_view name) {
    const std::string kind = brickField(name, KIND_FIELD);
    // Either sign is enough, and it is tested before "tire", so anything in the pasters directory
    // is a Paster whatever its kind.
    if (brickField(name, DIRECTORY_FIELD) == "pasters" || kind == "paster") return BlockType::Paster;
    return kind == "tire" ? BlockType::Wheel : BlockType::Block;
}

bool pasterIsMachine(std::string_view name) {
    return name.starts_with("pasters-machine");
}

bool pasterIsRoller(std::string_view name) {
    // Only the start of the id is compared, so an id such as "roller2" counts too.
    return pasterIsMachine(name) && brickField(name, ID_FIELD).starts_with("roller");
}

bool pasterIsController(std::string_view name) {
    return name.starts_with("pasters-controller");
}

bool isShockAbsorber(std::string_view) {
    return false;
}

bool isTreadWheel(std::string_view name) {
    constexpr std::string_view TIRE = "equips-tire-";
    if (name.starts_with("equips-tire-tread")) return true;
    // A tread may also have a style or colour of its own: "equips-tire-white-tread-1".
    const size_t tire = name.find(TIRE);
    if (tire == std::string_view::npos) return false;
    const std::string_view rest = name.substr(tire + TIRE.size());
    const size_t styleEnd = rest.find('-');
    // For "equips-tire-white-tread-1" the rest is "white-tread-1"; its first hyphen is at 5, and
    // "-tread-1" follows. An empty style, with the hyphen at 0, is refused, and so is a rest
    // without any hyphen.
    return styleEnd != 0 && styleEnd != std::string_view::npos && rest.substr(styleEnd).starts_with("-tread");
}

bool isComponentWheel(std::string_view name) {
    return name.starts_with("equips-tire-component");
}

std::string pictureSubDir(std::string_view name) {
    if (name.starts_with("equips-window") || name.starts_with("equips-light")) return "blocks";
    return brickField(name, DIRECTORY_FIELD);
}

std::string getBlockPath(std::string_view name) {
    // The folder comes from the name, but the file keeps the full name, so "equips-light-red-1" is
    // looked for in "blocks" under its own name.
    return fmt::format("{}/{}/{}.png", EDITOR_IMAGES, pictureSubDir(name), name);
}

std::string getBlockThumbPath(std::string_view editorPath) {
    return inImageSet(editorPath, THUMB_IMAGES);
}

std::string getBlockOutlinePath(std::string_view name) {
    return inImageSet(getBlockPath(name), OUTLINE_IMAGES);
}

}  // namespace dz
