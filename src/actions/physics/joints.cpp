#include "actions/physics/physics_table.h"
#include "engine/physics/physics.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "level/host/vehicle.h"

namespace dz {
namespace {

constexpr Limits NAME_LENGTH{0, 100};

/// Ends a joint with the level, or when the record of `target` is cleared.
class JointRecord : public Resident {
public:
    explicit JointRecord(Handle<Joint> joint, Handle<DisplayObject> target = {})
        : Resident(std::move(target)), joint_(std::move(joint)) {}

private:
    void onRemove() override {
        if (joint_) joint_->removeSelf();
    }

    Handle<Joint> joint_;
};

/// The two bodies of `bind` and `unbind`, in order.
struct BodyPair {
    Handle<DisplayObject> first;
    Handle<DisplayObject> second;
    bool isSecondNpc = false;

    bool operator==(const BodyPair&) const = default;
};

/// Filed under its pair and not under an object, so that a motion of either body leaves it alone.
class Binding final : public JointRecord {
public:
    Binding(Handle<Joint> joint, BodyPair bodies) : JointRecord(std::move(joint)), bodies(std::move(bodies)) {}

    const BodyPair bodies;
};

Handle<Joint> newWeld(DisplayObject& a, DisplayObject& b, Vec2 anchor, double dampingRatio, double frequency) {
    Handle<Joint> weld = physics().newWeldJoint(a, b, anchor);
    if (weld) {
        weld->setDampingRatio(dampingRatio);
        weld->setFrequency(frequency);
    }
    return weld;
}

/// Parts `obj1` (by default the target) from `obj2` (by default the child's vehicle).
class Unbind : public LevelAction {
public:
    using LevelAction::LevelAction;

protected:
    /// Returns the pair that it has parted.
    BodyPair unbind(LevelContext& ctx) const {
        const BodyPair bodies = bodiesIn(ctx);
        ctx.physicsJoints.forEach<Binding>([&](Binding& binding) {
            if (binding.bodies == bodies) binding.removeSelf();
        });
        return bodies;
    }

private:
    std::string obj1_ = text("obj1", "", NAME_LENGTH);
    std::string obj2_ = text("obj2", "", NAME_LENGTH);

    Vehicle& player(const LevelContext& ctx) const {
        require(ctx.car, "{}: there is no vehicle in {} (!{})", actionName(), target().levelName, target().name);
        return *ctx.car;
    }

    BodyPair bodiesIn(const LevelContext& ctx) const {
        Handle<DisplayObject> first = target().object;
        if (!obj1_.empty()) first = obj1_ == "_PLAYER_" ? player(ctx).getBody() : object(obj1_);
        if (obj2_.empty()) {
            player(ctx).changeHeadPhysicType(BodyType::Dynamic);
            return {first, player(ctx).getBody()};
        }
        DisplayObject* npcBody = helper::getNpcCarBodyByTarget(ctx, object(obj2_));
        return {first, npcBody ? *npcBody : object(obj2_), npcBody != nullptr};
    }

    void run(LevelContext& ctx) override { unbind(ctx); }
};

/// Joins the same two, by a weld (`type` 1) or a pivot (2), in place of any earlier binding.
class Bind final : public Unbind {
    using Unbind::Unbind;
    void describeExtension(ActionSchema& schema) const override { schema.keys.insert({"dampingRatio", "frequency"}); }
    std::string anchor_ = text("anchor");
    bool isPivot_ = number("type", 1, {1, 2}) == 2;

