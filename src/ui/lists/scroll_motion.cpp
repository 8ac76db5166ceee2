/*
 * Moves content along one axis by dragging, gliding and snapping. Each drag shifts the content and
 * derives `speed_` from that step alone; a release then snaps if an end is overrun, or else glides
 * at that speed and snaps afterwards if needed. Gaps are measured afresh from the bounds, positive
 * where an edge lies inside the parent's, while the places to snap to come from `range`.
 */
#include "ui/lists/scroll_motion.h"

#include "engine/display/group.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

constexpr double SPEED_PER_STEP = 0.8;
constexpr double LEAST_SPEED = 10, GREATEST_SPEED = 180;
constexpr Millis GLIDE_TICK = 10ms;
/// Of the starting speed, lost at each tick.
constexpr double GLIDE_FRICTION = 0.03;
/// The shares of a finger's step and of a glide's that are left beyond an end.
constexpr double DRAG_RESISTANCE = 0.4, GLIDE_RESISTANCE = 0.05;
constexpr Millis SNAP_TIME = 200ms;
/// Content that has snapped to an end must not count as beyond it by rounding.
constexpr double TOLERANCE = 0.01;

}  // namespace

ScrollMotion::ScrollMotion(DisplayObject& content, const Options& options)
    : range{along(options.axis, content.position()), options.overflow, options.padding},
      content_(content),
      axis_(options.axis),
      speedScale_(options.speedScale),
      timerMgr_(options.timerMgr ? *options.timerMgr : ownTimers_),
      transMgr_(options.transMgr ? *options.transMgr : ownTweens_) {}

void ScrollMotion::stop() {
    speed_ = 0;
    glide_.cancel();
    snap_.cancel();
}

void ScrollMotion::drag(double step) {
    // At a scale of 1, a step of 5 gives 4, raised to 10, and a step of 300 gives 240, cut to 180.
    speed_ =
        sign(step) * clamp(std::abs(step) * SPEED_PER_STEP, LEAST_SPEED * speedScale_, GREATEST_SPEED * speedScale_);
    const auto [before, after] = gaps();
    const bool isStretched = std::max(before, after) > TOLERANCE;
    content_.translate(vectorAlong(axis_, isStretched ? step * DRAG_RESISTANCE : step));
}

void ScrollMotion::release() {
    if (isOutOfRange()) {
        snap();
    } else if (speed_ != 0) {
        glide(speed_);
    }
}

void ScrollMotion::settle() {
    speed_ = 0;
    if (isOutOfRange()) snapTo(fits() ? range.start() : range.end());
}

ScrollMotion::Gaps ScrollMotion::gaps() const {
    const auto box = content_.boundsThrough(content_.transform());
    const auto view = content_.parent() ? content_.parent()->localBounds() : std::nullopt;
    // Without bounds both gaps are zero, which counts as in range, so nothing snaps.
    if (!box || !view) return {};
    return {along(axis_, box->topLeft() - view->topLeft()), along(axis_, view->bottomRight() - box->bottomRight())};
}

ScrollMotion::Gaps ScrollMotion::paddedGaps() const {
    const auto [before, after] = gaps();
    return {before - range.padding.leading, after - range.padding.trailing};
}

bool ScrollMotion::isOutOfRange() const {
    const auto [before, after] = paddedGaps();
    return std::max(before, after) > TOLERANCE;
}

bool ScrollMotion::fits() const {
    const auto [before, after] = paddedGaps();
    return before + after > 0;
}

void ScrollMotion::glide(double speed) {
    glide_ = timerMgr_.setInterval(content_, GLIDE_TICK, [this, speed](const TimerEvent& tick) {
        // The speed falls in a straight line: from 100 the steps are 100, 97, 94 and so on, down
        // to 1 at tick 34, where 0.03 * 34 passes 1 and the glide ends.
        const double step = speed * (1 - GLIDE_FRICTION * (tick.count - 1));
        content_.translate(vectorAlong(axis_, isOutOfRange() ? step * GLIDE_RESISTANCE : step));
        if (GLIDE_FRICTION * tick.count < 1) return;
        tick.source.cancel();
        if (isOutOfRange()) snap();
    });
}

void ScrollMotion::snap() {
    // With `initPos` 0, `overflow` 300 and paddings of 20 and 10, the start is 20 and the end
    // -310.
    snapTo(paddedGaps().before > TOLERANCE || fits() ? range.start() : range.end());
}

void ScrollMotion::snapTo(double position) {
    // A glide tick or an older transition would otherwise move the content against the new tween.
    glide_.cancel();
    transMgr_.cancel(content_);
    TweenOptions tween{.time = SNAP_TIME, .transition = easing::outQuad};
    (axis_ == Axis::Horizontal ? tween.x : tween.y) = position;
    snap_ = transMgr_.add(content_, std::move(tween));
}

}  // namespace dz
