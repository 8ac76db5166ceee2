/*
 * Turns touches into soft discs drawn in a texture. Began puts down one disc, a Moved that goes
 * far enough adds an arc from lastP to the midpoint between currP and the finger, and a release
 * forgets both points. draw leaves the redraw to its caller, so a whole arc is followed by a
 * single invalidate.
 */
#include "painting/snapshot_canvas.h"

#include <cmath>

#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "painting/base_brush.h"

namespace dz {

SnapshotCanvas& SnapshotCanvas::create(Group& parent, Vec2 size, std::optional<SoftCircleBrush> brush) {
    return parent.add<SnapshotCanvas>(size, brush.value_or(SoftCircleBrush()));
}

SnapshotCanvas::SnapshotCanvas(Vec2 size, std::optional<SoftCircleBrush> givenBrush)
    : brush(std::move(givenBrush)), size_(size) {}

void SnapshotCanvas::onCreate() {
    onInit(size_);
    if (brush) listen();
}

void SnapshotCanvas::onRemove() {
    touchTicket_.cancel();
    if (texture_) texture_->cache().removeChildren();
    texture_.reset();
    Node::onRemove();
}

void SnapshotCanvas::listen() {
    // Dropping the old ticket first keeps a repeated setBrush from handling each touch twice.
    touchTicket_.cancel();
    touchTicket_ = onTouch([this](const TouchEvent& event) { return touch(event); });
}

void SnapshotCanvas::onInit(Vec2 size) {
    texture_ = Canvas::create(size);
    view_ = add<RectShape>(texture_, size);
    texture_->invalidate();
}

void SnapshotCanvas::paint(DisplayObject& object, Vec2 point) {
    object.setPosition(view_->contentToLocal(point));
    texture_->draw(object);
    invalidate();
}

void SnapshotCanvas::draw(Vec2 point) {
    RectShape& disc = brush->createDisplayObject(texture_->cache(), view_->contentToLocal(point));
    texture_->draw(disc);
    onDraw(point);
}

void SnapshotCanvas::invalidate() {
    texture_->invalidate();
}

void SnapshotCanvas::quadraticBezier(Vec2 control, Vec2 end) {
    const double dt = 1.0 / max_steps;
    const Vec2 start = *lastP;
    // With max_steps at 4, t runs through 0.25, 0.5, 0.75, 1 and 1.25. It starts at dt, not 0,
    // because the arc before has already put a disc at the start point.
    for (double t = dt; t > 0 && t <= 1 + dt; t += dt) {
        draw(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    }
    lastP = end;
    invalidate();
}

bool SnapshotCanvas::touch(const TouchEvent& event) {
    if (!drawable) return false;
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setFocus(*this, event.id);
            currP = lastP = point;
            draw(point);
            invalidate();
            break;
        case TouchPhase::Moved:
            if (!isFocused) {
                isFocused = true;
                touches().setFocus(*this, event.id);
            }
            if (!lastP) currP = lastP = point;
            // Shorter moves are skipped without updating currP, so they add up: of two moves of 2
            // units to the right, the second draws, being 4 from currP.
            if (std::abs(point.x - currP->x) > 3 || std::abs(point.y - currP->y) > 3) {
                const Vec2 mid = (point + *currP) * 0.5;
                const double length = lastP->distanceTo(mid);
                // The smaller count wins: a length of 21 with a brush size of 30 gives a = 9 and b
                // = 4, so max_steps becomes 5. A length of 0 takes the fixed 10.
                const int a = static_cast<int>(std::ceil(0.4 * length));
                const int b = static_cast<int>(std::ceil(length / (0.2 * brush->size)));
                max_steps = a == 0 ? 10 : std::min(a, b) + 1;
                // Each arc runs from the old midpoint to the new one and bends towards the
                // finger's point between them, so neighbouring arcs meet in the same direction and
                // corners come out round.
                quadraticBezier(*currP, mid);
                currP = point;
            }
            break;
        default:
            onDrawRelease(point);
            touches().releaseFocus(*this);
            isFocused = false;
            if (lastP) {
                lastP.reset();
                currP.reset();
            }
            break;
    }
    return true;
}

void SnapshotCanvas::setBrush(const SoftCircleBrush& newBrush) {
    brush = newBrush;
    listen();
}

void SnapshotCanvas::clear() {
    // Taken to content coordinates because paint turns it back into the texture's own.
    const Vec2 centre = localToContent();
    auto& eraser = engine().stage().add<RectShape>(size_, Color{1, 1, 1, 1});
    eraser.setBlendMode(ERASE_BLEND);
    paint(eraser, centre);
}

}  // namespace dz
