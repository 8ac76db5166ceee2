#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

/// A fan of rays with which a tool reaches the pieces around the point that it strikes.
struct Burst {
    int rays = 0;
    /// Degrees: the first ray's direction, and from each ray to the next.
    double firstAngle = 0;
    double step = 0;
    double reach = 0;

    /// The standing pieces that the rays meet, each once for every ray that meets it.
    std::vector<Handle<DisplayObject>> piecesAround(Vec2 center) const;
};

}  // namespace dz
