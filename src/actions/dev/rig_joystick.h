#pragma once

#include <string_view>

#include "engine/core/vec2.h"
#include "engine/display/group.h"

namespace dz {

class Joint;

/// The developers' controls of a rig's three motors: a joystick at the bottom right whose eight directions turn the
/// joints "motor1" and "motor2", and a slider at the bottom left that turns "motor3" one way or the other. Each knob
/// shows while its control is held, and letting go stops that control's motors. Belongs to its parent; a motor that
/// is missing or has gone is left alone.
class RigJoystick : public Group {
public:
    static constexpr double JOYSTICK_RADIUS = 225;
    static constexpr double KNOB_RADIUS = 32;
    static constexpr double MOTOR_SPEED = 20;

    struct Steer {
        std::string_view text;
        double motor1, motor2;
        double knobDirection;  ///< Degrees, clockwise from the right.
    };
    /// The sector of a direction from the joystick's centre, in degrees from -180 to 180, 90 downwards.
    static Steer steerFor(double degrees);

    RigJoystick(Handle<Joint> motor1, Handle<Joint> motor2, Handle<Joint> motor3);

protected:
    void onCreate() override;

private:
    void steerJoystick(Vec2 touch);
    void steerSlider(Vec2 touch);
    static void setSpeed(const Handle<Joint>& joint, double speed);

    Handle<Joint> motor1_, motor2_, motor3_;
    Handle<DisplayObject> joystickKnob_, sliderKnob_;
    Vec2 joystickCenter_, sliderCenter_;
};

}  // namespace dz
