#pragma once

#include <optional>

#include "engine/core/rect.h"
#include "engine/core/ticket.h"

namespace dz {

class DisplayObject;
class Group;

struct EndlessMovingOptions {
    /// Content units a frame.
    double speed = 0;
    /// -1 drifts leftwards, 1 rightwards.
    double direction = -1;
    /// Runs every frame, after the strip has moved.
    Callback onUpdate = {};
};

/// Turns a group of side-by-side children into an endless strip: those that have left the screen on one side go to the
/// other end, whoever moves the group. It is attached to that group, `strip.attach<EndlessMoving>(strip, options)`, and
/// runs from then on.
class EndlessMoving {
public:
    /// Throws unless the target is a group of two or more. The gap between the first two sets the spacing.
    explicit EndlessMoving(DisplayObject& target, EndlessMovingOptions options = {});

    void enable();
    void disable() { frameListener_.cancel(); }
    bool isEnabled() const { return frameListener_.isActive(); }

    /// What the strip has to cover, in content coordinates: the screen, unless the strip is drawn into a canvas.
    Rect window;

private:
    void enterFrame();
    bool recycle(double way);

    Group& target_;
    EndlessMovingOptions options_;
    double gap_ = 0;
    Subscription frameListener_;
};

}  // namespace dz
