#pragma once

#include "engine/particles/liquid_walls.h"

namespace dz {

struct LiquidSettings {
    /// How near a particle comes to a wall.
    double radius = 5;
    double gravityScale = 1;
    /// Each in 0..1, for the particles with that flag.
    double viscousStrength = 0.25;
    double powderStrength = 0.5;
    CollisionFilter filter;

    /// How far apart particles lie at rest.
    double stride() const { return 1.5 * radius; }
};

/// Moves liquid particles as soft discs: each small step lets them fall, pushes apart those that overlap, keeps them
/// out of the walls, and reads the velocity off the way they went. Bodies push the liquid; it does not push back.
class LiquidSolver {
public:
    explicit LiquidSolver(const LiquidSettings& settings) : settings_(settings) {}

    const LiquidSettings& settings() const { return settings_; }
    /// `gravity` is in content units a second squared.
    void advance(std::span<LiquidParticle> particles, Vec2 gravity, double seconds);
    /// Those of the last `advance`.
    std::span<const LiquidWall> walls() const { return walls_; }

private:
    /// How far walls were looked for. However hard it is pushed, a particle goes no farther in this frame.
    struct Leash {
        Vec2 origin;
        double length = 0;
    };

    void separate(std::span<const LiquidParticle> particles);
    void keepOutOfWalls(std::span<const LiquidParticle> particles, double seconds);
    void shareVelocities(std::span<LiquidParticle> particles);

    LiquidSettings settings_;
    SpatialHash hash_;
    std::vector<SpatialHash::Pair> pairs_;
    std::vector<LiquidWall> walls_;
    std::vector<Leash> leashes_;
    /// Where each particle is going in this small step.
    std::vector<Vec2> goals_;
};

}  // namespace dz
