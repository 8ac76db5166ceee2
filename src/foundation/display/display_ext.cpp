/*
 * Walks, empties, searches and sorts display trees. `allChildren` is the walk behind the event
 * functions and `getAllChildren`, while `removeAllChildren` and `cleanGroup` call each other to
 * take a tree down from its leaves.
 */
#include "foundation/display/display_ext.h"

#include <algorithm>
#include <ranges>

namespace dz {

void removeAllChildren(DisplayObject& object) {
    const Group* group = object.asGroup();
    if (!group) return;
    // A copy of the handles, because each removal changes the group. A handle is empty by its turn
    // if an earlier removal took that child along.
    const auto children = group->childHandles();
    for (const auto& child : children | std::views::reverse) {
        if (child) cleanGroup(*child);
    }
}

void cleanGroup(DisplayObject& object) {
    removeAllChildren(object);
    // Removing the children can run hooks that have removed this object already.
    if (!object.isRemoved()) object.removeSelf();
}

Ticket aliasRemoveSelf(DisplayObject& object, Callback hook) {
    return object.removeSelfSignal().connect(object, std::move(hook));
}

void removeAllEvent(DisplayObject& object) {
    allChildren(object, [](DisplayObject& each) {
        if (!each.isTouchable()) return;
        each.touchSignal().clear();
        each.tapSignal().clear();
    });
}

void cancelAllTouchEvent(DisplayObject& object) {
    allChildren(object, [](DisplayObject& each) { each.dispatchTouch({.phase = TouchPhase::Cancelled}); });
}

int getZIndex(const DisplayObject& object) {
    require(object.parent(), "[{}] has no parent, and so no place in one", object.name());
    return object.parent()->indexOf(object);
}

int displayGroupIndexOf(const Group* group, const DisplayObject& object, int start) {
    const int index = group ? group->indexOf(object) : -1;
    // With a `start` of 3, a child at 2 counts as not there. A missing one is at -1, below any
    // start from 0 on.
    return index >= start ? index : -1;
}

DisplayObject* findChild(const Group& group, const std::function<bool(DisplayObject&)>& test) {
    for (DisplayObject& child : group.children()) {
        if (test(child)) return &child;
    }
    return nullptr;
}

std::vector<Handle<DisplayObject>> getAllChildren(DisplayObject& object) {
    std::vector<Handle<DisplayObject>> leaves;
    allChildren(object, [&leaves](DisplayObject& each) {
        if (!each.asGroup()) leaves.push_back(each.handle());
    });
    return leaves;
}

void allChildren(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (const Group* group = object.asGroup()) {
        // Walks a copy of the handles, so that `visit` may remove or add siblings; added ones are
        // not visited.
        for (const auto& child : group->childHandles()) {
            if (child) allChildren(*child, visit);
        }
    }
    // A visit to a child may have removed this object, which is then passed over.
    if (!object.isRemoved()) visit(object);
}

std::vector<Vec2> childPositions(const Group& group) {
    std::vector<Vec2> positions;
    for (const DisplayObject& child : group.children()) positions.push_back(child.position());
    return positions;
}

void sortGroup(Group& group, const std::function<bool(DisplayObject&, DisplayObject&)>& goesBefore) {
    std::vector<DisplayObject*> children;
    // Gathered first, since `insert` below changes the list that this loop goes through.
    for (DisplayObject& child : group.children()) children.push_back(&child);
    std::ranges::stable_sort(children, [&](DisplayObject* a, DisplayObject* b) { return goesBefore(*a, *b); });
    // Each insert puts its child in front of the earlier ones. From c, a, b the steps are c, b, a,
    // then c, a, b, then a, b, c.
    for (DisplayObject* child : children) group.insert(*child);
}

}  // namespace dz
