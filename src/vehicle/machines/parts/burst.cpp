/*
 * Casts a fan of rays from a point and collects the destructible pieces they hit, ray by ray.
 */
#include "vehicle/machines/parts/burst.h"

#include "engine/physics/physics.h"
#include "level/destruction/destructible.h"

namespace dz {

std::vector<Handle<DisplayObject>> Burst::piecesAround(Vec2 center) const {
    std::vector<Handle<DisplayObject>> pieces;
    for (int ray = 0; ray < rays; ++ray) {
        // With a first angle of 45 and a step of 90, rays point to 45, 135, 225 and so on.
        const Vec2 end = center + Vec2{reach, 0}.rotatedDegrees(firstAngle + ray * step);
        for (const RayHit& hit : physics().rayCast(center, end)) {
            if (isDestructiblePiece(*hit.object)) pieces.push_back(hit.object);
        }
    }
    return pieces;
}

}  // namespace dz
