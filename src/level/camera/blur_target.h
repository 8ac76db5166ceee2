#pragma once

#include "level/camera/camera_layer.h"

namespace dz {

class Canvas;

/// Shows a group blurred, through a canvas of half the screen's size. The camera layers inside that group share it
/// through their `RenderedLayer`; the group goes with `removeSelf`, or with the picture's parent.
class BlurTarget final : public LayerTarget {
public:
    /// Takes `group` off the screen, and puts its picture on top of `parent`.
    BlurTarget(Group& group, Group& parent);

    DisplayObject& view() override { return *view_; }
    void update() override;
    void removeSelf() override;

private:
    /// The picture owns the canvas, which owns the group.
    std::weak_ptr<Canvas> texture_;
    Handle<DisplayObject> view_;
};

}  // namespace dz
