#pragma once

#include "ui/components/gesture_component.h"
#include "ui/controls/step_clock.h"

// Controls that a finger turns about a pivot.
namespace dz {

struct JoystickEvent : TouchEvent {
    double deltaAngle = 0;
    double deltaArcLength = 0;
    Millis deltaTime{};
};

/// A crank without limits. It turns, and reports, in steps of 5 degrees or more.
class Joystick : public GestureComponent {
public:
    struct Options {
        /// Takes the touches in place of the target.
        DisplayObject* touchRegion = nullptr;
        /// Its origin is the pivot. Required.
        DisplayObject* base = nullptr;
        double radius = 20;
        std::function<void(const JoystickEvent&)> onControl;
    };

    Joystick(DisplayObject& target, Options options);

    Signal<const JoystickEvent&> onControl;

private:
    void began(const TouchEvent& event) override;
    void moved(const TouchEvent& event) override;

    Handle<DisplayObject> base_;
    double radius_;
    double prevAngle_ = 0;
    StepClock clock_;
};

struct SteerEvent : TouchEvent {
    /// 1 right of upright, -1 left of it. Both are 0 on release.
    int direction = 0;
    /// About -1..1: the wheel can stand one step beyond its limit.
    double value = 0;
};

/// A steering wheel that turns 70 degrees either way, and springs back upright when it is let go.
class Steer : public GestureComponent {
public:
    struct Options {
        /// Both are the target unless given.
        DisplayObject* touchRegion = nullptr;
        DisplayObject* base = nullptr;
        /// The middle between the limits.
        double initAngle = 0;
        std::function<void(const SteerEvent&)> onControl;
    };

    Steer(DisplayObject& target, Options options);

    void disable() override;

    Signal<const SteerEvent&> onControl;

private:
    void began(const TouchEvent& event) override;
    void moved(const TouchEvent& event) override;
    void finished(const TouchEvent& event) override;

    Handle<DisplayObject> base_;
    double leftAngle_, rightAngle_;
    double prevAngle_ = 0;
    Subscription spring_;
};

}  // namespace dz
