#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/ticket.h"
#include "level/camera/camera_layer.h"

namespace dz {

/// Holds a focus object at one point of the screen by moving named layers, each by its own share (parallax), and zooms
/// them about an anchor. The host owns it. When the focus object is gone the view stays where it is.
class Camera : public Owner {
public:
    using Layers = std::map<std::string, CameraLayer, std::less<>>;
    static constexpr double DEFAULT_GLIDE_RATIO = 0.08;

    explicit Camera(Group& view);

    /// The screen point at which the focus object is held.
    Vec2 position() const { return position_; }
    Vec2 initPosition() const { return initPosition_; }
    void setPosition(Vec2 position) { position_ = position; }
    void translatePosition(Vec2 offset) { position_ += offset; }
    void offsetPosition(Vec2 offset) { position_ = initPosition_ + offset; }

    DisplayObject* getFocusObject() const { return focusObject_.get(); }
    /// Glides over when there was another focus. `onDone` always comes, at once if there is nothing to do.
    void setFocus(DisplayObject& object, double ratio = DEFAULT_GLIDE_RATIO, Callback onDone = {});
    void setFocusNow(DisplayObject& object);
    /// Glides to the object, closing `ratio` of the distance each frame. False when it is there already: `onDone` is
    /// then never called.
    bool faceTo(DisplayObject& object, double ratio, Callback onDone = {});
    /// Like `faceTo`, but `onDone` always comes.
    void faceToThen(DisplayObject& object, double ratio, const Callback& onDone);

    /// Replaces any layer of that name.
    void addLayer(const std::string& name, Group& group, LayerOptions options = {});
    void addSky(const std::string& name, Group& group, std::function<void(Vec2 offset)> onUpdate = {});
    void rmoveLayer(const std::string& name) { layers_.erase(name); }
    void removeFoundedLayers(const std::function<bool(const std::string&)>& accepts);
    /// Null when there is none.
    Group* getLayer(std::string_view name) const;
    Group* getMainLayer() const { return getLayer(mainLayerName_); }
    void setMainLayerName(std::string name) { mainLayerName_ = std::move(name); }
    Layers& getAllLayer() { return layers_; }
    Group& getView() const { return *view_; }

    /// Moves every layer by its share of the offset.
    void viewTracking(Vec2 offset);
    /// With a factor, a tracking step first zooms the layer about the focus object.
    void trackLayer(CameraLayer& layer, Vec2 offset, std::optional<double> factor = {});
    void trackMainLayer(Vec2 offset, std::optional<double> factor = {});
    void trackOtherLayers(Vec2 offset, std::optional<double> factor = {});
    /// Without an anchor each layer zooms about its own origin.
    void scaleOtherLayers(double factor, std::optional<Vec2> anchor = {});
    void checkOutOfBounds();

    /// Starts a zoom that brings the named layer to `target`, closing `speedRatio` of the difference each frame. It
    /// replaces a running one with its callback. The anchor defaults to where the focus object is now.
    void scale(std::string layerName, double target, std::optional<Vec2> anchor, double speedRatio,
               Callback onComplete = {});
    bool isScaling() const { return isScaling_; }

    void startUpdate();
    void stopUpdate() { frames_.cancel(); }
    bool isTracking() const { return frames_.isActive(); }
    virtual void pause() { isPaused_ = true; }
    virtual void resume() { isPaused_ = false; }
    /// One step: zoom, then glide or follow.
    virtual void update();

    void setBoundary(DisplayObject& boundary);
    /// Shift the view to an end of the boundary, for a window of that width.
    void moveToxMin(double width) { shiftView(boundaryDistance(width)); }
    void moveToxMax(double width) { shiftView(-boundaryDistance(width)); }

    /// Between the screen and a layer's space; without a name, the view's.
    Vec2 screen2World(Vec2 point, std::string_view layerName = {}) const;
    Vec2 world2Screen(Vec2 point, std::string_view layerName = {}) const;

    /// Ends the camera and removes its view.
    void removeSelf();
    /// Ends the camera and empties its view.
    void removeSelf2();

protected:
    /// A glide is over within this distance on both axes.
    static constexpr double ARRIVAL_DISTANCE = 4;

    struct Glide {
        double ratio;
        Callback onDone;
    };
    struct Zoom {
        std::string layerName;
        double target = 1;
        /// Absent: the focus object, wherever it is at each step.
        std::optional<Vec2> anchor;
        double speedRatio = 0;
        Callback onComplete;
    };

    static bool hasArrived(Vec2 offset);
    virtual bool needsGlide(Vec2 offset) const;
    /// The ratio of a glide's next frame.
    virtual double nextGlideRatio(double ratio) const { return ratio; }
    virtual double zoomTolerance() const;
    virtual void lateUpdate() {}

    Vec2 focusPoint() const;
    /// The move that puts the focus object on the camera's position.
    Vec2 calculateOffset() const { return position_ - focusPoint(); }
    void glideStep();
    void zoomStep();
    void zoomLayers(double factor, Vec2 anchor);

    Vec2 position_;
    Vec2 initPosition_;
    std::optional<Glide> glide_;
    Zoom zoom_;

private:
    const Group& space(std::string_view layerName) const;
    double boundaryDistance(double width) const;
    void shiftView(double distance);

    Handle<Group> view_;
    Layers layers_;
    std::string mainLayerName_;
    Handle<DisplayObject> focusObject_;
    Handle<DisplayObject> boundary_;
    Subscription frames_;
    bool isPaused_ = false;
    bool isScaling_ = false;
};

}  // namespace dz
