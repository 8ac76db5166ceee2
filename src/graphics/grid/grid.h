#pragma once

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace dz {

class Group;

/// A cell's place. Row 1, column 1 is the first cell below and to the right of a grid's origin.
struct GridIndex {
    int row = 0;
    int column = 0;

    auto operator<=>(const GridIndex&) const = default;
};

/// The arithmetic that BaseGrid and FixedGrid share. Saved vehicles depend on every rounding here.
class Grid {
public:
    static constexpr Color LINE_COLOR{0, 0, 0, 0.5};

    Vec2 cellSize() const { return cellSize_; }
    double gridW() const { return cellSize_.x; }
    double gridH() const { return cellSize_.y; }

    /// A point on a line belongs to the cell above it or to its left.
    GridIndex getIndexInPostion(Vec2 point) const;

protected:
    /// Throws unless the cell size is positive and finite.
    Grid(Vec2 origin, Vec2 cellSize);

    Vec2 origin() const { return origin_; }
    Vec2 centerOf(GridIndex index) const;
    /// Lines from the origin across `area`, up to the first at or beyond its edge, moved by `shift` cells.
    void drawLines(Group& parent, Vec2 area, double shift, Color color) const;

    /// Rounds up, and keeps absurd values to what an index can hold.
    static int ceilToIndex(double cells);

private:
    Vec2 origin_;
    Vec2 cellSize_;
};

}  // namespace dz
