#pragma once

#include <memory>
#include <vector>

#include "engine/display/display_object.h"

namespace dz {

/// A display object made of others, which it owns and draws from index 0 (the back) upwards.
class Group : public DisplayObject {
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

public:
    /// The children, for a loop that neither adds, removes nor reorders any.
    struct ChildRange {
        struct Iterator {
            DisplayObject& operator*() const { return **at; }
            void operator++() { ++at; }
            bool operator==(const Iterator&) const = default;
            Children::const_iterator at;
        };
        Iterator begin() const { return {list.begin()}; }
        Iterator end() const { return {list.end()}; }
        const Children& list;
    };

    ~Group() override;

    /// Makes a `T` from `args` as the top child, then calls its `onCreate`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The same for an object that a factory has made.
    DisplayObject& adopt(std::unique_ptr<DisplayObject> object);

    /// Moves an object here, on top, keeping its local transform. A removed object stays removed, and a removed group
    /// takes the object with it.
    void insert(DisplayObject& object) { insert(numChildren(), object); }
    /// Puts it below the child that is at `index` now; the index is clamped.
    void insert(int index, DisplayObject& object);
    /// Calls `removeSelf` on every child.
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    DisplayObject& child(int index) const;
    /// -1 when it is not a child.
    int indexOf(const DisplayObject& object) const;
    ChildRange children() const { return {children_}; }
    /// The children as they are now, for a loop that changes the group.
    std::vector<Handle<DisplayObject>> childHandles() const;
    /// Whether the object is this group or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// When set, the anchor applies to the box around the children; otherwise a group ignores its anchor.
    bool anchorChildren() const { return anchorChildren_; }
    void setAnchorChildren(bool anchorChildren);

    Group* asGroup() final { return this; }
    std::optional<Rect> localBounds() const override { return childrenBounds(); }
    std::optional<Rect> boundsThrough(const Transform& toSpace) const override;
    void draw(Painter& painter, const Placement& placement) const override;

protected:
    Vec2 anchorPoint() const override;

private:
    friend class DisplayObject;

    std::unique_ptr<DisplayObject> release(DisplayObject& object);
    void place(int index, std::unique_ptr<DisplayObject> object);
    void childrenChanged();
    std::optional<Rect> childrenBounds() const;

    Children children_;
    mutable std::optional<Rect> bounds_;
    mutable bool areBoundsStale_ = false;
    bool anchorChildren_ = false;
};

/// The root of what is on screen.
Group& stage();

}  // namespace dz
