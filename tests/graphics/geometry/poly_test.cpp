/*
 * Checks an outline attached to a display object: how it is cleaned up, hit tested, intersected,
 * triangulated and drawn. The points stay in the target's own space and are converted when a
 * question is asked, so several tests move or scale the target after building the outline.
 * Expected values are worked out by hand, except for the random stars, which are compared with the
 * signed area of their own ring.
 */
#include "graphics/geometry/poly.h"

#include "config/layout.h"
#include "engine/core/random.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using geometry::Ring;
using testing::ElementsAre;

// A 100 by 100 square without its top right 60 by 60, so points there separate a real hit test
// from a bounding box.
const Ring ELL{{0, 0}, {40, 0}, {40, 60}, {100, 60}, {100, 100}, {0, 100}};

class PolyTest : public EngineTest {
protected:
    Group& target = stage().add<Group>();
};

TEST_F(PolyTest, RepeatedPointsKeepTheirCornerAndOutlinesRunClockwise) {
    const Poly poly({{0, 0}, {0, 10}, {0, 10}, {5, 10}, {10, 10}, {10, 0}, {0, 0}}, target);
    // The repeated points and the straight corner at (5, 10) are gone and the order is reversed,
    // while vertices() still returns all seven points as given.
    EXPECT_THAT(poly.getPolygonVertices(), ElementsAre(Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}, Vec2{0, 0}));
    EXPECT_THAT(poly.getCenter().value(), IsNear(Vec2{5, 5}));
    EXPECT_EQ(poly.vertices().size(), 7u);
}

