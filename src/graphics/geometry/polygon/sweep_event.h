#pragma once

#include "engine/core/vec2.h"
#include "graphics/geometry/polygon/segment_intersection.h"

#include <cstdint>
#include <string>

namespace dz::polygon {

/// How a segment that overlaps one of the other geometry takes part in a result.
enum class EdgeType {
    NORMAL = 0,
    /// One of the two overlapping segments: never in a result.
    NON_CONTRIBUTING = 1,
    /// The other of them, when both geometries lie on the same side of it.
    SAME_TRANSITION = 2,
    /// The other of them, when the geometries lie on opposite sides.
    DIFFERENT_TRANSITION = 3,
};

/// One end of a segment in the sweep. The two ends of a segment point at each other; the one that the sweep meets
/// first is the left one, and carries what the sweep works out for the segment.
struct SweepEvent {
    Vec2 point;
    /// The ends, left to right, of the input segment that this one is a piece of. The pieces' cut points are rounded,
    /// so every test of a turn or a side is made against the input segment's line, on which they all lie.
    Vec2 lineLeft, lineRight;
    /// The point as computed, before rounding.
    Homogeneous exact;
    bool left = false;
    SweepEvent* otherEvent = nullptr;
    bool isSubject = true;
    EdgeType type = EdgeType::NORMAL;
    /// Whether crossing the segment upward leaves its own geometry.
    bool inOut = false;
    /// Whether the segment lies outside the other geometry.
    bool otherInOut = false;
    bool inResult = false;
    /// While rings are built: whether a result ring runs along the segment from its right end to its left one.
    bool resultInOut = false;
    /// The nearest segment below that belongs to the result, vertical ones skipped.
    SweepEvent* prevInResult = nullptr;
    /// The input contour during the sweep; the result ring once rings are built.
    int contourId = 0;
    /// While rings are built: the partner's index among the ordered result events.
    int pos = -1;
    /// Where the left event stands in the sweep line, 0 when it stands nowhere.
    std::int32_t place = 0;

    /// Positive when `p` lies above the segment's line, negative below it, 0 on it.
    double side(Vec2 p) const;
    double side(const Homogeneous& p) const { return p.side(lineLeft, lineRight); }
    Vec2 direction() const { return lineRight - lineLeft; }
    /// Whether the segment passes strictly below `p`.
    bool isBelow(Vec2 p) const { return side(p) > 0; }
    /// Whether `p` lies on the segment's line or below it.
    bool isAbove(Vec2 p) const { return !isBelow(p); }
    bool isVertical() const { return point.x == otherEvent->point.x; }
    std::string toString() const;
};

/// The order in which the sweep meets events: -1 when `e1` comes first. Never 0.
int compare_events(const SweepEvent* e1, const SweepEvent* e2);

/// The order of two left events on the sweep line, bottom to top: -1 when `a` lies below `b`.
int compare_segments(const SweepEvent* a, const SweepEvent* b);

}  // namespace dz::polygon
