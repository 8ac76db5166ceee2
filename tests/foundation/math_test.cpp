/*
 * Fixes the conventions of the number, angle, line, polygon and box helpers and of the small
 * collections, using figures that can be checked by hand. The angle results fit a screen whose y
 * axis points down, where a positive turn is clockwise. Many cases sit on an edge, such as
 * parallel lines, touching boxes, doubled points or an empty list, because that is where similar
 * helpers differ. A changed figure here means changed behaviour for callers.
 */
#include "foundation/collections/list.h"
#include "foundation/collections/object_pool.h"
#include "foundation/collections/step_control.h"
#include "foundation/collections/toggler.h"
#include "foundation/math/angles.h"
#include "foundation/math/boxes.h"
#include "foundation/math/lines.h"
#include "foundation/math/polygons.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::Optional;
using Points = std::vector<Vec2>;

// Side 4 and area 16. Counted from 0, edge 2 runs from (4, 4) to (0, 4), and the closing edge lies
// on x = 0.
const Points SQUARE{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST(Numbers, NegativeValuesRoundUpAndWrapForwards) {
    // Halves go up, towards zero for negative values.
    EXPECT_EQ(roundToInt(-1.5), -1);
    // The result takes the sign of the divisor: -1 wraps to 2 under 3, and 1 to -2 under -3.
    EXPECT_EQ(floorMod(-1, 3), 2);
    EXPECT_EQ(floorMod(-1, SQUARE.size()), 3);
    EXPECT_EQ(floorMod(1, -3), -2);
    EXPECT_EQ(floorMod(-0.5, 2), 1.5);
    EXPECT_EQ(clamp(0, 0.5, 2), 0.5);
    // Zero is accepted too, and so are fractions: 0.25 is 2 to the power of -2.
    for (const double power : {0.0, 0.25, 1.0, 4096.0}) EXPECT_TRUE(isPowerOfTwo(power)) << power;
    for (const double other : {-2.0, 3.0, 4097.0}) EXPECT_FALSE(isPowerOfTwo(other)) << other;
}

TEST(Angles, TurnClockwiseAndFold) {
    // Full turns are taken off until the angle lies within -180 to 180. At exactly half a turn the
    // sign of the input stays: 540 gives 180, -540 gives -180.
    for (const auto& [angle, folded] : {std::pair{190, -170}, {-190, 170}, {540, 180}, {-540, -180}, {-720, 0}}) {
        EXPECT_EQ(angleTranslate(angle), folded);
    }
    // The first angle less the second is 340, which folds to -20.
    EXPECT_EQ(smallestAngleDiff(170, -170), -20);
    EXPECT_DOUBLE_EQ(angleOf({0, 0}, {0, 10}), 90);
    EXPECT_DOUBLE_EQ(angleOf({0, 0}, {1, 0}, {0, 1}), -90);
    // Here zero points up the screen: right is 90, down is 180, and the diagonal between them 135.
    EXPECT_DOUBLE_EQ(angleBetween({0, 0}, {1, 1}), 135);
    EXPECT_TRUE(isPointInAngle({0, 0}, {1, 0}, {0, 1}, {5, 2}));
    EXPECT_FALSE(isPointInAngle({0, 0}, {1, 0}, {0, 1}, {5, -2}));
    EXPECT_THAT(forcesByAngle(2, 90), IsNear(Vec2{0, -2}));
    // The offset (2, 0) from the pivot turns into (0, 2), which gives (1, 3).
    EXPECT_THAT(rotateAboutPoint({3, 1}, {1, 1}, 90), IsNear(Vec2{1, 3}));
    EXPECT_THAT(applyRectangleShape({10, 0}, {4, 2}, 90, {1, 0})[0], IsNear(Vec2{10, -2}));
}

TEST(Lines, TheIntersectionsDifferOnlyOnParallels) {
    for (const auto intersect : {segmentsIntersection, detectIntersect, findIntersection}) {
        EXPECT_THAT(intersect({0, 0}, {2, 2}, {0, 2}, {2, 0}), Optional(IsNear(Vec2{1, 1})));
        // A vertical segment has no slope, so it gets a case of its own. At x = 3 the other line
        // has reached y = 2.
        EXPECT_THAT(intersect({3, 0}, {3, 4}, {2, 0}, {4, 4}), Optional(IsNear(Vec2{3, 2})));
        // Touching at an end point counts as meeting.
        EXPECT_THAT(intersect({0, 0}, {2, 0}, {2, 0}, {3, 5}), Optional(IsNear(Vec2{2, 0})));
        // The full lines would meet at (1, 0), but the second segment starts at y = 1.
        EXPECT_FALSE(intersect({0, 0}, {2, 0}, {1, 1}, {1, 3}));
        EXPECT_FALSE(intersect({0, 0}, {1, 0}, {2, 0}, {3, 0}));
    }
    // Both segments lie on x = 0 and share the stretch from y = 1 to 2. Two of the functions give
    // nothing for that; findIntersection gives the point where the stretch begins.
    EXPECT_FALSE(segmentsIntersection({0, 0}, {0, 2}, {0, 1}, {0, 3}));
    EXPECT_FALSE(detectIntersect({0, 0}, {0, 2}, {0, 1}, {0, 3}));
    EXPECT_EQ(findIntersection({0, 0}, {0, 2}, {0, 1}, {0, 3}), (Vec2{0, 1}));
}

TEST(Lines, ProjectReflectAndExtend) {
    // The closest point is held to the segment, while the projection below goes on along the line
    // to (5, 0) and says that it left the segment.
    EXPECT_EQ(getClosestPoint({0, 0}, {2, 0}, {5, 1}), (Vec2{2, 0}));
    EXPECT_EQ(projectPointLine({5, 1}, {0, 0}, {2, 0}).point, (Vec2{5, 0}));
    EXPECT_FALSE(projectPointLine({5, 1}, {0, 0}, {2, 0}).isOnSegment);
    EXPECT_EQ((PathLine{{0, 0}, {2, 0}}).offset(3).a, (Vec2{0, 3}));
    EXPECT_THAT(crossProduct({1, 2, 3}, {4, 5, 7}), testing::ElementsAre(-1, 5, -3));
    EXPECT_LT(judgePointSide({0, 0}, {4, 0}, {4, 4}), 0);
    EXPECT_EQ(extrudeToLen({0, 0}, {4, 0}, 1), (Vec2{1, 0}));
    EXPECT_EQ(extrudeToLen({0, 0}, {4, 0}, 1, 2), (Vec2{2, 0}));

    // The point would move from (0, -1) to (4, 3). It meets the line at (1, 0), and the part of
    // the way beyond it is mirrored, ending at (4, -3).
    const auto bounce = bouncePointAgainstLine({{-9, 0}, {9, 0}}, {0, -1}, {4, 4});
    ASSERT_TRUE(bounce);
    EXPECT_THAT(bounce->position, IsNear(Vec2{4, -3}));
    EXPECT_THAT(bounce->rebound, IsNear(Vec2{2, -1}));
}

TEST(Polygons, MeasureClipAndOffset) {
    // The square with its last full side pulled in to (2, 1). The notch contains (2, 3) and takes
    // the area from 16 down to 10.
    const Points hook{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(isPointInPolygon(hook, {1, 1}));
    EXPECT_FALSE(isPointInPolygon(hook, {2, 3}));
    // The two functions answer the opposite for the same points, so one can't stand in for the
    // other.
    EXPECT_TRUE(isPolygonClockwise(SQUARE));
    EXPECT_FALSE(isClockwise(SQUARE));
    EXPECT_EQ(isPolygonConcave(SQUARE), true);
    EXPECT_EQ(isPolygonConcave(hook), false);
    // Centred, the square spans -2 to 2, and its overlap with the original is 2 by 2.
    EXPECT_DOUBLE_EQ(polygonArea(getPolygonIntersection(centrePolygon(SQUARE), SQUARE)), 4);
    EXPECT_THAT(polygonAreas(std::vector{SQUARE, hook}), testing::FieldsAre(testing::ElementsAre(16, 10), 26));
    EXPECT_EQ(zoomPolygon(SQUARE, 1), (Points{{1, 1}, {3, 1}, {3, 3}, {1, 3}}));

    // The line comes from y = 9 and so meets edge 2 before edge 0. The crossings come in that
    // order, not by edge number.
    const auto crossings = polygonLineIntersection(SQUARE, {1, 9}, {1, -9}, true);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0].lineIndex, 2u);
    EXPECT_EQ(polygonLineIntersection(SQUARE, {-1, 1}, {1, 1}).size(), 0u) << "the closing edge is left out";
}

