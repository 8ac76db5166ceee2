/*
 * Rebuilds the grid that a document was saved on, as its version calls for, and maps its pieces
 * onto the grid in use now. Blocks travel by cell id plus a shift in rows and columns; other
 * pieces travel by their stored position, scaled and moved so that they keep their place beside
 * the first block whose cell can be read. The constructor works out shift, scale and move once,
 * and positionOf only applies them.
 */
#include "bricks/storage/grid_conversion.h"

#include <charconv>

#include "bricks/catalogue/config.h"
#include "bricks/catalogue/editor_grid.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

/// The numbered grid of versions 1.0 and 2.0 covered that day's screen and ten cells all around it.
constexpr Vec2 NUMBERED_SCREEN{2048, 1536};
constexpr double NUMBERED_MARGIN_CELLS = 10;
/// Version 3.0 stored a grid scale, but did not use it.
constexpr double VERSION_3_GRID_SCALE = 2.5;

bool hasNumberedGrid(std::string_view version) {
    return version == "1.0" || version == "2.0";
}

std::optional<GridIndex> cellOf(const BaseGrid&, const std::string& id) {
    return BaseGrid::getIndexInId(id);
}

std::optional<GridIndex> cellOf(const FixedGrid& grid, const std::string& id) {
    int number = 0;
    const char* end = id.data() + id.size();
    // The whole id must be a number: parsing "12a" stops at the letter, short of the end, and so
    // names no cell.
    if (std::from_chars(id.data(), end, number).ptr != end) return std::nullopt;
    return grid.getIndexInId(number);
}

}  // namespace

GridConversion::OldGrid GridConversion::createOldGrid(std::optional<double> gridScale, std::string_view version,
                                                      Vec2 origin) {
    if (!hasNumberedGrid(version)) {
        return BaseGrid(origin, catalogue().cellSize(version == "3.0" ? VERSION_3_GRID_SCALE : gridScale));
    }
    Vec2 cell = Vec2{catalogue().gridW, catalogue().gridH} * gridScale.value_or(appConfig().game.gridScale);
    // Rounded before the margin is taken from it: a cell of 40.5 becomes 41, and ten of them make
    // 410, not 405.
    if (version == "2.0") cell = {roundHalfUp(cell.x), roundHalfUp(cell.y)};
    const Vec2 margin = cell * NUMBERED_MARGIN_CELLS;
    return FixedGrid(Rect::at(-margin, NUMBERED_SCREEN + margin * 2), cell);
}

GridConversion::GridConversion(const SavedVehicle& document, const std::vector<PieceRecord>& pieces)
    : oldGrid_(createOldGrid(document.gridScale, document.gridVersion, document.gridOrigin)),
      newGrid_(layout().SCREEN_BOUNDS.topLeft(),
               catalogue().cellSize() * (hasNumberedGrid(document.gridVersion) ? 2 : 1)),
      blockUnit_(catalogue().cellSize() * (document.gridVersion == "4.0" ? 2 : 1)) {
    const auto firstCenter = [](const auto& grid) { return std::optional<Vec2>(grid.getGridPostionInIndex({1, 1})); };
    // Finds the new cell in which the old grid's cell 1, 1 lies. If that is row 3, column 4, the
    // shift is 2, 3, and an old cell 5, 5 becomes 7, 8. It must be set before the loop below,
    // since blockCorner adds it.
    const GridIndex first = newGrid_.getIndexInPostion(std::visit(firstCenter, oldGrid_).value());
    shift_ = {first.row - 1, first.column - 1};
    scale_ = newGrid_.gridW() / std::visit([](const Grid& grid) { return grid.gridW(); }, oldGrid_);

    for (const PieceRecord& piece : pieces) {
        std::optional<Vec2> target = piece.blockType == BlockType::Block ? blockCorner(piece) : std::nullopt;
        if (!target) continue;
        // Version 1.0 stored the centres of its blocks.
        if (document.gridVersion == "1.0")
            *target += getObjectWH(piece.blockType, piece.name, blockUnit_) * Vec2{0.5, -0.5};
        // With a scale of 0.5, a block stored at x 100 whose target is 80 gives a move of 30, so a
        // piece stored at 140 lands at 100.
        translation_ = *target - piece.position * scale_;
        break;
    }
}

std::optional<Vec2> GridConversion::positionOf(const PieceRecord& piece) const {
    return piece.blockType == BlockType::Block ? blockCorner(piece) : piece.position * scale_ + translation_;
}

std::optional<Vec2> GridConversion::blockCorner(const PieceRecord& block) const {
    if (!block.gridId) return std::nullopt;
    const auto cell = std::visit([&](const auto& grid) { return cellOf(grid, *block.gridId); }, oldGrid_);
    if (!cell) return std::nullopt;
    return blockPosition(newGrid_, {cell->row + shift_.row, cell->column + shift_.column});
}

}  // namespace dz
