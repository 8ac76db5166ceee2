/*
 * Decides whether two blocks collide. Boxes that do not meet settle it at once, and two plain
 * blocks are compared by their shrunken boxes. A block with a mask is broken up into the grid
 * cells it fills, which are matched with the other block's cells, or with its box if that one has
 * no mask.
 */
#include "bricks/building/block_overlap.h"

#include "bricks/views/piece.h"
#include "foundation/math/boxes.h"
#include "graphics/grid/base_grid.h"

namespace dz {
namespace {

/// Plain blocks overlap when their boxes still meet after both have shrunk by this much.
constexpr double PLAIN_BLOCK_SLACK = 25;

// The cells of its box that a car body leaves empty, numbered from 1 along the rows from the top left.
constexpr std::array CAR_2 = {6, 7, 8, 14, 15, 16, 23, 24, 31, 32, 40};
constexpr std::array CAR_3 = {6, 7, 8, 9, 10, 17, 18, 19, 20, 27, 28, 29, 30, 38, 39, 40, 97, 106, 107};
constexpr std::array CAR_4 = {1, 2, 9, 10, 11, 19, 20, 28, 29, 30, 38, 39, 40};

struct CellMask {
    std::string_view key;
    std::span<const int> emptyCells;
};
constexpr std::array<CellMask, 3> CELL_MASKS = {{{"car_2", CAR_2}, {"car_3", CAR_3}, {"car_4", CAR_4}}};

// Tries the id field alone, then kind and id joined, so an id of car_2 and a kind car with id 2
// both find the first mask. Null means a plain block.
const CellMask* maskOf(const Piece& block) {
    const std::string id = brickField(block.name(), ID_FIELD);
    auto mask = std::ranges::find(CELL_MASKS, id, &CellMask::key);
    if (mask == CELL_MASKS.end()) {
        mask = std::ranges::find(CELL_MASKS, brickField(block.name(), KIND_FIELD) + "_" + id, &CellMask::key);
    }
    return mask == CELL_MASKS.end() ? nullptr : &*mask;
}

std::vector<GridIndex> occupiedCells(const Piece& block, const CellMask& mask, const BaseGrid& grid) {
    const Rect bounds = block.contentBounds();
    // Half a cell inwards from the corners, the points fall inside the first and last cell and not
    // on a border shared with a neighbour.
    const GridIndex first = grid.getIndexInPostion(bounds.topLeft() + grid.cellSize() / 2);
    const GridIndex last = grid.getIndexInPostion(bounds.bottomRight() - grid.cellSize() / 2);
    std::vector<GridIndex> cells;
    int number = 0;
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            // The count must rise for empty cells too, and the binary search needs each mask in
            // ascending order. In a box 8 columns wide, number 9 starts the second row.
            if (!std::ranges::binary_search(mask.emptyCells, ++number)) cells.push_back({row, column});
        }
    }
    return cells;
}

}  // namespace

bool blocksOverlap(const Piece& a, const Piece& b, const BaseGrid& grid) {
    const Rect boundsA = a.contentBounds(), boundsB = b.contentBounds();
    if (!boundsA.overlaps(boundsB)) return false;

    const CellMask* maskA = maskOf(a);
    const CellMask* maskB = maskOf(b);
    if (!maskA && !maskB) return checkBoxIntersection(boundsA, boundsB, PLAIN_BLOCK_SLACK, PLAIN_BLOCK_SLACK);
    // Puts the masked block first. The second call cannot come back here, since its first block
    // has a mask.
    if (!maskA) return blocksOverlap(b, a, grid);

    const std::vector<GridIndex> cells = occupiedCells(a, *maskA, grid);
    if (maskB) return std::ranges::find_first_of(cells, occupiedCells(b, *maskB, grid)) != cells.end();
    return std::ranges::any_of(cells,
                               [&](GridIndex cell) { return boundsB.contains(grid.getGridPostionInIndex(cell)); });
}

}  // namespace dz
