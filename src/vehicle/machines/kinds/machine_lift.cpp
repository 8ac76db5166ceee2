/*
 * Reports to the level when a platform touches a collider or has stayed long enough in a region.
 * `collision` sorts the contacts: a collider is reported at once, while a region becomes a goal
 * that `enterFrame` tests against the platform's bounds and `timeStay` times. The rescue variant
 * runs the same checks, then corrects the platform's angle after every move and every frame.
 */
#include "vehicle/machines/kinds/machine_lift.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"

namespace dz {
namespace {

constexpr Millis CHECK_TIME = 1500ms;
/// How much of the platform's width and height must be inside a region.
constexpr double PLATFORM_SHARE = 0.9;
// The sine's absolute value repeats every pi / 0.01, about 314 ms, so a region blinks nearly five
// times during the 1500 ms stay.
constexpr double BLINK_RADIANS_PER_MS = 0.01;
/// Motor speed for each degree of tilt: enough to make it good within a frame.
constexpr double LEVELLING_RATE = 60;

/// Holds an object of the level on the platform, until that level ends or a joint action frees it.
class Passenger final : public Resident {
public:
    // Any joint type other than "weld" gives a pivot, placed at the object's own position.
    Passenger(DisplayObject& platform, DisplayObject& object, const Value& jointType)
        : Resident(object),
          joint_(jointType.is("weld") ? physics().newWeldJoint(platform, object, object.position())
                                      : physics().newPivotJoint(platform, object, object.position())) {}

private:
    void onRemove() override {
        if (joint_) joint_->removeSelf();
    }

    Handle<Joint> joint_;
};

}  // namespace

void MachineLift::onAfterAddToCar() {
    platform_ = objectWithCustomData("platform");
    listenTo(platform_.get());
}

void MachineLift::collision(const CollisionEvent& event) {
    DisplayObject& other = event.other;
    const InteractType type = interactType(other);
    if (event.phase != CollisionPhase::Began || (type != InteractType::Collider && type != InteractType::Region))
        return;
    LevelContext* level = helper::contextOf(other);
    if (!level) return;

    // Clearing the type first makes the object count once: a later contact no longer passes the
    // test above, so a region cannot enter `goals_` twice.
    setInteractType(other, InteractType::None);
    if (type == InteractType::Region) return watch(other, *level);
    helper::runAction(*level, "event_dispatcher,event=on_collide,id=self", other);
}

void MachineLift::watch(DisplayObject& region, LevelContext& level) {
    goals_.push_back({region, region.alpha()});
    // The listener ends with the level.
    const auto takeAboard = [platform = platform_, &level](const Properties& payload) {
        DisplayObject* object = payload["target"].object();
        if (platform && object) level.physicsJoints.add<Passenger>(*platform, *object, payload["jointType"]);
    };
    helper::runAction(level, "event_register,event=on_platform,id=self", region, {{"listener", takeAboard}});
}

void MachineLift::enterFrame() {
    // Drops regions that have disappeared as well as completed goals, whose handle `timeStay` has
    // emptied. Erasing there instead would change the vector while the loop below walks it.
    std::erase_if(goals_, [](const Goal& goal) { return !goal.region; });
    if (!platform_ || goals_.empty()) return;
    const Rect platform = platform_->contentBounds();
    const Rect core = Rect::around(platform.center(), platform.size() * PLATFORM_SHARE);
    for (Goal& goal : goals_) {
        const Rect region = goal.region->contentBounds();
        // Two opposite corners are enough for upright rectangles. A platform of 100 by 20 is
        // tested as a core of 90 by 18, so it may stick out a little. The return leaves later
        // goals untouched for this frame.
        if (region.contains({core.xMin, core.yMin}) && region.contains({core.xMax, core.yMax})) return timeStay(goal);
        // The stay must be unbroken: leaving the region restarts the count from zero.
        goal.enteredAt.reset();
        goal.region->setAlpha(goal.initAlpha);
    }
}

void MachineLift::timeStay(Goal& goal) {
    DisplayObject& region = *goal.region;
    const Millis now = engine().now();
    if (!goal.enteredAt) goal.enteredAt = now;
    if (now - *goal.enteredAt < CHECK_TIME) {
        return region.setAlpha(goal.initAlpha * std::abs(std::sin(now.count() * BLINK_RADIANS_PER_MS)));
    }
    region.setAlpha(goal.initAlpha);
    // Emptying the handle marks the goal as done before the action runs; the local reference still
    // names the region.
    goal.region.reset();
    if (LevelContext* level = helper::contextOf(region)) {
        helper::runAction(*level, "event_dispatcher,event=on_region,id=self", region);
    }
}

void MachineRescue::onMove(ControlValue move1, ControlValue move2) {
    MachineLift::onMove(move1, move2 ? ControlValue(-*move2) : move2);
    updatePlatformAngle();
}

void MachineRescue::enterFrame() {
    MachineLift::enterFrame();
    updatePlatformAngle();
}

// The third joint has to make up for the sum of the first two angles. With 30 and -10 degrees its
// target is 20; if it stands at 18, the motor speed becomes 2 * 60 = 120, and it falls to 0 as the
// joint arrives.
void MachineRescue::updatePlatformAngle() const {
    if (!motors_.joint1 || !motors_.joint2 || !motors_.joint3) return;
    const double level = motors_.joint1->jointAngle() + motors_.joint2->jointAngle();
    motors_.joint3->setMotorSpeed((level - motors_.joint3->jointAngle()) * LEVELLING_RATE);
}

}  // namespace dz
