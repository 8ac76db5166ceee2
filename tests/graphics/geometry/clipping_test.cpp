/*
 * Runs unions and subtractions on outlines whose resulting area is known and measures what comes
 * back. Fixed cases pin down winding and holes; the random ones keep an expected area alongside.
 * Adding up a result's triangles also checks that its rings and holes fit together.
 */
#include "graphics/geometry/clipping.h"

#include "engine/core/random.h"
#include "engine/geometry/triangulate.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using geometry::Ring;

Ring box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Signed areas are added, so a triangle turned the wrong way lowers the total instead of passing
// unnoticed.
double triangulatedArea(const clipping::Area& area) {
    double total = 0;
    for (const auto& triangle : geometry::triangulate(area).triangles()) total += geometry::signedArea(triangle);
    return total;
}

TEST(Clipping, AMirroredRingAddsToTheUnion) {
    // With left 15 and right 5 the second box turns the other way, so its own signed area is -100.
    const auto united = clipping::unite(std::vector{box(0, 0, 10, 10), box(15, 0, 5, 10)});
    ASSERT_EQ(united.size(), 1u);
    EXPECT_EQ(united[0].outer.size(), 4u);
    EXPECT_EQ(geometry::signedArea(united[0].outer), 150);
}

TEST(Clipping, EachHoleIsTiedToTheRingAroundIt) {
    auto area = clipping::subtract({{box(0, 0, 100, 100)}}, box(10, 10, 90, 90));
    // The island lies in the hole, clear of the frame: the frame keeps 10000 - 6400 = 3600, the
    // island 1600 - 100 = 1500.
    area.push_back({box(30, 30, 70, 70)});
    area = clipping::subtract(area, box(45, 45, 55, 55));
    ASSERT_EQ(area.size(), 2u);
    EXPECT_EQ(std::min(geometry::area(area[0]), geometry::area(area[1])), 1500);
    EXPECT_EQ(triangulatedArea(area), 3600 + 1500);
    EXPECT_TRUE(clipping::subtract(area, clipping::Area{{box(0, 0, 100, 100)}}).empty());
}

TEST(Clipping, BricksOnAGridUniteAndTriangulateToTheirOwnArea) {
    Random random;
    for (int round = 0; round < 500; ++round) {
        std::vector<Ring> bricks;
        double expected = 0;
        for (int cell = 0; cell < 100; ++cell) {
            if (!random.chance(0.7)) continue;
            const Vec2 corner = Vec2(cell % 10, cell / 10) * 40;
            Ring& brick = bricks.emplace_back(box(corner.x, corner.y, corner.x + 40, corner.y + 40));
            if (random.chance(0.3)) brick.erase(brick.begin() + random.integer(0, 3));
            // Bricks share edges but never overlap, so the sum is the union's area: 1600 for a
            // whole brick, 800 for one short of a corner.
            expected += geometry::signedArea(brick);
        }
        ASSERT_EQ(triangulatedArea(clipping::unite(bricks)), expected) << round;
    }
}

TEST(Clipping, GroundStaysSoundThroughHundredsOfScoops) {
    Random random;
    clipping::Area ground{{box(0, 0, 3000, 800)}};
    double before = 3000 * 800;
    for (int scoop = 0; scoop < 300; ++scoop) {
        const Vec2 center{random.between(0, 3000), random.between(0, 800)};
        const double rotation = random.between(0, 360);
        Ring bucket = box(-60, -35, 60, 35);
        for (Vec2& point : bucket) point = center + point.rotatedDegrees(rotation);
        ground = clipping::subtract(ground, bucket);

        double left = 0;
        for (const auto& polygon : ground) left += geometry::area(polygon);
        // A bucket covers 120 * 70 = 8400 but may overhang the ground or an old scoop, so the loss
        // must lie from 0 to 8400, give or take 10.
        ASSERT_NEAR(before - left, 4200, 4210) << scoop;
        if (scoop % 10 == 0) {
            ASSERT_NEAR(triangulatedArea(ground), left, 1) << scoop;
        }
        before = left;
    }
}

}  // namespace
}  // namespace dz
