/*
 * Checks polygon union, intersection, difference and xor, first as whole operations and then stage
 * by stage. Results on plain squares are compared exactly or by signed area; results on shapes
 * whose corners or sides lie within rounding of each other are sampled on a grid and held against
 * inside() of the two operands. Later tests drive a Sweep by hand, where fillQueue,
 * subdivideSegments and connectEdges run in that order, and then probe what it rests on:
 * segment_intersection, the order of events and the cutting of two segments by
 * possibleIntersection.
 */
#include "graphics/geometry/polygon/boolean_ops.h"
#include "graphics/geometry/polygon/segment_intersection.h"
#include "support/graphics/polygon_shapes.h"

#include <gtest/gtest.h>

namespace dz::polygon {
namespace {

// Corners run counterclockwise from the lower left, so area() of a closed one is positive. A
// closed ring repeats its first corner at the end; in an open one the last side is only implied.
Ring square(double left, double bottom, double size, bool closed = true) {
    Ring ring{{left, bottom}, {left + size, bottom}, {left + size, bottom + size}, {left, bottom + size}};
    if (closed) ring.push_back(ring.front());
    return ring;
}

// Sums the cross products of neighbouring points, which is twice the signed area, and halves it.
// Counterclockwise rings add and clockwise ones subtract, so a hole takes its area off. Only sides
// between listed points count, so rings must be closed, and each list entry must be a bare ring.
double area(const Geometry& rings) {
    double total = 0;
    for (const Geometry& ring : rings.list()) {
        const Ring& points = ring.ring();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) total += points[i].cross(points[i + 1]);
    }
    return total / 2;
}

TEST(BooleanOps, EmptyInputsGiveAnInputOrNothing) {
    const Geometry some{Geometries{square(0, 0, 1)}}, none;
    EXPECT_EQ(intersection(some, none), std::nullopt);
    EXPECT_EQ(intersection(none, some), std::nullopt);
    EXPECT_EQ(union_(none, some), some);
    EXPECT_EQ(union_(some, none), some);
    EXPECT_EQ(xor_(none, some), some);
    EXPECT_EQ(diff(some, none), some);
    EXPECT_EQ(diff(none, some), std::nullopt);
    EXPECT_EQ(union_(none, none), std::nullopt);
}

TEST(BooleanOps, GeometriesThatLieApartAreHandedBackWithoutASweep) {
    const Geometry left{Geometries{square(0, 0, 1)}}, right{Geometries{square(2, 0, 1)}};
    const Geometry both{Geometries{square(0, 0, 1), square(2, 0, 1)}};
    EXPECT_EQ(union_(left, right), both);
    EXPECT_EQ(xor_(left, right), both);
    EXPECT_EQ(intersection(left, right), std::nullopt);
    EXPECT_EQ(diff(left, right), left);
    // Two bare rings stay two rings rather than running into one.
    EXPECT_EQ(union_(square(0, 0, 1), square(2, 0, 1)), both);
    EXPECT_EQ(xor_(square(0, 0, 1), square(2, 0, 1)), both);
}

TEST(BooleanOps, SquaresThatTouchAlongAnEdgeAreSwept) {
    // The squares share the side x = 1, so they do not lie apart and the shortcut above does not
    // apply. The shared side has to vanish from the union, which covers 1 + 1 = 2.
    const auto united = union_(square(0, 0, 1), square(1, 0, 1));
    ASSERT_TRUE(united);
    EXPECT_EQ(area(*united), 2);
    EXPECT_EQ(united->list()[0].ring().front(), (Vec2{0, 0}));
    // The squares have only a line in common, which encloses nothing. The sweep ran and found no
    // ring, so the answer is an empty list and not nullopt.
    EXPECT_EQ(intersection(square(0, 0, 1), square(1, 0, 1)), Geometry(Geometries{}));
}

TEST(BooleanOps, OverlappingSquaresMeetInTheSquareBetween) {
    const Geometry expected{Geometries{Ring{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}}};
    EXPECT_EQ(intersection(square(0, 0, 2), square(1, 1, 2)), expected);
    // A ring given open keeps its closing side.
    EXPECT_EQ(intersection(square(0, 0, 2, false), square(1, 1, 2, false)), expected);
    // Each square covers 4 and they share the unit square from (1, 1) to (2, 2): the union is 4 +
    // 4 - 1 = 7, the difference 4 - 1 = 3 and the xor 7 - 1 = 6.
    EXPECT_EQ(area(*union_(square(0, 0, 2, false), square(1, 1, 2))), 7);
    EXPECT_EQ(area(*diff(square(0, 0, 2), square(1, 1, 2, false))), 3);
    EXPECT_EQ(area(*xor_(square(0, 0, 2, false), square(1, 1, 2, false))), 6);
}

TEST(BooleanOps, AHoleRunsTheOtherWay) {
    const auto framed = diff(square(0, 0, 4), square(1, 1, 2));
    ASSERT_TRUE(framed);
    ASSERT_EQ(framed->list().size(), 2u);
    EXPECT_EQ(area(Geometries{framed->list()[0]}), 16);
    EXPECT_EQ(area(Geometries{framed->list()[1]}), -4);
    // An island in the hole turns like an outer ring again.
    const auto island = union_(*framed, square(1.5, 1.5, 1));
    ASSERT_EQ(island->list().size(), 3u);
    // 16 for the outer ring, less 4 for the hole, plus 1 for the island.
    EXPECT_EQ(area(*island), 13);
}

TEST(BooleanOps, ASliverWhoseSideIsNearlyUprightIsCutInOrder) {
    // Its right side falls 0.1 within one step of x, so no point of it in between can be written down: it is cut
    // where the bar's side crosses it, a little out of order.
    const Ring sliver{{1.9644348343445057, 8.390901919689956},
                      {1.6266946381835952, 4.98358283871297},
                      {1.6266946381835954, 4.878705735236498}};
    const Ring bar{{-0.38079692513018937, 0.09519923128254734},
                   {1.6192030748698105, 8.095199231282548},
                   {2.3807969251301895, 7.904800768717453},
                   {0.38079692513018937, -0.09519923128254734}};
    const auto expected = [&](Operation operation, Vec2 point) {
        const bool a = inside(sliver, point), b = inside(bar, point);
        switch (operation) {
            case Operation::INTERSECTION: return a && b;
            case Operation::UNION: return a || b;
            case Operation::DIFFERENCE: return a && !b;
            case Operation::XOR: return a != b;
        }
        return false;
    };
    for (const Operation operation :
         {Operation::INTERSECTION, Operation::UNION, Operation::DIFFERENCE, Operation::XOR}) {
        const auto result = boolean(sliver, bar, operation);
        for (double x = -0.5; x < 2.5; x += 0.05) {
            for (double y = -0.2; y < 8.5; y += 0.05) {
                // Within 1e-9 of a side, the rounding of cut points may put the sample on either
                // side of the result, so it proves nothing.
                if (std::min(distanceToBoundary(sliver, {x, y}), distanceToBoundary(bar, {x, y})) < 1e-9) continue;
                // boolean() may give nullopt, which counts as covering no point; testing result
                // first keeps it from being dereferenced. The text after the macro is built only
                // when the check fails.
                ASSERT_EQ(result && inside(*result, {x, y}), expected(operation, {x, y}))
                    << int(operation) << " at " << x << "," << y << " " << (result ? describe(*result) : "none");
            }
        }
    }
}

TEST(BooleanOps, ASliverRoundedFlatLeavesNoRingBehind) {
    // Two corners a step of y apart, on one upright line: the sides from them cross just below, and the crossing is
    // rounded onto that line.
    const Ring a{{5.165117776191544, -0.04251260952913816},
                 {5.7463566242225275, 0.25364337577747254},
                 {8.746356624222528, 3.2536433757774725}};
    const Ring b{{5.7463566242225275, 0.25364337577747265},
                 {4.7463566242225275, -0.7463566242225274},
                 {4.2536433757774725, 1.7463566242225275}};
    const auto united = union_(a, b);
    ASSERT_TRUE(united);
    for (const Ring& ring : ringsOf(*united)) {
        double twice = 0;
        // Twice the signed area, left unhalved as only zero matters. A ring that goes from p to q
        // and back sums p x q and q x p, which cancel exactly.
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) twice += ring[i].cross(ring[i + 1]);
        EXPECT_NE(twice, 0) << describe(*united);
    }
    for (double x = 4; x < 9; x += 0.05) {
        for (double y = -1; y < 3.5; y += 0.05) {
            // A point on a side may fall either way.
            if (std::min(distanceToBoundary(a, {x, y}), distanceToBoundary(b, {x, y})) < 1e-9) continue;
            ASSERT_EQ(inside(*united, {x, y}), inside(a, {x, y}) || inside(b, {x, y})) << x << "," << y;
        }
    }
}

