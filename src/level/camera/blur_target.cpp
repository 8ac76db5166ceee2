/*
 * Draws a group at half scale on a canvas and shows that canvas doubled and blurred at the
 * layout's centre, so the group can go on moving off screen.
 */
#include "level/camera/blur_target.h"

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/render/canvas.h"
#include "graphics/filters.h"

namespace dz {
namespace {

constexpr double SCALE = 0.5;

}  // namespace

BlurTarget::BlurTarget(Group& group, Group& parent) {
    const CanvasRef canvas = Canvas::create(layout().size() * SCALE);
    auto& picture = parent.add<RectShape>(canvas, canvas->size());
    picture.setScale(1 / SCALE);
    picture.setPosition(layout().center());
    gaussianBlurPreset().applyTo(picture);

    // The canvas has its origin at its centre.
    group.scale(SCALE, SCALE);
    // A group 200 right of the layout's centre lands 100 right of the canvas's origin.
    group.setPosition((group.position() - layout().center()) * SCALE);
    canvas->draw(group);
    canvas->invalidate();

    texture_ = canvas;
    view_ = picture;
}

void BlurTarget::update() {
    if (const CanvasRef canvas = texture_.lock()) canvas->invalidateCache();
}

void BlurTarget::removeSelf() {
    // Emptied before the picture goes, since the picture owns the canvas.
    if (const CanvasRef canvas = texture_.lock()) canvas->cache().removeChildren();
    if (view_) view_->removeSelf();
}

}  // namespace dz
