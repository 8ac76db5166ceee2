/*
 * Moves a target along a baked curve, frame by frame. startPathMovement subscribes update to the
 * engine's frames; each update advances time_, turns it into a share of the pass, places the
 * target and, if the motion asks for it, rotates it. Time, direction and offset outlive a stop, so
 * a restart or a successor goes on from them.
 */
#include "level/godot/godot_path_follow.h"

#include "engine/display/display_object.h"
#include "engine/engine.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

/// Pictures that turn along a path are drawn pointing up.
constexpr double UPRIGHT = 90;

std::shared_ptr<const Curve> bakeCurve(const godot::PathMotion& motion) {
    require(!motion.curve.empty(), "the path {} has no points", motion.name);
    auto curve = std::make_shared<Curve>(motion.curve, motion.spacing);
    curve->bake();
    return curve;
}

}  // namespace

// Members initialise in the order of their declaration. interpolateBaked(0) reads motion_, curve_
// and currentDir_, so these must stay declared ahead of pathFirstPos_.
GodotPathFollow::GodotPathFollow(DisplayObject& target, godot::PathMotion motion, std::shared_ptr<const Curve> curve)
    : motion_(std::move(motion)),
      curve_(curve ? std::move(curve) : bakeCurve(motion_)),
      currentDir_(motion_.startAtEndPoint ? -1 : 1),
      pathFirstPos_(interpolateBaked(0)) {
    setTarget(target);
}

Vec2 GodotPathFollow::interpolateBaked(double fraction) const {
    // A backward pass also counts from 0 to 1: on a curve 400 long, a fraction of 0.25 lies at 100
    // forwards and at 300 backwards.
    const double share = currentDir_ > 0 ? fraction : 1 - fraction;
    return *curve_->interpolateBaked(share * curve_->getBakedLength(), motion_.cubicInterp);
}

void GodotPathFollow::setTarget(DisplayObject& target) {
    target_ = target;
    initAngle_ = target.rotation() + UPRIGHT;
}

void GodotPathFollow::handOver(DisplayObject& successor) {
    auto& follower = successor.attach<GodotPathFollow>(successor, motion_, curve_);
    // The state is copied before the start, because startPathMovement would otherwise measure a
    // fresh offset.
    follower.currentDir_ = currentDir_;
    follower.targetOffset_ = targetOffset_;
    follower.time_ = time_;
    if (isStarted()) follower.startPathMovement();
    clearSelf();
}

void GodotPathFollow::startPathMovement() {
    if (isStarted() || !target_) return;
    // Measured at the first start only, so a restart keeps the offset even if the target was moved
    // meanwhile.
    if (!targetOffset_) targetOffset_ = target_->position() - pathFirstPos_;
    isFirstFrame_ = true;
    running_ = engine().onFrame(*target_, [this] { update(); });
}

void GodotPathFollow::clearSelf() {
    stopPathMovement();
    target_.reset();
}

void GodotPathFollow::update() {
    // The first frame after a start adds no time, so the target resumes exactly where its pass had
    // got to.
    if (!std::exchange(isFirstFrame_, false)) time_ += FRAME_TIME;
    const double fraction = time_ / motion_.time;
    const Vec2 point = interpolateBaked(fraction);
    target_->translate((motion_.relativeMove ? point + *targetOffset_ : point) - target_->position());

    if (motion_.cyclicMotion && fraction > 1) beginNextPass();
    // A listener of onRestartAtOtherEnd may have called clearSelf or handOver, so the target is
    // checked again.
    if (motion_.rotate && target_) target_->setRotation(initAngle_ + heading(fraction, point));
}

void GodotPathFollow::beginNextPass() {
    // The overshoot is carried over: 2500 ms in a pass of 2000 leaves 500. A path that turns round
    // starts at 0 instead.
    time_ = Millis{floorMod(time_.count(), motion_.time.count())};
    if (motion_.restartAtOtherEnd) {
        time_ = {};
        currentDir_ = -currentDir_;
        onRestartAtOtherEnd.emit();
    }
    if (target_) target_->scale(motion_.flipX ? -1 : 1, motion_.flipY ? -1 : 1);
}

double GodotPathFollow::heading(double fraction, Vec2 point) const {
    const double length = curve_->getBakedLength();
    // A curve without length has no direction, and the length is a divisor below.
    if (length <= 0) return 0;
    const double here = motion_.cyclicMotion ? floorMod(fraction, 1) : clamp(fraction, 0, 1);
    const double lookahead = motion_.lookahead / length;
    const bool wraps = motion_.cyclicMotion && isCurveClosed();
    // With a lookahead of 10 on a curve 400 long, a closed cyclic path at 0.99 looks ahead to
    // 0.015. At the end of an open one the point ahead is the end itself, so the heading is taken
    // from a point behind.
    const Vec2 ahead = interpolateBaked(wraps ? floorMod(here + lookahead, 1) : here + lookahead);
    return (ahead == point ? point - interpolateBaked(here - lookahead) : ahead - point).angleDegrees();
}

void startPathMovement(DisplayObject& object) {
    if (auto* follower = object.find<GodotPathFollow>()) follower->startPathMovement();
}

void stopPathMovement(DisplayObject& object) {
    if (auto* follower = object.find<GodotPathFollow>()) follower->stopPathMovement();
}

}  // namespace dz
