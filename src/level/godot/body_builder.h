#pragma once

#include <optional>
#include <span>
#include <vector>

#include "level/godot/records/body_record.h"

namespace dz {

/// Each value that is set replaces the description's own in every fixture.
struct BodyOptions {
    std::optional<double> density = {};
    std::optional<std::uint16_t> category = {};
    std::optional<std::uint16_t> mask = {};
    std::optional<std::int16_t> groupIndex = {};

    // Only physic groups heed the rest.
    /// Takes the place of `category`, `mask` and `groupIndex`.
    std::optional<CollisionFilter> filter = {};
    std::optional<double> friction = {};
    std::optional<double> bounce = {};
    std::optional<bool> isSensor = {};
    bool isBullet = false;
};

/// The side of a sprite, physic group or terrain that can make a body for it. Ask for it with `as<BodyBuilder>()`.
class BodyBuilder {
public:
    /// The exported description; it stays for the next build when the body is removed.
    std::optional<godot::PhysicProperties> physicProperties;

    /// Makes the body from `physicProperties`, where the object stands and at its present scale. Does nothing when
    /// there is no description.
    void createPhysicObjectForSprite(const BodyOptions& options = {}) {
        if (physicProperties) createPhysicObjectForSprite(*physicProperties, options);
    }
    void createPhysicObjectForSprite(const godot::PhysicProperties& properties, const BodyOptions& options = {}) {
        buildBody(properties, options);
    }

protected:
    explicit BodyBuilder(std::optional<godot::PhysicProperties> properties) : physicProperties(std::move(properties)) {}
    ~BodyBuilder() = default;

    virtual void buildBody(const godot::PhysicProperties& properties, const BodyOptions& options) = 0;
};

namespace godot {

/// The fixtures of one record on an object with this scale, flips included.
std::vector<Fixture> makeFixtures(const FixtureRecord& record, Vec2 scale, const BodyOptions& options);

/// Adds a body of the described type and settings with these fixtures.
Body& addBody(DisplayObject& object, const PhysicProperties& properties, const std::vector<Fixture>& fixtures);

}  // namespace godot
}  // namespace dz
