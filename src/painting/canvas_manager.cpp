/*
 * Paints strokes by stamping one disc per point into a canvas's texture. Canvases are registered
 * first, and createTouchEvent then attaches handlers to those on the list, so one added later has
 * none until it is called again. The touch handler turns finger phases into points,
 * quadraticBezier fills the way between them, and onDrawEvent marks the canvas as painted and
 * current before a disc is drawn. Canvases are held by handle, and empty handles are skipped.
 */
#include "painting/canvas_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/display/rect_shape.h"
#include "engine/input/touches.h"
#include "foundation/display/world.h"
#include "graphics/shader.h"
#include "painting/base_brush.h"
#include "painting/touch_handler.h"

namespace dz {

ManagedCanvas::ManagedCanvas(Vec2 size) : texture_(Canvas::create(size)) {
    view_ = add<RectShape>(texture_, size);
}

CanvasManager::~CanvasManager() {
    clear();
}

void CanvasManager::addCanvas(ManagedCanvas& canvas) {
    canvas.manager = this;
    canvas.getDirty = false;
    canvas.stopReceiveTouchEvent = false;
    canvasList_.push_back(canvas);
}

void CanvasManager::removeCanvas(ManagedCanvas& canvas) {
    // Matches by address and drops every entry for this canvas.
    std::erase_if(canvasList_, [&canvas](const auto& held) { return held.get() == &canvas; });
}

void CanvasManager::createTouchEvent() {
    for (const auto& held : canvasList_) {
        if (!held) continue;
        ManagedCanvas& canvas = *held;
        canvas.currP.reset();
        canvas.lastP.reset();
        canvas.MAX_STEPS = 30;
        canvas.canDraw = true;
        // Cancelling the earlier ticket first leaves one handler per canvas when this is called
        // again.
        canvas.touchTicket_.cancel();
        canvas.touchTicket_ = canvas.onTouch([this, &canvas](const TouchEvent& event) { return touch(canvas, event); });
    }
}

void CanvasManager::removeTouchEvent() {
    for (const auto& held : canvasList_) {
        if (!held) continue;
        held->touchTicket_.cancel();
        touches().releaseFocus(*held);
        held->isFocus = false;
    }
}

void CanvasManager::clear() {
    // Has to run while the list is still filled, because it walks that list.
    removeTouchEvent();
    for (const auto& held : canvasList_) {
        // Another manager may have taken the canvas over through addCanvas; its pointer is then
        // left alone.
        if (held && held->manager == this) held->manager = nullptr;
    }
    canvasList_.clear();
    currentCanvas_ = {};
}

void CanvasManager::onDrawEvent(ManagedCanvas& canvas, Vec2 point) {
    // Must be set before drawing: onBrushTranslate takes the frame from the current canvas, not
    // from a parameter.
    currentCanvas_ = canvas;
    canvas.getDirty = true;
    draw(canvas, point);
}

RectShape& CanvasManager::draw(ManagedCanvas& canvas, Vec2 point) {
    const bool erases = brushName == "brushEraser";
    Group& layer = canvas.texture().cache();
    // The eraser is wider than the marker: at scale 0.5 its radius is 0.8 * 24 = 19.2 against 12.
    RectShape& disc =
        shader::newCircle(layer, {}, erases ? (brushScale + 0.3) * BASE_RADIUS : brushRadius, brushSoftness);
    if (erases) {
        disc.setFillColor({1, 1, 1, 1});
        disc.setBlendMode(ERASE_BLEND);
    } else {
        disc.setFillColor(brushColor.withAlpha(1));
    }
    canvas.texture().draw(disc);
    return onBrushTranslate(disc, point);
}

// Undoes the canvas's position, scale and rotation. With the centre at (500, 300), scale 2 and no
// rotation, the point (600, 340) becomes (50, 20).
RectShape& CanvasManager::onBrushTranslate(RectShape& disc, Vec2 point) const {
    const ManagedCanvas* canvas = currentCanvas_.get();
    if (!canvas) return disc;
    const Vec2 centre = canvas->contentBounds().center();
    const Vec2 scale = getWorldScale(*canvas);
    const Vec2 local{(point.x - centre.x) / scale.x, (point.y - centre.y) / scale.y};
    const Vec2 turned = originalPoint + (local - originalPoint).rotatedDegrees(-getWorldRotation(*canvas));
    disc.translate(turned);
    return disc;
}

void CanvasManager::invalidate() {
    if (currentCanvas_) currentCanvas_->texture().invalidate();
}

// Scale 0.5 gives radius 12 and softness 0.05; at 0.4 or below the softness is 0.1.
void CanvasManager::setBrushSize(double scale) {
    brushScale = scale;
    brushRadius = scale * BASE_RADIUS;
    brushSoftness = scale <= 0.4 ? 0.1 : 0.05;
}

// Erasing counts as well, since onDrawEvent sets the flag for either brush.
bool CanvasManager::haveBeenDrawed() const {
    return std::ranges::any_of(canvasList_, [](const auto& held) { return held && held->getDirty; });
}

bool CanvasManager::touch(ManagedCanvas& canvas, const TouchEvent& event) {
    if (!canvas.canDraw) return false;
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setFocus(canvas, event.id);
            canvas.currP = canvas.lastP = point;
            onDrawEvent(canvas, point);
            invalidate();
            break;
        case TouchPhase::Moved: {
            if (sound_ && sound_->play) sound_->play();
            if (!canvas.isFocus) {
                canvas.isFocus = true;
                touches().setFocus(canvas, event.id);
            }
            // A move with no stroke under way starts one here; the distance is then zero, so
            // nothing is stamped yet.
            if (!canvas.lastP) canvas.currP = canvas.lastP = point;
            // Smaller moves leave currP in place, so slow movement adds up until it passes 4 on
            // one axis.
            if (std::abs(point.x - canvas.currP->x) > 4 || std::abs(point.y - canvas.currP->y) > 4) {
                // Each arc runs from the last midpoint to the new one, with the previous finger
                // point as control. For (0, 0), (10, 0), (10, 10) the arcs end at (5, 0) and (10,
                // 5), and meet without a corner.
                const Vec2 mid = (point + *canvas.currP) * 0.5;
                canvas.MAX_STEPS = bezierSteps(canvas.lastP->distanceTo(mid), getBrushSize());
                quadraticBezier(canvas, *canvas.currP, mid);
                canvas.currP = point;
            }
            break;
        }
        default:
            touches().releaseFocus(canvas);
            canvas.isFocus = false;
            if (sound_ && sound_->stop) sound_->stop();
            if (canvas.lastP) {
                canvas.lastP.reset();
                canvas.currP.reset();
            }
            break;
    }
    return true;
}

void CanvasManager::quadraticBezier(ManagedCanvas& canvas, Vec2 control, Vec2 end) {
    const double dt = 1.0 / canvas.MAX_STEPS;
    const Vec2 start = *canvas.lastP;
    // With four steps t is 0, 0.25, 0.5 and 0.75. The end is not stamped, because the next arc
    // begins there. The test t >= 0 stops the loop if the step count is negative.
    for (double t = 0; t >= 0 && t < 1; t += dt) {
        const Vec2 at = start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t);
        onDrawEvent(canvas, at);
    }
    canvas.lastP = end;
    invalidate();
}

}  // namespace dz
