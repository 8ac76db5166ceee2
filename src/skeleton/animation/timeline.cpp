/*
 * Finds the keys around a time and how far the value has come between them. locate takes the frame
 * from frameAt and passes the elapsed fraction through that frame's curve; the typed timelines
 * then interpolate with the result. Everything here relies on key times being in ascending order.
 */
#include "skeleton/animation/timeline.h"

#include <algorithm>

#include "foundation/math/bezier.h"

namespace dz {
namespace {

/// A bezier is kept as this many straight pieces, so that no equation is solved while playing.
constexpr int BEZIER_PIECES = 10;

}  // namespace

int Timeline::frameAt(double time) const {
    // Of keys at the same time the last one wins: with times 0, 1, 1, 2, time 1 gives frame 2. The
    // next key is therefore strictly later, and locate does not divide by zero.
    return static_cast<int>(std::ranges::upper_bound(times_, time) - times_.begin()) - 1;
}

KeyCurve KeyCurve::stepped() {
    KeyCurve curve;
    curve.type_ = Type::Stepped;
    return curve;
}

KeyCurve KeyCurve::bezier(Vec2 first, Vec2 second) {
    KeyCurve curve;
    curve.type_ = Type::Bezier;
    const BezierSegment easing{{0, 0}, first, second, {1, 1}};
    // The start point (0, 0) is not stored, since percentAt begins from it.
    for (int i = 1; i <= BEZIER_PIECES; ++i) curve.samples_.push_back(easing.at(1.0 * i / BEZIER_PIECES));
    return curve;
}

double KeyCurve::percentAt(double fraction) const {
    if (type_ == Type::Stepped) return 0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    Vec2 previous;
    for (const Vec2 sample : samples_) {
        // Pieces that do not advance in x are passed over, as they would divide by zero. Between
        // samples (0.1, 0.3) and (0.2, 0.5), fraction 0.15 gives 0.4. A linear curve has no
        // samples and falls through to the fraction itself.
        if (sample.x >= fraction && sample.x > previous.x)
            return std::lerp(previous.y, sample.y, (fraction - previous.x) / (sample.x - previous.x));
        previous = sample;
    }
    return fraction;
}

void CurveTimeline::setCurve(int frame, KeyCurve curve) {
    // Frames skipped on the way get linear curves.
    if (frame >= std::ssize(curves_)) curves_.resize(frame + 1);
    curves_[frame] = std::move(curve);
}

KeyCurve::Type CurveTimeline::getCurveType(int frame) const {
    const bool hasCurve = frame < std::ssize(curves_) && frame < getFrameCount() - 1;
    return hasCurve ? curves_[frame].type() : KeyCurve::Type::Linear;
}

double CurveTimeline::getCurvePercent(int frame, double fraction) const {
    return frame < std::ssize(curves_) ? curves_[frame].percentAt(fraction) : KeyCurve().percentAt(fraction);
}

std::optional<CurveTimeline::Between> CurveTimeline::locate(double time) const {
    const int frame = frameAt(time);
    if (frame < 0) return std::nullopt;
    if (frame == getFrameCount() - 1) return Between{frame, frame, 0};
    const double fraction = (time - times()[frame]) / (times()[frame + 1] - times()[frame]);
    return Between{frame, frame + 1, getCurvePercent(frame, fraction)};
}

}  // namespace dz
