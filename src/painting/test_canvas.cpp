#include "painting/test_canvas.h"

#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/input/touches.h"

namespace dz {

void TestCanvas::init(Vec2 size) {
    texture_ = Canvas::create(size);
    view_ = add<RectShape>(texture_, size);
    makeStandIn(*this);
    mode = "draw";
    texture_->invalidate();
}

void TestCanvas::makeStandIn(Group& parent) {
    standInTexture_ = Canvas::create(size_);
    const bool wasShown = standInView_ && standInView_->isVisible();
    if (standInView_) {
        standInView_->setFill(standInTexture_);
    } else {
        standInView_ = parent.add<RectShape>(standInTexture_, size_);
    }
    // A view made just now stays hidden until pushTexture, as wasShown is false without an earlier
    // view.
    standInView_->setVisible(wasShown);
    standInTexture_->invalidate();
}

void TestCanvas::paint(DisplayObject& object, Vec2 point) {
    placeInto(object, point, *view_, true, true);
    const bool toPicture = brush.isEraserMode() || noTracking;
    if (noTracking && !brush.isEraserMode()) object.setAlpha(object.alpha() * brush.totalAlpha);
    Canvas& target = toPicture ? *texture_ : *standInTexture_;
    target.draw(object);
    target.invalidate();
    strokeHasStamps_ = strokeHasStamps_ || !toPicture;
    setDirty(true);
}

void TestCanvas::invalidate() {
    standInTexture_->invalidate();
    texture_->invalidate();
}

void TestCanvas::compactPicture() {
    constexpr int MOST_KEPT = 8;
    // At 8 entries the cache shrinks to one view, so seven more entries bring the next gathering.
    if (gathered_ && !gathered_->isStale()) {
        // Its pixels stay; the strokes' textures can go.
        gathered_->cache().removeChildren();
        // Just the handle goes; the view in the picture's cache is still filled with this texture.
        gathered_.reset();
    }
    Group& cache = texture_->cache();
    // Waits while an earlier gathering is undrawn or the picture is stale, because what the cache
    // holds may still be needed for drawing.
    if (gathered_ || cache.numChildren() < MOST_KEPT || texture_->isStale()) return;
    gathered_ = Canvas::create(size_);
    while (cache.numChildren() > 0) gathered_->cache().insert(cache.child(0));
    gathered_->invalidateCache();
    // The picture already shows all this: the view stands for it in the cache and is not drawn now.
    cache.insert(0, engine().stage().add<RectShape>(gathered_, size_));
}

void TestCanvas::pushTexture() {
    if (keepsMergedStrokes()) {
        compactPicture();
    } else if (!texture_->isStale()) {
        // Emptied only when the picture isn't stale, as a stale one still has to be drawn from
        // these.
        texture_->cache().removeChildren();
    }
    standInTexture_->cache().removeChildren();
    standInTexture_->invalidateCache();
    strokeHasStamps_ = false;
    // Set at each start because the brush may have changed since the last stroke.
    standInView_->setAlpha(brush.totalAlpha);
    standInView_->setVisible(true);
}

void TestCanvas::popTexture() {
    if (brush.isEraserMode()) return;
    standInView_->setVisible(false);
    if (!strokeHasStamps_) return;
    // The picture keeps a view of this stroke's own texture, and the next stroke gets a new one.
    auto& merged = engine().stage().add<RectShape>(standInTexture_, size_);
    merged.setAlpha(brush.totalAlpha);
    texture_->draw(merged);
    texture_->invalidate();
    // A new texture is needed since merged shows the old one: emptying that at the next
    // pushTexture would take this stroke out of any later redraw of the picture.
    makeStandIn(standInView_->parent() ? *standInView_->parent() : *this);
    strokeHasStamps_ = false;
}

void TestCanvas::beginStroke(const TouchEvent& event) {
    touches().setFocus(*this, event.id);
    addPoint(event.position);
    lastP = event.position;
    noTracking = true;
    isStroking_ = true;
    pushTexture();
}

void TestCanvas::endStroke(const TouchEvent& event) {
    if (!isStroking_) return;
    isStroking_ = false;
    if (event.phase == TouchPhase::Ended) {
        if (noTracking) {
            drawMeshElement(event.position);
            standInView_->setVisible(false);
        } else {
            popTexture();
        }
    }
    points.clear();
    smoothPoints.clear();
    lastP.reset();
    connectingLine = false;
    onDrawRelease(event.position);
    onStrokeEnd();
    touches().releaseFocus(*this);
    isFocused = false;
}

bool TestCanvas::touch(const TouchEvent& event) {
    if (!drawable) return false;
    switch (event.phase) {
        case TouchPhase::Began: beginStroke(event); break;
        case TouchPhase::Moved:
            if (!isStroking_) return false;
            if (!isFocused) {
                isFocused = true;
                touches().setFocus(*this, event.id);
            }
            if (!lastP) lastP = event.position;
            addPoint(event.position);
            drawPoints();
            break;
        default:
            if (!isStroking_) return false;
            endStroke(event);
            break;
    }
    return true;
}

bool TestCanvas::touchInside(const TouchEvent& event, const std::function<bool(Vec2)>& shape, DrawEvents& events) {
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            if (!shape(point)) return false;
            beginStroke(event);
            previous_ = point;
            events.onDrawBegan.emit();
            isFocused = true;
            return true;
        case TouchPhase::Moved:
            if (!isStroking_) {
                // The shape decides only where a stroke begins; once isStroking_ is set, the
                // finger may leave it and go on painting.
                if (!shape(point)) {
                    clearData();
                    return false;
                }
                beginStroke(event);
                // The stroke's first onDrawMoved thus reports zero, not the way from outside the
                // shape.
                previous_ = point;
                isFocused = true;
                events.onDrawBegan.emit();
            }
            if (!lastP) lastP = point;
            {
                const Vec2 moved = point - previous_;
                previous_ = point;
                addPoint(point);
                drawPoints();
                events.onDrawMoved.emit(moved);
            }
            return true;
        default:
            if (!isStroking_) return false;
            endStroke(event);
            events.onDrawReleased.emit();
            return true;
    }
}

