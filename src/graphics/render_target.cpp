/*
 * Gathers objects in a canvas shown by a single view, so that one effect applies to their combined
 * picture. While started, a frame subscription lets listeners change the objects first and then
 * marks the canvas for redrawing.
 */
#include "graphics/render_target.h"

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "graphics/shader.h"

namespace dz {
namespace {

constexpr double SHADOW_DISTANCE = 4;  // texels
constexpr double SHADOW_ANGLE = 30;
constexpr double SHADOW_BLUR = 2;
constexpr Color SHADOW_COLOR{0, 0, 0, 0.15};

}  // namespace

RenderTarget::RenderTarget(Vec2 size, Group& parent, const RenderTargetOptions& options)
    : texture_(Canvas::create(size, options.pixelScale)), view_(parent.add<RectShape>(texture_, size)) {}

RenderTarget::~RenderTarget() {
    removeSelf();
}

void RenderTarget::add(DisplayObject& object) {
    // The position must be converted before draw, while the object's old parent still determines
    // where it is on screen.
    object.setPosition(view().contentToLocal(object.localToContent()));
    texture_->draw(object);
    texture_->invalidate();
}

void RenderTarget::translate(Vec2 offset) {
    view().translate(offset);
}

void RenderTarget::setShader(const std::function<void(RectShape&)>& apply) {
    if (apply) return apply(view());
    Effect& shadow = *view().setEffect(shader::filters::DROPSHADOW);
    // Turning a length of 4 by 30 degrees gives an offset of about 3.46 along x and 2 along y.
    shadow.set("shadow.offset", Vec2{SHADOW_DISTANCE, 0}.rotatedDegrees(SHADOW_ANGLE));
    shadow.set("shadow.color", SHADOW_COLOR);
    shadow.set("blur.size", SHADOW_BLUR);
}

void RenderTarget::start() {
    // Does nothing once the target has been removed.
    if (texture_) frameListener_ = engine().onFrame([this] { enterFrame(); });
}

void RenderTarget::enterFrame() {
    const CanvasRef canvas = texture_;  // a listener may remove or destroy the target
    onUpdate.emit();
    canvas->invalidateCache();
}

// Frames are stopped before the canvas is dropped, because enterFrame uses it unchecked. The
// destructor calls this again after an explicit removal, which the check on the view allows.
void RenderTarget::removeSelf() {
    stop();
    onUpdate.clear();
    if (view_) view_->removeSelf();
    texture_.reset();
}

}  // namespace dz
