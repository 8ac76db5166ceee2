#include <gtest/gtest.h>

#include "engine/core/transform.h"

namespace dz {
namespace {

// An angle that keeps growing, such as that of a wheel, turns things as its part of a turn does.
TEST(TransformTest, WholeTurnsComeOffAnAngleExactly) {
    for (const double degrees : {30.0, -150.0, 179.5}) {
        const Transform once = Transform::from({2, 3}, degrees, {1, 2});
        for (const double turns : {1.0, -1.0, 7.0, -250.0, 1e6}) {
            EXPECT_EQ(Transform::from({2, 3}, degrees + 360 * turns, {1, 2}), once) << degrees << " " << turns;
        }
    }
}

}  // namespace
}  // namespace dz