    void run(LevelContext& ctx) override {
        const BodyPair bodies = unbind(ctx);
        if (!bodies.first) return;
        DisplayObject& a = bodies.isSecondNpc ? *bodies.second : *bodies.first;
        DisplayObject& b = bodies.isSecondNpc ? *bodies.first : *bodies.second;
        for (DisplayObject* object : {&a, &b}) {
            if (!object->body()) physics().addBody(*object, BodyType::Kinematic, Fixture{.isSensor = true});
        }

        const Vec2 point = (anchor_.empty() ? b : object(anchor_)).position();
        const Value& damping = extension()["dampingRatio"];
        const Value& frequency = extension()["frequency"];
        const double dampingRatio =
            damping.isSet() ? type_parser::number(damping, {0, 1000}, "dampingRatio", target().name) : 1;
        const double hertz =
            frequency.isSet() ? type_parser::number(frequency, {0, 1000}, "frequency", target().name) : 0;
        ctx.physicsJoints.add<Binding>(
            isPivot_ ? physics().newPivotJoint(a, b, point) : newWeld(a, b, point, dampingRatio, hertz), bodies);
    }
};

/// Joins the target to `other` by a "weld" or a "pivot", as the target's joint record.
class CreateJoint final : public ObjectAction {
    using ObjectAction::ObjectAction;
    std::string kind_ = requiredText("name", NAME_LENGTH);
    std::string other_ = requiredText("other", NAME_LENGTH);
    std::string anchor_ = text("anchor", "", NAME_LENGTH);

    static constexpr double WELD_FREQUENCY = 60;

    void runOn(DisplayObject& subject, LevelContext& ctx) override {
        helper::clearTargetJoint(ctx, subject);
        DisplayObject* npcBody = helper::getNpcCarBodyByTarget(ctx, object(other_));
        DisplayObject& other = npcBody ? *npcBody : object(other_);
        if (subject.body()) subject.body()->setType(BodyType::Dynamic);

        const Vec2 point = (anchor_.empty() ? subject : object(anchor_)).position();
        if (kind_ == "weld")
            ctx.physicsJoints.add<JointRecord>(newWeld(subject, other, point, 1, WELD_FREQUENCY), subject);
        if (kind_ == "pivot")
            ctx.physicsJoints.add<JointRecord>(physics().newPivotJoint(subject, other, point), subject);
    }
};

/// Sets the `motorSpeed` of the level file's joints whose names match `pattern`, and lets a control steer them.
class JointCtrl final : public LevelAction {
    using LevelAction::LevelAction;
    void describeExtension(ActionSchema& schema) const override { schema.keys.emplace("motorSpeed"); }
    std::string pattern_ = requiredText("pattern", NAME_LENGTH);
    std::vector<Handle<Joint>> joints_;

    void run(LevelContext&) override {
        joints_.clear();
        // Only scene exports name their joints for machines.
        const auto* loader = dynamic_cast<const GodotLoader*>(target().loader.get());
        if (!loader) return;
        for (GodotJoint* joint : loader->jointsWithPattern(pattern_)) joints_.push_back(joint->getKestroJoint());

        const Value& speed = extension()["motorSpeed"];
        if (speed.isSet()) onControlUpdate({.motorSpeed = type_parser::number(speed, {}, "motorSpeed", target().name)});
    }

    void onControlUpdate(const ControlUpdate& update) override {
        for (const Handle<Joint>& joint : joints_) {
            if (!joint) continue;
            if (update.isMotorEnabled) joint->setMotorEnabled(*update.isMotorEnabled);
            if (update.maxMotorTorque) joint->setMaxMotorTorque(*update.maxMotorTorque);
            if (update.motorSpeed) joint->setMotorSpeed(*update.motorSpeed);
        }
    }
};

/// Removes the level file's joint `name`, or else the target's joint record.
class RemoveJoint final : public LevelAction {
    using LevelAction::LevelAction;
    std::string name_ = text("name");

    void run(LevelContext& ctx) override {
        if (name_.empty() && target().object) helper::clearTargetJoint(ctx, *target().object);
        if (!name_.empty() && target().loader) target().loader->removeJoint(name_);
    }
};

}  // namespace

void addJointActions(ActionRegistry& registry) {
    registry.addAction<Bind>("bind");
    registry.addAction<Unbind>("unbind");
    registry.addAction<CreateJoint>("lh_create_joint");
    registry.addAction<JointCtrl>("lh_joint_ctrl");
    registry.addAction<RemoveJoint>("remove_joint");
}

}  // namespace dz
