/*
 * Brings a terrain's body up to date after a cut, in one of three ways. A solid terrain that is
 * not dynamic has a patch of triangles for each cell, so that a later cut replaces just the
 * changed ones. A solid dynamic one is rebuilt whole, and one that is only an edge gets new chains
 * round what is left of its outline. `update` chooses between them.
 */
#include "level/destruction/digging/dug_body.h"

#include "engine/physics/physics.h"
#include "level/godot/godot_bezier_track.h"

namespace dz {
namespace {

constexpr double MIN_DOUBLED_AREA = 64;

bool isDugAway(const SoilGrid& grid) {
    return std::ranges::all_of(grid.cells(), [](const SoilGrid::Cell& cell) { return cell.soil.empty(); });
}

}  // namespace

DugBody::DugBody(GodotBezierTrack& terrain)
    : terrain_(terrain),
      material_(terrain.fixtureMaterial()),
      isSolid_(terrain.getPhysicsFixtureType() == godot::FixtureType::Polygon ||
               terrain.getPhysicsFixtureType() == godot::FixtureType::Track) {
    if (isSolid_ || terrain.lhFixture().empty()) return;
    outline_ = clipping::unite(std::array{terrain.bodyPoints(terrain.lhFixture().front())});
}

void DugBody::update(const SoilGrid& grid, const SoilGrid::Cut& cut) {
    if (!isSolid_) return rebuildChains(cut);
    if (isDugAway(grid)) return physics().removeBody(terrain_);
    // A dynamic body has to be weighed again as a whole.
    if (terrain_.physicProperties->objectType == BodyType::Dynamic) return rebuildSolid(grid);
    updatePatches(grid, cut);
}

std::vector<Fixture> DugBody::fixturesOf(const SoilGrid::Cell& cell) const {
    std::vector<Fixture> fixtures;
    for (const auto& [a, b, c] : cell.triangles.triangles()) {
        // Leaves out slivers: a right triangle with legs of 8 has a doubled area of exactly 64 and
        // gets no fixture.
        if (geometry::turn(a, b, c) > MIN_DOUBLED_AREA)
            fixtures.emplace_back(material_).shape = FixturePolygon{{a, b, c}};
    }
    return fixtures;
}

void DugBody::updatePatches(const SoilGrid& grid, const SoilGrid::Cut& cut) {
    const auto replace = [&](int index) { patches_[index].replace(*terrain_.body(), fixturesOf(grid.cells()[index])); };
    // Patches belong to the body they were made on, so they are of use only while the terrain
    // still has that one.
    if (!patches_.empty() && terrain_.body() && patches_.front().isOn(*terrain_.body())) {
        std::ranges::for_each(cut.changedCells, replace);
        // Unchanged cells keep their fixtures, so their contacts would not begin again by
        // themselves.
        return restartContacts(*terrain_.body());
    }
    // The first cut, or the first since something else gave the terrain a new body.
    rebuild({Fixture{.shape = FixturePolygon{}}});
    patches_.assign(grid.cells().size(), {});
    for (int index = 0; index < std::ssize(patches_); ++index) replace(index);
}

void DugBody::rebuildSolid(const SoilGrid& grid) {
    std::vector<Fixture> fixtures;
    for (const SoilGrid::Cell& cell : grid.cells()) std::ranges::move(fixturesOf(cell), std::back_inserter(fixtures));
    rebuild(fixtures);
}

void DugBody::rebuildChains(const SoilGrid::Cut& cut) {
    // Measured against the outline before the cut. A hole that stays inside does not touch the
    // edge, so the chains remain; `outline_` still records it for a later cut that opens into it.
    const bool staysInside = clipping::subtract(clipping::unite(cut.removed), outline_).empty();
    outline_ = clipping::subtract(outline_, cut.removed);
    if (staysInside) return;
    std::vector<Fixture> fixtures;
    for (const geometry::Polygon& region : outline_) {
        fixtures.emplace_back(material_).shape = FixtureChain{region.outer, true};
    }
    rebuild(fixtures);
}

void DugBody::rebuild(const std::vector<Fixture>& fixtures) {
    // An empty list removes the body. That is why `updatePatches` passes one empty polygon when it
    // wants a bare body to put its patches on.
    if (fixtures.empty()) return physics().removeBody(terrain_);
    physics().addBody(terrain_, terrain_.physicProperties->objectType, fixtures);
}

}  // namespace dz
