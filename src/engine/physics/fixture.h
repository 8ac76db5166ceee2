#pragma once

#include "engine/core/vec2.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace dz {

/// Two fixtures of one group other than 0 always collide when it is positive and never when it is negative.
/// Otherwise each one's category must be in the other's mask.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 65535;
    std::int16_t groupIndex = 0;

    bool operator==(const CollisionFilter&) const = default;
};

/// The object's own unscaled box.
struct ObjectBox {};

struct FixtureBox {
    double halfWidth = 0;
    double halfHeight = 0;
    Vec2 center{};
    double angle = 0;  ///< degrees
};

struct FixtureCircle {
    double radius = 0;
    Vec2 center{};
};

/// A filled outline, running either way. It may be concave and have any number of points, such as a traced picture.
struct FixturePolygon {
    std::vector<Vec2> points;
};

/// A line without mass that collides from both sides.
struct FixtureChain {
    std::vector<Vec2> points;
    bool isClosed = false;
};

/// In content units from the object's position. The object's scale is not applied.
using FixtureShape = std::variant<ObjectBox, FixtureBox, FixtureCircle, FixturePolygon, FixtureChain>;

/// One element of a body. A shape too small or thin to simulate is left out, but keeps its place in the numbering.
struct Fixture {
    FixtureShape shape{};
    double density = 1;  ///< kg a square metre
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false;
    CollisionFilter filter{};
};

}  // namespace dz
