/*
 * Measures the cubic curves of a slot's path and finds the point and direction at a distance along
 * them. The constructor needs vertices_ before it can fill distances_; at() then searches that
 * table for a step, atStep() splits the step into a curve and a fraction, and onCurve() evaluates
 * it.
 */
#include "skeleton/pose/posed_path.h"

#include <algorithm>

#include "foundation/math/numbers.h"
#include "skeleton/pose/slot.h"

namespace dz {
namespace {

/// Enough to measure a quarter circle to within a twentieth of a percent.
constexpr int MEASURING_STEPS = 16;

}  // namespace

PosedPath::PosedPath(const Slot& slot, const PathAttachment& path)
    : isClosed_(path.closed), curveCount_(path.curveCount()), stepsPerCurve_(path.constantSpeed ? MEASURING_STEPS : 1) {
    slot.computeWorldVertices(vertices_);
    // The stored lengths serve as running totals, one for each curve, so within a curve the
    // distance maps straight to t.
    if (!path.constantSpeed) {
        distances_.insert(distances_.end(), path.lengths.begin(), path.lengths.begin() + curveCount_);
        return;
    }
    distances_.reserve(curveCount_ * stepsPerCurve_ + 1);
    Vec2 previous = vertices_[1];
    for (int step = 1; step <= curveCount_ * stepsPerCurve_; ++step) {
        const Vec2 point = atStep(step).point;
        distances_.push_back(distances_.back() + previous.distanceTo(point));
        previous = point;
    }
}

PosedPath::Spot PosedPath::at(double distance) const {
    if (isClosed_) distance = length() > 0 ? floorMod(distance, length()) : 0;
    if (!(distance > 0 && distance < length())) {
        const bool isAtEnd = distance > 0;
        const Spot end = isAtEnd ? onCurve(curveCount_ - 1, 1) : onCurve(0, 0);
        return {end.point + end.direction * (isAtEnd ? distance - length() : distance), end.direction};
    }
    // The last entry is left out of the search so that `after` can be read in any case. With
    // distances 0, 10 and 30, a distance of 15 lies at step 1.25.
    const auto after = std::upper_bound(distances_.begin(), distances_.end() - 1, distance), before = after - 1;
    return atStep(static_cast<double>(before - distances_.begin()) + (distance - *before) / (*after - *before));
}

PosedPath::Spot PosedPath::atStep(double step) const {
    const double along = step / stepsPerCurve_;
    // The very last step belongs to the end of the last curve, not to the start of one beyond it.
    const int curve = std::min(static_cast<int>(along), curveCount_ - 1);
    return onCurve(curve, along - curve);
}

PosedPath::Spot PosedPath::onCurve(int curve, double t) const {
    // Curve 0 uses vertices 1 to 4 and curve 1 uses 4 to 7. On a closed path the remainder leads
    // the last curve back to vertices 0 and 1.
    const auto control = [&](int i) { return vertices_[(curve * 3 + 1 + i) % vertices_.size()]; };
    const Vec2 early = lerp(control(0), control(1), t);
    const Vec2 middle = lerp(control(1), control(2), t);
    const Vec2 late = lerp(control(2), control(3), t);
    const Vec2 from = lerp(early, middle, t), to = lerp(middle, late, t);
    // A handle that lies on its anchor gives no direction there.
    Vec2 direction = to - from;
    if (equalToZero(direction.lengthSquared())) direction = late - early;
    return {lerp(from, to, t), direction.normalized()};
}

}  // namespace dz