TEST(Polygons, ResampleAndDedupe) {
    // Points are set every 4 units and the last one is kept, though it is just 2 further on. The
    // stretch of no length at the start must not lead to a division by zero.
    EXPECT_EQ(linearInterpolation(Points{{0, 0}, {0, 0}, {10, 0}}, 4),
              (Points{{0, 0}, {0, 0}, {4, 0}, {8, 0}, {10, 0}}));
    // A point that returns later, as a closing point does, is dropped as well.
    EXPECT_EQ(dedupePoints(Points{{0, 0}, {0, 0}, {1, 0}, {0, 0}}), (Points{{0, 0}, {1, 0}}));
    EXPECT_EQ(dedupePoints(Points{{1, 1}}), Points());
}

TEST(Boxes, ArePushedInAndOut) {
    const Rect limits{0, 0, 10, 10};
    // The box has its centre at (-1, 10) and is 4 wide and high. Its left and lower sides stick
    // out by 3 and 2, so the centre moves to (2, 8) and the size stays.
    EXPECT_EQ(clampBoxInToBox({-3, 8, 1, 12}, limits).center, (Vec2{2, 8}));
    EXPECT_FALSE(clampBoxInToBox({0, 0, 4, 4}, limits).moved);
    // Pushed out on both axes past the nearest sides: the right side comes to x = 0, the top to y
    // = 10.
    EXPECT_EQ(rejectBB({1, 7, 3, 9}, limits).center, (Vec2{-1, 11}));
    // Sharing nothing but the edge x = 10 counts as an intersection.
    EXPECT_TRUE(checkBoxIntersection({10, 0, 12, 2}, limits));
    EXPECT_FALSE(checkBoxIntersection({10, 0, 12, 2}, limits, 0, 0.5));
}

