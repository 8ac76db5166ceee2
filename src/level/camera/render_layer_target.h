#pragma once

#include "engine/display/rect_shape.h"
#include "graphics/render_layer.h"
#include "level/camera/camera_layer.h"

namespace dz {

/// A RenderLayer that the camera keeps up to date:
/// `layer.attach<RenderedLayer>(std::make_shared<RenderLayerTarget>(layer, parent))`.
class RenderLayerTarget final : public LayerTarget, public RenderLayer {
public:
    using RenderLayer::RenderLayer;

    DisplayObject& view() override { return getView(); }
    void update() override { RenderLayer::update(); }
    void fitPosition(Vec2 shift, Vec2 scale) override { RenderLayer::fitPosition(shift, scale); }
    void removeSelf() override { RenderLayer::removeSelf(); }
};

}  // namespace dz
