// Inputs that no caller should give, and some that rounding makes hard: every operation still ends, with finite
// points only.
#include "graphics/geometry/polygon/boolean_ops.h"

#include "engine/core/random.h"
#include "support/graphics/polygon_shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dz::polygon {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// Equal, counting a point that is not a number as equal to itself.
bool identical(const Geometry& a, const Geometry& b) {
    // Forms are compared first because the branches below read both sides as the same kind.
    if (a.isRing() != b.isRing()) return false;
    if (a.isRing()) {
        return std::ranges::equal(a.ring(), b.ring(), [](Vec2 p, Vec2 q) {
            // Comparing bits lets a NaN match itself, which == would deny. It is also stricter
            // elsewhere: 0.0 and -0.0 differ.
            return std::bit_cast<std::array<std::uint64_t, 2>>(p) == std::bit_cast<std::array<std::uint64_t, 2>>(q);
        });
    }
    return std::ranges::equal(a.list(), b.list(), identical);
}

Vec2 oddPoint(Random& random) {
    switch (random.integer(0, 9)) {
        case 0: return {NOT_A_NUMBER, random.between(0, 4)};
        case 1: return {random.between(0, 4), random.chance(0.5) ? INFINITE : -INFINITE};
        // Products of two such coordinates overflow to infinity, though each one is finite by
        // itself.
        case 2: return {1e300 * random.between(-1, 1), 1e300 * random.between(-1, 1)};
        // Here the products underflow to zero, so distinct points can look as if they lie on one
        // line.
        case 3: return {random.between(0, 4) * 1e-300, 0};
        // Nearly on the line y = x, as slivers are.
        case 4: {
            const double t = random.between(0, 4);
            return {t, t + random.between(-1, 1) * 1e-13};
        }
        default: return {random.between(0, 4), random.between(0, 4)};
    }
}

// May return an empty ring or one with too few points to enclose anything. Repeated points and a
// closing copy of the first are mixed in at random.
Ring oddRing(Random& random) {
    Ring ring;
    for (int i = random.integer(0, 6); i > 0; --i) {
        ring.push_back(oddPoint(random));
        if (random.chance(0.2)) ring.push_back(ring.back());
    }
    if (!ring.empty() && random.chance(0.5)) ring.push_back(ring.front());
    return ring;
}

Geometry oddGeometry(Random& random, int depth = 0) {
    // The depth limit ends the recursion: lists can stand at depths 0 to 2, and whatever is made
    // at depth 3 is a ring.
    if (depth > 2 || random.chance(0.3)) return oddRing(random);
    Geometries list;
    for (int i = random.integer(0, 3); i > 0; --i) list.push_back(oddGeometry(random, depth + 1));
    return list;
}

TEST(BooleanOpsFuzz, OddInputsEndWithFinitePoints) {
    Random random(11);
    for (int round = 0; round < 3000; ++round) {
        const Geometry subject = oddGeometry(random), clipping = oddGeometry(random);
        for (const Operation operation :
             {Operation::INTERSECTION, Operation::UNION, Operation::DIFFERENCE, Operation::XOR}) {
            const auto result = boolean(subject, clipping, operation);
            // The inputs themselves come back, as given, where the operation needs no sweep.
            if (result && !identical(*result, subject) && !identical(*result, clipping) &&
                !identical(*result, concat(subject, clipping))) {
                ASSERT_TRUE(allFinite(*result)) << round << " " << int(operation) << "\n"
                                                << describe(subject) << "\n"
                                                << describe(clipping) << "\n"
                                                << describe(*result);
            }
        }
    }
}

TEST(BooleanOpsFuzz, PointsThatAreNotFiniteAreLeftOut) {
    // Each ring is a plain square with one bad point slipped in between two good corners. Dropping
    // just that point restores the squares 0 to 2 and 1 to 3, which share 1 to 2; dropping the
    // whole ring would leave nothing to cut.
    const Ring square{{0, 0}, {2, 0}, {2, 2}, {NOT_A_NUMBER, 1}, {0, 2}};
    const auto cut = intersection(square, Ring{{1, 1}, {3, 1}, {3, INFINITE}, {3, 3}, {1, 3}});
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, Geometry(Geometries{Ring{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}}));
}

TEST(BooleanOpsFuzz, RandomPolygonsOfManySidesEnd) {
    Random random(5);
    for (int round = 0; round < 6; ++round) {
        Ring a, b;
        // Corners drawn at random make rings that cross themselves many times. With 400 sides
        // there are 79800 pairs that might meet, so a few rounds are enough to load the sweep.
        for (int i = 0; i < 200; ++i) a.push_back({random.between(0, 100), random.between(0, 100)});
        for (int i = 0; i < 200; ++i) b.push_back({random.between(0, 100), random.between(0, 100)});
        for (const Operation operation :
             {Operation::INTERSECTION, Operation::UNION, Operation::DIFFERENCE, Operation::XOR}) {
            const auto result = boolean(a, b, operation);
            // Checked before the result is read, as an empty optional must not be dereferenced.
            ASSERT_TRUE(result);
            ASSERT_TRUE(allFinite(*result));
        }
    }
}

}  // namespace
}  // namespace dz::polygon
