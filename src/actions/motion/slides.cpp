#include <algorithm>
#include <cmath>

#include "actions/motion/motion_table.h"
#include "actions/motion/motor.h"
#include "config/layout.h"
#include "foundation/math/numbers.h"
#include "level/action/action_registry.h"

namespace dz {
namespace {

/// A body is made dynamic only in the frame after its joint.
constexpr Millis NEXT_FRAME = 1ms;
constexpr Limits SPEED_LIMITS{-100000, 100000};

/// Goes back and forth along an axis, turning a moment after it has passed `back` or `forth` from its start.
class Patrol final : public Motor {
public:
    Patrol(LevelContext& ctx, DisplayObject& object, Vec2 axis, double speed, double back, double forth)
        : Motor(ctx, object), speed_(speed * SPEED_FACTOR * sign(object.scaleXY().dot(axis))) {
        slide(axis, MAX_FORCE);
        setSpeed(speed_);
        later(NEXT_FRAME, [this] { setBodyType(BodyType::Dynamic); });
        everyFrame([=, this, start = object.position()] {
            const double travelled = (this->object().position() - start).dot(axis);
            if (isArmed_ && (travelled < -back || travelled > forth)) turnRound();
        });
    }

private:
    static constexpr double SPEED_FACTOR = 25;
    static constexpr double MAX_FORCE = 200000;
    static constexpr Millis TURN_TIME = 100ms;

    void turnRound() {
        isArmed_ = false;
        speed_ = -speed_;
        setBodyType(BodyType::Static);
        later(TURN_TIME, [this] {
            setSpeed(speed_);
            setBodyType(BodyType::Dynamic);
            later(TURN_TIME, [this] { isArmed_ = true; });
        });
    }

    double speed_;
    bool isArmed_ = true;
};

constexpr double DEFAULT_REACH = 50;
constexpr Limits REACH_LIMITS{0, 1000000};

class MoveLeftRight final : public MotorAction {
    using MotorAction::MotorAction;
    double speed_ = requiredNumber("speed", {-10000, 10000});
    double left_ = number("left", DEFAULT_REACH, REACH_LIMITS);
    double right_ = number("right", DEFAULT_REACH, REACH_LIMITS);

    Motor* startMotor(DisplayObject& object, LevelContext& ctx) override {
        return &ctx.physicsJoints.add<Patrol>(ctx, object, Vec2{1, 0}, speed_, ppi(left_), ppi(right_));
    }
};

class MoveUpDown final : public MotorAction {
    using MotorAction::MotorAction;
    double speed_ = requiredNumber("speed", SPEED_LIMITS);
    double up_ = number("up", DEFAULT_REACH, REACH_LIMITS);
    double down_ = number("down", DEFAULT_REACH, REACH_LIMITS);

    Motor* startMotor(DisplayObject& object, LevelContext& ctx) override {
        return &ctx.physicsJoints.add<Patrol>(ctx, object, Vec2{0, 1}, speed_, ppi(up_), ppi(down_));
    }
};

/// A straight run between two joint limits, measured from where the object stands.
struct Track {
    Vec2 direction;
    JointLimits limits;
    double speed;
    double maxForce;
};

class TrackMotor : public Motor {
protected:
    TrackMotor(LevelContext& ctx, DisplayObject& object, const Track& track) : Motor(ctx, object) {
        slide(track.direction, track.maxForce);
        joint().setLimits(track.limits.lower, track.limits.upper);
        joint().setLimitEnabled(true);
    }

    /// True once for each arrival at an end other than the last one reached.
    bool reachesEnd() {
        const double translation = joint().jointTranslation();
        const JointLimits limits = joint().limits();
        const int end = translation <= limits.lower ? -1 : (translation >= limits.upper ? 1 : lastEnd_);
        return std::exchange(lastEnd_, end) != end;
    }

    /// -1 for the lower limit, 1 for the upper, 0 before either.
    int lastEnd_ = 0;
};

class OneWay final : public TrackMotor {
public:
    /// Without `onArrival` the object stays pressed against the end.
    OneWay(LevelContext& ctx, DisplayObject& object, const Track& track, Callback onArrival)
        : TrackMotor(ctx, object, track), onArrival_(std::move(onArrival)) {
        setSpeed(track.speed);
        later(NEXT_FRAME, [this] {
            setBodyType(BodyType::Dynamic);
            if (onArrival_) watch_ = everyFrame([this] { check(); });
        });
    }

private:
    /// Only the goal's end completes the run: a steered object that sinks back under its load has not arrived.
    void check() {
        if (!reachesEnd() || lastEnd_ < 0) return;
        watch_.cancel();
        setBodyType(BodyType::Static);
        onArrival_();
    }

