/*
 * Turns control points into points on curves in three separate ways. `Bezier` works for any degree
 * by repeated interpolation between neighbouring points; `translate`, `degreeUp` and `subdivide`
 * change it in place, while `polygon` works on a copy. `BezierPoints` evaluates the fixed formulas
 * of degrees 1 to 3 at even steps of t, all through `sample`. `subdivideQuadratic` instead splits
 * recursively and adds points only where the curve isn't flat enough.
 */
#include "graphics/curves/bezier.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "graphics/shader.h"

namespace dz {
namespace {

void requireUnit(double t) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(t >= 0 && t <= 1)) fail("t must be in the range [0:1]");
}

}  // namespace

Bezier::Bezier(const std::vector<double>& coordinates) {
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
        controlPoints_.push_back({coordinates[i], coordinates[i + 1]});
}

std::vector<double> Bezier::controlPolygon(int first, int last) const {
    if (last == 0) last = int(controlPoints_.size());
    std::vector<double> flat;
    // Numbers outside the curve are clamped, and a first beyond the last gives an empty list. Of
    // four points, 2 to 3 gives x2, y2, x3, y3.
    for (int i = std::max(first, 1); i <= std::min(last, int(controlPoints_.size())); ++i) {
        flat.insert(flat.end(), {controlPoints_[i - 1].x, controlPoints_[i - 1].y});
    }
    return flat;
}

void Bezier::translate(double dx, double dy) {
    for (Vec2& point : controlPoints_) point += Vec2{dx, dy};
}

Vec2 Bezier::eval(double t) const {
    requireUnit(t);
    std::vector<Vec2> points = controlPoints_;
    // Each pass leaves one point fewer. Going upwards works in place because `points[i + 1]` still
    // has its value from the previous pass. For x values 0, 10, 40 at t = 0.5 the passes give 5,
    // 25 and then 15.
    for (std::size_t pass = 1; pass < controlPoints_.size(); ++pass) {
        for (std::size_t i = 0; i + pass < controlPoints_.size(); ++i)
            points[i] = points[i] * (1 - t) + points[i + 1] * t;
    }
    return points.empty() ? Vec2{} : points.front();
}

void Bezier::degreeUp() {
    const int n = degree();
    // A curve without points has degree -1, and `front()` below would have nothing to return.
    if (n < 0) return;
    std::vector<Vec2> raised{controlPoints_.front()};
    // The ends stay, and each inner point mixes two old neighbours with weights that add up to 1:
    // 0, 6, 12 becomes 0, 4, 8, 12.
    for (int i = 2; i <= n + 1; ++i) {
        raised.push_back(controlPoints_[i - 2] * (double(i - 1) / (n + 1)) +
                         controlPoints_[i - 1] * (double(n + 2 - i) / (n + 1)));
    }
    raised.push_back(controlPoints_.back());
    controlPoints_ = std::move(raised);
}

Bezier& Bezier::subdivide(double t) {
    requireUnit(t);
    if (controlPoints_.empty()) return *this;
    std::vector<Vec2> points = controlPoints_;
    std::vector<Vec2> before{points.front()};
    std::vector<Vec2> after{points.back()};
    // The first point of every pass belongs to the part before t, the last one to the part after
    // it, collected from the end backwards. For 0, 10, 40 at 0.5 they are 0, 5, 15 and 40, 25, 15,
    // joined as 0, 5, 15, 15, 25, 40.
    for (std::size_t pass = 1; pass < controlPoints_.size(); ++pass) {
        for (std::size_t i = 0; i + pass < controlPoints_.size(); ++i)
            points[i] = points[i] * (1 - t) + points[i + 1] * t;
        before.push_back(points.front());
        after.push_back(points[controlPoints_.size() - 1 - pass]);
    }
    before.insert(before.end(), after.rbegin(), after.rend());
    controlPoints_ = std::move(before);
    return *this;
}

Bezier Bezier::derivation() const {
    std::vector<double> flat;
    const double n = degree();
    for (std::size_t i = 0; i + 1 < controlPoints_.size(); ++i) {
        // Degree times the difference of neighbours: 0, 10, 40 gives 20, 60. A single point gives
        // a curve with no points.
        const Vec2 d = (controlPoints_[i + 1] - controlPoints_[i]) * n;
        flat.insert(flat.end(), {d.x, d.y});
    }
    return Bezier(flat);
}

