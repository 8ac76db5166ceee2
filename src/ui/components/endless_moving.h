#pragma once

#include "ui/components/component.h"

namespace dz {

struct EndlessMovingOptions {
    /// Content units a frame.
    double speed = 0;
    /// -1 drifts leftwards, 1 rightwards.
    double direction = -1;
    /// Runs every frame, after the strip has moved.
    Callback onUpdate = {};
};

/// Turns a group of side-by-side children into an endless strip: those that have left the screen on one side go to the
/// other end, whoever moves the group.
class EndlessMoving : public Component {
public:
    using Options = EndlessMovingOptions;

    /// Throws unless the target is a group of two or more. The gap between the first two sets the spacing.
    explicit EndlessMoving(DisplayObject& target, EndlessMovingOptions options = {});

    void enable() override;
    void disable() override;
    bool isEnabled() const { return frameListener_.isActive(); }

    /// What the strip has to cover, in content coordinates: the screen, unless the strip is drawn into a canvas.
    Rect window;

private:
    void enterFrame();
    bool recycle(double way);

    Group& strip_;
    EndlessMovingOptions options_;
    double gap_ = 0;
    Subscription frameListener_;
    Subscription recycler_;
};

}  // namespace dz
