#pragma once

#include "graphics/grid/base_grid.h"

namespace dz {

/// The grid that blocks snap to and are saved on, hung from the screen's top-left corner.
BaseGrid editorGrid();
/// The grid of half cells that wheels snap to.
BaseGrid wheelGrid();

/// From a block's position, its bottom-left corner, to the centre of its bottom-left cell.
inline Vec2 cornerToCellCenter(const Grid& grid) {
    return {grid.gridW() / 2, -grid.gridH() / 2};
}

/// The id of the bottom-left cell of a block that stands at `position`.
inline std::string blockCellId(const BaseGrid& grid, Vec2 position) {
    return grid.getIdInPosition(position + cornerToCellCenter(grid));
}

/// Where a block stands whose bottom-left cell is `cell`.
inline Vec2 blockPosition(const BaseGrid& grid, GridIndex cell) {
    return grid.getGridPostionInIndex(cell) - cornerToCellCenter(grid);
}

}  // namespace dz
