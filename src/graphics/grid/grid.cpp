/*
 * Converts between points and one-based cell indices, and draws the matching lines. The
 * constructor's check lets every later division by the cell size go unguarded. Fractional cell
 * counts pass through ceilToIndex, so indexing and line counts round alike.
 */
#include "graphics/grid/grid.h"

#include "engine/display/group.h"
#include "engine/display/outline_shapes.h"
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace dz {

Grid::Grid(Vec2 origin, Vec2 cellSize) : origin_(origin), cellSize_(cellSize) {
    require(cellSize.isFinite() && cellSize.x > 0 && cellSize.y > 0, "a grid cannot have cells of {} by {}", cellSize.x,
            cellSize.y);
}

GridIndex Grid::getIndexInPostion(Vec2 point) const {
    const Vec2 cells = (point - origin_) / cellSize_;
    // With cells 10 wide, an x of 10 past the origin is column 1, 10.5 is column 2, and 0 is
    // column 0.
    return {ceilToIndex(cells.y), ceilToIndex(cells.x)};
}

Vec2 Grid::centerOf(GridIndex index) const {
    return origin_ + Vec2{index.column - 0.5, index.row - 0.5} * cellSize_;
}

void Grid::drawLines(Group& parent, Vec2 area, double shift, Color color) const {
    constexpr double LINE_PIXELS = 2;
    // Converts two device pixels into content units.
    const double width = LINE_PIXELS * engine().screen().actualSize().y / engine().device().pixelWidth;
    const auto draw = [&](Vec2 offset, Vec2 span) {
        auto& line = parent.add<LineShape>(origin_ + offset, origin_ + offset + span);
        line.setStrokeColor(color);
        line.setStrokeWidth(width);
    };
    const Vec2 cells = area / cellSize_;
    // A height of 25 over cells of 10 gives lines at 0, 10, 20 and 30.
    for (int row = 0; row <= ceilToIndex(cells.y); ++row) draw({0, (row + shift) * cellSize_.y}, {area.x, 0});
    for (int column = 0; column <= ceilToIndex(cells.x); ++column)
        draw({(column + shift) * cellSize_.x, 0}, {0, area.y});
}

int Grid::ceilToIndex(double cells) {
    constexpr double FARTHEST = 1e9;
    // Clamped before the cast, since converting NaN or an out-of-range double to int is undefined.
    return std::isnan(cells) ? 0 : int(std::clamp(std::ceil(cells), -FARTHEST, FARTHEST));
}

}  // namespace dz