TEST(BooleanOps, CornersAFewStepsApartAreJoinedInOrder) {
    // A corner of each, three steps of x apart at one height; each lies on the line of a side of the other, as
    // rounded, and one of them on the line of a side beyond its end.
    const Ring a{{7.873887816627322, 7.4413926418043745},
                 {1.6753989009306431, 3.6753989009306434},
                 {2.158273546302809, 3.1925242555584785}};
    const Ring b{{1.9281879333710004, 3.5465964555492087},
                 {1.6753989009306434, 3.6753989009306434},
                 {0.5465964555492084, 4.928187933371},
                 {2.3246010990693566, 4.324601099069357}};
    const auto united = union_(a, b);
    ASSERT_TRUE(united);
    for (const Ring& ring : ringsOf(*united)) EXPECT_EQ(ring.front(), ring.back()) << describe(*united);
    for (double x = 0; x < 8; x += 0.05) {
        for (double y = 3; y < 7.5; y += 0.05) {
            if (std::min(distanceToBoundary(a, {x, y}), distanceToBoundary(b, {x, y})) < 1e-9) continue;
            ASSERT_EQ(inside(*united, {x, y}), inside(a, {x, y}) || inside(b, {x, y})) << x << "," << y;
        }
    }
}

TEST(BooleanOps, CornersOneUnitOfTheLastPlaceApartOnNearlyOneLine) {
    // Buffers of two sides in line meet like this: a corner of each, one unit of the last place apart, where each
    // piece's side runs on, within rounding, along the other's. Plain floating point put one piece on the wrong side
    // of the other; the crossing of the second pair, rounded, cut both into upright pieces a few units long that
    // overlap, on lines that cross.
    const struct {
        Ring a, b;
    } cases[] = {
        {{{-0x1.c898f4adf3c2ep-3, 0x1.f1bb385a9061fp+2},
          {0x1.31bb385a9061fp+2, 0x1.637670b520c3dp+1},
          {0x1.43f5194e8c5e7p+2, 0x1.d3c97e88bdd82p+2}},
         {{0x1.31bb385a9061ep+2, 0x1.637670b520c3dp+1},
          {0x1.fcd7e39f18217p+2, -0x1.3ee360c6057d1p-2},
          {0x1.f1bb385a9061ep+2, -0x1.c898f4adf3c3p-3}}},
        {{{0x1.4a1edc9371b04p+2, 0x1.0067c622c39f2p+0},
          {0x1.6dbf135117bf1p+2, 0x1.4903b2bba103dp+0},
          {0x1.1ff3073ba78c2p+3, 0x1.35e1236c8e4fcp+2}},
         {{0x1.6dbf135117bf1p+2, 0x1.4903b2bba103ep+0},
          {0x1.943db926e3607p+1, -0x1.ff3073ba78c1bp-1},
          {0x1.2481d95dd081fp+1, 0x1.6df89a88bdf85p-1}}},
    };
    for (const auto& [a, b] : cases) {
        const auto united = union_(Geometry(Geometries{a}), b);
        ASSERT_TRUE(united);
        for (double x = -1; x < 9; x += 0.05) {
            for (double y = -1; y < 8; y += 0.05) {
                if (std::min(distanceToBoundary(a, {x, y}), distanceToBoundary(b, {x, y})) < 1e-9) continue;
                ASSERT_EQ(inside(*united, {x, y}), inside(a, {x, y}) || inside(b, {x, y})) << x << "," << y;
            }
        }
    }
}

