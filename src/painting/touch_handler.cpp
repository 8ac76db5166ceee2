#include "painting/touch_handler.h"

#include <cmath>

#include "engine/display/group.h"
#include "engine/input/touches.h"

namespace dz {

int bezierSteps(double length, double stampDiameter) {
    const int a = static_cast<int>(std::ceil(0.4 * length));
    const int b = static_cast<int>(std::ceil(length / (0.2 * stampDiameter)));
    return a > 0 ? std::min(a, b) + 1 : 10;
}

StrokeListener::StrokeListener(DrawingSurface surface, Kind kind, std::function<void()> onMove,
                               std::function<void()> onEnd)
    : surface_(std::move(surface)), kind_(kind), onMove_(std::move(onMove)), onEnd_(std::move(onEnd)) {
    ticket_ = surface_.group->onTouch([this](const TouchEvent& event) { return touch(event); });
}

void StrokeListener::flagCanvases(bool stopped) {
    for (bool* flag : surface_.canvasFlags) *flag = stopped;
    if (stopped && surface_.tiedCanvasFlag) *surface_.tiedCanvasFlag = false;
}

void StrokeListener::begin(const TouchEvent& event) {
    touches().setFocus(*surface_.group, event.id);
    lastP = event.position;
    surface_.onDrawEvent(event.position);
    surface_.invalidate();
    flagCanvases(true);
}

bool StrokeListener::touch(const TouchEvent& event) {
    if (!canDraw) return false;
    return kind_ == Kind::Bezier ? bezierTouch(event) : linearTouch(event);
}

bool StrokeListener::bezierTouch(const TouchEvent& event) {
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            begin(event);
            currP = point;
            break;
        case TouchPhase::Moved:
            if (!isFocus) {
                isFocus = true;
                touches().setFocus(*surface_.group, event.id);
            }
            if (!lastP) currP = lastP = point;
            if (std::abs(point.x - currP->x) > 4 || std::abs(point.y - currP->y) > 4) {
                if (onMove_) onMove_();
                const Vec2 mid = (point + *currP) * 0.5;
                const double length = lastP->distanceTo(mid);
                const int a = static_cast<int>(std::ceil(0.4 * length));
                const int b = static_cast<int>(std::ceil(length / (0.2 * surface_.getBrushSize())));
                MAX_STEPS = a > 0 ? std::min(a, b) + 1 : 10;
                quadraticBezier(*currP, mid);
                currP = point;
            }
            break;
        default:
            touches().releaseFocus(*surface_.group);
            isFocus = false;
            if (lastP) {
                lastP.reset();
                currP.reset();
            }
            flagCanvases(false);
            if (onEnd_) onEnd_();
            break;
    }
    return false;
}

bool StrokeListener::linearTouch(const TouchEvent& event) {
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began: begin(event); break;
        case TouchPhase::Moved:
            if (!isFocus) {
                isFocus = true;
                lastP = point;
                touches().setFocus(*surface_.group, event.id);
            }
            if (!lastP) lastP = point;
            if (onMove_) onMove_();
            linearInterpolation(*lastP, point);
            break;
        default:
            touches().releaseFocus(*surface_.group);
            isFocus = false;
            lastP.reset();
            flagCanvases(false);
            if (onEnd_) onEnd_();
            break;
    }
    return true;
}

void StrokeListener::quadraticBezier(Vec2 control, Vec2 end) {
    const double step = 1.0 / MAX_STEPS;
    const Vec2 start = *lastP;
    for (double t = step; t <= 1 + step; t += step) {
        surface_.onDrawEvent(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    }
    lastP = end;
    surface_.invalidate();
}

void StrokeListener::interpolation(Vec2 from, Vec2 to) {
    const double length = from.distanceTo(to);
    const int count = static_cast<int>(std::floor(0.4 * length));
    const Vec2 unit = length > 0 ? (to - from) * (1 / length) : Vec2{};
    pointA = from;
    for (int i = 1; i <= count; ++i) {
        pointA = from + unit * i;
        surface_.onDrawEvent(pointA);
        surface_.invalidate();
    }
}

void StrokeListener::linearInterpolation(Vec2 from, Vec2 to) {
    const double length = from.distanceTo(to);
    const Vec2 unit = length > 0 ? (to - from) * (1 / length) : Vec2{};
    const double a = std::ceil(0.4 * length);
    double step = 0.2 * surface_.getBrushSize();
    double limit = length;
    if (a < std::floor(length / step)) {
        limit = a;
        step = 1;
    }
    Vec2 last = from;
    int k = 1;
    for (double i = 1; i <= limit; i += step, ++k) {
        last = from + unit * (k * step);
        surface_.onDrawEvent(last);
    }
    surface_.invalidate();
    lastP = last;
}

namespace touch_handler {
namespace {

struct StrokeListeners {
    std::vector<std::unique_ptr<StrokeListener>> listeners;
};

StrokeListener& install(DrawingSurface surface, StrokeListener::Kind kind, std::function<void()> onMove,
                        std::function<void()> onEnd) {
    auto& held = surface.group->ensure<StrokeListeners>().listeners;
    held.push_back(std::make_unique<StrokeListener>(std::move(surface), kind, std::move(onMove), std::move(onEnd)));
    return *held.back();
}

}  // namespace

StrokeListener& addCanvasTouchListener(DrawingSurface surface, std::function<void()> onMove,
                                       std::function<void()> onEnd) {
    return install(std::move(surface), StrokeListener::Kind::Bezier, std::move(onMove), std::move(onEnd));
}

StrokeListener& addCanvasTouchListener2(DrawingSurface surface, std::function<void()> onMove,
                                        std::function<void()> onEnd) {
    return install(std::move(surface), StrokeListener::Kind::Linear, std::move(onMove), std::move(onEnd));
}

DragEvent& addDragEvent(DisplayObject& object) {
    DragEvent& drag = object.attach<DragEvent>();
    drag.ticket = object.onTouch([&object, &drag](const TouchEvent& event) {
        if (drag.lock) return false;
        if (event.phase == TouchPhase::Began) {
            touches().setFocus(object, event.id);
            drag.isFocus = true;
            drag.start = event.position;
            if (drag.onPress) drag.onPress(event);
            return true;
        }
        if (!drag.isFocus) return false;
        if (event.phase == TouchPhase::Moved) {
            object.translate(event.position - drag.start);
            drag.start = event.position;
            if (drag.onMoved) drag.onMoved(event);
        } else {
            if (event.phase == TouchPhase::Ended && drag.onRelease) drag.onRelease(event);
            touches().releaseFocus(object);
            drag.isFocus = false;
        }
        return true;
    });
    return drag;
}

}  // namespace touch_handler
}  // namespace dz
