/*
 * Keeps the focus object at the camera's position by moving the registered layers under it. Each
 * frame a running zoom steps first, then a glide or a plain follow measures the offset to the
 * focus and passes it to the layers, which each take their own share. Starting a zoom or glide
 * only records it, and the frame steps carry it out. Their completion callbacks run inside those
 * steps, after the finished state is cleared, so a callback may start the next one.
 */
#include "level/camera/camera.h"

#include <cmath>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/engine.h"
#include "foundation/display/world.h"

namespace dz {
namespace {

constexpr double ZOOM_TOLERANCE = 0.009;
constexpr double BOUNDARY_MARGIN = 60;

}  // namespace

Camera::Camera(Group& view) : position_(layout().center()), initPosition_(position_), view_(view) {}

void Camera::setFocus(DisplayObject& object, double ratio, Callback onDone) {
    // Only a change from one live focus to another glides. A first focus, or the same object
    // again, is just stored, and a glide already running goes on.
    if (focusObject_ && focusObject_ != &object) return faceToThen(object, ratio, onDone);
    focusObject_ = object;
    if (onDone) onDone();
}

void Camera::setFocusNow(DisplayObject& object) {
    focusObject_ = object;
}

bool Camera::faceTo(DisplayObject& object, double ratio, Callback onDone) {
    focusObject_ = object;
    if (!needsGlide(calculateOffset())) return false;
    // Replaces a running glide, whose callback is then dropped without being called.
    glide_ = Glide{ratio, std::move(onDone)};
    return true;
}

void Camera::faceToThen(DisplayObject& object, double ratio, const Callback& onDone) {
    // `faceTo` received a copy of the callback, so it can still be called here when no glide was
    // needed.
    if (!faceTo(object, ratio, onDone) && onDone) onDone();
}

void Camera::addLayer(const std::string& name, Group& group, LayerOptions options) {
    layers_.insert_or_assign(name, CameraLayer(group, std::move(options)));
}

void Camera::addSky(const std::string& name, Group& group, std::function<void(Vec2)> onUpdate) {
    layers_.insert_or_assign(name, CameraLayer::sky(group, std::move(onUpdate)));
}

void Camera::removeFoundedLayers(const std::function<bool(const std::string&)>& accepts) {
    // Drops only the registrations; the groups stay on display.
    std::erase_if(layers_, [&](const auto& entry) { return accepts(entry.first); });
}

Group* Camera::getLayer(std::string_view name) const {
    const auto layer = layers_.find(name);
    return layer == layers_.end() ? nullptr : layer->second.group();
}

void Camera::viewTracking(Vec2 offset) {
    for (auto& [name, layer] : layers_) layer.track(offset);
}

void Camera::trackLayer(CameraLayer& layer, Vec2 offset, std::optional<double> factor) {
    // Zooming about the focus point comes first and leaves that point in place, so an offset
    // measured beforehand still fits.
    if (factor && layer.isDynamic()) layer.zoom(*factor, focusPoint());
    layer.track(offset);
}

void Camera::trackMainLayer(Vec2 offset, std::optional<double> factor) {
    if (const auto main = layers_.find(mainLayerName_); main != layers_.end()) trackLayer(main->second, offset, factor);
}

void Camera::trackOtherLayers(Vec2 offset, std::optional<double> factor) {
    for (auto& [name, layer] : layers_) {
        if (name != mainLayerName_) trackLayer(layer, offset, factor);
    }
}

void Camera::scaleOtherLayers(double factor, std::optional<Vec2> anchor) {
    for (auto& [name, layer] : layers_) {
        if (name == mainLayerName_ || !layer.isDynamic() || layer.lockScale) continue;
        anchor ? layer.zoom(factor, *anchor) : layer.zoom(factor);
        layer.restrictScaleToRange();
    }
}

void Camera::checkOutOfBounds() {
    for (auto& [name, layer] : layers_) layer.restrictToRange();
}

void Camera::scale(std::string layerName, double target, std::optional<Vec2> anchor, double speedRatio,
                   Callback onComplete) {
    require(getLayer(layerName), "the camera has no layer {}", layerName);
    // The default anchor is read once here, so the zoom keeps to that point even if the focus
    // object moves on.
    zoom_ = {std::move(layerName), target, anchor.value_or(focusPoint()), speedRatio, std::move(onComplete)};
    isScaling_ = true;
}

void Camera::startUpdate() {
    isPaused_ = false;
    // A repeated call only lifts the pause and does not subscribe to the frames twice.
    if (isTracking()) return;
    frames_ = engine().onFrame(*this, [this] {
        if (isPaused_) return;
        update();
        lateUpdate();
    });
}

void Camera::update() {
    // The zoom may move the focus object, so the offset below is measured after it.
    if (isScaling_) zoomStep();
    glide_ ? glideStep() : viewTracking(calculateOffset());
}

void Camera::setBoundary(DisplayObject& boundary) {
    boundary_ = boundary;
}

Vec2 Camera::screen2World(Vec2 point, std::string_view layerName) const {
    const Group& group = space(layerName);
    // Inverse of `world2Screen`: with an offset of 100 and a scale of 2, screen 300 gives 100, and
    // 100 * 2 + 100 leads back to 300.
    return (point - getOffsetFromParent(group)) / getWorldScale(group);
}

Vec2 Camera::world2Screen(Vec2 point, std::string_view layerName) const {
    const Group& group = space(layerName);
    return point * getWorldScale(group) + getOffsetFromParent(group);
}

void Camera::removeSelf() {
    removeSelf2();
    if (view_) view_->removeSelf();
}

void Camera::removeSelf2() {
    expire();
    if (view_) view_->removeChildren();
    // A running glide or zoom ends here without its callback.
    glide_.reset();
    zoom_ = {};
    isScaling_ = false;
    layers_.clear();
}

bool Camera::hasArrived(Vec2 offset) {
    return std::abs(offset.x) < ARRIVAL_DISTANCE && std::abs(offset.y) < ARRIVAL_DISTANCE;
}

bool Camera::needsGlide(Vec2 offset) const {
    // Only the horizontal distance counts: an offset of (0, 200) starts no glide, and the plain
    // follow closes it in one frame.
    return std::abs(offset.x) >= 1;
}

double Camera::zoomTolerance() const {
    return ZOOM_TOLERANCE;
}

Vec2 Camera::focusPoint() const {
    return focusObject_ ? focusObject_->localToContent() : position_;
}

void Camera::glideStep() {
    const Vec2 offset = calculateOffset();
    if (!hasArrived(offset)) {
        // At a ratio of 0.08 an offset of 100 moves 8, and the next frame takes 8% of the 92 left.
        // The exchange uses the current ratio and stores the one for the next frame.
        return viewTracking(offset * std::exchange(glide_->ratio, nextGlideRatio(glide_->ratio)));
    }
    // Emptied before the call, so that a glide started by the callback is kept. The small offset
    // measured before the call is still applied after it.
    const Callback onDone = std::exchange(glide_, std::nullopt)->onDone;
    if (onDone) onDone();
    viewTracking(offset);
}

void Camera::zoomStep() {
    const Group* reference = getLayer(zoom_.layerName);
    if (!reference) return;

    // Read before the completion, which may start another zoom.
    const double current = reference->xScale();
    const double remaining = zoom_.target - current;
    // From scale 1 to 2 at a speed of 0.1 the factor is 1.1, then 1.19 / 1.1. The current scale
    // must not be zero.
    const double factor = (current + remaining * zoom_.speedRatio) / current;
    const std::optional<Vec2> anchor = zoom_.anchor;
    // A glide in progress holds back the completion, while the zoom keeps stepping. The last
    // factor is still applied below, so the scale ends close to the target, not set to it exactly.
    if (std::abs(remaining) < zoomTolerance() && !glide_) {
        isScaling_ = false;
        if (const Callback onComplete = std::exchange(zoom_.onComplete, {})) onComplete();
    }
    zoomLayers(factor, anchor.value_or(focusPoint()));
}

void Camera::zoomLayers(double factor, Vec2 anchor) {
    for (auto& [name, layer] : layers_) layer.zoom(factor, anchor);
}

const Group& Camera::space(std::string_view layerName) const {
    const Group* group = layerName.empty() ? view_.get() : getLayer(layerName);
    require(group, "the camera has no layer {}", layerName);
    return *group;
}

double Camera::boundaryDistance(double width) const {
    // Needs a boundary to have been set. A boundary 3000 wide and a window of 1000 give 3000 -
    // 1000 - 60 = 1940.
    return boundary_->width() - width - BOUNDARY_MARGIN;
}

void Camera::shiftView(double distance) {
    view_->translate({distance, 0});
    for (auto& [name, layer] : layers_) {
        // Layers are moved against the view by their share: a distance of 100 and a ratio of 0.25
        // move a layer by -25 in its parent.
        if (layer.group()) layer.group()->translate({-distance * layer.moveRatio.x, 0});
    }
}

}  // namespace dz
