/*
 * Draws a picture, material or object into a canvas, or takes a texture as it is, and shows the
 * result through two blurred copies at opposite offsets. The factories only pack a `ShadowFill`;
 * the constructor remembers it with the size and calls `render`, so the copies exist before other
 * methods use them. After `startAutoUpdate`, each frame runs `enterFrame`, which corrects the
 * offsets for the current scale. `rePaint` goes through `render` again, and `clearSelf` ends the
 * updates and gives up the texture.
 */
#include "graphics/shadows/shadow.h"

#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/display/paints.h"
#include "foundation/display/world.h"
#include "foundation/log.h"
#include "graphics/image.h"
#include "graphics/shader.h"

namespace dz {
namespace {

/// Outline width on screen when the copies are outlined.
constexpr double OUTLINE_WIDTH = 8;

}  // namespace

Shadow::Shadow(ShadowFill fill, Vec2 size) : initSize_(size), initFill_(fill) {
    render(fill, size);
    engine().onSystemEvent.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Resume) onSystemResume();
    });
}

Shadow& Shadow::createByImage(Group& parent, const std::string& filename, Directory baseDir) {
    return parent.add<Shadow>(ShadowFill{.filename = filename, .baseDir = baseDir},
                              images().requireImageInfo(filename));
}

Shadow& Shadow::createByImageRect(Group& parent, const std::string& filename, Vec2 size, Directory baseDir) {
    return parent.add<Shadow>(ShadowFill{.filename = filename, .baseDir = baseDir}, size);
}

// The fill scale is one repeat as a fraction of the shape: a width of 256 with a `unitW` of 64
// gives 0.25, four repeats across. Width and height must be set, as both are divisors.
Shadow& Shadow::createByMaterial(Group& parent, const ShadowMaterial& material) {
    return parent.add<Shadow>(ShadowFill{.filename = material.filename,
                                         .baseDir = material.baseDir,
                                         .scale = {material.unitW / material.width, material.unitH / material.height}},
                              Vec2{material.width, material.height});
}

Shadow& Shadow::createByTexture(Group& parent, const TextureRef& texture) {
    return parent.add<Shadow>(ShadowFill{.filename = texture->path()}, texture->size());
}

Shadow& Shadow::createByTextureDirectly(Group& parent, const TextureRef& texture) {
    return parent.add<Shadow>(ShadowFill{.texture = texture}, texture->size());
}

Shadow& Shadow::createByObject(Group& parent, DisplayObject& object) {
    return parent.add<Shadow>(ShadowFill{.object = &object}, object.size());
}

void Shadow::render(const ShadowFill& fill, Vec2 size) {
    if (fill.texture) {
        // Marked as not owned, so that `rePaint` and `clearSelf` leave the caller's texture alone.
        texture_ = fill.texture;
        ownsTexture_ = false;
    } else {
        DisplayObject* source = fill.object.get();
        if (!source) {
            // A picture of its own on the stage, so that its size on screen is the one asked for.
            auto& picture = engine().stage().add<RectShape>(size);
            if (TextureRef paint = loadPaint({fill.filename, fill.baseDir})) picture.setFill(std::move(paint));
            picture.setFillScale(fill.scale);
            source = &picture;
        }
        // The margin is added on both sides, so a 100 by 50 source gets a 132 by 82 canvas and the
        // blur has room to spread past its edges.
        const CanvasRef canvas = Canvas::create(source->contentSize() + Vec2{2 * MARGIN, 2 * MARGIN});
        source->setPosition({});
        canvas->draw(*source);
        canvas->invalidate();
        texture_ = canvas;
        ownsTexture_ = true;
    }
    const Vec2 textureSize = texture_->size();
    for (auto* copy : {&topLeft_, &bottomRight_}) {
        auto& image = add<RectShape>(texture_, textureSize);
        image.setEffect(shader::filters::FAST_BLUR);
        *copy = &image;
    }
    topLeft_->translate(TOP_LEFT_OFFSET);
    bottomRight_->translate(BOTTOM_RIGHT_OFFSET);
    // A new render starts over: procedures still queued for the old one are dropped unrun.
    isStatic_ = false;
    procedures_.clear();
}

