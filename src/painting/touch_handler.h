#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ticket.h"
#include "engine/display/display_object.h"

namespace dz {

/// What a stroke listener draws on: the object that takes the touches, the canvases it may stand for, and how it
/// stamps. Points are content points.
struct DrawingSurface {
    Handle<DisplayObject> group;
    /// Their `stopReceiveTouchEvent` flags, set while a stroke is under way elsewhere.
    std::vector<bool*> canvasFlags;
    /// The flag of the canvas this surface draws on, when there is one.
    bool* tiedCanvasFlag = nullptr;
    std::function<double()> getBrushSize;
    std::function<void(Vec2)> onDrawEvent;
    std::function<void()> invalidate;
};

/// How many stamps an arc of this length gets: about one for every 2.5 units, and no fewer than one for every fifth
/// of the stamp's diameter; 10 for an arc of no length.
int bezierSteps(double length, double stampDiameter);

/// A stroke listener, installed on the surface's object.
class StrokeListener {
public:
    enum class Kind { Bezier, Linear };

    /// The Bezier listener answers no touch, so touches reach the objects below too; the linear one answers all.
    StrokeListener(DrawingSurface surface, Kind kind, std::function<void()> onMove = {},
                   std::function<void()> onEnd = {});
    ~StrokeListener() { ticket_.cancel(); }

    /// Stamps every unit along the way from one point to another; the last point is kept in `pointA`.
    void interpolation(Vec2 from, Vec2 to);
    /// One quadratic arc from `lastP` through the control point to the end, `MAX_STEPS` stamps.
    void quadraticBezier(Vec2 control, Vec2 end);
    void setMaxInterPolationSteps(int steps) { DEFAULT_STEPS = steps; }

    std::optional<Vec2> currP, lastP;
    Vec2 pointA, pointB;
    int MAX_STEPS = 30;
    int DEFAULT_STEPS = 25;
    bool canDraw = true;
    bool isFocus = false;

private:
    bool touch(const TouchEvent& event);
    bool bezierTouch(const TouchEvent& event);
    bool linearTouch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    void linearInterpolation(Vec2 from, Vec2 to);
    void flagCanvases(bool stopped);

    DrawingSurface surface_;
    Kind kind_;
    std::function<void()> onMove_, onEnd_;
    Ticket ticket_;
};

namespace touch_handler {

StrokeListener& addCanvasTouchListener(DrawingSurface surface, std::function<void()> onMove = {},
                                       std::function<void()> onEnd = {});
StrokeListener& addCanvasTouchListener2(DrawingSurface surface, std::function<void()> onMove = {},
                                        std::function<void()> onEnd = {});

/// What a plain drag listener calls, each with the touch event; set them after `addDragEvent`.
struct DragEvent {
    std::function<void(const TouchEvent&)> onPress, onMoved, onRelease;
    bool lock = false;
    bool isFocus = false;
    Vec2 start;
    void removeDragEvent() { ticket.cancel(); }
    Ticket ticket;
};

/// The object follows the finger. A cancelled touch lets go of the finger without `onRelease`.
DragEvent& addDragEvent(DisplayObject& object);

}  // namespace touch_handler
}  // namespace dz
