#pragma once

#include "engine/display/group.h"

namespace dz {

/// A group that shows its children, and lets them be touched, only inside a box around its origin.
/// That box is also its bounds, and its anchor applies to it.
class Container : public Group {
public:
    explicit Container(Vec2 size);

    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect clipBox() const { return Rect::around({}, size_); }
    std::optional<Rect> localBounds() const override { return clipBox(); }
    std::optional<Rect> boundsThrough(const Transform& toSpace) const override { return toSpace.apply(clipBox()); }
    bool admitsTouchAt(Vec2 local) const override;
    void draw(Painter& painter, const Placement& placement) const override;

private:
    Vec2 size_;
};

}  // namespace dz
