/*
 * Pins the sign, axis and rounding conventions of the vector helpers by calling them on small
 * literals.
 */
#include "graphics/geometry/vector_ops.h"

#include "support/engine/engine_test.h"

namespace dz::vector_ops {
namespace {

TEST(VectorOps, PositiveAnglesTurnClockwiseOnTheScreen) {
    EXPECT_DOUBLE_EQ(angle({0, 1}), 90);
    EXPECT_DOUBLE_EQ(angle_between({0, 1}, {5, 0}), -90);
    EXPECT_THAT(rotate(PI / 2, {1, 2}), IsNear(Vec2{-2, 1}));
}

TEST(VectorOps, ProjectsMirrorsAndNormalises) {
    EXPECT_EQ(project({3, 1}, {2, 2}), (Vec2{2, 2}));
    // Mirroring is across the line through the second vector: twice the projection (2, 2) less (3,
    // 1) is (1, 3).
    EXPECT_EQ(mirror({3, 1}, {2, 2}), (Vec2{1, 3}));
    EXPECT_EQ(normalize2({3, 4}).length, 5);
    EXPECT_EQ(normalize2({}).direction, Vec2{});
}

TEST(VectorOps, ComparesAndPrints) {
    EXPECT_TRUE(lt({1, 5}, {2, 3}));
    EXPECT_FALSE(le({1, 5}, {2, 3}));
    EXPECT_EQ(str({-0.0, 0.1 + 0.2}), "(0,0.3)");
}

}  // namespace
}  // namespace dz::vector_ops