std::vector<double> Bezier::polygon(int iterations) const {
    Bezier copy = clone();
    // Each round doubles the number of points, so three of them turn 3 points into 24, or 48
    // numbers.
    for (int i = 0; i < iterations; ++i) copy.subdivide(0.5);
    return copy.controlPolygon();
}

std::vector<Vec2> BezierPoints::sample(int count, const std::function<Vec2(double)>& at,
                                       const Callback& callback) const {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Since t never reaches 1, curves sampled one after another don't repeat the point where
        // they join. A count of 0 gives no points.
        const Vec2 point = at(double(i) / count);
        points.push_back(point);
        if (callback) callback(point.x, point.y);
        if (debug_) shader::newCircle(engine().stage(), point, 10);
    }
    return points;
}

std::vector<Vec2> BezierPoints::new1(Vec2 p0, Vec2 p1, const Callback& callback) const {
    return sample(
        step_, [&](double t) { return p0 * (1 - t) + p1 * t; }, callback);
}

std::vector<Vec2> BezierPoints::new2(Vec2 p0, Vec2 p1, Vec2 p2, int count, const Callback& callback) const {
    // Only a negative count falls back to `step_`; 0 is taken as given.
    return sample(
        count < 0 ? step_ : count,
        [&](double t) { return p0 * ((1 - t) * (1 - t)) + p1 * (2 * (t - t * t)) + p2 * (t * t); }, callback);
}

std::vector<Vec2> BezierPoints::new3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, const Callback& callback) const {
    return sample(
        step_,
        [&](double t) {
            const double s = 1 - t;
            return p0 * (s * s * s) + p1 * (3 * t * s * s) + p2 * (3 * t * t * s) + p3 * (t * t * t);
        },
        callback);
}

namespace {

constexpr int MAX_DEPTH = 32;
constexpr double COLLINEAR = 1e-30;

// Adds only points between the ends, which the caller has to supply. Splitting at the midpoints
// gives `p123`, the curve's point at t = 0.5, shared by both halves.
void subdivide(Vec2 p1, Vec2 p2, Vec2 p3, double tolerance, int depth, std::vector<Vec2>& out) {
    // Bounds the recursion; a piece this deep adds no point.
    if (depth > MAX_DEPTH) return;
    const Vec2 p12 = (p1 + p2) * 0.5, p23 = (p2 + p3) * 0.5, p123 = (p12 + p23) * 0.5;
    const Vec2 chord = p3 - p1;
    const double chordSquared = chord.x * chord.x + chord.y * chord.y;
    const double offChord = std::abs((p2.x - p3.x) * chord.y - (p2.y - p3.y) * chord.x);
    if (offChord > COLLINEAR) {
        // `offChord` is the control point's distance from the chord times the chord's length, so
        // comparing squares needs no root or division. For a chord from (0, 0) to (10, 0) and a
        // control at (5, 2) it is 20: with a tolerance of 0.25, 400 exceeds 25 and the piece is
        // split.
        if (offChord * offChord <= tolerance * chordSquared) {
            out.push_back(p123);
            return;
        }
    } else {
        // The control point lies on the chord's line: between its ends the chord is the curve.
        double along = chordSquared == 0 ? 0 : ((p2.x - p1.x) * chord.x + (p2.y - p1.y) * chord.y) / chordSquared;
        if (chordSquared != 0 && along > 0 && along < 1) return;
        // A control point beyond an end makes the curve overshoot and turn back, so its distance
        // from that end decides. Ends at 0 and 10 with the control at 14 give 4 squared, 16, and a
        // split at a tolerance of 0.25.
        const Vec2 nearest = along <= 0 ? p1 : (along >= 1 ? p3 : p1 + chord * along);
        const Vec2 away = p2 - nearest;
        if (away.x * away.x + away.y * away.y < tolerance) {
            out.push_back(p2);
            return;
        }
    }
    // The first half goes first, which keeps the output in order along the curve.
    subdivide(p1, p12, p123, tolerance, depth + 1, out);
    subdivide(p123, p23, p3, tolerance, depth + 1, out);
}

}  // namespace

std::vector<Vec2> subdivideQuadratic(Vec2 start, Vec2 control, Vec2 end, double approximationScale) {
    // The tolerance is a squared distance: a scale of 2 gives 0.25 and so 0.0625, and a larger
    // scale gives more points. The scale must not be 0.
    const double half = 0.5 / approximationScale;
    std::vector<Vec2> points{start};
    subdivide(start, control, end, half * half, 0, points);
    points.push_back(end);
    return points;
}

}  // namespace dz
