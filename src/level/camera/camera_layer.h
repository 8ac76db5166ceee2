#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/owner.h"
#include "engine/core/rect.h"

namespace dz {

class DisplayObject;
class Group;

/// Keeps a layer from uncovering the sides of a window on the screen.
struct RangeConfig {
    /// Its bounds are the extent of the layer's content.
    Handle<DisplayObject> range = {};
    Rect window = {};
    bool ignoreLeft = false;
    bool ignoreRight = false;
    bool ignoreTop = false;
    bool ignoreBottom = false;
    /// Told at every clamp whether there was a gap on each axis, guarded or not.
    std::function<void(bool xGap, bool yGap)> onRestrictToRange = {};
};

/// A picture on the screen through which an off-screen layer is seen.
class LayerTarget {
public:
    virtual ~LayerTarget() = default;

    virtual DisplayObject& view() = 0;
    /// Draws the layer again.
    virtual void update() = 0;
    /// Passes the shift and scale that the camera gave its whole view on to the layer, which no longer lies in it.
    virtual void fitPosition(Vec2 /*shift*/, Vec2 /*scale*/) {}
    /// Removes the picture and the layer.
    virtual void removeSelf() = 0;
};

/// Attached to the group of a camera layer that is drawn through a target. Several layers may share one.
struct RenderedLayer {
    std::shared_ptr<LayerTarget> renderTarget;
};

/// How a layer follows the camera.
struct LayerOptions {
    /// Share of the camera's movement: 1 moves with the focus, less lies farther away.
    Vec2 moveRatio = {1, 1};
    /// Share of each zoom step.
    double scaleRatio = 1;
    bool lockX = false;
    bool lockY = false;
    bool lockScale = false;
    std::optional<RangeConfig> rangeConfig = {};
};

/// A display group that a Camera moves and zooms. All points and offsets are in content coordinates. Once its group
/// has been removed, every operation does nothing.
class CameraLayer : public LayerOptions {
public:
    CameraLayer(Group& group, LayerOptions options);
    /// A layer that never moves, and is only told of each step.
    static CameraLayer sky(Group& group, std::function<void(Vec2)> onUpdate);

    Group* group() const { return group_.get(); }
    LayerTarget* renderTarget() const;
    bool isDynamic() const { return moveRatio != Vec2{}; }

    /// One tracking step: follows the offset by its own share, then keeps within its range.
    void track(Vec2 offset);
    /// Zooms by its share of `factor`, keeping what lies under the anchor in place.
    void zoom(double factor, Vec2 anchor);
    /// The same about its own origin.
    void zoom(double factor);
    void restrictToRange();
    void restrictScaleToRange();
    /// Back to the position and scale it was registered with.
    void resetTransform();

private:
    Vec2 toLocal(Vec2 point) const;
    Vec2 toContent(Vec2 local) const;
    /// Translates so that what was at `from` comes to `to`.
    void shift(Vec2 from, Vec2 to);
    void alignRange(Vec2 offset);
    void refresh();

    Handle<Group> group_;
    /// Moves are computed in this group's space.
    Handle<Group> coordinate_;
    std::function<void(Vec2)> onUpdate_;
    Vec2 initPosition_;
    Vec2 initScale_;
};

}  // namespace dz
