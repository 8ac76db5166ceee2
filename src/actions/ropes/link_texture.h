#pragma once

#include <optional>
#include <string>

#include "engine/physics/fixture.h"
#include "level/godot/records/records.h"

namespace dz {

class GodotSprite;
class Group;
class Shape;

/// What the links of a rope or a belt are copies of: a listed picture, or a sprite of the level with its own body.
class LinkTexture {
public:
    /// Links are drawn this much longer than they are, so that no gaps open at the joints.
    static constexpr double OVERLAP = 8;
    /// For a picture's links, whose body is a box.
    static Fixture defaultMaterial();

    /// Throws when the picture is not listed.
    explicit LinkTexture(std::string path, Fixture material = defaultMaterial());
    explicit LinkTexture(const GodotSprite& sprite);

    Vec2 size() const { return size_; }
    /// A link without a body, on top of `parent`.
    Shape& addLink(Group& parent) const;
    /// Gives a link that is in its place a dynamic body, with the texture's shape stretched by `scale`.
    void addBody(Shape& link, Vec2 scale) const;

private:
    std::string path_;
    Fixture material_;
    std::optional<godot::SpriteRecord> sprite_;
    Vec2 size_;
};

/// Puts the middle of a link half way between two points, and turns it along them.
void layLink(Shape& link, Vec2 from, Vec2 to);

}  // namespace dz
