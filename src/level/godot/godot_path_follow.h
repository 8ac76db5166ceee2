#pragma once

#include <memory>
#include <optional>

#include "engine/core/signal.h"
#include "level/godot/records/records.h"

namespace dz {

/// Moves one object along a baked curve. It is attached to that object, `object.find<GodotPathFollow>()`, and ends
/// with it.
class GodotPathFollow {
public:
    /// Followers of one path share its curve; without one, it is baked from the record.
    GodotPathFollow(DisplayObject& target, godot::PathMotion motion, std::shared_ptr<const Curve> curve = {});

    const godot::PathMotion& motion() const { return motion_; }
    const std::shared_ptr<const Curve>& curve() const { return curve_; }
    bool isCurveClosed() const { return curve_->isClosed(); }
    /// 1 from the curve's first point towards its last, -1 the other way.
    int currentDir() const { return currentDir_; }
    /// The point at that share of a pass in the current direction; the end points outside 0..1.
    Vec2 interpolateBaked(double fraction) const;

    void setTarget(DisplayObject& target);
    /// Gives another object a follower that goes on from where this one is, and lets go of the present target.
    void handOver(DisplayObject& successor);
    bool isStarted() const { return running_.isActive(); }
    /// Goes on from where it was stopped.
    void startPathMovement();
    void stopPathMovement() { running_.cancel(); }
    /// Stops, and lets go of the target.
    void clearSelf();

    /// A path that runs to and fro has reached an end; the direction is already the new one.
    Signal<> onRestartAtOtherEnd;

private:
    void update();
    void beginNextPass();
    double heading(double fraction, Vec2 point) const;

    godot::PathMotion motion_;
    std::shared_ptr<const Curve> curve_;
    Handle<DisplayObject> target_;
    int currentDir_;
    Vec2 pathFirstPos_;
    double initAngle_ = 0;
    std::optional<Vec2> targetOffset_;
    /// Into the current pass.
    Millis time_{};
    bool isFirstFrame_ = true;
    Subscription running_;
};

/// These do nothing to an object that follows no path.
void startPathMovement(DisplayObject& object);
void stopPathMovement(DisplayObject& object);

}  // namespace dz
