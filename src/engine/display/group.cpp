/*
 * Owns child objects in drawing order and keeps a lazily computed box around them. Every change of
 * the list goes through place and release, which keep the parent pointers in step with it, or
 * through a rotation within the list. A changed child marks the box stale, and the mark climbs
 * through the ancestors; the next query recomputes it from the children. Adding to a removed group
 * sends the object on to removal as well.
 */
#include "engine/display/group.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace dz {
namespace {

void unite(std::optional<Rect>& total, const std::optional<Rect>& part) {
    // A part without a box adds nothing, so an empty group does not stretch the total to its
    // position.
    if (part) total = total ? total->united(*part) : *part;
}

}  // namespace

Group::~Group() {
    expire();
    clearAttachments();
    // The children are destroyed after this body; without a parent pointer they cannot call back
    // into a group that is half gone.
    for (const auto& object : children_) object->parent_ = nullptr;
}

DisplayObject& Group::adopt(std::unique_ptr<DisplayObject> object) {
    DisplayObject& added = *object;
    // Placed before onCreate, which may need the parent. Either the group was removed earlier or
    // onCreate removed it; in both cases the new object follows, and the reference lasts until the
    // engine frees it.
    place(numChildren(), std::move(object));
    added.onCreate();
    if (isRemoved()) added.takeOut();
    return added;
}

void Group::insert(int index, DisplayObject& object) {
    if (object.isRemoved()) return;
    if (isRemoved()) return object.takeOut();
    index = std::clamp(index, 0, numChildren());

    if (object.parent_ == this) {
        // Rotating moves the object without releasing it. In A B C D, moving A to index 2 gives B
        // A C D, just below C; moving D to index 1 gives A D B C.
        const auto from = children_.begin() + indexOf(object), to = children_.begin() + index;
        from < to ? std::rotate(from, from + 1, to) : std::rotate(to, from, from + 1);
        return;
    }
    require(object.parent_, "cannot move \"{}\": no group owns it", object.name());
    // Otherwise the group would end up owning itself through its descendant, and walks up the
    // parents would never end.
    require(!object.asGroup() || !object.asGroup()->contains(*this), "cannot put \"{}\" inside itself", object.name());
    place(index, object.parent_->release(object));
}

void Group::place(int index, std::unique_ptr<DisplayObject> object) {
    object->parent_ = this;
    children_.insert(children_.begin() + index, std::move(object));
    childrenChanged();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& object) {
    // The object must be a child here: an index of -1 would point before the list.
    const auto at = children_.begin() + indexOf(object);
    auto released = std::move(*at);
    children_.erase(at);
    released->parent_ = nullptr;
    childrenChanged();
    return released;
}

void Group::removeChildren() {
    const auto handles = childHandles();
    // Goes from the top down over handles, since a removal listener may remove siblings too; their
    // handles are then empty and are skipped.
    for (auto object = handles.rbegin(); object != handles.rend(); ++object) {
        if (*object) (*object)->removeSelf();
    }
}

DisplayObject& Group::child(int index) const {
    require(index >= 0 && index < numChildren(), "group \"{}\" has no child {}", name(), index);
    return *children_[index];
}

int Group::indexOf(const DisplayObject& object) const {
    // This check also guarantees that the search below ends, as the object must be in the list.
    if (object.parent_ != this) return -1;
    // Most objects that move or go are near one end or the other.
    for (int low = 0, high = numChildren() - 1;; ++low, --high) {
        if (children_[low].get() == &object) return low;
        if (children_[high].get() == &object) return high;
    }
}

std::vector<Handle<DisplayObject>> Group::childHandles() const {
    std::vector<Handle<DisplayObject>> handles;
    handles.reserve(children_.size());
    for (DisplayObject& object : children()) handles.emplace_back(object);
    return handles;
}

bool Group::contains(const DisplayObject& object) const {
    for (const DisplayObject* at = &object; at; at = at->parent_) {
        if (at == this) return true;
    }
    return false;
}

void Group::setAnchorChildren(bool anchorChildren) {
    anchorChildren_ = anchorChildren;
    boundsChanged();
}

// The news travels up only until it meets a group that has it already: whoever depends on a stale box is stale too.
void Group::childrenChanged() {
    if (areBoundsStale_) return;
    areBoundsStale_ = true;
    boundsChanged();
}

std::optional<Rect> Group::childrenBounds() const {
    // Asking each child for its box also refreshes the groups below, so a fresh box never rests on
    // a stale one.
    if (areBoundsStale_) {
        bounds_.reset();
        for (const DisplayObject& object : children()) {
            if (const auto box = object.localBounds()) unite(bounds_, object.transform().apply(*box));
        }
        areBoundsStale_ = false;
    }
    return bounds_;
}

std::optional<Rect> Group::boundsThrough(const Transform& toSpace) const {
    std::optional<Rect> total;
    // Each child is boxed after the whole transform, which fits tighter than turning the united
    // box. A square of 100 turned 45 degrees inside a group turned back by 45 gives 100, not 200.
    for (const DisplayObject& object : children()) unite(total, object.boundsThrough(toSpace * object.transform()));
    return total;
}

void Group::draw(Painter& painter, const Placement& placement) const {
    painter.drawChildren(*this, placement);
}

Vec2 Group::anchorPoint() const {
    if (!anchorChildren_) return {};
    const Rect box = localBounds().value_or(Rect{});
    // The children's box need not be centred on the origin: from (0, 0) to (200, 100), the middle
    // anchor gives (100, 50).
    return box.topLeft() + anchor() * box.size();
}

}  // namespace dz
