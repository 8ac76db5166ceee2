/*
 * Turns chains of cubic beziers into lists of points in three ways: one bake interval apart for
 * lookup by distance, denser where the curve bends, or evenly spaced within each segment. Baking
 * is the only one that keeps its result: bake() stores the points and their total length, and
 * interpolateBaked() reads both, so it yields nothing until bake() has run. The other two build a
 * new list on each call and need no bake.
 */
#include "level/godot/records/curve.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double BAKE_STEP = 0.1;
constexpr int BAKE_BISECTIONS = 10;

/// Appends, in order along the segment, the midpoints at which it bends by more than the tolerance.
void bakeSegment(std::vector<Vec2>& out, const BezierSegment& segment, double begin, double end, int stagesLeft,
                 double minCosine) {
    const double mid = begin + (end - begin) / 2;
    const Vec2 point = segment.at(mid);
    const Vec2 arriving = (point - segment.at(begin)).normalized();
    const Vec2 leaving = (segment.at(end) - point).normalized();
    // The first half is written before the midpoint and the second after it, which keeps the
    // output in curve order. Both halves are searched even when the midpoint is straight, because
    // an S-shaped piece can have its middle in line with its ends. With 2 stages left, 1 + 2 + 4 =
    // 7 midpoints are tested.
    if (stagesLeft > 0) bakeSegment(out, segment, begin, mid, stagesLeft - 1, minCosine);
    if (arriving.dot(leaving) < minCosine) out.push_back(point);
    if (stagesLeft > 0) bakeSegment(out, segment, mid, end, stagesLeft - 1, minCosine);
}

// Gives exactly `from` at t = 0 and `to` at t = 1; `pre` and `post` only set the slope there, so
// neighbouring pieces join smoothly.
Vec2 catmullRom(Vec2 pre, Vec2 from, Vec2 to, Vec2 post, double t) {
    return (from * 2 + (to - pre) * t + (pre * 2 - from * 5 + to * 4 - post) * (t * t) +
            (from * 3 - pre - to * 3 + post) * (t * t * t)) *
           0.5;
}

}  // namespace

Curve::Curve(std::vector<CurvePoint> points, double bakeInterval)
    : points_(std::move(points)), bakeInterval_(bakeInterval) {}

std::vector<BezierSegment> Curve::segments() const {
    std::vector<BezierSegment> result;
    // Starting at 1 leaves the result empty for zero or one point, without computing size() - 1 on
    // an empty list.
    for (size_t i = 1; i < points_.size(); ++i) {
        const CurvePoint& from = points_[i - 1];
        const CurvePoint& to = points_[i];
        result.push_back({from.position, from.position + from.out, to.position + to.in, to.position});
    }
    return result;
}

bool Curve::isClosed() const {
    return !points_.empty() && points_.front().position == points_.back().position;
}

void Curve::bake() {
    bakedPoints_.clear();
    if (points_.empty()) return;
    bakedPoints_.push_back(points_.front().position);
    if (points_.size() == 1) return;

    for (const BezierSegment& segment : segments()) {
        for (double t = 0; t < 1;) {
            const Vec2 last = bakedPoints_.back();
            double low = t;
            // `low` is still within one interval of the last baked point, and `high` is the first
            // step that may lie beyond it. If it does not, the walk goes on, into the next segment
            // if need be, so spacing carries across joints.
            double high = t = std::min(t + BAKE_STEP, 1.0);
            if (last.distanceTo(segment.at(high)) <= bakeInterval_) continue;

            Vec2 point;
            // Ten halvings narrow the 0.1 step to about 0.0001 of the segment's parameter.
            for (int i = 0; i < BAKE_BISECTIONS; ++i) {
                const double mid = (low + high) / 2;
                point = segment.at(mid);
                (last.distanceTo(point) > bakeInterval_ ? high : low) = mid;
            }
            bakedPoints_.push_back(point);
            // The walk resumes at the point just laid, not at the end of the step, since one step
            // may hold several intervals.
            t = (low + high) / 2;
        }
    }
    const Vec2 end = points_.back().position;
    // The last piece is usually shorter than an interval. A straight 100 units at interval 32
    // bakes 0, 32, 64 and 96, so the length is 3 * 32 + 4 = 100.
    bakedMaxOfs_ = static_cast<double>(bakedPoints_.size() - 1) * bakeInterval_ + bakedPoints_.back().distanceTo(end);
    bakedPoints_.push_back(end);
}

