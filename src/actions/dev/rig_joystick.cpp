/*
 * Turns touches on two drawn controls into the speeds of three motors. onCreate places the
 * controls and gives each a Draggable whose callbacks lead to steerJoystick or steerSlider. Those
 * set the speeds, put the knob in place and print the choice on the screen, while the release
 * callbacks undo the first two. steerFor is the mapping from angle to speeds alone and touches no
 * object, so it can be called without a joystick.
 */
#include "actions/dev/rig_joystick.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

#include "config/layout.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/joint.h"
#include "foundation/debug/overlays.h"
#include "ui/components/component.h"
#include "ui/controls/draggable.h"

namespace dz {
namespace {

// Half of KNOB_STEP, so that each sector is centred on the direction its knob points in.
constexpr double SECTOR_HALF_WIDTH = 22.5;
constexpr double KNOB_STEP = 45;
// Measured to the joystick's centre. The first 225 in each equals JOYSTICK_RADIUS, so the rim
// stays 200 from the right edge and 300 from the bottom.
constexpr Vec2 JOYSTICK_INSET{225 + 200, 225 + 300};
constexpr double SLIDER_INSET = 200;
constexpr double SLIDER_WIDTH = 128;
constexpr Color CONTROL_COLOR{1, 1, 1, 0.5};
constexpr Color KNOB_COLOR{0, 0, 0, 0.3};

}  // namespace

RigJoystick::Steer RigJoystick::steerFor(double degrees) {
    struct Sector {
        std::string_view text;
        double motor1, motor2;
    };
    // From the right, clockwise: each sector runs from just above its lower edge up to its upper edge.
    static constexpr std::array<Sector, 8> SECTORS{{{"Right", 0, -MOTOR_SPEED},
                                                    {"Bototm Right", MOTOR_SPEED, -MOTOR_SPEED},
                                                    {"Bototm", MOTOR_SPEED, 0},
                                                    {"Bototm Left", MOTOR_SPEED, MOTOR_SPEED},
                                                    {"Left", 0, MOTOR_SPEED},
                                                    {"Upper Left", -MOTOR_SPEED, MOTOR_SPEED},
                                                    {"Upper", -MOTOR_SPEED, 0},
                                                    {"Upper Right", -MOTOR_SPEED, -MOTOR_SPEED}}};
    // fmod keeps the sign of its first argument, so 360 is added to keep the result from going
    // negative: -180 becomes 202.5.
    const double fromFirstEdge = std::fmod(degrees + SECTOR_HALF_WIDTH + 360, 360);
    // A direction on an edge belongs to the sector below it.
    int sector = static_cast<int>(std::ceil(fromFirstEdge / KNOB_STEP)) - 1;
    // Wraps the one index that falls outside: -22.5 gives 0 above and so -1 here, which becomes 7,
    // "Upper Right". By contrast, 22.5 gives 0, "Right", and 45 gives 1, "Bototm Right".
    sector = (sector + 8) % 8;
    // The knob direction is the middle of the sector, not the touch's own angle, so the knob jumps
    // in steps of 45 degrees.
    return {SECTORS[sector].text, SECTORS[sector].motor1, SECTORS[sector].motor2, sector * KNOB_STEP};
}

RigJoystick::RigJoystick(Handle<Joint> motor1, Handle<Joint> motor2, Handle<Joint> motor3)
    : motor1_(std::move(motor1)), motor2_(std::move(motor2)), motor3_(std::move(motor3)) {}

void RigJoystick::onCreate() {
    const Layout& screen = layout();
    joystickCenter_ = {screen.R - JOYSTICK_INSET.x, screen.B - JOYSTICK_INSET.y};
    // The slider's middle lies 264 from the left edge, 200 plus half its width, and level with the
    // joystick's centre.
    sliderCenter_ = {screen.L + SLIDER_INSET + SLIDER_WIDTH / 2, joystickCenter_.y};

    auto& joystick = add<CircleShape>(JOYSTICK_RADIUS);
    joystick.setName("test_joystick");
    joystick.setFillColor(CONTROL_COLOR);
    joystick.setPosition(joystickCenter_);
    joystickKnob_ = add<CircleShape>(KNOB_RADIUS);
    joystickKnob_->setName("test_joystick_knob");
    // The handle is typed as a DisplayObject, which is why the cast is needed; it holds because
    // the line before last put a CircleShape there.
    static_cast<Shape&>(*joystickKnob_).setFillColor(KNOB_COLOR);
    joystickKnob_->setVisible(false);

    auto& slider = add<RectShape>(Vec2{SLIDER_WIDTH, JOYSTICK_RADIUS * 2}, CONTROL_COLOR);
    slider.setName("test_slider");
    slider.setPosition(sliderCenter_);
    sliderKnob_ = add<CircleShape>(KNOB_RADIUS);
    sliderKnob_->setName("test_slider_knob");
    static_cast<Shape&>(*sliderKnob_).setFillColor(KNOB_COLOR);
    sliderKnob_->setVisible(false);

    // Wraps either steering method as a drag callback that passes on just the position.
    const auto steer = [this](auto method) {
        return [this, method](const DragEvent& event) { (this->*method)(event.position); };
    };
    // Used for a cancelled drag as well as an ended one; otherwise a touch that is taken away
    // would leave the motors running.
    const auto releaseJoystick = [this](const DragEvent&) {
        joystickKnob_->setVisible(false);
        setSpeed(motor1_, 0);
        setSpeed(motor2_, 0);
    };
    // Without autoMove off, the control itself would follow the finger away from the centre that
    // the angles are measured from.
    component::add<Draggable>(joystick, {.autoMove = false,
                                         .onBegan = steer(&RigJoystick::steerJoystick),
                                         .onMoved = steer(&RigJoystick::steerJoystick),
                                         .onEnded = releaseJoystick,
                                         .onCancelled = releaseJoystick});
    const auto releaseSlider = [this](const DragEvent&) {
        sliderKnob_->setVisible(false);
        setSpeed(motor3_, 0);
    };
    component::add<Draggable>(slider, {.autoMove = false,
                                       .onBegan = steer(&RigJoystick::steerSlider),
                                       .onMoved = steer(&RigJoystick::steerSlider),
                                       .onEnded = releaseSlider,
                                       .onCancelled = releaseSlider});
}

void RigJoystick::setSpeed(const Handle<Joint>& joint, double speed) {
    if (joint) joint->setMotorSpeed(speed);
}

void RigJoystick::steerJoystick(Vec2 touch) {
    // The touch comes in content coordinates and the centre is in the group's own. With y growing
    // downwards, an offset of (100, 100) is 45 degrees and sets the motors to 20 and -20; a touch
    // on the very centre counts as 0, "Right".
    const Vec2 from = contentToLocal(touch) - joystickCenter_;
    const Steer steer = steerFor(std::atan2(from.y, from.x) * 180 / std::numbers::pi);
    setSpeed(motor1_, steer.motor1);
    setSpeed(motor2_, steer.motor2);
    logOnScreen(std::string(steer.text));
    const double angle = steer.knobDirection * std::numbers::pi / 180;
    // The knob's centre sits 193 from the joystick's, 225 less its own radius of 32, so that it
    // touches the rim from inside however far out the finger is.
    joystickKnob_->setPosition(joystickCenter_ +
                               Vec2{std::cos(angle), std::sin(angle)} * (JOYSTICK_RADIUS - KNOB_RADIUS));
    joystickKnob_->setVisible(true);
}

void RigJoystick::steerSlider(Vec2 touch) {
    // The slider has two positions and no scale between them: any height above the middle gives
    // 20, and the middle itself or below gives -20.
    const bool isAbove = contentToLocal(touch).y < sliderCenter_.y;
    const double speed = isAbove ? MOTOR_SPEED : -MOTOR_SPEED;
    setSpeed(motor3_, speed);
    sliderKnob_->setPosition({sliderCenter_.x, sliderCenter_.y + (isAbove ? -1 : 1) * (JOYSTICK_RADIUS - KNOB_RADIUS)});
    sliderKnob_->setVisible(true);
    logOnScreen(fmt::format("{}", speed));
}

}  // namespace dz
