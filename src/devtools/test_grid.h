#pragma once

#include <variant>

#include "bricks/storage/saved_vehicle.h"
#include "devtools/base.h"
#include "graphics/grid/base_grid.h"
#include "graphics/grid/fixed_grid.h"

namespace dz {

/// Redraws a gallery vehicle on the editor's open grid, cell for cell, to check that the grid it was saved on and the
/// places of its pieces line up with today's. It shows the fourth vehicle from the gallery's end, or only the grid
/// when there is none such.
class TestTestGrid final : public TestBase {
public:
    /// A numbered grid of the earliest saves, or the open grid of later ones.
    using SavedGrid = std::variant<FixedGrid, BaseGrid>;

    struct CenterCell {
        GridIndex index;
        Vec2 center;
    };

    /// The cell in the middle of the pieces' cells: halfway, rounded down, between the first and the last of them
    /// along the rows. Ids may be cell numbers or "row,column". Nothing when no piece names a cell of the grid.
    static std::optional<CenterCell> findGridCenter(const std::vector<PieceRecord>& pieces, const SavedGrid& grid);
    /// The numbered grid of a save without its mark: cells of 40 x 30 at the layout scale times `gridScale` (the
    /// game's by default), rounded when there is a mark, over the old screen and ten cells around it.
    static FixedGrid createGrid(std::optional<double> gridScale, bool mark);
    /// A piece's cell in that grid.
    static std::optional<GridIndex> cellOf(const SavedGrid& grid, std::string_view gridId);

    /// The open grid that the vehicle is redrawn on.
    const BaseGrid& baseGrid() const { return *baseGrid_; }
    /// The pieces drawn, in document order.
    Group* pieces() const { return pieces_.get(); }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void drawVehicle(const SavedVehicle& document);

    std::optional<BaseGrid> baseGrid_;
    Handle<Group> pieces_;
};

}  // namespace dz
