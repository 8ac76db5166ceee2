#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/bitmap.h"

namespace dz {

/// One colour whose opacity goes with the distance from a centre, measured so that an ellipse of the given radii lies
/// at distance 1: from stop to stop it changes evenly, and before the first and after the last it stays.
struct RadialGradient {
    struct Stop {
        double offset;
        double opacity;
    };

    /// Its own alpha is left out.
    Color color;
    /// In a picture's UVs.
    Vec2 center{0.5, 0.5};
    Vec2 radii{0.5, 0.5};
    /// By offset.
    std::vector<Stop> stops;

    double opacityAt(double distance) const;
    /// Straight alpha, each pixel as at its middle.
    Bitmap bitmap(PixelSize size) const;
};

}  // namespace dz
