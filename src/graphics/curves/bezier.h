#pragma once

#include <functional>
#include <vector>

#include "engine/core/vec2.h"

namespace dz {

/// A Bézier curve of any degree. Control points run from the curve's start to its end and count from 1 where they are
/// asked for by number.
class Bezier {
public:
    /// From flat x1, y1, x2, y2, ...; a trailing odd value is left out. Two numbers make a curve of degree 0.
    explicit Bezier(const std::vector<double>& coordinates);

    int degree() const { return int(controlPoints_.size()) - 1; }
    const std::vector<Vec2>& controlPoints() const { return controlPoints_; }

    /// Flat x, y, x, y, ... of the control points from first to last, both counted from 1 and included; 0 for the
    /// last stands for the last.
    std::vector<double> controlPolygon(int first = 1, int last = 0) const;
    Bezier clone() const { return Bezier(controlPolygon()); }
    void translate(double dx, double dy);

    /// By de Casteljau. Throws "t must be in the range [0:1]" outside it.
    Vec2 eval(double t) const;
    /// One degree higher, the shape unchanged.
    void degreeUp();
    /// Splits at t in place: the control points before t, then those after it, the split point twice. The result is
    /// one curve of degree 2n + 1, as later operations treat it.
    Bezier& subdivide(double t = 0.5);
    /// The derivative, one degree lower.
    Bezier derivation() const;
    /// Flat coordinates approaching the curve: a copy subdivided at 0.5 that many times.
    std::vector<double> polygon(int iterations = 3) const;

private:
    std::vector<Vec2> controlPoints_;
};

/// Sample points of linear, quadratic and cubic curves at t = 0, 1/N, ..., (N - 1)/N: the start is among them, the
/// end is not.
class BezierPoints {
public:
    using Callback = std::function<void(double x, double y)>;

    /// When set, every sample is also drawn on the stage as a circle of radius 10, which stays.
    void setDebug(bool debug) { debug_ = debug; }
    void setStep(int step) { step_ = step; }
    int step() const { return step_; }

    std::vector<Vec2> new1(Vec2 p0, Vec2 p1, const Callback& callback = {}) const;
    /// With `count` points, or `step` when it is negative.
    std::vector<Vec2> new2(Vec2 p0, Vec2 p1, Vec2 p2, int count = -1, const Callback& callback = {}) const;
    std::vector<Vec2> new3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, const Callback& callback = {}) const;

private:
    std::vector<Vec2> sample(int count, const std::function<Vec2(double)>& at, const Callback& callback) const;

    bool debug_ = false;
    int step_ = 150;
};

/// Points along a quadratic curve, from its start to its end, split in halves until each piece lies within half a unit
/// of its chord at `approximationScale` pixels to a unit: few on a flat stretch, many where it bends.
std::vector<Vec2> subdivideQuadratic(Vec2 start, Vec2 control, Vec2 end, double approximationScale = 1);

}  // namespace dz
