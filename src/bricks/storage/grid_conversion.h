#pragma once

#include <variant>

#include "bricks/storage/saved_vehicle.h"
#include "graphics/grid/base_grid.h"
#include "graphics/grid/fixed_grid.h"

namespace dz {

/// Carries the places of a document's pieces from the grid that it was saved on to this device's.
class GridConversion {
public:
    using OldGrid = std::variant<BaseGrid, FixedGrid>;

    /// `pieces` are those that will be built; the first block among them anchors all that is not a block.
    GridConversion(const SavedVehicle& document, const std::vector<PieceRecord>& pieces);

    /// The grid that the `gridId`s of a document refer to.
    static OldGrid createOldGrid(std::optional<double> gridScale, std::string_view version, Vec2 origin);

    /// The grid that the vehicle is rebuilt on; the two oldest versions used whole cells.
    const BaseGrid& newGrid() const { return newGrid_; }
    /// The cell size to build blocks with.
    Vec2 blockUnit() const { return blockUnit_; }
    /// From an old cell to its new one.
    GridIndex indexShift() const { return shift_; }
    double scaleFactor() const { return scale_; }

    /// Nothing for a block that names no cell of the old grid.
    std::optional<Vec2> positionOf(const PieceRecord& piece) const;

private:
    std::optional<Vec2> blockCorner(const PieceRecord& block) const;

    OldGrid oldGrid_;
    BaseGrid newGrid_;
    Vec2 blockUnit_;
    GridIndex shift_;
    double scale_;
    Vec2 translation_;
};

}  // namespace dz
