#pragma once

#include "engine/particles/liquid_particle.h"
#include "engine/particles/spatial_hash.h"
#include "engine/physics/fixture.h"

namespace dz {

/// The nearest face of a solid shape, as one liquid particle sees it for the length of a frame.
struct LiquidWall {
    int particle = 0;
    Vec2 normal;
    /// The face is where `normal.dot(point)` equals this.
    double offset = 0;
    Vec2 velocity;
    DisplayObject* object = nullptr;
    bool wasTouched = false;
};

/// How far from a shape each particle may be and still meet it in this frame.
struct LiquidReach {
    double atRest = 0;
    double seconds = 0;

    double of(const LiquidParticle& particle) const { return atRest + particle.velocity.length() * seconds; }
};

/// Finds the faces of the physics world's solid shapes that lie within the particles' reach.
void findLiquidWalls(std::span<const LiquidParticle> particles, const SpatialHash& hash, LiquidReach reach,
                     const CollisionFilter& filter, std::vector<LiquidWall>& walls);

}  // namespace dz