void Shadow::startAutoUpdate() {
    // A second subscription would run two procedures a frame.
    if (isStartedAutoUpdate_) return;
    isStartedAutoUpdate_ = true;
    frames_ = engine().onFrame(*this, [this] { enterFrame(); });
}

void Shadow::enterFrame() {
    if (isPurged()) {
        frames_.cancel();
        return;
    }
    if (!procedures_.empty()) {
        // Taken off the queue before it runs, so a procedure may queue more, or call `rePaint`,
        // which clears the queue, without destroying itself midway.
        const std::function<void()> next = std::move(procedures_.front());
        procedures_.pop_front();
        if (next) next();
    }
    // The offsets are added in content space and converted back: at a world scale of 2, the 5
    // units down and right become 2.5 local ones.
    const Vec2 origin = localToContent();
    topLeft_->setPosition(contentToLocal(origin + TOP_LEFT_OFFSET));
    bottomRight_->setPosition(contentToLocal(origin + BOTTOM_RIGHT_OFFSET));
}

// A fill given here serves for this render only; the next call without one returns to the initial
// fill. The copies are built anew with the fast blur, so an outline or a widened blur has to be
// applied again.
void Shadow::rePaint(const std::optional<ShadowFill>& fill) {
    if (isPurged()) return;
    const Vec2 scale = display::getWorldScale(*this);
    while (numChildren() > 0) child(numChildren() - 1).removeSelf();
    // A texture handed in is the caller's, and the new render needs it.
    if (ownsTexture_) images().releaseTexture(texture_);
    // At a world scale of 2, a 100 by 50 picture is drawn at 200 by 100 and its copies are scaled
    // by 0.5, which keeps the size on screen with finer detail. A scale of zero has no inverse.
    render(fill.value_or(initFill_), initSize_ * scale);
    for (RectShape* copy : {topLeft_.get(), bottomRight_.get()}) copy->setScaleXY(Vec2{1, 1} / scale);
    logger().debug("RePaint!!!");
}

void Shadow::clearSelf() {
    if (isStartedAutoUpdate_) {
        isStartedAutoUpdate_ = false;
        frames_.cancel();
    }
    if (ownsTexture_) images().releaseTexture(texture_);
    // Cleared so that a later resume event finds no canvas to refresh.
    texture_ = nullptr;
    removeSelf();
}

void Shadow::onSystemResume() {
    if (Canvas* canvas = texture_ ? texture_->asCanvas() : nullptr) canvas->invalidateCache();
}

void Shadow::changeEffect(std::string_view name) {
    const Vec2 scale = display::getWorldScale(*this);
    for (RectShape* copy : {topLeft_.get(), bottomRight_.get()}) {
        if (name == "outline") {
            // The outline filter's width is its pair of offsets.
            if (Effect* effect = copy->setEffect(shader::filters::OUTLINE)) {
                // Divided by the scale because the filter works in local units: 8 on screen is 4
                // at a world scale of 2.
                effect->set("x", OUTLINE_WIDTH / scale.x).set("y", OUTLINE_WIDTH / scale.y);
            }
        } else {
            copy->setEffect(shader::filters::FAST_BLUR);
        }
    }
}

// Only the horizontal scale is used, for both directions. Copies without an effect are skipped.
void Shadow::expand(double value, double grey) {
    const double width = value / display::getWorldScale(*this).x;
    for (RectShape* copy : {topLeft_.get(), bottomRight_.get()}) {
        if (Effect* effect = copy->effect())
            effect->set("widthOffset", width).set("heightOffset", width).set("grey", grey);
    }
}

}  // namespace dz
