/*
 * Moves a layer into a canvas and puts a view of that canvas at the layer's former place in the
 * drawing order. The constructor carries over the position and scale the layer had on the stage,
 * since inside the canvas its former ancestors no longer act on it. Afterwards the view stays
 * centred on the screen, and camera movement is applied to the layer inside.
 */
#include "graphics/render_layer.h"

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/platform/screen.h"

namespace dz {
namespace {

constexpr Vec2 CONTENT_CENTER = CONTENT_SIZE / 2;

}  // namespace

RenderLayer::RenderLayer(Group& childLayer, Group& parent, double scale)
    : texture_(Canvas::create(layout().size())),
      view_(parent.add<RectShape>(texture_)),
      childLayer_(childLayer),
      scale_(scale) {
    // When the layer is not a direct child of parent, the view goes in at index 0.
    parent.insert(std::max(parent.indexOf(childLayer), 0), *view_);
    view_->setScale(1 / scale);
    centerView();

    // The canvas stands for the stage, with its origin moved to the centre.
    const Vec2 originOnStage = childLayer.localToContent();
    // The ancestors must be walked and the stage origin read before draw takes the layer away from
    // them.
    for (const Group* above = childLayer.parent(); above; above = above->parent()) {
        childLayer.scale(above->xScale(), above->yScale());
    }
    texture_->draw(childLayer);
    // By now localToContent gives the place inside the canvas, so the difference is the shift
    // still needed.
    childLayer.translate(originOnStage - CONTENT_CENTER - childLayer.localToContent());
    update();
}

void RenderLayer::update() {
    if (texture_) texture_->invalidateCache();
}

void RenderLayer::fitPosition(Vec2 offset, Vec2 zoom) {
    if (!view_ || !childLayer_) return;
    centerView();
    // With a zoom of 2 the view halves and the layer doubles. Both changes multiply onto the
    // present scale, so repeated calls accumulate; neither component of zoom may be 0.
    view_->scale(1 / zoom.x, 1 / zoom.y);
    childLayer_->translate(offset);
    childLayer_->scale(zoom.x, zoom.y);
}

void RenderLayer::setShader(const std::function<void(RectShape&)>& apply) {
    if (apply) apply(getView());
}

void RenderLayer::removeSelf() {
    if (texture_) texture_->cache().removeChildren();
    if (view_) view_->removeSelf();
    texture_.reset();
}

Group& RenderLayer::getGroup() const {
    require(texture_, "use of a render layer that has been removed");
    return texture_->cache();
}

void RenderLayer::centerView() {
    view_->setPosition(view_->parent()->contentToLocal(CONTENT_CENTER));
}

}  // namespace dz
