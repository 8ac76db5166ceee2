#pragma once

#include <vector>

#include "engine/render/painter.h"

namespace dz {

/// Gathers particles that share a picture, so that they are one draw.
class ParticleQuads {
public:
    void add(Vec2 center, Vec2 size, double degrees, const Color& color);
    /// Draws what was added, and forgets it.
    void flush(Painter& painter, const Paint& paint, const Placement& placement);

private:
    std::vector<Vec2> positions_;
    std::vector<Color> colors_;
    // The same for every frame, so these two only grow.
    std::vector<Vec2> uvs_;
    std::vector<int> indices_;
    Rect bounds_;
};

}  // namespace dz