    Callback onArrival_;
    Ticket watch_;
};

class Shuttle final : public TrackMotor {
public:
    Shuttle(LevelContext& ctx, DisplayObject& object, const Track& track, Millis idle)
        : TrackMotor(ctx, object, track), idle_(idle) {
        later(NEXT_FRAME, [this, speed = track.speed] {
            setBodyType(BodyType::Dynamic);
            setSpeed(reachesEnd() && lastEnd_ > 0 ? -speed : speed);
            everyFrame([this] {
                if (reachesEnd()) turnRound(-joint().motorSpeed());
            });
        });
    }

private:
    void turnRound(double speed) {
        if (idle_ <= 0ms) return setSpeed(speed);
        setBodyType(BodyType::Static);
        later(idle_, [this, speed] {
            setBodyType(BodyType::Dynamic);
            setSpeed(speed);
        });
    }

    Millis idle_;
};

/// The properties and the geometry that `move_to` and `move_to_and_fro` share.
class TrackAction : public MotorAction {
public:
    using MotorAction::MotorAction;
    void onControlUpdate(const ControlUpdate& update) override { steer(update.moveSpeed); }

protected:
    /// How far behind its start a track reaches at least, so that setting out is no arrival.
    static constexpr double SLACK = 1;

    /// The marker's position on the axes that are taken, the object's own on the others.
    Vec2 pointOf(const DisplayObject& marker, const DisplayObject& object) const {
        return {takesX_ ? marker.x() : object.x(), takesY_ ? marker.y() : object.y()};
    }

    Vec2 goalOf(const DisplayObject& object) const {
        if (goal_.empty()) return object.position() + shift_;
        const DisplayObject* marker = findObject(goal_);
        require(marker, "Move to {0}! {0} not exist!", goal_);
        return pointOf(*marker, object);
    }

    /// When the two points coincide there is nothing to move, and the motion completes in the next frame.
    bool completesInPlace(Vec2 from, Vec2 to) {
        constexpr double NEAR = 0.1;
        if (std::abs(to.x - from.x) >= NEAR || std::abs(to.y - from.y) >= NEAR) return false;
        after(NEXT_FRAME, [this] {
            if (target().object && target().object->body()) target().object->body()->setType(BodyType::Static);
            onActionComplete();
        });
        return true;
    }

    Track track(Vec2 direction, JointLimits limits) const { return {direction, limits, speed_, maxForce_}; }

    bool takesX_ = flag("x", true);
    bool takesY_ = flag("y", true);

private:
    double speed_ = number("speed", 100, SPEED_LIMITS);
    std::string goal_ = text("goal");
    Vec2 shift_{number("dx", 0), number("dy", 0)};
    double maxForce_ = number("max_Force", 2000000, {.min = 0});
};

class MoveTo final : public TrackAction {
    using TrackAction::TrackAction;
    bool checkComplete_ = flag("check_complete", true);

    Motor* startMotor(DisplayObject& object, LevelContext& ctx) override {
        const Vec2 way = goalOf(object) - object.position();
        if (completesInPlace({}, way)) return nullptr;
        return &ctx.physicsJoints.add<OneWay>(ctx, object, track(way.normalized(), {-SLACK, way.length()}),
                                              checkComplete_ ? completion() : Callback());
    }
};

class MoveToAndFro final : public TrackAction {
    using TrackAction::TrackAction;
    std::string from_ = text("from");
    Millis idle_ = time("idle", 1000ms, {.min = -1});

    Motor* startMotor(DisplayObject& object, LevelContext& ctx) override {
        const Vec2 here = object.position();
        const Vec2 first = from_.empty() ? here : pointOf(this->object(from_), object);
        const Vec2 second = goalOf(object);
        if (completesInPlace(first, second)) return nullptr;

        const Vec2 direction = (second - first).normalized();
        JointLimits limits{-std::max(here.distanceTo(first), SLACK), here.distanceTo(second)};
        if (takesX_ != takesY_) {
            // On a single axis, an object outside the span makes its own place that end of the run.
            const Vec2 axis = takesX_ ? Vec2{1, 0} : Vec2{0, 1};
            const Vec2 forward = direction.dot(axis) > 0 ? axis : -axis;
            if ((here - first).dot(forward) < 0) limits.lower = 0;
            if ((second - here).dot(forward) < 0) limits.upper = 0;
        }
        return &ctx.physicsJoints.add<Shuttle>(ctx, object, track(direction, limits), idle_);
    }
};

}  // namespace

void addSlideActions(ActionRegistry& registry) {
    registry.addAction<MoveLeftRight>("move_left_right");
    registry.addAction<MoveUpDown>("move_up_down");
    registry.addAction<MoveTo>("move_to");
    registry.addAction<MoveToAndFro>("move_to_and_fro");
}

}  // namespace dz
