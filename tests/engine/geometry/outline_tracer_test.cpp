/*
 * Paints small alpha images from a predicate, traces them and checks the ring that comes back by
 * its corners, its signed area and its triangulation. The last test hands noise through tracer and
 * triangulator in turn, so it fails if either mishandles a ring.
 */
#include "engine/geometry/outline_tracer.h"

#include "engine/core/random.h"
#include "engine/geometry/triangulate.h"

#include <gmock/gmock.h>

namespace dz::geometry {
namespace {

// Fills the image row by row, one byte for each pixel: with size 100, i = 203 is x = 3, y = 2.
Ring trace(int size, double coarseness, const std::function<bool(int, int)>& isOpaque) {
    std::vector<std::uint8_t> alpha;
    for (int i = 0; i < size * size; ++i) alpha.push_back(isOpaque(i % size, i / size) ? 255 : 0);
    return traceOutline({alpha.data(), size, size, 1, size_t(size)}, coarseness);
}

TEST(OutlineTracer, FollowsTheLargestBlobAndIgnoresItsHoles) {
    const Ring ring = trace(100, 4, [](int x, int y) {
        const bool isSpeck = x > 90 && y < 5;
        const bool isHole = x > 5 && x < 20 && y > 70 && y < 90;
        return isSpeck || ((x < 40 || y >= 60) && !isHole);
    });
    EXPECT_THAT(ring, testing::UnorderedElementsAre(Vec2{0, 0}, Vec2{40, 0}, Vec2{40, 60}, Vec2{100, 60},
                                                    Vec2{100, 100}, Vec2{0, 100}));
    // The column gives 40 * 100 and the foot 60 * 40; the hole is not taken off.
    EXPECT_EQ(signedArea(ring), 6400);
}

TEST(OutlineTracer, CoarsenessSavesPointsButNeverCostsTheShape) {
    const auto disc = [](int x, int y) { return std::hypot(x - 99.5, y - 99.5) < 100; };
    EXPECT_GT(trace(200, 1, disc).size(), trace(200, 8, disc).size());
    // However coarse, the ring may lose only about 8% of the disc's area.
    EXPECT_NEAR(signedArea(trace(200, 1e9, disc)), PI * 1e4, 2600);
    EXPECT_EQ(signedArea(trace(9, 32, [](int x, int y) { return x == 3 && y == 3; })), 1);
    EXPECT_TRUE(trace(9, 4, [](int, int) { return false; }).empty());
}

TEST(OutlineTracer, NoiseGivesSimpleRings) {
    Random random;
    for (int round = 0; round < 200; ++round) {
        const Ring ring = trace(24, round % 8, [&](int, int) { return random.chance(0.6); });
        ASSERT_FALSE(crossesItself(ring));
        double covered = 0;
        for (const Triangle& triangle : triangulate(ring).triangles()) covered += signedArea(triangle);
        // An empty ring would pass the next comparison as 0 == 0.
        ASSERT_GT(covered, 0);
        ASSERT_EQ(covered, signedArea(ring));
    }
}

}  // namespace
}  // namespace dz::geometry
