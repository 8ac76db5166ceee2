/*
 * Translates the old name of a piece into the one used today, by its block type. Stickers are
 * looked up in fixed lists and may end with no name, wheels are changed to one id and may fall
 * back to a fixed wheel, and blocks pass through unchanged. Only a sticker can therefore give
 * nothing, and a caller must be ready to go without that piece.
 */
#include "bricks/tables/blocks_compatibility.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "bricks/catalogue/brick_name.h"

namespace dz {
namespace {

constexpr std::string_view FALLBACK_WHEEL = "equips-tire-1-3";
// A style missing here, such as 6, sends its wheel to the fallback.
constexpr auto WHEEL_STYLES =
    std::to_array<std::string_view>({"1",  "2",  "3",  "4",  "5",  "7",  "8",  "9",  "10", "11", "12", "13",
                                     "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "grey"});

/// Besides these, the letters and digits kept their names.
constexpr auto UNCHANGED_STICKERS = std::to_array<std::string_view>({
    "pasters-paster-nil-22",
    "pasters-paster-nil-28",
    "pasters-stair-black-1",
    "pasters-stair-gray-1",
    "pasters-stair-red-1",
    "pasters-stair-yellow-1",
});

struct Rename {
    std::string_view from, to;
};
// Matched against the whole old name, so `pasters-icecream-nil-4` finds nothing although its
// neighbours are listed.
constexpr auto RENAMED_STICKERS = std::to_array<Rename>({
    {"pasters-airscrew2-nil-34", "pasters-new-pasters-82"},
    {"pasters-animal-cayman-5", "pasters-character-animal-cayman"},
    {"pasters-animal-dog-6", "pasters-character-animal-dog"},
    {"pasters-animal-frog-3", "pasters-character-animal-frog"},
    {"pasters-animal-lion-2", "pasters-character-animal-lion"},
    {"pasters-animal-tiger-1", "pasters-character-animal-tiger"},
    {"pasters-animal-wolf-7", "pasters-character-animal-wolf"},
    {"pasters-guanzi-guanzi1-2", "pasters-mix-spine-guang2"},
    {"pasters-guanzi2-nil-36", "pasters-mix-spine-guang3"},
    {"pasters-icecream-nil-1", "pasters-new-icecream-20"},
    {"pasters-icecream-nil-2", "pasters-new-food-6"},
    {"pasters-icecream-nil-3", "pasters-new-food-7"},
    {"pasters-save-nil-36", "pasters-new-pasters-80"},
    {"pasters-stack1-nil-30", "pasters-new-yanchong-1"},
    {"pasters-stack2-nil-31", "pasters-new-yanchong-2"},
    {"pasters-stack3-nil-32", "pasters-new-yanchong-3"},
});

bool isPrefixAndOneOf(std::string_view name, std::string_view prefix, char first, char last) {
    // The length is tested first, which keeps `back()` off an empty name and allows exactly one
    // character after the prefix: `pasters-number-nil-7` passes, `pasters-number-nil-10` does not.
    return name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= first && name.back() <= last;
}

std::optional<std::string> realStickerName(std::string_view name) {
    if (isPrefixAndOneOf(name, "pasters-letter-nil-", 'a', 'z') ||
        isPrefixAndOneOf(name, "pasters-number-nil-", '0', '9') || std::ranges::count(UNCHANGED_STICKERS, name) > 0) {
        return std::string(name);
    }
    const auto rename = std::ranges::find(RENAMED_STICKERS, name, &Rename::from);
    if (rename == RENAMED_STICKERS.end()) return std::nullopt;
    return std::string(rename->to);
}

std::string realWheelName(std::string_view oldName) {
    // Every wheel takes the id 3 and keeps its style: `equips-tire-5-1` becomes `equips-tire-5-3`,
    // which is listed, while `equips-tire-6-1` ends as `equips-tire-1-3`.
    const std::string name = withBrickField(oldName, ID_FIELD, "3");
    const bool exists = std::ranges::any_of(
        WHEEL_STYLES, [&](std::string_view style) { return name == fmt::format("equips-tire-{}-3", style); });
    return exists ? name : std::string(FALLBACK_WHEEL);
}

}  // namespace

std::optional<std::string> getRealName(std::string_view oldName) {
    switch (getBlockType(oldName)) {
        case BlockType::Paster: return realStickerName(oldName);
        case BlockType::Wheel: return realWheelName(oldName);
        case BlockType::Block: break;
    }
    // Blocks are not checked against any list.
    return std::string(oldName);
}

}  // namespace dz
