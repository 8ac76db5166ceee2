#pragma once

#include "engine/core/vec2.h"

namespace dz {

/// The four control points of one cubic bezier.
struct BezierSegment {
    Vec2 start;
    Vec2 startControl;
    Vec2 endControl;
    Vec2 end;

    constexpr Vec2 at(double t) const {
        const double s = 1 - t;
        return start * (s * s * s) + startControl * (3 * t * s * s) + endControl * (3 * t * t * s) + end * (t * t * t);
    }
};

}  // namespace dz
