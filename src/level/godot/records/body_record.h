#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/fixture.h"

namespace dz::godot {

using Triangle = std::array<Vec2, 3>;
using Triangles = std::vector<Triangle>;
using Polygons = std::vector<FixturePolygon>;

/// A circle on the object's origin.
struct Radius {
    double radius = 0;
};

struct FixtureRecord {
    /// Everything but its shape counts.
    Fixture material;
    /// The shape is used as it stands, without the object's scale and mirroring.
    bool isCustomed = false;
    std::variant<std::monostate, Triangles, Polygons, FixtureBox, FixtureCircle, Radius, FixtureChain> shape;
};

/// What a terrain's body is made from.
enum class FixtureType { Polygon, Edge, Box, Circle, Track };

/// The description of a body. An object that is to have none has no description.
struct PhysicProperties {
    BodyType objectType = BodyType::Static;
    FixtureType fixtureType = FixtureType::Edge;
    std::vector<FixtureRecord> fixtures;
    bool fixedRotation = false;
    bool isBullet = false;
    bool canSleep = true;
    double linearDamping = 0;
    double angularDamping = 0;
    double angularVelocity = 0;
    double gravityScale = 1;
    Vec2 linearVelocity;
};

}  // namespace dz::godot
