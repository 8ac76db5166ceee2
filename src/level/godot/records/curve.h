#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/vec2.h"
#include "foundation/math/bezier.h"

namespace dz {

/// A point of a bezier chain. The handles are offsets from the position.
struct CurvePoint {
    Vec2 position;
    Vec2 in;
    Vec2 out;
};

/// A chain of cubic beziers, the shape of paths and terrains. A plain value.
class Curve {
public:
    static constexpr double DEFAULT_BAKE_INTERVAL = 32;

    explicit Curve(std::vector<CurvePoint> points, double bakeInterval = DEFAULT_BAKE_INTERVAL);

    const std::vector<CurvePoint>& points() const { return points_; }
    std::vector<BezierSegment> segments() const;
    /// True when the last point lies exactly on the first.
    bool isClosed() const;

    /// Lays points one bake interval apart along the curve, for sampling by travelled distance.
    void bake();
    const std::vector<Vec2>& bakedPoints() const { return bakedPoints_; }
    double getBakedLength() const { return bakedMaxOfs_; }
    /// The point `offset` units along the baked curve, held at the ends; nothing for a curve without points.
    std::optional<Vec2> interpolateBaked(double offset, bool cubic) const;

    /// The curve as points that are dense where it bends by more than the tolerance.
    std::vector<Vec2> tessellate(int maxStages, double toleranceDegrees) const;

private:
    std::vector<CurvePoint> points_;
    double bakeInterval_;
    std::vector<Vec2> bakedPoints_;
    double bakedMaxOfs_ = 0;
};

/// Points `spacing` apart along the segments. Every segment's end is among them, and the count restarts there.
std::vector<Vec2> calculateEvenlySpacedPoints(std::span<const BezierSegment> segments, double spacing,
                                              double density = 1);

}  // namespace dz
