/*
 * Pans a camera by moving the thing it focuses on: a dragger watches an unseen rectangle, whose
 * own `translate` turns the drag into a bounded move.
 */
#include "actions/camera/camera_draggable.h"

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/math/numbers.h"
#include "foundation/touch/mtouch_dragger.h"
#include "level/camera/camera.h"

namespace dz {
namespace {

class PanHandle final : public RectShape {
public:
    PanHandle(Camera& camera, Vec2 size, std::optional<Rect> bounds) : RectShape(size), bounds_(bounds) {
        setVisible(false);
        setHitTestable(true);
        dragger_.addObject(*this);
        // The captured handle turns null once the camera is gone, and the rectangle then removes
        // itself at the next frame.
        engine().onFrame(*this, [this, camera = Handle(camera)] {
            if (!camera) removeSelf();
        });
    }

    void translate(Vec2 offset) override {
        // Subtracting reverses the drag: from x 100, an offset of 30 leads to 70, or to 80 if
        // `xMin` is 80.
        Vec2 to = position() - offset;
        if (bounds_) to = {clamp(to.x, bounds_->xMin, bounds_->xMax), clamp(to.y, bounds_->yMin, bounds_->yMax)};
        setPosition(to);
    }

private:
    std::optional<Rect> bounds_;
    MTouchDragger dragger_;
};

}  // namespace

DisplayObject& makeCameraDraggable(Camera& camera, const DisplayObject& area, std::optional<Rect> bounds, Vec2 start) {
    auto& handle = area.parent()->add<PanHandle>(camera, area.size(), bounds);
    handle.setAnchor(area.anchor());
    handle.setPosition(start);
    camera.setFocus(handle);
    return handle;
}

}  // namespace dz
