#pragma once

#include "engine/display/shape.h"

namespace dz {

/// A rectangle, and with a picture for its fill an image. An image is named after its file.
class RectShape : public Shape {
public:
    explicit RectShape(Vec2 size) : Shape(size) {}
    RectShape(Vec2 size, Color color);
    /// An image at a stated size, whatever the picture's pixels. These throw when the texture is null.
    RectShape(TextureRef texture, Vec2 size) : RectShape(TextureRegion{std::move(texture)}, size) {}
    RectShape(TextureRegion frame, Vec2 size);
    /// An image at the texture's own size.
    explicit RectShape(const TextureRef& texture) : RectShape(texture, texture ? texture->size() : Vec2{}) {}

    void draw(Painter& painter, const Placement& placement) const override;
};

}  // namespace dz
