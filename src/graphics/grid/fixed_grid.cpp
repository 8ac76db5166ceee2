/*
 * Turns the shared grid arithmetic into a bounded set of numbered cells. The constructor fixes the
 * row and column counts from the region; after that a number or a point becomes an index, the
 * index is checked against those counts, and the cell is built by value. Every answer depends only
 * on the region and cell size, so lookups may come in any order.
 */
#include "graphics/grid/fixed_grid.h"

#include <algorithm>
#include <cmath>

namespace dz {

FixedGrid::FixedGrid(const Rect& region, Vec2 cellSize, Group* debugParent)
    : Grid(region.topLeft(), cellSize),
      region_(region),
      rows_(ceilToIndex(region.height() / cellSize.y)),
      columns_(ceilToIndex(region.width() / cellSize.x)) {
    if (debugParent) drawLines(*debugParent, region.size(), 0, LINE_COLOR);
}

GridIndex FixedGrid::getIndexInId(std::int64_t id) const {
    // A region without width has no columns to divide by; row 0, column 0 is then rejected by the
    // bounds check.
    if (columns_ <= 0) return {};
    const int row = ceilToIndex(double(id) / columns_);
    // With 4 columns, cell 5 gives row 2 and column 5 - 4 = 1, while cell 4 stays at row 1, column
    // 4.
    return {row, ceilToIndex(double(id) - (row - 1.0) * columns_)};
}

auto FixedGrid::gridInIndex(GridIndex index) const -> std::optional<Cell> {
    if (index.row < 1 || index.row > rows_ || index.column < 1 || index.column > columns_) return std::nullopt;
    return cellAt(index);
}

std::optional<Vec2> FixedGrid::getGridPostionInIndex(GridIndex index) const {
    const auto cell = gridInIndex(index);
    return cell ? std::optional(cell->center) : std::nullopt;
}

auto FixedGrid::getNeighbor(GridIndex index, double distance) const -> std::vector<Cell> {
    // For cells 10 wide and a distance of 25, 25 / 10 / 2 floors to 1, so the reach is 2. The
    // width sets the reach for rows too.
    const int reach = ceilToIndex(std::floor(distance / gridW() / 2) + 1);
    std::vector<Cell> cells;
    // The block is clipped at the grid's edges, so a corner cell gets fewer neighbours.
    for (int row = std::max(1, index.row - reach); row <= std::min(rows_, index.row + reach); ++row) {
        for (int column = std::max(1, index.column - reach); column <= std::min(columns_, index.column + reach);
             ++column) {
            cells.push_back(cellAt({row, column}));
        }
    }
    return cells;
}

auto FixedGrid::allShape() const -> std::vector<CellShape> {
    std::vector<CellShape> shapes;
    for (int row = 1; row <= rows_; ++row) {
        for (int column = 1; column <= columns_; ++column) shapes.push_back(cellAt({row, column}).shape);
    }
    return shapes;
}

auto FixedGrid::cellAt(GridIndex index) const -> Cell {
    const Vec2 center = centerOf(index);
    const Rect box = Rect::around(center - region_.center(), cellSize());
    // Widened before multiplying, so that a huge grid cannot overflow an int.
    return {.id = std::int64_t(index.row - 1) * columns_ + index.column,
            .row = index.row,
            .column = index.column,
            .center = center,
            .shape = {Vec2{box.xMin, box.yMax}, box.topLeft(), Vec2{box.xMax, box.yMin}, box.bottomRight()}};
}

}  // namespace dz
