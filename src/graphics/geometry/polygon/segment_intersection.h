#pragma once

#include "engine/core/vec2.h"

#include <array>

namespace dz::polygon {

/// Where two segments meet: nowhere, at one point, or along an overlap from `points[0]` to `points[1]`.
struct SegmentIntersection {
    int count = 0;
    std::array<Vec2, 2> points{};
};

/// The intersection of the segments p1-p2 and q1-q2. Lines count as parallel within a relative tolerance, and a
/// meeting point that is one of the four ends is that end exactly.
SegmentIntersection segment_intersection(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);

/// The overlap of two segments on one line, by where q's ends lie along p.
SegmentIntersection overlap_on_line(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);

/// A point as (x / w, y / w). The crossings of lines through points of moderate precision, such as points on a grid,
/// are exact in this form, so that tests of which side of a line they lie on can be exact too.
struct Homogeneous {
    double x = 0, y = 0, w = 1;

    static Homogeneous of(Vec2 point) { return {point.x, point.y, 1}; }
    /// Positive when the point lies to the left of the line from `a` to `b`, negative to its right, 0 on it: exactly
    /// so for a plain point (w = 1), and for a crossing as exactly as its form holds it.
    double side(Vec2 a, Vec2 b) const;
};

/// Where the lines through p1-p2 and q1-q2, which must not be parallel, cross, and its rounded form in `rounded`. It
/// comes out the same whichever way round either is given, exactly on a line that is vertical or level, and correctly
/// rounded for points of moderate precision, so that segments that meet at one point are cut at one and the same point.
Homogeneous line_crossing(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2, Vec2& rounded);

}  // namespace dz::polygon
