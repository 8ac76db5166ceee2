#include "graphics/curves/convex_hull.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz::convex_hull {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(ConvexHull, GiftWrappingRunsClockwiseAndEndsWithTheFirstLeftmostPoint) {
    struct Case {
        std::vector<Vec2> points, hull;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {0, 10}}, {{10, 0}, {0, 10}, {0, 0}}},
        {{{0, 10}, {10, 0}, {0, 0}}, {{0, 0}, {10, 0}, {0, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        // Inner points are left out.
        {{{5, 5}, {0, 0}, {3, 6}, {10, 0}, {10, 10}, {0, 10}, {6, 2}}, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        // Repeated points count once, and of collinear ones the farthest is taken.
        {{{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 0}, {0, 10}}, {{10, 0}, {0, 10}, {0, 0}}},
        {{{0, 0}, {1, 0}, {2, 0}}, {{2, 0}, {0, 0}}},
    };
    for (const Case& test : cases) {
        const auto hull = jarvis(test.points);
        ASSERT_TRUE(hull);
        EXPECT_THAT(*hull, ElementsAreArray(test.hull));
    }
}

TEST(ConvexHull, TooFewPointsHaveNone) {
    EXPECT_FALSE(jarvis({{0, 0}, {1, 1}}));
    EXPECT_FALSE(jarvis({{0, 0}, {1, 1}, {0, 0}}));
}

TEST(ConvexHull, AStartInsideAVerticalEdgeStillComesRound) {
    // The first leftmost point lies between two others of the same x.
    const auto hull = jarvis({{0, 5}, {0, 0}, {10, 5}, {0, 10}});
    ASSERT_TRUE(hull);
    EXPECT_EQ(hull->size(), 3u);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{10, 5}, Vec2{0, 10}}) {
        EXPECT_NE(std::find(hull->begin(), hull->end(), corner), hull->end());
    }
}

}  // namespace
}  // namespace dz::convex_hull
