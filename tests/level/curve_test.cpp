/*
 * Checks curve sampling and the strips built along a line, on shapes simple enough to work out by
 * hand. Curves are baked, tessellated or evenly spaced, and the points that come out are compared
 * with known positions. Road strips are built straight from lists of points, with their vertices
 * in pairs, one on each side of the line.
 */
#include "level/godot/records/curve.h"

#include "graphics/road/road_band.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::Truly;

Curve through(std::initializer_list<Vec2> positions, double interval = 32) {
    std::vector<CurvePoint> points;
    for (const Vec2 position : positions) points.push_back({position, {}, {}});
    return Curve(points, interval);
}

TEST(Curve, SamplesByTravelledDistanceAndHoldsItsEnds) {
    Curve curve = through({{0, 0}, {100, 0}}, 30);
    curve.bake();
    EXPECT_NEAR(curve.getBakedLength(), 100, 0.1);
    for (const double offset : {0.0, 45.0, 95.0}) {
        // With samples 30 apart, offset 45 falls between two of them, so the blend between samples
        // is checked too.
        EXPECT_THAT(*curve.interpolateBaked(offset, false), IsNear(Vec2{offset, 0}, 0.1));
    }
    EXPECT_THAT(*curve.interpolateBaked(45, true), IsNear(Vec2{45, 0}, 0.1));
    EXPECT_EQ(curve.interpolateBaked(-5, true), Vec2());
    EXPECT_EQ(curve.interpolateBaked(curve.getBakedLength(), true), Vec2(100, 0));
    EXPECT_FALSE(through({}).interpolateBaked(0, false));
}

TEST(Curve, TessellatesOnlyWhereItBends) {
    EXPECT_THAT(through({{0, 0}, {100, 0}}).tessellate(5, 4), SizeIs(2));
    const auto arch = Curve({{{0, 0}, {}, {0, -100}}, {{200, 0}, {0, -100}, {}}}).tessellate(5, 4);
    EXPECT_GT(arch.size(), 8u);
    EXPECT_TRUE(std::ranges::is_sorted(arch, {}, &Vec2::x));
}

TEST(Curve, EvenSpacingRestartsAtEachSegmentAndSkipsEmptyOnes) {
    // The repeated 50 makes a segment of no length, which adds no point. Spacing starts anew at
    // 50, so the next point is 80, where an unbroken count would give 60 and 90.
    const auto points = calculateEvenlySpacedPoints(through({{0, 0}, {50, 0}, {50, 0}, {100, 0}}).segments(), 30);
    EXPECT_THAT(points, ElementsAre(IsNear(Vec2{0, 0}), IsNear(Vec2{30, 0}), IsNear(Vec2{50, 0}), IsNear(Vec2{80, 0}),
                                    IsNear(Vec2{100, 0})));
}

TEST(RoadBand, IsMitredAndClosesOnItsFirstPair) {
    const std::vector<Vec2> corner{{0, 0}, {100, 0}, {100, 100}};
    const MeshGeometry open = roadBand(corner, 20, 50, false);
    // Half the width is 10, and at the corner both sides move by 10 along x and y, which keeps
    // each arm of the band 20 wide.
    EXPECT_THAT(open.vertices, ElementsAre(IsNear(Vec2{0, 10}), IsNear(Vec2{0, -10}), IsNear(Vec2{90, 10}),
                                           IsNear(Vec2{110, -10}), IsNear(Vec2{90, 100}), IsNear(Vec2{110, 100})));
    // The line is 200 long and a tile 50, so the texture coordinate ends at 200 / 50 = 4.
    EXPECT_EQ(open.uvs.back(), Vec2(4, 0));

    const MeshGeometry closed = roadBand(corner, 20, 50, true);
    EXPECT_THAT(closed.indices, SizeIs(3 * 6));
    EXPECT_EQ(closed.vertices.back(), closed.vertices[1]);
}

TEST(RoadBand, StaysNearItsLineAtUTurnsAndRepeatedPoints) {
    const std::vector<Vec2> points{{0, 0}, {0, 0}, {100, 0}, {100, 0}, {200, 0}, {50, 0}};
    const auto isNearby = Truly([](Vec2 v) { return Rect{-20, -20, 220, 20}.contains(v); });
    EXPECT_THAT(roadBand(points, 20, 50, false).vertices, Each(isNearby));
    const Vec2 cell{50, 20};
    for (const MeshGeometry& mesh : directionalRoadBands(points, {cell, cell, cell, cell}, 20, true)) {
        EXPECT_THAT(mesh.vertices, Each(isNearby));
    }
}

TEST(RoadBand, GivesEachSideOfAnOutlineItsOwnPiece) {
    const std::vector<Vec2> box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The cells come in the order of the result: down, left, right, up. The second number is that
    // side's thickness, so the right side, 6 thick, reaches 3 beyond x = 100.
    const auto [down, left, right, up] = directionalRoadBands(box, {Vec2{50, 2}, {50, 4}, {50, 6}, {25, 8}}, 8, true);
    EXPECT_THAT(up.vertices, ElementsAre(Vec2{0, 4}, Vec2{0, -4}, Vec2{100, 4}, Vec2{100, -4}));
    EXPECT_EQ(up.uvs.back().x, 4);
    EXPECT_EQ(right.vertices.back(), Vec2(103, 100));
    EXPECT_EQ(down.vertices.back(), Vec2(0, 101));
    EXPECT_EQ(left.vertices.back(), Vec2(-2, 0));
    EXPECT_EQ(facingOf({1, 1}), RoadFacing::Up);
}

}  // namespace
}  // namespace dz
