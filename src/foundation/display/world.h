#pragma once

#include "engine/display/group.h"

// Where an object stands, how large and how turned, all its ancestors counted. Rotations are simply added and scales
// multiplied axis by axis, which is exact unless an ancestor is stretched unevenly.
//
// Two operations come in two forms. Those in `display` count the stage's own scale and rotation; the others do not.
namespace dz {

/// The centre of the object's content bounds, which need not be its origin.
Vec2 getWorldPos(const DisplayObject& object);
Vec2 getWorldScale(const DisplayObject& object);
double getWorldRotation(const DisplayObject& object);
Vec2 getParentScale(const DisplayObject& object);
/// The sum of the positions of the object and its ancestors, unscaled and unturned.
Vec2 getOffsetFromParent(const DisplayObject& object);
/// A stage point measured from the object's world position, in units of its own scale.
Vec2 getRelativePos(Vec2 point, const DisplayObject& object);
/// Whether the point is within half the object's content width of its position.
bool checkPointInCircle(Vec2 point, const DisplayObject& object);

enum class Space { Local, World };

/// Moves, scales and turns the object by the placement of `reference`, on top of its own.
void setPositionAndDirection(DisplayObject& object, const DisplayObject& reference, Space space);

/// Moves the object into a new parent and gives it its world placement as its own. It stays put on the screen only if
/// that parent is not transformed; display::changeParent keeps it there in any parent.
void changeParent(DisplayObject& object, Group& newParent);

namespace display {

Vec2 getWorldScale(const DisplayObject& object);
Vec2 absGetWorldScale(const DisplayObject& object);
double getWorldRotation(const DisplayObject& object);

// What a child of `object` needs in order to have a given world value, that of `other`, or (the deltas) that of the
// parent of `other`.
double worldRotationToLocalRotation(const DisplayObject& object, double rotation);
double getLocalRotation(const DisplayObject& object, const DisplayObject& other);
double getLocalRotationDelta(const DisplayObject& object, const DisplayObject& other);
Vec2 worldScaleToLocalScale(const DisplayObject& object, Vec2 scale);
Vec2 getLocalScale(const DisplayObject& object, const DisplayObject& other);
Vec2 getLocalScaleDelta(const DisplayObject& object, const DisplayObject& other);
/// The content size of `other` in the units of `object`.
Vec2 getLocalWH(const DisplayObject& object, const DisplayObject& other);

/// Moves the object on top of a new parent's children without a change on the screen.
void changeParent(DisplayObject& object, Group& newParent);

/// Moves the children so that their centre lies on the group's origin.
void centeringDisplayGroup(Group& group);
/// Moves the group's origin to the centre of its children without a change on the screen.
void resetGroupCenter(Group& group);
void centeringTranslateBy(Group& group, Vec2 offset);
void centeringTranslateTo(Group& group, Vec2 position);

}  // namespace display
}  // namespace dz
