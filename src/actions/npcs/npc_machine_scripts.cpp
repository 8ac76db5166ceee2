// The machines that stand in levels: a tower crane, a platform and two ships.
#include "actions/npcs/npc_machine.h"
#include "actions/npcs/npcs_table.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "level/action/action_registry.h"
#include "level/godot/godot_loader.h"
#include "level/host/controller_view.h"
#include "vehicle/machines/parts/cargo_hook.h"
#include "vehicle/machines/parts/rig_parts.h"
#include "vehicle/machines/parts/ropes.h"

namespace dz {
namespace {

using enum MachineButtonType;

/// The first motor carries the hook along and the third winds it. Its parts are marked "hook" and, if it has them,
/// "hook_anchor" and "line", the picture of the rope from the joint "line1" down.
class NpcMachineTowerCrane final : public NpcMachine {
public:
    NpcMachineTowerCrane(LevelContext& ctx, const LevelAction& params)
        : NpcMachine(ctx, params),
          jointLine1_(rigJoint(*loader_, "line1")),
          line_(objectWithCustomData("line")),
          jointMaxMotorForce3_(motors_.joint3->maxMotorForce()) {
        DisplayObject* hook = objectWithCustomData("hook");
        require(hook, "the tower crane {} has no hook", params.target().levelName);
        hook_.emplace(*hook, objectWithCustomData("hook_anchor"), JointType::Pivot,
                      [this](bool isInReach) { reportTrigger(isInReach); });
        cameraOffset_ = FRAMING;
        if (hook->yScale() < 0) mirror();
        engine().onFrame(*this, [this] { enterFrame(); });
    }

    void onControl(ControlValue control1, ControlValue control2) override {
        NpcMachine::onControl(control1, control2);
        if (control2 && hook_) *control2 == 0 ? hook_->release() : hook_->grab();
    }

private:
    static constexpr CameraOffset FRAMING{-500, -800, -0.4};
    /// Newtons. A winch that pays out must not press its load into the ground.
    static constexpr double PULL_DOWN_FORCE = 500;

    std::vector<MachineButtonInfo> buttons() const override {
        return {{.layoutIndex = -1, .inputDir = -1, .rotation = 90, .sndName = "car_m_arm"},
                {.buttonType = SecondSlider,
                 .layoutIndex = 2,
                 .inputIndex = 3,
                 .inputDir = -1,
                 .layoutOffset = Vec2{},
                 .sndName = "car_m_crane1"},
                {.buttonType = TriggerSwitch,
                 .layoutIndex = 1,
                 .inputIndex = 4,
                 .layoutOffset = Vec2{},
                 .sndName1 = "car_m_connected",
                 .sndName2 = "car_m_disconnected"}};
    }

    void mirror() {
        cameraOffset_.x = -cameraOffset_.x;
        const JointLimits limits = motors_.joint1->limits();
        motors_.joint1->setLimits(-limits.upper, -limits.lower);
    }

    void reportTrigger(bool isAvailable) const {
        if (ctx_.ui->controllerView) ctx_.ui->controllerView->updateTriggerButtonState(*this, isAvailable);
    }

    void enterFrame() const {
        if (!jointLine1_ || !motors_.joint3) return;
        Joint& winch = *motors_.joint3;
        if (line_) stretchRope(*line_, jointLine1_->anchorA(), winch.anchorB());
        winch.setMaxMotorForce(winch.motorSpeed() < 0 ? PULL_DOWN_FORCE : jointMaxMotorForce3_);
    }

    void onRemove() override { hook_.reset(); }

    Handle<Joint> jointLine1_;
    Handle<DisplayObject> line_;
    double jointMaxMotorForce3_;
    std::optional<CargoHook> hook_;
};

/// Any body of a level, which the child slides towards the object `goal` and back. The options `x` and `y` say which of
/// the goal's coordinates count.
class NpcPlatform final : public NpcMachine {
public:
    NpcPlatform(LevelContext& ctx, const LevelAction& params) : NpcMachine(ctx, params, params.target().object) {
        DisplayObject& platform = getBody();
        const Vec2 toGoal = params.object(option("goal").toText()).position() - platform.position();
        const Vec2 way{movesAcross() ? toGoal.x : 0, option("y").is("true") ? toGoal.y : 0};
        require(platform.body() && way.length() > 0, "the platform {} needs a body and a way to go in {}",
                params.target().name, params.target().levelName);
        axis_ = way.normalized();
        putOnPiston(platform, way.length());
        motors_.motorSpeed1 = option("speed").number().value_or(DEFAULT_SPEED);
        cameraOffset_.scale = option("scale").number().value_or(DEFAULT_ZOOM);
    }

