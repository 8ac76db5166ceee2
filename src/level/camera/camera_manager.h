#pragma once

#include <vector>

#include "level/camera/camera.h"

namespace dz {

class LevelContext;
class Vehicle;

/// Normal follows the focus object. The others confine the view to a rectangle of the level.
enum class ViewMode { Normal = 1, Panoramic, Pan, Guide };

/// The camera of the driving game and the test drive. It knows the level's layers, zooms out when the vehicle gets far
/// above or below where it started, and offers three overviews. Zooms are measured on the layer "grounds".
class CameraManager final : public Camera {
public:
    static constexpr double ZOOM_SPEED = 0.03;

    /// Registers the layers of the context's backdrops and level loader.
    CameraManager(Group& view, const LevelContext& ctx, double initScale = 1);

    /// Follows the vehicle, framed by its camera offset.
    void initWithCar(const Vehicle& car);
    /// Scales and shifts the whole view once, so that the focus object starts on the camera's position.
    void start();
    void update() override;
    void pause() override { stopUpdate(); }
    void resume() override { startUpdate(); }
    double initScaleValue() const { return initScaleValue_; }

    // Scripted zooms go to 1 + `delta`, and switch the automatic zoom off.

    /// Follows the focus object. A delta of 0 takes the automatic zoom's scale, if that has one.
    void scaleBy(double delta, double speed = ZOOM_SPEED, Callback onComplete = {});
    void zoomTo(double delta, double speed = ZOOM_SPEED, std::optional<Vec2> anchor = {}, Callback onComplete = {});
    /// The automatic zoom: false while the vehicle is near its starting height.
    bool zoom(double speed, std::optional<Vec2> anchor = {});
    void setAutoScale(bool on) { controllableScale_ = !on; }
    /// Runs when the next zoom completes, whoever asked for that. An empty one leaves the pending one.
    void registerZoomCallbackOnce(Callback callback);

    void startPanView(std::optional<Vec2> anchor, DisplayObject& range, Callback onComplete = {});
    /// Zooms until the whole range fits the screen.
    void startPanoramicView(std::optional<Vec2> anchor, DisplayObject& range, Callback onComplete = {});
    /// The same at once.
    void toGuidePanoramicView(DisplayObject& range);
    void startGuideScaleView(double delta, DisplayObject& range, std::optional<Vec2> anchor, Callback onComplete = {});
    /// Back to following; the scale stays until something zooms.
    void stopPanView();
    /// Moves the view with a finger, which becomes the anchor of a running zoom.
    void pinchMove(Vec2 offset, Vec2 finger);
    /// Moves the view so that the range covers the screen; one too small goes to the bottom left.
    void restrictPanoramicViewToRange(const DisplayObject& range);

    ViewMode viewMode() const { return viewMode_; }
    void setViewMode(ViewMode mode) { viewMode_ = mode; }
    bool isInNormalModeView() const { return viewMode_ == ViewMode::Normal; }
    bool isInPanModeView() const { return viewMode_ == ViewMode::Pan; }
    bool isInPanoramicView() const { return viewMode_ == ViewMode::Panoramic; }
    bool isGuideModeView() const { return viewMode_ == ViewMode::Guide; }
    bool isInPanOrPanoramicView() const { return isInPanModeView() || isInPanoramicView(); }

    /// Unlocking glides back to the focus object, and frees every moving layer, however it was registered.
    void lockXTracking(bool lock);
    void lockYTracking(bool lock);
    void resetAllLayersTransform(const std::vector<std::string>& exceptNames = {});

private:
    bool needsGlide(Vec2 offset) const override { return !hasArrived(offset); }
    double nextGlideRatio(double ratio) const override;
    double zoomTolerance() const override;

    void requestZoom(double target, std::optional<Vec2> anchor, double speed);
    /// False when the camera was in that mode already.
    bool enterOverview(ViewMode mode, DisplayObject& range);
    void refocus();

    double initScaleValue_;
    /// The vehicle's chassis, and its height when the automatic zoom first looked.
    Handle<DisplayObject> body_;
    std::optional<double> startY_;
    Callback zoomCallbackOnce_;
    bool controllableScale_ = false;
    bool lockX_ = false;
    bool lockY_ = false;
    ViewMode viewMode_ = ViewMode::Normal;
    std::map<ViewMode, Handle<DisplayObject>> ranges_;
};

}  // namespace dz
