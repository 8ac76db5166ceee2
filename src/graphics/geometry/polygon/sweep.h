#pragma once

#include "graphics/geometry/polygon/geometry.h"
#include "graphics/geometry/polygon/heap_queue.h"
#include "graphics/geometry/polygon/sweep_event.h"
#include "graphics/geometry/polygon/sweep_line.h"

#include <deque>
#include <limits>
#include <vector>

namespace dz::polygon {

enum class Operation { INTERSECTION = 0, UNION = 1, DIFFERENCE = 2, XOR = 3 };

/// Of the first points of a geometry's segments, which for closed rings are all of their points.
struct Box {
    double minX = std::numeric_limits<double>::infinity(), minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity(), maxY = -std::numeric_limits<double>::infinity();

    void add(Vec2 point);
};

/// One boolean operation's plane sweep: it cuts the segments of both geometries where they cross or overlap, and
/// decides for each piece whether it bounds the result. It owns its events, which live as long as it does.
class Sweep {
public:
    explicit Sweep(Operation operation) : operation_(operation) {}
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;

    /// Queues the segments of both geometries. Rings are read closed; points that are not finite or lie farther out
    /// than 1e64, and segments of no length, are left out.
    void fillQueue(const Geometry& subject, const Geometry& clipping);
    const Box& subjectBox() const { return subjectBox_; }
    const Box& clippingBox() const { return clippingBox_; }

    /// Runs the sweep and returns the events in the order processed. An intersection or a difference stops at the
    /// first event past where a result can reach; that event is the last in the list.
    std::vector<SweepEvent*> subdivideSegments();

    /// Queues one segment and returns its left event.
    SweepEvent* addSegment(Vec2 s1, Vec2 s2, bool isSubject, int contourId);

    /// Cuts two segments, given by their left events, where they meet: 0 when they are left whole, 1 at a crossing,
    /// 2 when they overlap from a common left end, 3 at other overlaps.
    int possibleIntersection(SweepEvent* e1, SweepEvent* e2);
    /// Ends the segment of the left event `e` at `p` and queues the rest as a new segment.
    void divideSegment(SweepEvent* e, Vec2 p);
    void divideSegment(SweepEvent* e, Vec2 p, const Homogeneous& exact);
    /// Works out from the segment below, if any, on which sides of the segment the geometries lie.
    void computeFields(SweepEvent* event, SweepEvent* prev) const;
    bool inResult(const SweepEvent* event) const;

    std::size_t sweepLineSize() const { return line_.size(); }

private:
    struct EventOrder {
        int operator()(const SweepEvent* a, const SweepEvent* b) const { return compare_events(a, b); }
    };
    struct SegmentOrder {
        int operator()(const SweepEvent* a, const SweepEvent* b) const { return compare_segments(a, b); }
    };

    void addGeometry(const Geometry& geometry, bool isSubject, int depth);
    void addRing(const Ring& ring, bool isSubject, int contourId);
    SweepEvent* make(Vec2 point, bool left, SweepEvent* other, bool isSubject, int contourId);
    SweepEvent* below(SweepLine<SweepEvent*, SegmentOrder>::Handle place) const;
    SweepEvent* above(SweepLine<SweepEvent*, SegmentOrder>::Handle place) const;

    Operation operation_;
    std::deque<SweepEvent> events_;
    HeapQueue<SweepEvent*, EventOrder> queue_;
    SweepLine<SweepEvent*, SegmentOrder> line_{SegmentOrder{}};
    Box subjectBox_, clippingBox_;
    int contourCounter_ = 0;
    /// The left event being placed, and whether a neighbour has been cut at its point meanwhile.
    SweepEvent* current_ = nullptr;
    bool cutAtCurrent_ = false;
};

/// Joins the result segments among the processed events into closed rings, each starting at its leftmost, then
/// lowest point. Rings at an even depth run counter-clockwise and the holes between them clockwise.
Geometries connectEdges(const std::vector<SweepEvent*>& processed);

}  // namespace dz::polygon