    DisplayObject& getFocusObject() const override { return getBody(); }

    void onMove(ControlValue move1, ControlValue move2) override {
        NpcMachine::onMove(move1, move2);
        // So strong a motor winds the solver up against the end of the way. Setting the limit anew unwinds it.
        if (!motors_.joint1) return;
        motors_.joint1->setLimitEnabled(false);
        motors_.joint1->setLimitEnabled(true);
    }

private:
    static constexpr double DEFAULT_SPEED = 300;
    static constexpr double DEFAULT_ZOOM = -0.1;
    static constexpr double MAX_FORCE = 2000000;
    static constexpr double SLACK = 1;
    static constexpr Vec2 ANCHOR_SIZE{20, 20};

    bool movesAcross() const { return option("x").is("true"); }

    void putOnPiston(DisplayObject& platform, double distance) {
        anchor_ = platform.parent()->add<RectShape>(ANCHOR_SIZE);
        anchor_->setVisible(false);
        anchor_->setPosition(platform.position());
        physics().addBody(*anchor_, BodyType::Static, Fixture{.density = 10, .isSensor = true, .filter = {0, 0, -1}});

        platform.body()->setType(BodyType::Dynamic);
        platform.body()->setGravityScale(0);
        platform.body()->setFixedRotation(true);
        motors_.joint1 = physics().newPistonJoint(*anchor_, platform, anchor_->position(), axis_);
        Joint& piston = *motors_.joint1;
        piston.setMaxMotorForce(MAX_FORCE);
        piston.setMotorEnabled(true);
        piston.setLimits(-SLACK, distance);
        piston.setLimitEnabled(true);
    }

    /// The platform goes the way that the slider is pushed.
    std::vector<MachineButtonInfo> buttons() const override {
        const bool isReversed = movesAcross() ? axis_.x < 0 : axis_.y > 0;
        return {{.layoutIndex = 1,
                 .inputDir = isReversed ? 1.0 : -1.0,
                 .rotation = movesAcross() ? 90.0 : 0.0,
                 .layoutOffset = Vec2{},
                 .sndName = "car_m_arm"}};
    }

    void onRemove() override {
        if (motors_.joint1) motors_.joint1->removeSelf();
        if (anchor_) anchor_->removeSelf();
    }

    Vec2 axis_;
    Handle<DisplayObject> anchor_;
};

/// Its first motor sails it. Its body is the piece's object "hint".
class NpcShip : public NpcMachine {
public:
    NpcShip(LevelContext& ctx, const LevelAction& params) : NpcMachine(ctx, params), body_(params.object("hint")) {
        cameraOffset_.scale = option("scale").number().value_or(DEFAULT_ZOOM);
    }

    DisplayObject& getBody() const override { return *body_; }

private:
    static constexpr double DEFAULT_ZOOM = -0.25;

    std::vector<MachineButtonInfo> buttons() const override {
        return {{.layoutIndex = -1, .inputDir = -1, .rotation = 90, .sndName = "car_boatmove"}};
    }

    /// Its piece may lie anywhere among the level's layers.
    ObjectList glowingParts() const override {
        ObjectList parts;
        for (const auto& object : loader_ ? loader_->allKestroSprites() : ObjectList{}) {
            const ObjectList pictures = object->asGroup() ? object->asGroup()->childHandles() : ObjectList{object};
            parts.insert(parts.end(), pictures.begin(), pictures.end());
        }
        return parts;
    }

    Handle<DisplayObject> body_;
};

/// A ship that is seen from farther away.
class NpcShip2 final : public NpcShip {
public:
    NpcShip2(LevelContext& ctx, const LevelAction& params) : NpcShip(ctx, params) { cameraOffset_ = FRAMING; }

private:
    static constexpr CameraOffset FRAMING{0, -100, -0.5};
};

/// The script only makes the machine, which lives among the level's NPCs.
template <class AnyMachine>
class MachineScript final : public LevelScript {
public:
    MachineScript(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        ctx.npcs.add<AnyMachine>(ctx, params);
    }
};

}  // namespace

void addNpcMachineScripts(ActionRegistry& registry) {
    registry.addScript<MachineScript<NpcMachineTowerCrane>>("npc_machine_tower_crane");
    registry.addScript<MachineScript<NpcPlatform>>("npc_platform");
    registry.addScript<MachineScript<NpcShip>>("npc_ship");
    registry.addScript<MachineScript<NpcShip2>>("npc_ship2");
}

}  // namespace dz
