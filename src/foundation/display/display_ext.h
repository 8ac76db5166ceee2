#pragma once

#include <functional>
#include <vector>

#include "engine/display/group.h"

// Operations on a whole display tree. For placement across trees see world.h.
namespace dz {

/// Removes every child, the last first, each after its own children. Does nothing to anything but a group.
void removeAllChildren(DisplayObject& object);
/// The same, and then the object itself.
void cleanGroup(DisplayObject& object);
/// From now on, the object's own `removeSelf` first calls `hook`. An ancestor's removal does not.
Ticket aliasRemoveSelf(DisplayObject& object, Callback hook);

/// Drops the touch and tap listeners of the object and all below it.
void removeAllEvent(DisplayObject& object);
/// Sends a made-up cancellation to the object and all below it, children before their parent.
void cancelAllTouchEvent(DisplayObject& object);

/// The object's index among its siblings, 0 at the back. Throws when it has no parent.
int getZIndex(const DisplayObject& object);
/// The object's index among the children from `start` on; -1 when it is not there, or there is no group.
int displayGroupIndexOf(const Group* group, const DisplayObject& object, int start = 0);
/// The first child that passes the test, or null.
DisplayObject* findChild(const Group& group, const std::function<bool(DisplayObject&)>& test);
/// Everything below the object that is not a group, in drawing order; for such an object, itself.
std::vector<Handle<DisplayObject>> getAllChildren(DisplayObject& object);
/// Visits all below the object, children before their parent, and lastly the object. `visit` may change the tree.
void allChildren(DisplayObject& object, const std::function<void(DisplayObject&)>& visit);
/// The children's positions, for the functions of math/polygons.h.
std::vector<Vec2> childPositions(const Group& group);

/// Puts the children in order, the first at the back. Equal ones keep their order.
void sortGroup(Group& group, const std::function<bool(DisplayObject&, DisplayObject&)>& goesBefore);

}  // namespace dz