TEST_F(PolyTest, AnIllegalOutlineStillAnswersTouchesButGivesNoTriangles) {
    const Poly bow({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, target);
    EXPECT_FALSE(bow.polygon().isLegal());
    EXPECT_FALSE(bow.getCenter());
    // The sides cross at (5, 5), and this point lies in the left of the two loops.
    EXPECT_TRUE(bow.contains({1, 5}));
    EXPECT_THAT([&] { bow.triangulate(); }, testing::ThrowsMessage<Error>("Cannot triangulate polygon"));
    // Points on one line enclose nothing, and toTriangles answers that with an empty list instead
    // of an error.
    EXPECT_TRUE(Poly({{0, 0}, {5, 5}, {9, 9}}, target).toTriangles(target).empty());
}

TEST_F(PolyTest, HitsFollowTheTarget) {
    const Poly poly(ELL, target);
    target.setPosition({1000, 0});
    target.setScale(2);
    // Undoing the move and the scale gives (95, 95), inside the foot of the L; the next point
    // becomes (95, 25), in the missing corner.
    EXPECT_TRUE(poly.contains({1190, 190}));
    EXPECT_FALSE(poly.contains({1190, 50}));

    // In the target's space the segment runs from x = -50 to 100 at y = 10 and meets the sides at
    // x = 0 and x = 40. The one nearer its start is reported, in target space, with the zero-based
    // ends of the closing side.
    const auto crossing = poly.findIntersection({900, 20}, {1200, 20}).value();
    EXPECT_THAT(crossing.point, IsNear(Vec2{0, 10}));
    EXPECT_EQ(std::pair(crossing.from, crossing.to), std::pair(5, 0));
    EXPECT_FALSE(poly.detectIntersect({1100, 20}, {1200, 20}));
}

TEST_F(PolyTest, CoveringTakesMoreThanNineInTenVertices) {
    Ring decagon;
    for (int i = 0; i < 10; ++i) decagon.push_back(Vec2{100, 0}.rotatedDegrees(36 * i));
    const Poly poly(decagon, target);
    const Poly allButOne({{-200, -200}, {90, -200}, {90, 200}, {-200, 200}}, target);
    // Nine of the ten corners have x below 90, and exactly nine tenths is not enough. The small
    // triangle in the next check takes in the last corner at (100, 0), and the polygons count
    // together.
    EXPECT_FALSE(poly.containsByPolygons(std::vector{allButOne}));
    EXPECT_TRUE(poly.containsByPolygons(std::vector{allButOne, Poly({{95, -9}, {120, 0}, {95, 9}}, target)}));
    EXPECT_FALSE(allButOne.containsPolygon(poly));
    EXPECT_TRUE(allButOne.containsPolygon(poly, 0.8));
}

TEST_F(PolyTest, PhysicsTrianglesAllHaveAreaAndRunAnticlockwise) {
    // Cutting the first ear leaves a straight corner.
    const Poly poly({{0, 0}, {10, -10}, {20, 0}, {40, 0}, {40, 20}, {-20, 20}, {-20, 0}}, target);
    target.setPosition({5, 0});
    target.setScale(2);
    const auto totalArea = [](const std::vector<Fixture>& fixtures) {
        double total = 0;
        for (const Fixture& fixture : fixtures) {
            const double area = geometry::signedArea(std::get<FixturePolygon>(fixture.shape).points);
            EXPECT_LT(area, 0);
            EXPECT_EQ(fixture.density, 7);
            total -= area;
        }
        return total;
    };
    // The shape is a 60 by 20 slab with a 100 unit peak, 1300 in all. toTriangles applies the
    // target's scale, which doubles both sides and so gives four times the area; toTriangles2
    // applies only its position.
    EXPECT_EQ(totalArea(poly.toTriangles(stage(), {.density = 7})), 4 * 1300);
    EXPECT_EQ(totalArea(poly.toTriangles2(stage(), {.density = 7})), 1300);
    EXPECT_THAT(Poly({{0, 0}, {9, 0}, {0, 9}}, target).toTriangles2(stage())[0],
                ElementsAre(Vec2{5, 9}, Vec2{14, 0}, Vec2{5, 0}));
}

TEST_F(PolyTest, StarsWithRepeatedAndStraightCornersTriangulateToTheirArea) {
    Random random(3);
    for (int round = 0; round < 300; ++round) {
        Ring star;
        const int points = random.integer(3, 24);
        for (int i = 0; i < points; ++i) {
            const Vec2 point = Vec2{double(random.integer(10, 200)), 0}.rotatedDegrees(360.0 * i / points);
            const Vec2 rounded{std::round(point.x), std::round(point.y)};
            // Half the sum of two whole-numbered points is exact in a double, so this corner lies
            // precisely on the line between its neighbours.
            if (!star.empty() && random.chance(0.3)) star.push_back((star.back() + rounded) / 2);
            star.push_back(rounded);
            if (random.chance(0.2)) star.push_back(rounded);
        }
        if (random.chance(0.5)) star.push_back(star.front());
        const Poly poly(star, target);
        // Rounding and short radii can spoil an outline, and an illegal one has no triangles to
        // measure.
        if (!poly.polygon().isLegal()) continue;
        double total = 0;
        for (const Fixture& fixture : poly.toTriangles(stage(), {})) {
            const double area = geometry::signedArea(std::get<FixturePolygon>(fixture.shape).points);
            // Strictly below zero: a flat triangle left by a straight or repeated corner fails as
            // surely as one turned the wrong way.
            ASSERT_LT(area, 0) << round;
            total -= area;
        }
        ASSERT_NEAR(total, std::abs(geometry::signedArea(star)), 1e-6) << round;
    }
}

TEST_F(PolyTest, AMeshSharesNoCornersAndCountsFromOne) {
    const Rect screen = layout().SCREEN_BOUNDS;
    std::vector<Vec2> uvs;
    const auto mesh =
        Poly({screen.topLeft(), {screen.xMax, screen.yMin}, screen.bottomRight(), {screen.xMin, screen.yMax}}, target)
            .convertToMesh(&uvs);
    EXPECT_THAT(mesh.indices, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(uvs.size(), 6u);
    // Six corners cover four distinct points, so two repeat. The coordinates run from 0 to 1
    // across the screen bounds.
    EXPECT_THAT(uvs, testing::IsSupersetOf({Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}));
}

TEST_F(PolyTest, AMeshClipsEarsFromTheFirstVertexOn) {
    // Each ear gives its corners as previous, current, next; the last three stay in their order.
    const auto square = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, target).convertToMesh();
    EXPECT_THAT(square.vertices,
                ElementsAre(Vec2{0, 10}, Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}));
    // The concave corner at (5, 5) lies on the first candidate ear, so the walk goes on to the next vertex.
    const auto ell = Poly({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}, target).convertToMesh();
    EXPECT_THAT(ell.indices, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    // The ear at (10, 0) goes first, and each later triangle again starts from (0, 0), which gives
    // four triangles for six corners.
    EXPECT_THAT(ell.vertices, ElementsAre(Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 5}, Vec2{0, 0}, Vec2{10, 5}, Vec2{5, 5},
                                          Vec2{0, 0}, Vec2{5, 5}, Vec2{5, 10}, Vec2{0, 0}, Vec2{5, 10}, Vec2{0, 10}));
    double area = 0;
    for (std::size_t i = 0; i < ell.vertices.size(); i += 3) {
        // A turn is twice the triangle's signed area, hence the halving below.
        const double turn = geometry::turn(ell.vertices[i], ell.vertices[i + 1], ell.vertices[i + 2]);
        EXPECT_GT(turn, 0) << i;
        area += turn / 2;
    }
    EXPECT_EQ(area, 75);
}

