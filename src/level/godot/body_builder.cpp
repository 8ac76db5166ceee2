/*
 * Turns an exported fixture record into physics fixtures, and gives a display object a body with
 * the exported settings. `makeFixtures` settles one material from the record and the caller's
 * options, lets `ShapeScaler` turn the record's shape into a list of physics shapes, and pairs
 * each shape with a copy of that material. `addBody` then hands such a list to the physics and
 * applies the motion settings to the body it gets back.
 */
#include "level/godot/body_builder.h"

#include "engine/physics/physics.h"

namespace dz::godot {
namespace {

Fixture makeMaterial(Fixture material, const BodyOptions& options) {
    material.density = options.density.value_or(material.density);
    material.friction = options.friction.value_or(material.friction);
    material.bounce = options.bounce.value_or(material.bounce);
    material.isSensor = options.isSensor.value_or(material.isSensor);
    const CollisionFilter own = material.filter;
    // A whole `filter` wins over the three single values. Without it each value falls back on its
    // own: with only `mask` set, the category and group stay the record's.
    material.filter = options.filter.value_or(CollisionFilter{options.category.value_or(own.categoryBits),
                                                              options.mask.value_or(own.maskBits),
                                                              options.groupIndex.value_or(own.groupIndex)});
    return material;
}

/// Turns a record's shape into the physics' shapes.
struct ShapeScaler {
    using Shapes = std::vector<FixtureShape>;
    Vec2 scale;

    std::vector<Vec2> scaled(std::span<const Vec2> points) const {
        std::vector<Vec2> result;
        for (const Vec2 point : points) result.push_back(point * scale);
        return result;
    }

    // A record without a shape yields no fixtures at all, not one with an empty shape.
    Shapes operator()(std::monostate) const { return {}; }
    Shapes operator()(const Triangles& triangles) const {
        Shapes shapes;
        for (const Triangle& triangle : triangles) shapes.push_back(FixturePolygon{scaled(triangle)});
        return shapes;
    }
    /// These are exported at their final size.
    Shapes operator()(const Polygons& polygons) const { return {polygons.begin(), polygons.end()}; }
    Shapes operator()(const FixtureBox& box) const {
        // A flip on one axis reverses the sense of rotation, so a box at angle 30 under scale (-1,
        // 1) ends at -30. Flips on both axes amount to a half turn, which leaves the angle as it
        // is.
        const bool isMirrored = (scale.x > 0) != (scale.y > 0);
        return {FixtureBox{box.halfWidth * std::abs(scale.x), box.halfHeight * std::abs(scale.y), box.center * scale,
                           isMirrored ? -box.angle : box.angle}};
    }
    Shapes operator()(const FixtureCircle& circle) const {
        // A circle cannot become an ellipse, so its radius follows x alone: radius 5 under scale
        // (2, 3) becomes 10, while the centre is scaled on both axes.
        return {FixtureCircle{circle.radius * std::abs(scale.x), circle.center * scale}};
    }
    Shapes operator()(Radius radius) const { return (*this)(FixtureCircle{radius.radius}); }
    Shapes operator()(const FixtureChain& chain) const { return {FixtureChain{scaled(chain.points)}}; }
};

}  // namespace

std::vector<Fixture> makeFixtures(const FixtureRecord& record, Vec2 scale, const BodyOptions& options) {
    // Customed shapes ignore the object's scale, flips included; a chain is the exception and is
    // still scaled.
    const bool keepsSize = record.isCustomed && !std::holds_alternative<FixtureChain>(record.shape);
    const Fixture material = makeMaterial(record.material, options);
    std::vector<Fixture> fixtures;
    for (FixtureShape& shape : std::visit(ShapeScaler{keepsSize ? Vec2{1, 1} : scale}, record.shape)) {
        fixtures.emplace_back(material).shape = std::move(shape);
    }
    return fixtures;
}

Body& addBody(DisplayObject& object, const PhysicProperties& properties, const std::vector<Fixture>& fixtures) {
    Body& body = physics().addBody(object, properties.objectType, fixtures);
    body.setFixedRotation(properties.fixedRotation);
    body.setBullet(properties.isBullet);
    body.setSleepingAllowed(properties.canSleep);
    body.setLinearDamping(properties.linearDamping);
    body.setAngularDamping(properties.angularDamping);
    body.setAngularVelocity(properties.angularVelocity);
    body.setGravityScale(properties.gravityScale);
    body.setLinearVelocity(properties.linearVelocity);
    return body;
}

}  // namespace dz::godot