TEST(BooleanOps, AnIntersectionStopsPastTheNearerRightEdge) {
    // Runs the stages of an intersection by hand. Nothing right of x = 2, where the first square
    // ends, can belong to both squares, so the sweep may stop at the first event beyond it.
    Sweep sweep(Operation::INTERSECTION);
    sweep.fillQueue(square(0, 0, 2), square(1, 1, 2));
    const auto processed = sweep.subdivideSegments();
    ASSERT_FALSE(processed.empty());
    EXPECT_GT(processed.back()->point.x, 2);
    for (std::size_t i = 0; i + 1 < processed.size(); ++i) EXPECT_LE(processed[i]->point.x, 2);
    EXPECT_EQ(connectEdges(processed).size(), 1u);
    // Looked at after connectEdges: the event past the edge still belongs to no ring.
    EXPECT_EQ(processed.back()->contourId, -1);
}

TEST(SegmentIntersection, FindsCrossingsTouchesAndOverlaps) {
    struct Case {
        Vec2 p1, p2, q1, q2;
        std::vector<Vec2> expected;
    };
    // The ends of an overlap come in the order of the first segment: 0 to 4 against 3 to 1 gives 1
    // and then 3, though the second segment runs the other way.
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {{1, 0}, {2, 0}}},
        {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {{1, 0}}},
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {{1, 1}}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {}},
        {{0, 0}, {4, 0}, {3, 0}, {1, 0}, {{1, 0}, {3, 0}}},
        // A corner on the other segment is that corner itself, not a rounded point beside it.
        {{0, 0}, {3, 3}, {1, 1}, {5, -7}, {{1, 1}}},
        {{0.1, 0.7}, {3.3, 0.7}, {1.3, 0.2}, {1.3, 0.7}, {{1.3, 0.7}}},
        // Segments of no length.
        {{1, 1}, {1, 1}, {0, 0}, {2, 2}, {{1, 1}}},
        {{1, 1}, {1, 1}, {0, 0}, {2, 3}, {}},
    };
    for (const Case& c : cases) {
        const auto found = segment_intersection(c.p1, c.p2, c.q1, c.q2);
        EXPECT_EQ(std::vector<Vec2>(found.points.begin(), found.points.begin() + found.count), c.expected)
            << c.p1.x << "," << c.p1.y << " " << c.q1.x << "," << c.q1.y;
    }
}