void TestCanvas::clear() {
    // Everything the picture held goes, and it is drawn again from nothing. An eraser drawn into it would go with
    // the rest before the picture is next drawn.
    if (gathered_) gathered_->cache().removeChildren();
    gathered_.reset();
    texture_->cache().removeChildren();
    texture_->invalidateCache();
}

void TestCanvas::onRemove() {
    if (gathered_) gathered_->cache().removeChildren();
    gathered_.reset();
    if (standInTexture_) standInTexture_->cache().removeChildren();
    if (texture_) texture_->cache().removeChildren();
    standInTexture_.reset();
    texture_.reset();
    BaseCanvas::onRemove();
}

void MaskedCanvas::init(Vec2 size) {
    texture_ = Canvas::create(size);
    standInTexture_ = Canvas::create(size);
    mode = "draw";
    texture_->invalidate();
    standInTexture_->invalidate();
}

void MaskedCanvas::setView(DisplayObject& newView) {
    // Compared first so that giving the same view again doesn't remove it.
    if (view_ && view_.get() != &newView) view_->removeSelf();
    // Index 0 puts the picture under the stroke's view.
    insert(0, newView);
    view_ = newView;
}

void MaskedCanvas::setStandInView(RectShape& newView) {
    if (standInView_ && standInView_.get() != &newView) standInView_->removeSelf();
    insert(newView);
    standInView_ = newView;
    newView.setVisible(false);
}

void MaskedCanvas::setShape(std::function<bool(Vec2)> contains) {
    shape_ = std::move(contains);
}

void MaskedCanvas::setBrush(const BaseBrush& newBrush) {
    brush = newBrush;
    // Without a shape touch refuses everything, so listening waits for one: call setShape before
    // setBrush.
    if (shape_) listen();
}

void MaskedCanvas::paintDirectly(DisplayObject& object, Vec2 point) {
    placeInto(object, point, *view_, false, false);
    texture_->draw(object);
    texture_->invalidate();
    setDirty(true);
}

bool MaskedCanvas::touch(const TouchEvent& event) {
    if (!drawable || !shape_ || !view_ || !standInView_) return false;
    return touchInside(event, shape_, *this);
}

void MaskedCanvas::onSystemResume() {
    standInTexture_->invalidateCache();
    timerMgr.setTimeout(Millis(40), [this] {
        // onRemove may have reset texture_ during the 40 ms, hence the check.
        if (texture_) texture_->invalidateCache();
    });
}

void MaskedCanvas::clearSelf() {
    // Pending redraws go first so that none fires after the canvas has left.
    timerMgr.cancelAll();
    if (view_) view_->removeSelf();
    if (standInView_) standInView_->removeSelf();
    removeSelf();
}

}  // namespace dz
