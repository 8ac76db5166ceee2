/*
 * Applies the camera's offsets and zoom factors to one display group, scaled by the layer's own
 * shares. A tracking step moves the group, redraws its render target, reports the offset and then
 * closes gaps at the window's edges. Points are converted between content and the group's space,
 * passing through the target's picture when the layer is drawn off screen. The group is held by
 * handle and checked before each operation.
 */
#include "level/camera/camera_layer.h"

#include "config/layout.h"
#include "engine/display/group.h"

namespace dz {
namespace {

/// The sides on which a range leaves its window uncovered.
struct Gaps {
    // Edges that coincide leave no gap. A range from -50 to 900 in a window from 0 to 1000 has a
    // gap on the right only.
    Gaps(const Rect& range, const Rect& window)
        : left(range.xMin > window.xMin),
          right(range.xMax < window.xMax),
          top(range.yMin > window.yMin),
          bottom(range.yMax < window.yMax) {}

    bool left, right, top, bottom;
};

/// The move that closes the chosen gaps, left before right and top before bottom.
Vec2 closing(const Rect& range, const Rect& window, bool left, bool right, bool top, bool bottom) {
    const Vec2 toStart = window.topLeft() - range.topLeft();
    const Vec2 toEnd = window.bottomRight() - range.bottomRight();
    // A range narrower than its window can have both gaps, and is then aligned with the left or
    // top edge.
    return {left ? toStart.x : (right ? toEnd.x : 0), top ? toStart.y : (bottom ? toEnd.y : 0)};
}

void report(const RangeConfig& config, const Gaps& gaps) {
    if (config.onRestrictToRange) config.onRestrictToRange(gaps.left || gaps.right, gaps.top || gaps.bottom);
}

}  // namespace

// The parent, position and scale are taken at registration, so the group should be placed before
// it is added.
CameraLayer::CameraLayer(Group& group, LayerOptions options)
    : LayerOptions(std::move(options)),
      group_(group),
      coordinate_(group.parent()),
      initPosition_(group.position()),
      initScale_(group.scaleXY()) {}

CameraLayer CameraLayer::sky(Group& group, std::function<void(Vec2)> onUpdate) {
    // A zero ratio makes the layer not dynamic, so tracking skips the move but still calls
    // `onUpdate_`.
    CameraLayer layer(group, {.moveRatio = {}, .lockScale = true});
    layer.onUpdate_ = std::move(onUpdate);
    return layer;
}

LayerTarget* CameraLayer::renderTarget() const {
    const auto* rendered = group_ ? group_->find<RenderedLayer>() : nullptr;
    return rendered ? rendered->renderTarget.get() : nullptr;
}

void CameraLayer::track(Vec2 offset) {
    if (!group_) return;
    // An offset of 40 at a ratio of 0.25 moves the layer by 10. The callback below gets the full
    // 40.
    if (isDynamic()) shift({}, Vec2{lockX ? 0 : offset.x, lockY ? 0 : offset.y} * moveRatio);
    refresh();
    if (onUpdate_) onUpdate_(offset);
    restrictToRange();
}

void CameraLayer::zoom(double factor, Vec2 anchor) {
    if (!group_ || lockScale) return;
    // The local point under the anchor is noted before scaling. With the origin at 100 and the
    // anchor at 300 it is 200; a factor of 1.1 takes it to 320, and the shift brings it back by
    // 20.
    const Vec2 pinned = toLocal(anchor);
    zoom(factor);
    shift(toContent(pinned), anchor);
}

void CameraLayer::zoom(double factor) {
    if (!group_ || lockScale) return;
    // A factor of 1.2 at a scale ratio of 0.5 gives 1.1; a ratio of 0 gives 1, which changes
    // nothing.
    const double share = 1 - scaleRatio + factor * scaleRatio;
    group_->scale(share, share);
}

void CameraLayer::restrictToRange() {
    if (!group_ || !rangeConfig || !rangeConfig->range) return;
    const RangeConfig& config = *rangeConfig;
    const Rect range = config.range->contentBounds();
    const Gaps gaps(range, config.window);
    alignRange(closing(range, config.window, gaps.left && !config.ignoreLeft, gaps.right && !config.ignoreRight,
                       gaps.top && !config.ignoreTop, gaps.bottom && !config.ignoreBottom));
    report(config, gaps);
}

void CameraLayer::restrictScaleToRange() {
    if (!group_ || !rangeConfig || !rangeConfig->range) return;
    const RangeConfig& config = *rangeConfig;
    const Rect range = config.range->contentBounds();
    const Gaps gaps(range, config.window);

    // A zoom looks after exactly the sides that tracking leaves alone.
    const bool left = gaps.left && config.ignoreLeft;
    const bool right = gaps.right && config.ignoreRight;
    const bool top = gaps.top && config.ignoreTop;
    const bool bottom = gaps.bottom && config.ignoreBottom;
    if ((left && right) || (top && bottom) || range.height() <= layout().RH) {
        // No move can close opposite gaps, so the group is rescaled instead: with `RW` at 1000, a
        // width of 1600 at scale 0.5 covers 800 and gives 1.25.
        const double fit = layout().RW / (config.range->width() * group_->xScale());
        group_->scale(fit, fit);
        // Read again after the scaling, which may have moved the range.
        alignRange(layout().center() - config.range->localToContent());
    } else {
        alignRange(closing(range, config.window, left, right, top, bottom));
    }
    report(config, gaps);
}

void CameraLayer::resetTransform() {
    if (!group_) return;
    group_->setPosition(initPosition_);
    group_->setScaleXY(initScale_);
    refresh();
}

Vec2 CameraLayer::toLocal(Vec2 point) const {
    LayerTarget* target = renderTarget();
    // The group of a rendered layer lies in the canvas's space, so a screen point goes through the
    // picture first. `toContent` takes the same steps in reverse.
    return group_->contentToLocal(target ? target->view().contentToLocal(point) : point);
}

Vec2 CameraLayer::toContent(Vec2 local) const {
    LayerTarget* target = renderTarget();
    const Vec2 point = group_->localToContent(local);
    return target ? target->view().localToContent(point) : point;
}

void CameraLayer::shift(Vec2 from, Vec2 to) {
    LayerTarget* target = renderTarget();
    const Group* space = target ? group_->parent() : coordinate_.get();
    const auto inSpace = [&](Vec2 point) {
        if (target) point = target->view().contentToLocal(point);
        return space ? space->contentToLocal(point) : point;
    };
    // Subtracting two converted points cancels the space's own position and keeps its scale: in a
    // space scaled by 2, a move of 40 on the screen becomes 20.
    if (from != to) group_->translate(inSpace(to) - inSpace(from));
}

void CameraLayer::alignRange(Vec2 offset) {
    const Group* parent = group_->parent();
    if (offset != Vec2{})
        group_->translate(parent ? parent->contentToLocal(offset) - parent->contentToLocal({}) : offset);
}

void CameraLayer::refresh() {
    if (LayerTarget* target = renderTarget()) target->update();
}

}  // namespace dz
