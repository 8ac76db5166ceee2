/*
 * Works out placements by walking up the parent chain, and uses them to move objects between
 * parents or to recentre groups. The outer functions stop below the stage, and those in `display`
 * add the stage's part on top. Operations that must keep an object in place on the screen measure
 * it first, change the tree or the children, and then move the origin back to the measured point.
 */
#include "foundation/display/world.h"

namespace dz {
namespace {

Vec2 absolute(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

/// The object's parent, unless that is the stage.
const DisplayObject* parentBelowStage(const DisplayObject& object) {
    // An object with no parent gives null as well, so the recursions below end at a detached root
    // just as they do under the stage.
    return object.parent() == &stage() ? nullptr : object.parent();
}

/// What the object's position is measured in.
const DisplayObject& parentOrStage(const DisplayObject& object) {
    return object.parent() ? *object.parent() : stage();
}

/// Moves the object so that its origin, whatever its anchor, comes to lie on a stage point.
void moveOriginTo(DisplayObject& object, Vec2 point) {
    // Both points are in the parent's coordinates: the target, and where the object's own (0, 0)
    // lands now. Their difference is the move, so the object's scale and rotation must be final
    // before this is called.
    object.translate(parentOrStage(object).contentToLocal(point) - object.transform().apply(Vec2{}));
}

}  // namespace

Vec2 getWorldPos(const DisplayObject& object) {
    return object.contentBounds().center();
}

Vec2 getWorldScale(const DisplayObject& object) {
    return object.scaleXY() * getParentScale(object);
}

double getWorldRotation(const DisplayObject& object) {
    const DisplayObject* parent = parentBelowStage(object);
    // An object turned by 10 in a group turned by 20 directly on the stage gives 10 + (20 + 0) =
    // 30.
    return object.rotation() + (parent ? getWorldRotation(*parent) : 0);
}

Vec2 getParentScale(const DisplayObject& object) {
    const DisplayObject* parent = parentBelowStage(object);
    return parent ? getWorldScale(*parent) : Vec2{1, 1};
}

Vec2 getOffsetFromParent(const DisplayObject& object) {
    const DisplayObject* parent = parentBelowStage(object);
    return object.position() + (parent ? getOffsetFromParent(*parent) : Vec2{});
}

Vec2 getRelativePos(Vec2 point, const DisplayObject& object) {
    // With the centre at (100, 50) and a scale of 2, the point (110, 50) gives (5, 0). Only the
    // object's own scale divides, not that of its ancestors.
    return (point - getWorldPos(object)) / object.scaleXY();
}

bool checkPointInCircle(Vec2 point, const DisplayObject& object) {
    return point.distanceTo(object.position()) <= object.contentWidth() / 2;
}

void setPositionAndDirection(DisplayObject& object, const DisplayObject& reference, Space space) {
    const bool isWorld = space == Space::World;
    const Vec2 scale = isWorld ? getWorldScale(reference) : reference.scaleXY();
    object.translate(isWorld ? reference.localToContent() : reference.position());
    object.scale(scale.x, scale.y);
    object.rotate(isWorld ? getWorldRotation(reference) : reference.rotation());
}

void changeParent(DisplayObject& object, Group& newParent) {
    // All three are read before the insertion, because they depend on the old chain of parents.
    const Vec2 origin = object.localToContent();
    const Vec2 scale = getWorldScale(object);
    const double rotation = getWorldRotation(object);
    newParent.insert(object);
    object.setPosition(origin);
    object.setScaleXY(scale);
    object.setRotation(rotation);
}

namespace display {

Vec2 getWorldScale(const DisplayObject& object) {
    // The stage is answered by itself; through the other branch its own scale would count twice, a
    // scale of 2 giving 4.
    return &object == &stage() ? object.scaleXY() : dz::getWorldScale(object) * stage().scaleXY();
}

Vec2 absGetWorldScale(const DisplayObject& object) {
    // The qualification is needed: `DisplayObject` lives in `dz`, so argument-dependent lookup
    // would also find `dz::getWorldScale` and make the plain name ambiguous.
    return absolute(display::getWorldScale(object));
}

double getWorldRotation(const DisplayObject& object) {
    return &object == &stage() ? object.rotation() : dz::getWorldRotation(object) + stage().rotation();
}

double worldRotationToLocalRotation(const DisplayObject& object, double rotation) {
    return rotation - display::getWorldRotation(object);
}

double getLocalRotation(const DisplayObject& object, const DisplayObject& other) {
    return worldRotationToLocalRotation(object, display::getWorldRotation(other));
}

double getLocalRotationDelta(const DisplayObject& object, const DisplayObject& other) {
    return getLocalRotation(object, parentOrStage(other));
}

Vec2 worldScaleToLocalScale(const DisplayObject& object, Vec2 scale) {
    // An axis on which `object` has a world scale of 0 gives an infinite or NaN result, which
    // callers must check for.
    return scale / display::getWorldScale(object);
}

Vec2 getLocalScale(const DisplayObject& object, const DisplayObject& other) {
    return worldScaleToLocalScale(object, display::getWorldScale(other));
}

Vec2 getLocalScaleDelta(const DisplayObject& object, const DisplayObject& other) {
    return getLocalScale(object, parentOrStage(other));
}

Vec2 getLocalWH(const DisplayObject& object, const DisplayObject& other) {
    return other.contentSize() / absGetWorldScale(object);
}

void changeParent(DisplayObject& object, Group& newParent) {
    const Vec2 origin = object.localToContent();
    // Leaving a parent of world scale 2 for one of 4 gives 2 / 4 = 0.5, and the product on the
    // screen stays the same. Both this and the turn need the old parent, so they come before the
    // insertion.
    const Vec2 factor = getLocalScaleDelta(newParent, object);
    const double turn = getLocalRotationDelta(newParent, object);
    newParent.insert(object);
    // Not through `scale`, which a stretchable view limits to one axis.
    if (factor.isFinite()) object.setScaleXY(object.scaleXY() * factor);
    object.rotate(turn);
    // Last, since the new scale and rotation can themselves shift the origin.
    moveOriginTo(object, origin);
}

void centeringDisplayGroup(Group& group) {
    // The centre is taken into the group's own coordinates, where its children are placed. A
    // centre at (30, 10) there shifts them by (-30, -10).
    const Vec2 shift = -group.contentToLocal(getWorldPos(group));
    for (const auto& child : group.childHandles()) {
        const Group* inner = child->asGroup();
        // A child group with no children of its own keeps its position.
        if (!inner || inner->numChildren() > 0) child->translate(shift);
    }
}

void resetGroupCenter(Group& group) {
    // Measured before the children move. Moving the origin to this point afterwards cancels their
    // shift on the screen.
    const Vec2 center = getWorldPos(group);
    centeringDisplayGroup(group);
    moveOriginTo(group, center);
}

void centeringTranslateBy(Group& group, Vec2 offset) {
    resetGroupCenter(group);
    group.translate(offset);
}

void centeringTranslateTo(Group& group, Vec2 position) {
    resetGroupCenter(group);
    group.setPosition(position);
}

}  // namespace display
}  // namespace dz
