#include "actions/dragging/physic_helper.h"

#include "engine/display/group.h"
#include "engine/physics/physics.h"

namespace dz::physic_helper {
namespace {

/// Whether rays from all four sides meet the body on their way to the point. Unlike `Body::contains`, this also holds
/// inside a body of chains.
bool encloses(const DisplayObject& object, Vec2 point, double margin) {
    const Transform toParent = object.parent()->contentTransform().inverse().value_or(Transform{});
    const Rect box = toParent.apply(object.contentBounds().grown(margin));
    const std::array<Vec2, 4> sides{
        {{box.xMin, point.y}, {box.xMax, point.y}, {point.x, box.yMin}, {point.x, box.yMax}}};
    return std::ranges::all_of(sides, [&](Vec2 side) {
        return std::ranges::any_of(physics().rayCast(side, point),
                                   [&](const RayHit& hit) { return hit.object == &object; });
    });
}

}  // namespace

bool isOnBody(Vec2 point, const DisplayObject& object) {
    const Vec2 local = object.parent()->contentToLocal(point);
    const auto near = physics().queryRegion(Rect::at(local).grown(2));
    return std::ranges::any_of(near, [&](const auto& found) { return found == &object; }) && encloses(object, local, 8);
}

std::vector<Handle<DisplayObject>> queryRegion(Vec2 point) {
    auto found = physics().queryRegion(Rect::at(point).grown(1));
    std::erase_if(found, [&](const auto& object) { return !encloses(*object, point, 1); });
    return found;
}

}  // namespace dz::physic_helper
