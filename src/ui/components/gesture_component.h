#pragma once

#include <vector>

#include "ui/components/component.h"

namespace dz {

using TouchCallback = std::function<void(const TouchEvent&)>;

/// A component that takes the engine's focus for the fingers that land on it, and follows them until the first one
/// lifts. Fingers that only stray across it are left alone.
class GestureComponent : public Component {
public:
    void enable() override;
    /// Lets go of the fingers without a last event.
    void disable() override;
    /// Ends the gesture under way, if any, as if its touch had been cancelled.
    void cancel(TouchEvent event = {});

    bool isFocused() const { return !held_.empty(); }

protected:
    /// `surface` takes the touches in place of the target, when given.
    explicit GestureComponent(DisplayObject& target, DisplayObject* surface = nullptr)
        : Component(target), surface_(surface ? *surface : target) {}

    virtual bool accepts(const TouchEvent&) { return true; }
    virtual void began(const TouchEvent& event) = 0;
    virtual void moved(const TouchEvent& event) = 0;
    /// Ended or cancelled. The focus has been released.
    virtual void finished(const TouchEvent&) {}

    /// Gives up the fingers, for someone else to take.
    void letGo();

private:
    bool touch(const TouchEvent& event);
    bool follows(const TouchEvent& event) const;

    Handle<DisplayObject> surface_;
    Subscription listener_;
    std::vector<TouchId> held_;
};

}  // namespace dz
