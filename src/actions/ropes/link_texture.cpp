/*
 * Makes rope and belt links from a listed picture or from a copied sprite record. The caller adds
 * a link, lays it between two points and only then gives it a body. A sprite record without
 * physics properties gets the default material.
 */
#include "actions/ropes/link_texture.h"

#include "engine/physics/physics.h"
#include "graphics/image.h"
#include "level/godot/godot_sprite.h"

namespace dz {

Fixture LinkTexture::defaultMaterial() {
    return {.density = 5, .friction = 0.2, .bounce = 0, .filter = {.groupIndex = -10}};
}

LinkTexture::LinkTexture(std::string path, Fixture material)
    : path_(std::move(path)), material_(std::move(material)), size_(images().requireImageInfo(path_)) {}

LinkTexture::LinkTexture(const GodotSprite& sprite)
    : sprite_(sprite.godotData()), size_(sprite.size() * Vec2{std::abs(sprite.xScale()), std::abs(sprite.yScale())}) {
    require(size_.x >= 1, "{} is too narrow to make links of", sprite.name());
}

Shape& LinkTexture::addLink(Group& parent) const {
    if (!sprite_) return images().newImageRect(parent, path_);
    auto& link = parent.add<GodotSprite>(*sprite_);
    link.setScale(1);
    link.setSize(size_);
    link.setVisible(true);
    return link;
}

void LinkTexture::addBody(Shape& link, Vec2 scale) const {
    if (!sprite_ || !sprite_->physicProperties) {
        physics().addBody(link, BodyType::Dynamic, sprite_ ? defaultMaterial() : material_);
        return;
    }
    // The builder runs while the link is scaled, so the shape takes on the stretch. The scale then
    // returns to 1, because the caller sets the drawn length through the width.
    link.setScaleXY(scale * size_ / sprite_->size);
    link.as<BodyBuilder>()->createPhysicObjectForSprite();
    link.setScale(1);
    link.body()->setType(BodyType::Dynamic);
    link.body()->setSensor(false);
}

void layLink(Shape& link, Vec2 from, Vec2 to) {
    link.setPosition(lerp(from, to, 0.5));
    link.setRotation((to - from).angleDegrees());
}

}  // namespace dz
