#pragma once

#include <string_view>

#include "engine/core/vec2.h"
#include "engine/display/group.h"
#include "level/action/level_script.h"

// Level machinery for the developers to try out, which a level reaches by name: the scripts "test" and "test_control"
// and the action type "test".
namespace dz {

class GodotBezierTrack;
class Joint;

/// "test": cuts a triangle out of a terrain's outline and rebuilds its body from what is left. Named with the method
/// "terrianPolyBool", it cuts its target with the object that the key `cutter` names.
class TestTerrainCut final : public LevelScript {
public:
    using LevelScript::LevelScript;

    /// The terrain's outline after its cuts so far, less the triangle (-100, -100), (100, -100), (0, 150) of the
    /// cutter's own space as the two stand now; the body is made anew of one closed chain a region, with the first
    /// fixture's material and a group index of -11 for one of 0.
    static void terrianPolyBool(GodotBezierTrack& terrain, const DisplayObject& cutter);

    void callMethod(std::string_view method, LevelAction& params) override;
};

/// "test_control": a joystick at the bottom right that turns the joints "motor1" and "motor2" of the level by its
/// eight directions, and a slider at the bottom left that turns "motor3" one way or the other.
class TestControl final : public LevelScript {
public:
    TestControl(LevelContext& ctx, LevelAction& params);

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

private:
    void onRemove() override;
    void steerJoystick(Vec2 touch);
    void steerSlider(Vec2 touch);
    void setSpeed(const Handle<Joint>& joint, double speed) const;

    Handle<Joint> motor1_, motor2_, motor3_;
    Handle<Group> controls_;
    Handle<DisplayObject> joystickKnob_, sliderKnob_;
    Vec2 joystickCenter_, sliderCenter_;
};

}  // namespace dz
