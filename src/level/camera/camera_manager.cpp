/*
 * Registers a level's layers, follows the focus object and zooms, either to a scripted scale or by
 * the vehicle's height. Each update first advances a running zoom, so that what follows is
 * measured at the new scale; then the view tracks, glides or is held to the overview's range, and
 * last the automatic zoom may ask for a scale. Scripted zooms set `controllableScale_`, which
 * holds the automatic one off until `setAutoScale` or `stopPanView` clears it. Zoom requests share
 * one pending completion callback.
 */
#include "level/camera/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "config/layout.h"
#include "level/camera/sky_backdrop.h"
#include "level/context/level_context.h"
#include "level/host/vehicle.h"
#include "level/loader_manager.h"

namespace dz {
namespace {

constexpr const char* REFERENCE_LAYER = "grounds";
constexpr double ORIGIN_SCALE = 1;
/// The focus object is held this far below the middle of the screen, in design units.
constexpr double FOCUS_DROP = 300;

/// Beyond this height from its start, each unit zooms out by `ZOOM_PER_HEIGHT`, down to `SCALE_MIN`.
constexpr double HEIGHT_LIMIT = 1536;
constexpr double ZOOM_PER_HEIGHT = 0.0006;
constexpr double SCALE_MIN = 0.6;

constexpr double GLIDE_GAIN = 1.05;
constexpr double REFOCUS_RATIO = 0.01;
constexpr double PAN_ZOOM = -0.5;
constexpr double GUIDE_ZOOM_SPEED = 0.02;
constexpr double OVERVIEW_ZOOM_TOLERANCE = 0.001;

LayerOptions optionsOf(LevelLayer layer) {
    switch (layer) {
        case LevelLayer::Foremost: return {.moveRatio = {1.15, 1}, .scaleRatio = 0.1, .lockY = true};
        case LevelLayer::FrontCover: return {.scaleRatio = 0, .lockScale = true};
        case LevelLayer::Backmost: return {.moveRatio = {0.5, 1}, .scaleRatio = 0.1, .lockY = true};
        default: return {};
    }
}

// The smaller ratio wins, so that both sides fit: a range of twice `RW` by three times `RH` gives
// 1/3.
double scaleToFit(const DisplayObject& range) {
    return std::min(layout().RW / range.width(), layout().RH / range.height());
}

}  // namespace

CameraManager::CameraManager(Group& view, const LevelContext& ctx, double initScale)
    : Camera(view), initScaleValue_(initScale) {
    if (ctx.bgLoader) ctx.bgLoader->addToCamera(*this);
    if (ctx.bgCloudLoader) ctx.bgCloudLoader->addToCamera(*this);
    // The index doubles as the `LevelLayer` value, so the names must stay in the enum's order.
    for (size_t index = 0; index < LEVEL_LAYER_NAMES.size(); ++index) {
        const auto layer = static_cast<LevelLayer>(index);
        addLayer(std::string(LEVEL_LAYER_NAMES[index]), ctx.levelLoader->layer(layer), optionsOf(layer));
    }
    position_.y += FOCUS_DROP * layout().IPAD_PRO;
    initPosition_ = position_;
}

void CameraManager::initWithCar(const Vehicle& car) {
    const CameraOffset offset = car.getCameraOffset();
    translatePosition({offset.x, offset.y});
    setFocus(car.getFocusObject());
    body_ = car.getChassis();
}

void CameraManager::start() {
    getView().scale(initScaleValue_, initScaleValue_);
    // Calculated after the scaling, so that the shift fits the scale in which the view is shown.
    const Vec2 offset = calculateOffset();
    getView().translate(offset);
    for (auto& [name, layer] : getAllLayer()) {
        if (LayerTarget* target = layer.renderTarget()) target->fitPosition(offset, {initScaleValue_, initScaleValue_});
    }
}

void CameraManager::update() {
    if (isScaling()) zoomStep();
    if (!isInNormalModeView()) {
        // A mode set through `setViewMode` alone may have no range; the handle is then empty and
        // the view stays put.
        if (const Handle<DisplayObject>& range = ranges_[viewMode_]) restrictPanoramicViewToRange(*range);
    } else if (glide_) {
        return glideStep();
    } else {
        viewTracking(calculateOffset());
    }
    if (!controllableScale_) zoom(ZOOM_SPEED);
}

void CameraManager::scaleBy(double delta, double speed, Callback onComplete) {
    controllableScale_ = true;
    registerZoomCallbackOnce(std::move(onComplete));
    if (delta != 0 || !zoom(speed)) requestZoom(ORIGIN_SCALE + delta, {}, speed);
    zoom_.anchor.reset();
}

void CameraManager::zoomTo(double delta, double speed, std::optional<Vec2> anchor, Callback onComplete) {
    controllableScale_ = true;
    // Assigned directly, so an empty callback also discards the pending one, unlike in `scaleBy`.
    zoomCallbackOnce_ = std::move(onComplete);
    requestZoom(ORIGIN_SCALE + delta, anchor, speed);
}

bool CameraManager::zoom(double speed, std::optional<Vec2> anchor) {
    if (!body_) return false;
    // The reference height is taken once, at the first call that finds a body, and stays the same
    // afterwards.
    if (!startY_) startY_ = body_->y();
    const double excess = std::abs(body_->y() - *startY_) - HEIGHT_LIMIT;
    if (excess <= 0) return false;

    // 1736 units above or below the start is an excess of 200 and gives 1 - 0.12 = 0.88; from
    // about 2203 units on, the floor of 0.6 holds.
    const double target = std::max(ORIGIN_SCALE - excess * ZOOM_PER_HEIGHT, SCALE_MIN);
    requestZoom(target, anchor.value_or(body_->localToContent()), speed);
    return true;
}

void CameraManager::registerZoomCallbackOnce(Callback callback) {
    if (callback) zoomCallbackOnce_ = std::move(callback);
}

void CameraManager::requestZoom(double target, std::optional<Vec2> anchor, double speed) {
    scale(REFERENCE_LAYER, target, anchor, speed, [this] {
        // The callback is taken out before it runs, so that one which starts another zoom can
        // register a successor without losing it.
        if (const Callback callback = std::exchange(zoomCallbackOnce_, {})) callback();
    });
}

bool CameraManager::enterOverview(ViewMode mode, DisplayObject& range) {
    ranges_[mode] = range;
    const bool isNew = std::exchange(viewMode_, mode) != mode;
    // Outside Normal mode `update` does not step a glide, so one left here would resume on the
    // return to Normal.
    if (isNew || mode == ViewMode::Guide) glide_.reset();
    return isNew;
}

void CameraManager::startPanView(std::optional<Vec2> anchor, DisplayObject& range, Callback onComplete) {
    // When Pan mode is already on, only the range is replaced: no zoom starts and `onComplete` is
    // dropped.
    if (enterOverview(ViewMode::Pan, range)) zoomTo(PAN_ZOOM, ZOOM_SPEED, anchor, std::move(onComplete));
}

void CameraManager::startPanoramicView(std::optional<Vec2> anchor, DisplayObject& range, Callback onComplete) {
    if (!enterOverview(ViewMode::Panoramic, range)) return;
    zoomTo(scaleToFit(range) - ORIGIN_SCALE, ZOOM_SPEED, anchor, std::move(onComplete));
}

void CameraManager::toGuidePanoramicView(DisplayObject& range) {
    enterOverview(ViewMode::Guide, range);
    // `zoomLayers` takes a factor on the current scale, not a target: going from 0.8 to 0.5 needs
    // 0.625.
    zoomLayers(scaleToFit(range) / getLayer(REFERENCE_LAYER)->xScale(), layout().center());
    restrictPanoramicViewToRange(range);
}

void CameraManager::startGuideScaleView(double delta, DisplayObject& range, std::optional<Vec2> anchor,
                                        Callback onComplete) {
    enterOverview(ViewMode::Guide, range);
    zoomTo(delta, GUIDE_ZOOM_SPEED, anchor, std::move(onComplete));
}

void CameraManager::stopPanView() {
    viewMode_ = ViewMode::Normal;
    controllableScale_ = false;
}

void CameraManager::pinchMove(Vec2 offset, Vec2 finger) {
    viewTracking(offset);
    zoom_.anchor = finger;
}

// On a screen from 0 to 1000, a range from -300 to 900 is wide enough but ends short, so it moves
// by 100; one from 200 to 900 is too narrow and moves by -200, to the left edge. Vertically,
// `yMax` is the edge to align.
void CameraManager::restrictPanoramicViewToRange(const DisplayObject& range) {
    const Rect bounds = range.contentBounds();
    const Rect& screen = layout().SCREEN_BOUNDS;
    Vec2 offset;
    if (bounds.width() <= screen.width() || bounds.xMin > screen.xMin) {
        offset.x = screen.xMin - bounds.xMin;
    } else if (bounds.xMax < screen.xMax) {
        offset.x = screen.xMax - bounds.xMax;
    }
    if (bounds.height() <= screen.height() || bounds.yMax < screen.yMax) {
        offset.y = screen.yMax - bounds.yMax;
    } else if (bounds.yMin > screen.yMin) {
        offset.y = screen.yMin - bounds.yMin;
    }
    viewTracking(offset);
}

void CameraManager::lockXTracking(bool lock) {
    if (std::exchange(lockX_, lock) && !lock) refocus();
    for (auto& [name, layer] : getAllLayer()) {
        if (layer.moveRatio.x != 0) layer.lockX = lock;
    }
}

void CameraManager::lockYTracking(bool lock) {
    // An unchanged state must leave at once: a repeated false would otherwise free the layers that
    // were registered with a vertical lock of their own.
    if (std::exchange(lockY_, lock) == lock) return;
    if (!lock) refocus();
    for (auto& [name, layer] : getAllLayer()) {
        if (layer.moveRatio.y != 0) layer.lockY = lock;
    }
}

void CameraManager::refocus() {
    if (getFocusObject()) faceTo(*getFocusObject(), REFOCUS_RATIO);
}

void CameraManager::resetAllLayersTransform(const std::vector<std::string>& exceptNames) {
    position_ = initPosition_;
    for (auto& [name, layer] : getAllLayer()) {
        if (std::ranges::count(exceptNames, name) == 0) layer.resetTransform();
    }
}

double CameraManager::nextGlideRatio(double ratio) const {
    // Growth of 5% a step: from 0.01 the ratio reaches 1 after 95 steps.
    return std::min(ratio * GLIDE_GAIN, 1.0);
}

double CameraManager::zoomTolerance() const {
    return isInPanOrPanoramicView() ? OVERVIEW_ZOOM_TOLERANCE : Camera::zoomTolerance();
}

}  // namespace dz
