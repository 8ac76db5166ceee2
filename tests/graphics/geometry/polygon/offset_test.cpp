/*
 * Checks Offset, which grows a geometry with margin, shrinks it with padding and buffers it as an
 * open line with offsetLine. Most tests compare whole rings or probe single points, down to the
 * arcs and edges that outlines are made of, and some pin the error texts. Two random tests go
 * further: one holds results against the true distance to the boundary, the other feeds in odd
 * numbers and accepts finite points or one of four known errors.
 */
#include "graphics/geometry/polygon/offset.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "graphics/geometry/polygon/boolean_ops.h"
#include "support/graphics/polygon_shapes.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <set>

namespace dz::polygon {
namespace {

constexpr double NEAR = 1e-12;

Vec2 at(double degrees, double radius = 1, Vec2 centre = {}) {
    return centre + Vec2{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * radius;
}

// An ASSERT in a helper leaves only the helper, so the calling test goes on. It is needed here so
// that the loop does not index past the end of a shorter expected ring.
void expectNear(const Ring& ring, const Ring& expected) {
    ASSERT_EQ(ring.size(), expected.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_NEAR(ring[i].x, expected[i].x, NEAR) << i;
        EXPECT_NEAR(ring[i].y, expected[i].y, NEAR) << i;
    }
}

// Gives the message of an Error and an empty string when nothing is thrown, so a missing error
// fails the comparison with a text. Other exceptions pass through and fail the test.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(Offset, APointGrowsIntoACircleOfElevenSides) {
    Offset offset(Vec2{0, 0});
    const Geometry circle = offset.margin(1).value();
    ASSERT_EQ(circle.list().size(), 1u);
    const Ring& ring = circle.list()[0].ring();
    ASSERT_EQ(ring.size(), 12u);
    // Clockwise, from the point at 1/11 of a turn by way of the one at a whole turn.
    EXPECT_EQ(ring.front(), ring.back());
    Ring expected{at(360.0 / 11)};
    // k = 11 is the whole turn, the point (1, 0), and k = 1 comes back to the start, so eleven
    // corners make twelve points.
    for (int k = 11; k >= 1; --k) expected.push_back(at(360.0 * k / 11));
    expectNear(ring, expected);
    EXPECT_NEAR(ring[1].x, 1, NEAR);
    EXPECT_NEAR(ring[1].y, 0, NEAR);
    // A ring of one point is that point.
    EXPECT_EQ(Offset(Ring{{0, 0}}).margin(1), circle);
}

TEST(Offset, AnEdgesBufferHasHalfCirclesAtItsEnds) {
    Offset offset(Ring{{0, 0}, {10, 0}});
    const Geometry line = offset.offsetLine(1).value();
    ASSERT_EQ(line.list().size(), 1u);
    const Vec2 right{10, 0};
    Ring expected{{0, -1}};
    // Each half circle is five chords of 180 / 5 = 36 degrees. The left one goes clockwise from
    // 270 to 90 degrees by way of these four; the right one goes on from 90 to -90.
    for (const double degrees : {234, 198, 162, 126}) expected.push_back(at(degrees));
    expected.insert(expected.end(), {{0, 1}, {10, 1}});
    for (const double degrees : {54, 18, -18, -54}) expected.push_back(at(degrees, 1, right));
    expected.insert(expected.end(), {{10, -1}, {0, -1}});
    expectNear(line.list()[0].ring(), expected);
}

TEST(Offset, AShortLineGrowsIntoARoundEndedBar) {
    // Either form: as the ring of a polygon, read closed, and as a line.
    Offset offset(Ring{{415, -409.5}, {416, -409.5}});
    for (const auto& bar : {offset.margin(10).value(), offset.offsetLine(10).value()}) {
        ASSERT_EQ(bar.list().size(), 1u) << describe(bar);
        // The upper side lies 10 above the line, at y = -399.5, so -400 is in and -399.4 is out.
        EXPECT_TRUE(inside(bar, {415.5, -400}));
        EXPECT_FALSE(inside(bar, {415.5, -399.4}));
        // At the ends the chords come as near as 10 * cos(18 degrees) = 9.51, so points 9.4 beyond
        // an end are still covered and one 10.1 away is not.
        EXPECT_TRUE(inside(bar, {405.6, -409.5}));
        EXPECT_TRUE(inside(bar, {425.4, -409.5}));
        EXPECT_FALSE(inside(bar, {404.9, -409.5}));
        // A square end would cover this point, 7.1 * sqrt(2) = 10.04 from the line's end; a round
        // one does not.
        EXPECT_FALSE(inside(bar, {416 + 7.1, -409.5 + 7.1}));
    }
}

TEST(Offset, PointsInAListGrowIntoCircles) {
    const Geometry one = Offset(Geometries{Ring{{3, 4}}}).margin(1).value();
    EXPECT_EQ(one, Offset(Vec2{3, 4}).margin(1).value());
    const Geometry two = Offset(Geometries{Ring{{0, 0}}, Ring{{5, 0}}}).margin(1).value();
    EXPECT_EQ(ringsOf(two).size(), 2u);
    EXPECT_TRUE(inside(two, {0.5, 0}));
    EXPECT_TRUE(inside(two, {5.5, 0}));
    EXPECT_FALSE(inside(two, {2.5, 0}));
    // Beside a polygon, a point grows a circle of its own.
    const Geometry beside = Offset(Geometries{Ring{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, Ring{{6, 1}}}).margin(1).value();
    EXPECT_TRUE(inside(beside, {-0.5, 1}));
    EXPECT_TRUE(inside(beside, {6.5, 1}));
    EXPECT_FALSE(inside(beside, {4, 1}));
}

TEST(Offset, NoDistanceGivesTheGeometryBack) {
    const Ring open{{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    Offset offset(open);
    EXPECT_EQ(offset.margin(0), Geometry(open));
    EXPECT_EQ(offset.offset(0), Geometry(open));
    // padding closes the ring even at distance zero, whereas margin and offsetLine give it back as
    // it came.
    Ring closed = open;
    closed.push_back(open.front());
    EXPECT_EQ(offset.padding(0), Geometry(closed));
    EXPECT_EQ(offset.offsetLine(0), Geometry(open));
    // In a list, every ring is closed.
    EXPECT_EQ(Offset(Geometries{open, Geometries{open}}).padding(0), Geometry(Geometries{closed, Geometries{closed}}));
}

TEST(Offset, ReportsWhatItCannotDo) {
    Offset offset(Ring{{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    EXPECT_EQ(errorOf([&] { offset.margin(-5); }), "Offset error: Cannot apply negative margin to the line");
    EXPECT_EQ(errorOf([&] { offset.offsetLine(-5); }), "Offset error: Cannot apply negative margin to the line");
    // The sign chooses the direction: a negative distance given to offset shrinks by its size.
    EXPECT_EQ(offset.offset(-1), offset.padding(1));
    EXPECT_EQ(errorOf([&] { offset.data(Geometry{}); }),
              "Offset error: Offset requires at least one coodinate to work with");
    EXPECT_EQ(errorOf([&] { offset.data(Ring{{0, 0}, {1, 0}, {1, 0}, {0, 1}}); }), "Offset error: Vertices overlap");
    EXPECT_EQ(errorOf([] { Edge({2, 2}, {2, 2}); }), "Offset error: Vertices overlap");
    // 1e70 is finite, so the check is on a range and not just on finiteness.
    for (const double odd : {double(NAN), double(INFINITY), -double(INFINITY), 1e70}) {
        EXPECT_EQ(errorOf([&] { offset.margin(odd); }), "Offset error: Distance out of range") << odd;
        EXPECT_EQ(errorOf([&] { offset.offset(odd); }), "Offset error: Distance out of range") << odd;
    }
}

TEST(Offset, ArcsHaveAnOddNumberOfSegments) {
    std::vector<Vec2> arc;
    Offset::createArc(arc, {0, 0}, 2, {2, 0}, {-2, 0}, 6, true);
    // Six segments are asked for and five come out, of 180 / 5 = 36 degrees each; the two end
    // points are kept as given.
    expectNear(arc, {{2, 0}, at(-36, 2), at(-72, 2), at(-108, 2), at(-144, 2), {-2, 0}});
    arc.clear();
    Offset::createArc(arc, {0, 0}, 2, {2, 0}, {0, 2}, 3, false);
    expectNear(arc, {{2, 0}, at(30, 2), at(60, 2), {0, 2}});
    EXPECT_EQ(Offset(Vec2{5, 5}, 5).offsetPoint(1).list()[0].ring().size(), 12u);
}

TEST(Offset, EdgesKnowTheirNormals) {
    const Edge edge({0, 0}, {10, 0});
    EXPECT_EQ(edge.inNormal, (Vec2{0, 1}));
    EXPECT_EQ(edge.outNormal, (Vec2{0, -1}));
    // On the edge from (0, 0) to (10, 0), inverseOffset both moves and swaps the ends, so it
    // starts at (10 + 1, 0 + 2). inverse only swaps them, which also turns the normals round.
    const Edge moved = edge.offset(1, 2), back = edge.inverseOffset(1, 2), reversed = inverse(edge);
    EXPECT_EQ(moved.current, (Vec2{1, 2}));
    EXPECT_EQ(back.current, (Vec2{11, 2}));
    EXPECT_EQ(back.next, (Vec2{1, 2}));
    EXPECT_EQ(reversed.current, (Vec2{10, 0}));
    EXPECT_EQ(reversed.inNormal, (Vec2{0, -1}));
    // However close its ends, a side has unit normals.
    EXPECT_EQ(Edge({0, 0}, {1e-200, 0}).inNormal, (Vec2{0, 1}));
    // Squared, 1e200 overflows to infinity, just as 1e-200 above vanishes to zero, so a length
    // taken as the root of plain squares would fail for both.
    EXPECT_EQ(Edge({0, 0}, {0, 1e200}).inNormal, (Vec2{-1, 0}));
}

TEST(Offset, ValidatesAndConvertsUnits) {
    Offset offset;
    EXPECT_EQ(offset.validate(Vec2{1, 2}), Geometry(Ring{{1, 2}}));
    const Ring closed{{0, 0}, {1, 0}, {0, 1}, {0, 0}};
    EXPECT_EQ(offset.validate(closed), Geometry(closed));
    EXPECT_DOUBLE_EQ(degreesToUnits(111.12, "kilometers"), 1);
    EXPECT_DOUBLE_EQ(degreesToUnits(69.047, "miles"), 1);
    EXPECT_DOUBLE_EQ(degreesToUnits(111120, "metres"), 1);
    EXPECT_DOUBLE_EQ(degreesToUnits(111120, "meters"), 1);
    EXPECT_DOUBLE_EQ(degreesToUnits(364568, "feet"), 1);
    EXPECT_EQ(degreesToUnits(7, "degrees"), 7);
    EXPECT_EQ(degreesToUnits(7, "furlongs"), 7);
}

TEST(Offset, AnOpenRingIsGrownAndShrunkAlongItsClosingSideToo) {
    const Ring open{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    Offset offset(open);
    // The side from (0, 4) to (0, 0) is not in the list; only once it is added does (-0.5, 2) come
    // within 1 of the ring.
    EXPECT_TRUE(inside(*offset.margin(1), {-0.5, 2}));
    EXPECT_FALSE(inside(*offset.margin(1), {-1.5, 2}));
    EXPECT_FALSE(inside(*offset.padding(1), {0.5, 2}));
    EXPECT_TRUE(inside(*offset.padding(1), {1.5, 2}));
    // As a line it stays open.
    EXPECT_FALSE(inside(*offset.offsetLine(1), {2, 2}));
    EXPECT_TRUE(inside(*offset.offsetLine(1), {4.5, 2}));
    EXPECT_FALSE(inside(*offset.offsetLine(1), {-0.5, 2}));
}

/// A polygon on a small grid, its holes and sides crossing as they fall, but not running along one another.
Geometry randomShape(Random& random) {
    Geometries polygon;
    for (int rings = random.integer(1, 2); rings > 0; --rings) {
        Ring ring;
        for (int i = random.integer(3, 6); i > 0; --i) {
            const Vec2 point(random.integer(0, 8), random.integer(0, 8));
            if (ring.empty() || point != ring.back()) ring.push_back(point);
        }
        while (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
        if (ring.size() >= 3) polygon.push_back(ring);
    }
    // Rings of fewer than three points are dropped, which can leave none. Drawing again goes on
    // with the same Random, so the sequence stays fixed for a seed.
    if (polygon.empty() || overlapsItself(polygon)) return randomShape(random);
    return polygon;
}

TEST(Offset, GrowsAndShrinksByTheDistanceWithinTheArcsChords) {
    Random random(41);
    // The chords of an arc fall short of the true distance, most of all halfway along a chord: at
    // 36 degrees to a chord they reach cos(18 degrees) = 0.951 of it.
    constexpr double CHORD = 0.95;
    constexpr int ROUNDS = 1000, SAMPLES = 60;
    // The samples in each band: near outside, far outside, near inside, far inside.
    int bands[4] = {};
    for (int round = 0; round < ROUNDS; ++round) {
        const Geometry shape = randomShape(random);
        const double d = random.between(0.2, 1.2);
        Offset offset(shape);
        const auto grown = offset.margin(d), shrunk = offset.padding(d);
        ASSERT_TRUE(grown);
        for (int sample = 0; sample < SAMPLES; ++sample) {
            const Vec2 point{random.between(-1.5, 9.5), random.between(-1.5, 9.5)};
            const bool in = inside(shape, point);
            const double away = distanceToBoundary(shape, point);
            // padding may give nullopt when nothing is left of the shape, which counts as covering
            // no point.
            const bool inGrown = inside(*grown, point), inShrunk = shrunk && inside(*shrunk, point);
            const auto where = [&] {
                return fmt::format("round {} at {},{} d {} {}", round, point.x, point.y, d, describe(shape));
            };
            // Samples between 0.95 d and d from the boundary are neither near nor far, since there
            // the result depends on where they fall along a chord.
            const bool near = away<CHORD * d, far = away> d;
            if (in || near) {
                EXPECT_TRUE(inGrown) << where();
            }
            if (!in && far) {
                EXPECT_FALSE(inGrown) << where();
            }
            if (in && far) {
                EXPECT_TRUE(inShrunk) << where();
            }
            if (!in || near) {
                EXPECT_FALSE(inShrunk) << where();
            }
            // The bools index the band: inside adds 2 and far adds 1, so a sample far inside lands
            // in bands[3] and one near outside in bands[0].
            if (near || far) ++bands[2 * in + far];
        }
        if (HasFailure()) break;
    }
    // Each band must hold more than 1000 * 60 / 100 = 600 samples; otherwise the checks above
    // could pass for want of cases.
    for (const int count : bands) EXPECT_GT(count, ROUNDS * SAMPLES / 100);
    RecordProperty("near_outside", bands[0]);
    RecordProperty("far_outside", bands[1]);
    RecordProperty("near_inside", bands[2]);
    RecordProperty("far_inside", bands[3]);
}

TEST(Offset, LeavesOutPointsThatAreNotFinite) {
    Offset offset(Ring{{0, 0}, {4, 0}, {NAN, 2}, {4, 4}, {0, INFINITY}, {0, 4}});
    const auto grown = offset.margin(1);
    ASSERT_TRUE(grown);
    EXPECT_TRUE(inside(*grown, {-0.5, 2}));
    EXPECT_TRUE(inside(*grown, {4.5, 2}));
    EXPECT_FALSE(inside(*grown, {5.5, 2}));
    EXPECT_EQ(errorOf([&] {
                  offset.data(Vec2{NAN, 0});
              }),
              "Offset error: Offset requires at least one coodinate to work with");
}

TEST(Offset, OddInputsEndWithFinitePointsOrAKnownError) {
    Random random(17);
    const std::set<std::string> known{
        "Offset error: Offset requires at least one coodinate to work with", "Offset error: Vertices overlap",
        "Offset error: Cannot apply negative margin to the line", "Offset error: Distance out of range"};
    const auto oddNumber = [&] {
        // The last entry lies within 1e-14 of 1.5, so that some points nearly coincide.
        const double odd[] = {NAN, INFINITY, -INFINITY, 1e-300, 1e200, 1.5 + 1e-14 * random.between(-1, 1)};
        return random.chance(0.8) ? random.between(0, 3) : odd[random.integer(0, 5)];
    };
    // A failed construction counts as one error, a successful one as four outcomes, one for each
    // operation.
    int results = 0, errors = 0;
    for (int round = 0; round < 1000; ++round) {
        Geometries rings;
        for (int count = random.integer(0, 2); count > 0; --count) {
            Ring ring;
            for (int i = random.integer(0, 6); i > 0; --i) {
                ring.push_back({oddNumber(), oddNumber()});
                // Slivers: nearly back where it was.
                if (random.chance(0.1)) ring.push_back(ring.back() + Vec2{1e-13, -1e-13});
            }
            if (!ring.empty() && random.chance(0.4)) ring.push_back(ring.front());
            rings.emplace_back(std::move(ring));
        }
        const double odd[] = {NAN, INFINITY, -1, 0, 1e70};
        const double d = random.chance(0.8) ? random.between(0.01, 2) : odd[random.integer(0, 4)];
        const auto where = [&] { return fmt::format("round {} d {} {}", round, d, describe(rings)); };
        // Held as an optional since the constructor itself may throw and the object has to outlive
        // the try block.
        std::optional<Offset> offset;
        try {
            offset.emplace(rings);
        } catch (const Error& error) {
            EXPECT_TRUE(known.contains(error.what())) << error.what() << " " << where();
            ++errors;
            continue;
        }
        // All four run on the same Offset, also after one of them has thrown.
        for (const auto& operation : std::initializer_list<std::function<std::optional<Geometry>()>>{
                 [&] { return offset->margin(d); }, [&] { return offset->padding(d); },
                 [&] { return offset->offsetLine(d); }, [&] { return offset->offset(d); }}) {
            try {
                // nullopt counts as a result too; there is just nothing in it to check.
                if (const auto result = operation()) {
                    EXPECT_TRUE(allFinite(*result)) << where() << " gives " << describe(*result);
                }
                ++results;
            } catch (const Error& error) {
                EXPECT_TRUE(known.contains(error.what())) << error.what() << " " << where();
                ++errors;
            }
        }
    }
    // Most odd inputs still give a shape.
    EXPECT_GT(results, 2 * errors);
    RecordProperty("results", results);
    RecordProperty("errors", errors);
}

}  // namespace
}  // namespace dz::polygon
