#pragma once

#include "graphics/grid/grid.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

struct GridCell {
    std::string id;  ///< "row,column"
    int row = 0;
    int column = 0;
    Vec2 center;
};

/// The editor's unbounded grid of equal cells, hung from one corner point. A plain value, kept by whoever snaps to it.
class BaseGrid : public Grid {
public:
    /// `anchor` is the corner where row and column 0 end and 1 begin.
    BaseGrid(Vec2 anchor, Vec2 cellSize) : Grid(anchor, cellSize) {}

    double centerX() const { return origin().x; }
    double centerY() const { return origin().y; }

    Vec2 getGridPostionInIndex(GridIndex index) const { return centerOf(index); }
    /// The centre of the cell that holds the point.
    Vec2 getGridPosition(Vec2 point) const { return centerOf(getIndexInPostion(point)); }

    std::string getIdInPosition(Vec2 point) const { return getIdInIndex(getIndexInPostion(point)); }
    static std::string getIdInIndex(GridIndex index);
    static std::optional<GridIndex> getIndexInId(std::string_view id);
    /// The square of cells around one, row by row. Empty for a text that is no id.
    static std::vector<std::string> getRegion(std::string_view id, double radius);

    /// A cell's record is made on first use and stays at its address.
    const GridCell& gridInPosition(Vec2 point) { return gridInIndex(getIndexInPostion(point)); }
    const GridCell& gridInIndex(GridIndex index) { return genGrid(centerOf(index), index); }
    /// `center` counts only when the cell has no record yet.
    const GridCell& genGrid(Vec2 center, GridIndex index);
    /// Makes afresh the records of the cells whose centres lie in the area below and right of the anchor.
    void cacheGrids(Vec2 area);
    const std::map<GridIndex, GridCell>& blocks() const { return blocks_; }

    /// The lines between the cells, and those through their centres.
    void debugDraw(Group& parent, Vec2 area, Color color = LINE_COLOR) const { drawLines(parent, area, 0, color); }
    void debugDrawSubGrid(Group& parent, Vec2 area, Color color = LINE_COLOR) const {
        drawLines(parent, area, -0.5, color);
    }

private:
    std::map<GridIndex, GridCell> blocks_;
};

}  // namespace dz