std::optional<Vec2> Curve::interpolateBaked(double offset, bool cubic) const {
    if (bakedPoints_.empty()) return std::nullopt;
    if (offset < 0) return bakedPoints_.front();
    // Written as a negation so that a NaN offset also ends here, before the cast to an index.
    if (!(offset < bakedMaxOfs_)) return bakedPoints_.back();

    const size_t last = bakedPoints_.size() - 1;
    const auto index = static_cast<size_t>(offset / bakeInterval_);
    // Rounding in the division can reach the last index when the final piece is almost a full
    // interval; there is no next point to blend with then.
    if (index >= last) return bakedPoints_.back();

    const double start = static_cast<double>(index) * bakeInterval_;
    // The final piece is divided by its own length: with the baked length 100 from above, offset
    // 98 gives (98 - 96) / 4 = 0.5.
    const double length = index + 1 == last ? bakedMaxOfs_ - start : bakeInterval_;
    const double fraction = (offset - start) / length;
    const Vec2 from = bakedPoints_[index];
    const Vec2 to = bakedPoints_[index + 1];
    if (!cubic) return from + (to - from) * fraction;
    return catmullRom(bakedPoints_[index == 0 ? 0 : index - 1], from, to, bakedPoints_[std::min(index + 2, last)],
                      fraction);
}

std::vector<Vec2> Curve::tessellate(int maxStages, double toleranceDegrees) const {
    if (points_.empty()) return {};
    // Cosine falls as the angle grows, so a bend beyond the tolerance shows as a dot product below
    // this value; 60 degrees gives 0.5.
    const double minCosine = std::cos(toRadians(toleranceDegrees));
    std::vector<Vec2> result{points_.front().position};
    for (const BezierSegment& segment : segments()) {
        bakeSegment(result, segment, 0, 1, maxStages, minCosine);
        result.push_back(segment.end);
    }
    return result;
}

std::vector<Vec2> calculateEvenlySpacedPoints(std::span<const BezierSegment> segments, double spacing, double density) {
    if (segments.empty()) return {};
    std::vector<Vec2> result{segments.front().start};
    for (const BezierSegment& segment : segments) {
        const auto& [a, b, c, d] = segment;
        // Estimates the length as the chord plus half the control polygon, which overshoots on
        // purpose-free straight pieces too: 100 units give 150 samples at density 1. A segment
        // with all four points together gives 0 and is skipped, adding no duplicate end.
        const int samples = static_cast<int>(
            std::ceil((a.distanceTo(d) + (a.distanceTo(b) + b.distanceTo(c) + c.distanceTo(d)) / 2) * density));
        if (samples == 0) continue;

        Vec2 previous = result.back();
        double travelled = 0;
        for (int i = 1; i < samples; ++i) {
            const Vec2 sample = segment.at(static_cast<double>(i) / samples);
            travelled += previous.distanceTo(sample);
            // Needs a spacing above 0, as each round must shorten `travelled`. With spacing 10 and
            // 25 travelled, points are laid 15 and 5 units back from the sample, and the 5 left
            // over count towards the next point.
            while (travelled >= spacing) {
                travelled -= spacing;
                previous = sample + (previous - sample).normalized() * travelled;
                result.push_back(previous);
            }
            previous = sample;
        }
        result.push_back(segment.end);
    }
    return result;
}

}  // namespace dz