TEST(SweepEvents, EndsComeBeforeStartsAndTheSubjectFirst) {
    Sweep sweep(Operation::UNION);
    // The returned event is the left end here, so otherEvent is the right end, (1, 1), the very
    // point where the next segment starts. Handling ends first takes a finished segment out before
    // its successor goes in.
    SweepEvent* ending = sweep.addSegment({0, 0}, {1, 1}, true, 1)->otherEvent;
    SweepEvent* starting = sweep.addSegment({1, 1}, {2, 0}, true, 1);
    EXPECT_EQ(compare_events(ending, starting), -1);
    EXPECT_EQ(compare_events(starting, ending), 1);
    // The lower of two segments from one point first.
    SweepEvent* lower = sweep.addSegment({1, 1}, {2, -1}, true, 1);
    EXPECT_EQ(compare_events(lower, starting), -1);
    SweepEvent* subject = sweep.addSegment({5, 5}, {6, 5}, true, 1);
    SweepEvent* clipping = sweep.addSegment({5, 5}, {7, 5}, false, 2);
    EXPECT_EQ(compare_events(clipping, subject), 1);
    EXPECT_EQ(compare_events(subject, clipping), -1);
    // A segment of no length starts at its first point.
    SweepEvent* first = sweep.addSegment({3, 3}, {3, 3}, true, 1);
    EXPECT_EQ(first->point, (Vec2{3, 3}));
    // Both events sit at (3, 3), so their points cannot tell left from right and the flags have to
    // follow the order given.
    EXPECT_TRUE(first->left);
    EXPECT_FALSE(first->otherEvent->left);
}

TEST(SweepEvents, SegmentsThatShareAnEndAreLeftWhole) {
    Sweep sweep(Operation::UNION);
    SweepEvent* a = sweep.addSegment({0, 0}, {2, 2}, true, 1);
    SweepEvent* b = sweep.addSegment({0, 0}, {2, 0}, false, 2);
    // 0 means that neither segment was cut: a and b meet only at their common left end, c and d
    // only at their common right end.
    EXPECT_EQ(sweep.possibleIntersection(a, b), 0);
    SweepEvent* c = sweep.addSegment({0, 4}, {4, 4}, true, 1);
    SweepEvent* d = sweep.addSegment({2, 2}, {4, 4}, false, 2);
    EXPECT_EQ(sweep.possibleIntersection(c, d), 0);
    EXPECT_EQ(a->otherEvent->point, (Vec2{2, 2}));
    SweepEvent* e = sweep.addSegment({0, 1}, {2, 1}, true, 1);
    // Both are of the subject, yet a crossing inside one geometry is cut as well. After the cut,
    // otherEvent of each leads to the new end at (1, 1) and no longer to the old one.
    EXPECT_EQ(sweep.possibleIntersection(a, e), 1);
    EXPECT_EQ(a->otherEvent->point, (Vec2{1, 1}));
    EXPECT_EQ(e->otherEvent->point, (Vec2{1, 1}));
}

