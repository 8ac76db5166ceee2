#pragma once

#include <functional>

#include "engine/core/vec2.h"
#include "engine/render/canvas.h"

namespace dz {

class RectShape;

/// Takes a layer out of a scene, draws it into a canvas of the screen's size, and shows that canvas in the layer's
/// place, so that the layer can be erased into or wear an effect as a whole. A point has the same coordinates in the
/// view as in the canvas. Held by whoever makes it, who ends it with `removeSelf`.
class RenderLayer {
public:
    /// With `scale` equal to the parent's scale on the stage, the layer looks as it did.
    RenderLayer(Group& childLayer, Group& parent, double scale = 1);

    /// Draws the layer afresh before this frame is shown.
    void update();
    /// Puts the view back on the middle of the screen and undoes a camera's `zoom` on it, and gives the camera's
    /// `offset` and `zoom` to the layer.
    void fitPosition(Vec2 offset, Vec2 zoom);
    /// Hands the view to `apply`, if there is one.
    void setShader(const std::function<void(RectShape&)>& apply);
    /// Removes the view and the layer. Harmless the second time.
    void removeSelf();

    // These throw once the layer is removed.

    /// The canvas's cache group, which holds the layer.
    Group& getGroup() const;
    RectShape& getView() const { return *view_; }
    Group& childLayer() const { return *childLayer_; }

    /// Null once removed.
    const CanvasRef& texture() const { return texture_; }
    double scale() const { return scale_; }

private:
    void centerView();

    CanvasRef texture_;
    Handle<RectShape> view_;
    Handle<Group> childLayer_;
    double scale_;
};

}  // namespace dz
