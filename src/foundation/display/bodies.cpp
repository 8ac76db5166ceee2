/*
 * Removes physics bodies from a display tree, and finds the common centre of mass of several
 * objects.
 */
#include "foundation/display/bodies.h"

#include "engine/display/group.h"
#include "engine/physics/physics.h"
#include "foundation/math/polygons.h"

namespace dz {

// Stops at the first body on each branch: below a group that has its own, the children keep
// theirs.
void removeAllChildrenPhysics(DisplayObject& object) {
    if (object.body()) {
        physics().removeBody(object);
    } else if (const Group* group = object.asGroup()) {
        for (DisplayObject& child : group->children()) removeAllChildrenPhysics(child);
    }
}

Vec2 getMassCenter(std::span<const Handle<DisplayObject>> objects) {
    std::vector<Vec2> centers;
    Vec2 moment;
    double mass = 0;
    for (const auto& object : objects) {
        const Body* body = object ? object->body() : nullptr;
        if (!body) continue;
        centers.push_back(body->massWorldCenter());
        // Weighted by mass: 1 at x = 0 and 3 at x = 8 give 24 / 4 = 6.
        moment += body->massWorldCenter() * body->mass();
        mass += body->mass();
    }
    require(!centers.empty(), "GetMassCenter Error! No members ");
    // Bodies that are not dynamic weigh nothing.
    return mass > 0 ? moment / mass : midPoint(centers);
}

}  // namespace dz
