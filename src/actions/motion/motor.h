#pragma once

#include "engine/physics/physics.h"
#include "level/action/level_action.h"
#include "level/context/level_context.h"

namespace dz {

/// Moves a level object by a motorised joint to an unseen anchor. It is the object's joint record, so the next motion
/// of that object replaces it; it also ends with its joint. Its pending steps end with it.
class Motor : public Resident {
public:
    void setSpeed(double speed);

protected:
    Motor(LevelContext& ctx, DisplayObject& object);

    /// Each makes the joint and switches its motor on. The object stops falling; a sliding one also stops turning.
    void slide(Vec2 axis, double maxForce);
    /// About a point, against `base` or else an anchor of its own. The object becomes dynamic.
    void turn(Vec2 pivot, DisplayObject* base, double maxTorque);

    // These two run only while the joint exists, so `joint` and `object` are safe inside them.
    void later(Millis delay, Callback step);
    Ticket everyFrame(Callback check);

    Joint& joint() const { return *joint_; }
    DisplayObject& object() const { return *target(); }
    void setBodyType(BodyType type) const { object().body()->setType(type); }

private:
    DisplayObject& newAnchor(Vec2 position);
    Callback whileJoined(Callback step);
    void onRemove() override;

    LevelContext& ctx_;
    Handle<Joint> joint_;
    Handle<DisplayObject> anchor_;
};

/// An action that gives its target a Motor.
class MotorAction : public ObjectAction {
protected:
    using ObjectAction::ObjectAction;

    /// Called with the target's earlier joint record cleared. Null when there is nothing to move.
    virtual Motor* startMotor(DisplayObject& object, LevelContext& ctx) = 0;
    /// For a control's new speed; does nothing without one, or before the first run.
    void steer(std::optional<double> speed) const;
    /// Runs the statement's `onComplete`.
    Callback completion() {
        return keep([this] { onActionComplete(); });
    }

private:
    void runOn(DisplayObject& object, LevelContext& ctx) final;

    Handle<Motor> motor_;
};

}  // namespace dz
