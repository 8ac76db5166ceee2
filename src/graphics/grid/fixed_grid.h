#pragma once

#include "engine/core/rect.h"
#include "graphics/grid/grid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dz {

/// The bounded grid of the two oldest save formats, with cells numbered from 1 along the rows. Its cell size comes
/// from a document, so cells are worked out when asked for and never stored.
class FixedGrid : public Grid {
public:
    /// Bottom-left, top-left, top-right and bottom-right, from the region's centre.
    using CellShape = std::array<Vec2, 4>;

    struct Cell {
        std::int64_t id = 0;
        int row = 0;
        int column = 0;
        Vec2 center;
        CellShape shape;
    };

    /// Throws unless the cell size is positive and finite. Draws its lines into `debugParent`, if there is one.
    FixedGrid(const Rect& region, Vec2 cellSize, Group* debugParent = nullptr);

    const Rect& region() const { return region_; }
    /// The last row and column may reach past the region.
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    /// Also for numbers outside the grid.
    GridIndex getIndexInId(std::int64_t id) const;

    // Each is empty outside the grid.
    std::optional<Cell> gridInIndex(GridIndex index) const;
    std::optional<Cell> gridInId(std::int64_t id) const { return gridInIndex(getIndexInId(id)); }
    std::optional<Cell> gridInPosition(Vec2 point) const { return gridInIndex(getIndexInPostion(point)); }
    std::optional<Vec2> getGridPostionInIndex(GridIndex index) const;

    /// The block of cells around one, row by row: 3 x 3 below two cell widths, 5 x 5 below four, and so on.
    std::vector<Cell> getNeighbor(GridIndex index, double distance) const;
    std::vector<CellShape> allShape() const;

private:
    Cell cellAt(GridIndex index) const;

    Rect region_;
    int rows_;
    int columns_;
};

}  // namespace dz
