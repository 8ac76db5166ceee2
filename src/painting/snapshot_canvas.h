#pragma once

#include <optional>

#include "engine/core/ticket.h"
#include "engine/render/canvas.h"
#include "foundation/display/node.h"
#include "painting/soft_circle_brush.h"

namespace dz {

class RectShape;

/// The plainest finger-painting surface: every stroke is soft discs of one `SoftCircleBrush`, one per sample of
/// quadratic arcs through the midpoints of the finger's points, each a display object of its own in a canvas texture
/// centred on the canvas's origin. The number of samples of an arc follows its length and the brush's size.
///
/// Discs are placed in the texture's own units: on a canvas shown at scale 2 they look twice their size.
class SnapshotCanvas : public Node {
public:
    /// Always with a brush: the default one when none is given.
    static SnapshotCanvas& create(Group& parent, Vec2 size, std::optional<SoftCircleBrush> brush = {});
    /// Without a brush the canvas takes no touch until `setBrush`.
    explicit SnapshotCanvas(Vec2 size, std::optional<SoftCircleBrush> brush = {});

    /// Builds the surface; called once the canvas has its parent.
    virtual void onInit(Vec2 size);
    /// Moves the object to the texture point under the content point, draws it into the texture and redraws.
    void paint(DisplayObject& object, Vec2 point);
    /// One disc under the content point, not yet redrawn.
    void draw(Vec2 point);
    virtual void onDraw(Vec2 /*point*/) {}
    virtual void onDrawRelease(Vec2 /*point*/) {}
    void invalidate();
    /// One arc from `lastP`, bending towards the control point, to the end: `max_steps` + 1 discs, the last a step
    /// beyond the end.
    void quadraticBezier(Vec2 control, Vec2 end);
    bool touch(const TouchEvent& event);
    void setDrawable(bool isDrawable) { drawable = isDrawable; }
    /// Keeps exactly one touch listener.
    void setBrush(const SoftCircleBrush& newBrush);
    /// Erases the whole surface.
    void clear();

    const CanvasRef& texture() const { return texture_; }
    RectShape& view() const { return *view_; }
    bool listensToTouches() const { return touchTicket_.isActive(); }

    std::optional<Vec2> currP, lastP;
    int max_steps = 30;
    bool drawable = true;
    std::optional<SoftCircleBrush> brush;
    bool isFocused = false;

protected:
    void onCreate() override;
    void onRemove() override;

    Vec2 size_;
    CanvasRef texture_;
    Handle<RectShape> view_;

private:
    void listen();

    Ticket touchTicket_;
};

}  // namespace dz
