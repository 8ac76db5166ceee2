/*
 * Renders a radial gradient into a bitmap: one colour throughout, with an opacity that `opacityAt`
 * takes from the stops by distance. The colour is not multiplied by the opacity.
 */
#include "engine/render/radial_gradient.h"

#include <algorithm>
#include <cmath>

namespace dz {

double RadialGradient::opacityAt(double distance) const {
    if (stops.empty()) return 0;
    if (distance <= stops.front().offset) return stops.front().opacity;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& before = stops[i - 1];
        const Stop& after = stops[i];
        // Stops must ascend by offset. Two at the same offset make a hard edge, and their empty
        // span is skipped here before it could divide by zero.
        if (distance >= after.offset) continue;
        // Between opacity 1 at 0.2 and 0 at 0.6, distance 0.3 has share 0.25 and opacity 0.75.
        const double share = (distance - before.offset) / (after.offset - before.offset);
        return std::lerp(before.opacity, after.opacity, share);
    }
    return stops.back().opacity;
}

Bitmap RadialGradient::bitmap(PixelSize size) const {
    Bitmap pixels(size.width, size.height);
    const auto byte = [](double share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0, 1.0) * 255 + 0.5); };
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Vec2 uv{(x + 0.5) / size.width, (y + 0.5) / size.height};
            // Distance 1 lies on the ellipse that `radii` describes, so neither radius may be
            // zero.
            const Vec2 away = (uv - center) / radii;
            pixels.at(x, y) = {byte(color.r), byte(color.g), byte(color.b),
                               byte(opacityAt(std::hypot(away.x, away.y)))};
        }
    }
    return pixels;
}

}  // namespace dz
