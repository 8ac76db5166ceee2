/*
 * Composes a template, a layer of finished paint and the stroke in progress into one texture for
 * display. Tracked stamps go into the stroke texture, while eraser marks and untracked objects go
 * directly into the paint layer. Each change has to be followed by a redraw of the composite,
 * which reads the other two.
 */
#include "painting/dual_render_texture.h"

#include "engine/display/rect_shape.h"
#include "engine/engine.h"

namespace dz {

DualRenderTexture::DualRenderTexture(Vec2 size, TextureRef templateTexture, std::function<bool(Vec2)> shape,
                                     std::optional<BaseBrush> brush)
    : TestCanvas(size, std::move(brush)), matTexture_(std::move(templateTexture)), shape_(std::move(shape)) {}

void DualRenderTexture::init(Vec2 size) {
    texture1_ = Canvas::create(size);
    texture_ = Canvas::create(size);
    paintArea_ = engine().stage().add<RectShape>(texture_, size);
    if (matTexture_) {
        auto& picture = engine().stage().add<RectShape>(matTexture_, matTexture_->size());
        // The order of the draws into the composite sets the stacking: template, then paint, then
        // the stroke.
        texture1_->draw(picture);
        template_ = picture;
    }
    texture1_->draw(*paintArea_);
    view_ = add<RectShape>(texture1_, size);
    makeStandIn(*this);
    texture1_->draw(*standInView_);
    mode = "draw";
    invalidate();
}

void DualRenderTexture::paint(DisplayObject& object, Vec2 point) {
    placeInto(object, point, *view_, true, false);
    const bool toPaint = brush.isEraserMode() || noTracking;
    // Objects that bypass the stroke texture get the brush's total alpha here: 0.5 with a total of
    // 0.6 becomes 0.3.
    if (noTracking && !brush.isEraserMode()) object.setAlpha(object.alpha() * brush.totalAlpha);
    (toPaint ? *texture_ : *standInTexture_).draw(object);
    // Once set, it stays set through later calls that paint directly.
    strokeHasStamps_ = strokeHasStamps_ || !toPaint;
    invalidate();
}

void DualRenderTexture::invalidate() {
    standInTexture_->invalidate();
    texture_->invalidate();
    // Comes last, so that the composite is redrawn from refreshed layers.
    texture1_->invalidateCache();
}

bool DualRenderTexture::touch(const TouchEvent& event) {
    // Without a shape no touch is accepted.
    if (!drawable || !shape_) return false;
    return touchInside(event, shape_, *this);
}

void DualRenderTexture::clear() {
    // Everything the paint layer held goes; the layer is drawn again from nothing.
    texture_->cache().removeChildren();
    texture_->invalidateCache();
    texture1_->invalidateCache();
}

void DualRenderTexture::setTemplate(DisplayObject& object) {
    // Setting the same object again must not remove it first.
    if (template_ && template_.get() != &object) template_->removeSelf();
    texture1_->cache().insert(0, object);
    template_ = object;
}

void DualRenderTexture::setBlendMode(BlendMode blend) {
    currentBlendMode = blend;
    // Paint and current stroke share the mode, so a stroke keeps its look when it is merged.
    paintArea_->setBlendMode(blend);
    standInView_->setBlendMode(blend);
}

void DualRenderTexture::delayInvalidate(Millis delay) {
    timerMgr.setTimeout(delay, [this] {
        // The composite may have been released before the delay ends.
        if (texture1_) texture1_->invalidateCache();
    });
}

RectShape& DualRenderTexture::clonePaint(Group& parent) const {
    return parent.add<RectShape>(texture_, texture_->size());
}

void DualRenderTexture::onRemove() {
    // Stops pending redraws before the texture they use is released.
    timerMgr.cancelAll();
    if (texture1_) texture1_->cache().removeChildren();
    texture1_.reset();
    TestCanvas::onRemove();
}

}  // namespace dz