TEST_F(PolyTest, AnExtraTouchAreaAddsABandToEachEdge) {
    const TouchArea area = Poly::createExtraTouchArea(Poly(ELL, target), target, -10);
    // The outline itself and one band for each of its six sides. The negative width reaches
    // outwards, so 5 units off the left side hits and 15 does not.
    EXPECT_EQ(area.arrays.size(), 7u);
    EXPECT_TRUE(area.contains({-5, 50}));
    EXPECT_FALSE(area.contains({-15, 50}));
}

TEST_F(PolyTest, TheDebugMeshLiesOnTheTargetForFiveSeconds) {
    target.setPosition({300, 0});
    Poly(ELL, target).debugDrawMesh();
    EXPECT_THAT(stage().contentBounds(), IsNear(Rect{300, 0, 400, 100}));
    wait(5100ms);
    // Only the target is left once the mesh has gone.
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(PolyTest, OutlinesIntersectOnlyWhereTheyShareMoreThanAStripOfTheTolerance) {
    const Ring square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const auto moved = [&](Vec2 by) {
        Group& other = stage().add<Group>();
        other.setPosition(by);
        return Poly(square, other);
    };
    const Poly poly(square, target);
    // The average widths fit twice the shared area over its perimeter: 20000 / 400 = 50 for the
    // whole square, and 100 / 201, about 0.5, for the sliver.
    struct Case {
        Vec2 offset;
        double tolerance;
        bool expected;
    } cases[] = {
        {{50, 50}, 1, true},     // a quarter shared
        {{100, 0}, 1, false},    // an edge touches
        {{99.5, 0}, 1, false},   // a sliver half a unit wide
        {{99.5, 0}, 0.1, true},  // which a finer tolerance counts
        {{300, 300}, 1, false},  // apart
        {{0, 0}, 40, true},      // the same square, 50 wide on average
        {{0, 0}, 60, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(poly.intersectWith(moved(c.offset), c.tolerance), c.expected) << c.offset.x << " " << c.tolerance;
    }
    // In content space: the target's own move counts.
    target.setPosition({1000, 0});
    // The target now spans 1000 to 1100, far from a square at 50, though their local points have
    // not changed.
    EXPECT_FALSE(poly.intersectWith(moved({50, 50})));
    EXPECT_TRUE(poly.intersectWith(moved({1050, 50})));
}

TEST_F(PolyTest, DebugDotsGoIntoTheirParentAndEndWithIt) {
    Group& parent = stage().add<Group>();
    parent.setPosition({500, 0});
    target.setPosition({100, 100});
    Poly(ELL, target).debugDraw(parent);
    wait(2s);
    ASSERT_EQ(parent.numChildren(), std::ssize(ELL));
    // The second corner, (40, 0), moved by the target's (100, 100). The parent's own offset of 500
    // must not show.
    EXPECT_THAT(parent.child(1).contentBounds().center(), IsNear(Vec2{140, 100}));
    // Dots still to come when their parent goes never come.
    const int onStage = stage().numChildren();
    Poly(ELL, target).debugDraw2(parent);
    parent.removeSelf();
    wait(2s);
    // One fewer is the parent itself; a late dot added to the stage would upset the count.
    EXPECT_EQ(stage().numChildren(), onStage - 1);
}

}  // namespace
}  // namespace dz
