#include "graphics/geometry/polygon/exact_cross.h"

#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dz::polygon {
namespace {

/// Every double from 0.5 to 4 is a whole multiple of this, so that the cross product of such points can be worked out
/// in integers without loss.
constexpr double UNIT = 0x1p-53;

int integerSign(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto units = [](double v) { return static_cast<__int128>(std::llround(v / UNIT)); };
    const __int128 product =
        (units(b.x) - units(a.x)) * (units(d.y) - units(c.y)) - (units(b.y) - units(a.y)) * (units(d.x) - units(c.x));
    return product > 0 ? 1 : product < 0 ? -1 : 0;
}

int sign(double v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

TEST(ExactCross, GivesTheSignOfTheExactProductForPointsAFewUnitsOffALine) {
    Random random(3);
    const auto nudged = [&](double v) {
        for (int steps = random.integer(-2, 2); steps != 0; steps += steps > 0 ? -1 : 1)
            v = std::nextafter(v, steps > 0 ? 4.0 : 0.5);
        return v;
    };
    // A point on the line through a and b, within a few units of the last place.
    const auto nearLine = [&](Vec2 a, Vec2 b) {
        const double t = random.between(0, 1);
        return Vec2{nudged(a.x + t * (b.x - a.x)), nudged(a.y + t * (b.y - a.y))};
    };
    int roundingMisleads = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vec2 a{random.between(0.5, 4), random.between(0.5, 4)}, b{random.between(0.5, 4), random.between(0.5, 4)};
        // Either the side of a point, or the turn between a and b's direction and a nearly parallel one.
        const bool side = random.chance(0.5);
        const Vec2 c = side ? a : nearLine(a, b), d = nearLine(a, b);
        const int expected = integerSign(a, b, c, d);
        EXPECT_EQ(sign(exactCross(a, b, c, d)), expected) << i;
        const double plain = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
        if (sign(plain) != expected) ++roundingMisleads;
    }
    // The cases reach where plain floating point gets the sign wrong.
    EXPECT_GT(roundingMisleads, 100);
}

TEST(ExactCross, IsZeroForPointsOnOneLineAndKeepsLargeProductsAsTheyAre) {
    const Vec2 a{0.1, 0.1}, b{0.3, 0.3}, c{1e15 + 0.1, 1e15 + 0.1};
    EXPECT_EQ(exactCross(a, b, a, c), 0);
    EXPECT_EQ(exactCross(a, b, b, a), 0);
    EXPECT_EQ(exactCross({0, 0}, {2, 0}, {0, 0}, {0, 3}), 6);
    EXPECT_EQ(exactCross({0, 0}, {0, 3}, {0, 0}, {2, 0}), -6);
}

}  // namespace
}  // namespace dz::polygon
