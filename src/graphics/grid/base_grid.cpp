/*
 * Turns grid indices into "row,column" ids and back, lists the ids around a cell and fills the
 * store of cells. `genGrid` and `cacheGrids` both write to `blocks_`, but the first keeps a cell
 * that is already there and the second replaces it.
 */
#include "graphics/grid/base_grid.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace dz {
namespace {

constexpr std::string_view INDEX_CHARACTERS = "-0123456789";

std::optional<int> parseIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int: empty text, "1-2" and an overflow give
    // nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string BaseGrid::getIdInIndex(GridIndex index) {
    return fmt::format("{},{}", index.row, index.column);
}

std::optional<GridIndex> BaseGrid::getIndexInId(std::string_view id) {
    for (size_t comma = id.find(','); comma != id.npos; comma = id.find(',', comma + 1)) {
        std::string_view before = id.substr(0, comma);
        std::string_view after = id.substr(comma + 1);
        // When all characters fit, the search returns `npos`, and adding 1 wraps to 0, so nothing
        // is cut. In "a,grid3,4b" the first comma has no number before it, and the second gives
        // row 3, column 4.
        before.remove_prefix(before.find_last_not_of(INDEX_CHARACTERS) + 1);
        after = after.substr(0, after.find_first_not_of(INDEX_CHARACTERS));
        const auto row = parseIndex(before);
        const auto column = parseIndex(after);
        if (row && column) return GridIndex{*row, *column};
    }
    return std::nullopt;
}

std::vector<std::string> BaseGrid::getRegion(std::string_view id, double radius) {
    std::vector<std::string> ids;
    const auto middle = getIndexInId(id);
    if (!middle) return ids;
    // A radius of 1.5 reaches 1 cell and gives a 3 by 3 square of ids, the middle included,
    // whether or not those cells are stored. A negative radius gives none.
    const int reach = int(std::floor(radius));
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            ids.push_back(getIdInIndex({middle->row + row, middle->column + column}));
        }
    }
    return ids;
}

const GridCell& BaseGrid::genGrid(Vec2 center, GridIndex index) {
    const auto [entry, isNew] = blocks_.try_emplace(index);
    if (isNew) entry->second = {getIdInIndex(index), index.row, index.column, center};
    return entry->second;
}

void BaseGrid::cacheGrids(Vec2 area) {
    // The last cell is looked up half a cell in from the area's far corner; if its row or column
    // is below 1, nothing is stored.
    const GridIndex last = getIndexInPostion(origin() + area - cellSize() / 2);
    for (int row = 1; row <= last.row; ++row) {
        for (int column = 1; column <= last.column; ++column) {
            const GridIndex index{row, column};
            blocks_[index] = {getIdInIndex(index), row, column, centerOf(index)};
        }
    }
}

}  // namespace dz