TEST(Collections, ListHasTwoCheckedEnds) {
    List<int> list;
    for (const int value : {1, 2, 3, 4}) list.push(value);
    // pop takes from the end opposite to push, so the oldest value comes first. each starts from
    // the newest and stops once its callback returns true, so 2 is not visited.
    EXPECT_EQ(list.pop(), 1);
    std::vector<int> seen;
    list.each([&](int value) { return seen.push_back(value), value == 3; });
    EXPECT_THAT(seen, ElementsAre(4, 3));
    list.clear();
    // On an empty list popleft gives nothing, whereas popright throws.
    EXPECT_FALSE(list.popleft());
    EXPECT_THROW(list.popright(), Error);
}

TEST(Collections, RemovalByValueTakesOneOccurrence) {
    std::vector list{10, 20, 30, 20};
    EXPECT_TRUE(removeElement(list, 20));
    // removeAt takes an index, not a value, and 20 is past the end.
    EXPECT_FALSE(removeElement(list, 0) || removeAt(list, 20));
    // Four values are read from index 2 on, going round at the end. That the list is now 10, 30,
    // 20 shows that the first 20 was removed.
    EXPECT_THAT(wraprange(list, 2, 4), ElementsAre(20, 10, 30, 20));

    ObjectPool<int> pool;
    EXPECT_TRUE(pool.add(1));
    EXPECT_FALSE(pool.add(1) || pool.remove(2));
}

TEST(Collections, StepsAndTogglesStayInRange) {
    StepControl steps(2);
    // Steps run from 1 to the given count, and moves beyond either end stay at that end.
    steps.backward();
    EXPECT_EQ(steps.step, 1);
    steps.setStep(7);
    steps.forward();
    EXPECT_EQ(steps.step, 2);
    EXPECT_FALSE(steps.canForward());

    Toggler toggler(1, 2);
    EXPECT_EQ(toggler.toggle(), 1);
    EXPECT_EQ(toggler.toggle(), 2);
}

}  // namespace
}  // namespace dz
