/*
 * Tests whether a point is hemmed in by liquid, with one ray from each side of the region's
 * enlarged box.
 */
#include "level/destruction/concrete_info.h"

#include "engine/display/group.h"
#include "engine/particles/liquid_system.h"

namespace dz {

bool isStrictCrammed(const LiquidSystem& liquid, const DisplayObject& region, const DisplayObject& point) {
    constexpr double REACH = 64;
    // `point.position()` is in its parent's coordinates, so the box is brought there too.
    const Transform toParent = point.parent()->contentTransform().inverse().value_or(Transform{});
    const Rect box = toParent.apply(region.contentBounds().grown(REACH));
    const Vec2 at = point.position();
    const std::array<Vec2, 4> sides{{{box.xMin, at.y}, {box.xMax, at.y}, {at.x, box.yMin}, {at.x, box.yMax}}};
    // A single ray that meets no liquid makes the answer false.
    return std::ranges::none_of(sides, [&](Vec2 side) { return liquid.rayCast(side, at).empty(); });
}

}  // namespace dz
