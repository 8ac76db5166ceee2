#include "actions/dev/test_scripts.h"

#include "actions/dev/test_road_texture.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "foundation/debug/overlays.h"
#include "foundation/log.h"
#include "graphics/geometry/polygon/boolean_ops.h"
#include "level/action/action_registry.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "level/level_object.h"
#include "ui/components/component.h"
#include "ui/controls/draggable.h"

namespace dz {
namespace {

const polygon::Ring CUTTER_TRIANGLE{{-100, -100}, {100, -100}, {0, 150}};
/// What a cut terrain's fixtures get for a group index of 0.
constexpr std::int16_t CUT_GROUP_INDEX = -11;

constexpr double SECTOR_HALF_WIDTH = 22.5;
constexpr double KNOB_STEP = 45;
constexpr Vec2 JOYSTICK_INSET{225 + 200, 225 + 300};
constexpr double SLIDER_INSET = 200;
constexpr double SLIDER_WIDTH = 128;
constexpr Color CONTROL_COLOR{1, 1, 1, 0.5};
constexpr Color KNOB_COLOR{0, 0, 0, 0.3};

/// The outline after the cuts so far, in body space: from the terrain's origin, at its scale.
struct CurrentSegments {
    polygon::Geometry outline;
};

/// Drops a closing point that repeats the first: the chain closes by itself.
std::vector<Vec2> openRing(polygon::Ring ring) {
    if (ring.size() > 1 && polygon::equals(ring.front(), ring.back())) ring.pop_back();
    return ring;
}

void collectRings(const polygon::Geometry& geometry, std::vector<polygon::Ring>& rings) {
    if (geometry.isRing()) {
        if (!geometry.ring().empty()) rings.push_back(geometry.ring());
        return;
    }
    for (const polygon::Geometry& element : geometry.list()) collectRings(element, rings);
}

/// Whatever the level object's loader, the scene export's joint of that name.
Handle<Joint> findMotor(const DisplayObject& target, std::string_view name) {
    const auto* loader = dynamic_cast<const GodotLoader*>(levelObject(target).loaderID.get());
    GodotJoint* joint = loader ? loader->jointWithUniqueName(name) : nullptr;
    if (!joint || !joint->getKestroJoint())
        logger().error(fmt::format("test_control: the level has no joint {}", name));
    return joint ? joint->getKestroJoint() : Handle<Joint>();
}

}  // namespace

void TestTerrainCut::terrianPolyBool(GodotBezierTrack& terrain, const DisplayObject& cutter) {
    require(!terrain.lhFixture().empty(), "the terrain {} has no physics to cut", terrain.name());
    CurrentSegments& current = terrain.ensure<CurrentSegments>();
    if (current.outline.empty()) current.outline = polygon::Geometry(terrain.bodyPoints(terrain.lhFixture().front()));

    // The cut is made where the body is: in the terrain's space, at its scale, as the outline.
    const Vec2 scale = terrain.scaleXY();
    polygon::Ring triangle;
    for (const Vec2 corner : CUTTER_TRIANGLE)
        triangle.push_back(terrain.contentToLocal(cutter.localToContent(corner)) * scale);
    current.outline = polygon::diff(current.outline, polygon::Geometry(triangle)).value_or(polygon::Geometry());

    Fixture material = terrain.fixtureMaterial();
    if (material.filter.groupIndex == 0) material.filter.groupIndex = CUT_GROUP_INDEX;
    std::vector<polygon::Ring> rings;
    collectRings(current.outline, rings);
    std::vector<Fixture> fixtures;
    for (polygon::Ring& ring : rings) {
        Fixture chain = material;
        chain.shape = FixtureChain{.points = openRing(std::move(ring)), .isClosed = true};
        fixtures.push_back(std::move(chain));
    }
    const BodyType type = terrain.body() ? terrain.body()->type() : BodyType::Static;
    physics().removeBody(terrain);
    // A terrain cut away entirely keeps no body.
    if (!fixtures.empty()) physics().addBody(terrain, type, fixtures);
}

void TestTerrainCut::callMethod(std::string_view method, LevelAction& params) {
    if (method != "terrianPolyBool") return LevelScript::callMethod(method, params);
    auto* terrain = target() ? target()->as<GodotBezierTrack>() : nullptr;
    require(terrain, "the script test cuts a terrain, and {} is none", target() ? target()->name() : "nothing");
    // The cutter is the calling action's, which need not be the one that made the script.
    const Value& cutter = params.extension()["cutter"];
    require(!cutter.toText().empty(), "terrianPolyBool needs a cutter, in {}", target()->name());
    terrianPolyBool(*terrain, params.object(cutter.toText()));
}

TestControl::Steer TestControl::steerFor(double degrees) {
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
    const double fromFirstEdge = std::fmod(degrees + SECTOR_HALF_WIDTH + 360, 360);
    // A direction on an edge belongs to the sector below it.
    int sector = static_cast<int>(std::ceil(fromFirstEdge / KNOB_STEP)) - 1;
    sector = (sector + 8) % 8;
    return {SECTORS[sector].text, SECTORS[sector].motor1, SECTORS[sector].motor2, sector * KNOB_STEP};
}

TestControl::TestControl(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
    if (target()) {
        motor1_ = findMotor(*target(), "motor1");
        motor2_ = findMotor(*target(), "motor2");
        motor3_ = findMotor(*target(), "motor3");
    }
    const Layout& screen = layout();
    joystickCenter_ = {screen.R - JOYSTICK_INSET.x, screen.B - JOYSTICK_INSET.y};
    sliderCenter_ = {screen.L + SLIDER_INSET + SLIDER_WIDTH / 2, joystickCenter_.y};

    require(ctx.ui && ctx.ui->view, "test_control needs the level's view");
    controls_ = ctx.ui->view->add<Group>();
    controls_->setName("test_control");
    auto& joystick = controls_->add<CircleShape>(JOYSTICK_RADIUS);
    joystick.setName("test_joystick");
    joystick.setFillColor(CONTROL_COLOR);
    joystick.setPosition(joystickCenter_);
    joystickKnob_ = controls_->add<CircleShape>(KNOB_RADIUS);
    joystickKnob_->setName("test_joystick_knob");
    static_cast<Shape&>(*joystickKnob_).setFillColor(KNOB_COLOR);
    joystickKnob_->setVisible(false);

    auto& slider = controls_->add<RectShape>(Vec2{SLIDER_WIDTH, JOYSTICK_RADIUS * 2}, CONTROL_COLOR);
    slider.setName("test_slider");
    slider.setPosition(sliderCenter_);
    sliderKnob_ = controls_->add<CircleShape>(KNOB_RADIUS);
    sliderKnob_->setName("test_slider_knob");
    static_cast<Shape&>(*sliderKnob_).setFillColor(KNOB_COLOR);
    sliderKnob_->setVisible(false);

    const auto steer = [this](auto method) {
        return [this, method](const DragEvent& event) { (this->*method)(event.position); };
    };
    const auto releaseJoystick = [this](const DragEvent&) {
        joystickKnob_->setVisible(false);
        setSpeed(motor1_, 0);
        setSpeed(motor2_, 0);
    };
    component::add<Draggable>(joystick, {.autoMove = false,
                                         .onBegan = steer(&TestControl::steerJoystick),
                                         .onMoved = steer(&TestControl::steerJoystick),
                                         .onEnded = releaseJoystick,
                                         .onCancelled = releaseJoystick});
    const auto releaseSlider = [this](const DragEvent&) {
        sliderKnob_->setVisible(false);
        setSpeed(motor3_, 0);
    };
    component::add<Draggable>(slider, {.autoMove = false,
                                       .onBegan = steer(&TestControl::steerSlider),
                                       .onMoved = steer(&TestControl::steerSlider),
                                       .onEnded = releaseSlider,
                                       .onCancelled = releaseSlider});
}

void TestControl::onRemove() {
    if (controls_) controls_->removeSelf();
}

void TestControl::setSpeed(const Handle<Joint>& joint, double speed) const {
    if (joint) joint->setMotorSpeed(speed);
}

void TestControl::steerJoystick(Vec2 touch) {
    const Vec2 from = controls_->contentToLocal(touch) - joystickCenter_;
    const Steer steer = steerFor(std::atan2(from.y, from.x) * 180 / std::numbers::pi);
    setSpeed(motor1_, steer.motor1);
    setSpeed(motor2_, steer.motor2);
    logOnScreen(std::string(steer.text));
    const double angle = steer.knobDirection * std::numbers::pi / 180;
    joystickKnob_->setPosition(joystickCenter_ +
                               Vec2{std::cos(angle), std::sin(angle)} * (JOYSTICK_RADIUS - KNOB_RADIUS));
    joystickKnob_->setVisible(true);
}

void TestControl::steerSlider(Vec2 touch) {
    const bool isAbove = controls_->contentToLocal(touch).y < sliderCenter_.y;
    const double speed = isAbove ? MOTOR_SPEED : -MOTOR_SPEED;
    setSpeed(motor3_, speed);
    sliderKnob_->setPosition({sliderCenter_.x, sliderCenter_.y + (isAbove ? -1 : 1) * (JOYSTICK_RADIUS - KNOB_RADIUS)});
    sliderKnob_->setVisible(true);
    logOnScreen(fmt::format("{}", speed));
}

namespace {

/// "test": an action type with one property, for trying out the schema; it does nothing.
class TestAction final : public LevelAction {
    using LevelAction::LevelAction;
    double speed_ = number("speed", 1, {1, 10});
    void run(LevelContext&) override {}
};

}  // namespace

void addDevActions(ActionRegistry& registry) {
    registry.addScript<TestTerrainCut>("test");
    registry.addScript<TestControl>("test_control");
    registry.addScript<TestRoadTexture>("test_road_texture");
    registry.addAction<TestAction>("test");
}

}  // namespace dz
