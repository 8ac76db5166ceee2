#include <gtest/gtest.h>

#include "engine/core/transform.h"

namespace dz {
namespace {

TEST(AngleTest, SineAndCosineAreExactAtQuarterTurnsAndCloseEverywhereElse) {
    constexpr double EXACT[][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int quarters = -9; quarters <= 9; ++quarters) {
        const auto [sin, cos] = sinCosDegrees(90.0 * quarters);
        EXPECT_EQ(sin, EXACT[(quarters % 4 + 4) % 4][0]) << quarters;
        EXPECT_EQ(cos, EXACT[(quarters % 4 + 4) % 4][1]) << quarters;
    }
    // Whole turns come off the library's angle exactly, so that it is as precise as it can be.
    for (double degrees = -1000; degrees < 1000; degrees += 0.37) {
        const auto [sin, cos] = sinCosDegrees(degrees);
        const double radians = toRadians(std::remainder(degrees, 360));
        ASSERT_NEAR(sin, std::sin(radians), 5e-16) << degrees;
        ASSERT_NEAR(cos, std::cos(radians), 5e-16) << degrees;
    }
    for (const double degrees : {1e-300, 44.999999, 45.0, 1e7 + 0.3, 1e20}) {
        const auto [sin, cos] = sinCosDegrees(degrees);
        EXPECT_NEAR(sin * sin + cos * cos, 1, 1e-15) << degrees;
    }
    EXPECT_TRUE(std::isnan(sinCosDegrees(NAN).sin));
}

// An angle that keeps growing, such as that of a wheel, turns things as its part of a turn does.
TEST(AngleTest, WholeTurnsComeOffAnAngleExactly) {
    for (const double degrees : {30.0, -150.0, 179.5}) {
        const Transform once = Transform::from({2, 3}, degrees, {1, 2});
        for (const double turns : {1.0, -1.0, 7.0, -250.0, 1e6}) {
            EXPECT_EQ(Transform::from({2, 3}, degrees + 360 * turns, {1, 2}), once) << degrees << " " << turns;
        }
    }
}

}  // namespace
}  // namespace dz
