#pragma once

#include "engine/display/display_object.h"

namespace dz {

/// The outline of every fixture of the physics world, drawn over whatever shows: the developers' view of the bodies
/// behind the pictures. Each body is drawn where its object's parent puts it, wherever this object lies.
class PhysicsOutlines final : public DisplayObject {
public:
    static constexpr double STROKE_WIDTH = 3;

    /// Everywhere, since bodies may be anywhere.
    std::optional<Rect> localBounds() const override { return Rect::around({}, {1e7, 1e7}); }
    void draw(Painter& painter, const Placement& placement) const override;
    /// How many fixtures the last drawing showed.
    int drawnShapes() const { return drawnShapes_; }

private:
    mutable int drawnShapes_ = 0;
};

}  // namespace dz
