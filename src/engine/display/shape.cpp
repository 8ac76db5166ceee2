/*
 * Keeps the fill, the stroke and the size that other shapes draw with. The setters of pictures and
 * gradients all pass through the one that takes a region, which clears whatever the last fill left
 * behind. Settings that few shapes need live in a block allocated on first write, and changes to
 * the fill's offset, scale or rotation rebuild one UV transform from it.
 */
#include "engine/display/shape.h"

#include "engine/render/painter.h"
#include "engine/time/tweens.h"

namespace dz {

void Shape::setFillColor(Color color) {
    fill_.color = color;
    // The picture stays, so that the colour can tint it.
    fill_.gradient.reset();
    hasFill_ = true;
}

void Shape::setFill(TextureRegion frame) {
    fill_.picture = std::move(frame);
    fill_.secondPicture.reset();
    fill_.gradient.reset();
    hasFill_ = true;
}

void Shape::setFill(TextureRef first, TextureRef second) {
    setFill(std::move(first));
    // Has to follow the call above, which resets the second picture.
    fill_.secondPicture = std::move(second);
}

void Shape::setFill(const Gradient& gradient) {
    setFill(TextureRegion());
    fill_.gradient = std::make_unique<Gradient>(gradient);
}

void Shape::clearFill() {
    setFill(TextureRegion());
    // Comes last, since setting the empty picture has just turned the fill on.
    hasFill_ = false;
}

void Shape::setFillOffset(Vec2 offset) {
    ownExtras().fillOffset = offset;
    updateUvTransform();
}

void Shape::setFillScale(Vec2 scale) {
    ownExtras().fillScale = scale;
    updateUvTransform();
}

void Shape::setFillRotation(double degrees) {
    ownExtras().fillRotation = degrees;
    updateUvTransform();
}

void Shape::updateUvTransform() {
    constexpr Vec2 CENTER{0.5, 0.5};
    const Extras& e = ownExtras();
    // UVs go the opposite way to the picture: at a scale of 2 they run from 0.25 to 0.75, which
    // shows the middle half twice as large. An offset of 0.1 then makes that 0.35 to 0.85. A scale
    // without an inverse leaves no transform.
    const auto shrink = Transform::from(CENTER, e.fillRotation, e.fillScale).inverse();
    const bool isPlain = e.fillOffset == Vec2{} && e.fillScale == Vec2{1, 1} && e.fillRotation == 0;
    fill_.uvTransform = isPlain || !shrink
                            ? nullptr
                            : std::make_unique<Transform>(Transform::from(CENTER + e.fillOffset, 0, {1, 1}) * *shrink);
}

Effect* Shape::setEffect(std::string_view id) {
    const EffectDefinition* definition = effects().find(id);
    fill_.effect = definition ? std::make_unique<Effect>(*definition) : nullptr;
    return effect();
}

TweenChannel Shape::effectChannel(std::string parameter, double value) {
    // The closures test the handle and look the effect up on each call, so they may outlive both.
    const Handle<Shape> shape = this;
    return {[shape, parameter] { return shape && shape->effect() ? shape->effect()->number(parameter) : 0; },
            [shape, parameter](double now) {
                if (shape && shape->effect()) shape->effect()->set(parameter, now);
            },
            value};
}

void Shape::resize(Vec2 size) {
    size_ = size;
    boundsChanged();
}

void Shape::drawStroke(Painter& painter, std::span<const Vec2> path, bool isClosed, const Placement& placement) const {
    if (strokeWidth() <= 0) return;
    painter.drawStroke(path, isClosed, strokeWidth(), {.color = strokeColor(), .blendMode = blendMode()}, placement);
}

Shape::Extras& Shape::ownExtras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

}  // namespace dz