TEST(SweepEvents, OfOverlapsFromOnePointTheLongerIsCutAtTheShortersEnd) {
    // Which segment is cut must not depend on the order of the arguments, whereas the edge types
    // go by that order.
    for (const bool longerFirst : {true, false}) {
        Sweep sweep(Operation::UNION);
        SweepEvent* longer = sweep.addSegment({0, 0}, {4, 0}, true, 1);
        SweepEvent* shorter = sweep.addSegment({0, 0}, {2, 0}, false, 2);
        SweepEvent* first = longerFirst ? longer : shorter;
        SweepEvent* second = longerFirst ? shorter : longer;
        // Set on first alone, this makes the two transitions differ; in the last case below it is
        // set on neither, so they are the same.
        first->inOut = true;
        EXPECT_EQ(sweep.possibleIntersection(first, second), 2);
        // The shared stretch must count once, so one of the two is put out of play and the other
        // carries the type for both.
        EXPECT_EQ(first->type, EdgeType::NON_CONTRIBUTING);
        EXPECT_EQ(second->type, EdgeType::DIFFERENT_TRANSITION);
        EXPECT_EQ(longer->otherEvent->point, (Vec2{2, 0}));
        EXPECT_EQ(shorter->otherEvent->point, (Vec2{2, 0}));
    }
    Sweep sweep(Operation::UNION);
    SweepEvent* a = sweep.addSegment({0, 0}, {4, 0}, true, 1);
    SweepEvent* b = sweep.addSegment({0, 0}, {4, 0}, false, 2);
    EXPECT_EQ(sweep.possibleIntersection(a, b), 2);
    EXPECT_EQ(b->type, EdgeType::SAME_TRANSITION);
}

TEST(SweepEvents, PartOverlapsAreCutWhereTheOtherBeginsOrEnds) {
    Sweep sweep(Operation::UNION);
    SweepEvent* a = sweep.addSegment({0, 0}, {3, 0}, true, 1);
    SweepEvent* b = sweep.addSegment({1, 0}, {4, 0}, false, 2);
    // 0 to 3 and 1 to 4 share 1 to 3. a is cut where b begins and b where a ends, so the middle
    // stretch exists once in each, with the same ends.
    EXPECT_EQ(sweep.possibleIntersection(a, b), 3);
    EXPECT_EQ(a->otherEvent->point, (Vec2{1, 0}));
    EXPECT_EQ(b->otherEvent->point, (Vec2{3, 0}));
    SweepEvent* outer = sweep.addSegment({0, 5}, {4, 5}, true, 1);
    SweepEvent* inner = sweep.addSegment({1, 5}, {2, 5}, false, 2);
    EXPECT_EQ(sweep.possibleIntersection(outer, inner), 3);
    EXPECT_EQ(outer->otherEvent->point, (Vec2{1, 5}));
    EXPECT_EQ(inner->otherEvent->point, (Vec2{2, 5}));
    SweepEvent* sameEnd = sweep.addSegment({0, 9}, {4, 9}, true, 1);
    SweepEvent* shorter = sweep.addSegment({2, 9}, {4, 9}, false, 2);
    EXPECT_EQ(sweep.possibleIntersection(sameEnd, shorter), 3);
    EXPECT_EQ(sameEnd->otherEvent->point, (Vec2{2, 9}));
    // Overlaps within one geometry are left alone.
    SweepEvent* own = sweep.addSegment({1, 9}, {3, 9}, false, 2);
    EXPECT_EQ(sweep.possibleIntersection(shorter, own), 0);
}

}  // namespace
}  // namespace dz::polygon
