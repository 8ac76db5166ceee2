#pragma once

#include "engine/physics/body_patch.h"
#include "level/destruction/digging/soil_grid.h"

namespace dz {

class GodotBezierTrack;

/// Keeps a terrain's body in step with what has been dug out of it. Every cut makes its contacts begin again, which is
/// what keeps a machine digging while it presses on the ground. A terrain with nothing left has no body.
class DugBody {
public:
    explicit DugBody(GodotBezierTrack& terrain);

    /// Follows a cut that the grid has just had.
    void update(const SoilGrid& grid, const SoilGrid::Cut& cut);

private:
    std::vector<Fixture> fixturesOf(const SoilGrid::Cell& cell) const;
    void updatePatches(const SoilGrid& grid, const SoilGrid::Cut& cut);
    void rebuildSolid(const SoilGrid& grid);
    void rebuildChains(const SoilGrid::Cut& cut);
    void rebuild(const std::vector<Fixture>& fixtures);

    GodotBezierTrack& terrain_;
    Fixture material_;
    bool isSolid_;
    /// Of a solid terrain that does not move: one for each cell.
    std::vector<BodyPatch> patches_;
    /// Of a terrain that is only an edge: what the edge runs round.
    clipping::Area outline_;
};

}  // namespace dz
