#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "foundation/time/timer_manager.h"
#include "painting/base_canvas.h"

namespace dz {

/// What a canvas gated by a shape tells while a finger paints on it.
struct DrawEvents {
    Signal<> onDrawBegan;
    /// The finger's movement since the previous move of the stroke.
    Signal<Vec2> onDrawMoved;
    Signal<> onDrawReleased;
};

/// A canvas that keeps the stroke in progress in a texture of its own, shown above the picture at the brush's
/// `totalAlpha` and merged into the picture at that opacity when the finger lifts. A stroke thus never grows more
/// opaque where it crosses itself, while separate strokes build up. Erasing stamps go straight into the picture.
///
/// Every merged stroke keeps its own texture, so the picture can be drawn again from what its cache holds.
class TestCanvas : public BaseCanvas {
public:
    using BaseCanvas::BaseCanvas;

    void init(Vec2 size) override;
    void paint(DisplayObject& object, Vec2 point) override;
    void invalidate() override;
    bool touch(const TouchEvent& event) override;
    void clear() override;

    /// Starts a stroke: an empty stroke texture, shown at `totalAlpha`.
    void pushTexture();
    /// Ends one: the stroke drawn into the picture at `totalAlpha`, unless it erased.
    void popTexture();

    const CanvasRef& texture() const { return texture_; }
    const CanvasRef& standInTexture() const { return standInTexture_; }
    DisplayObject& view() const { return *view_; }
    RectShape& standInView() const { return *standInView_; }

protected:
    /// Runs the end of a stroke; a release with no stroke begun on this canvas is ignored.
    void endStroke(const TouchEvent& event);
    void beginStroke(const TouchEvent& event);
    virtual void onStrokeEnd() {}
    void onRemove() override;

    /// A fresh stroke texture, and a view of it in `parent` above the picture.
    void makeStandIn(Group& parent);
    /// The picture's cache keeps what it needs to be drawn again, a few merged strokes at most and the rest in one
    /// texture of its own; otherwise the cache is emptied at a stroke's start once the picture shows what it holds.
    virtual bool keepsMergedStrokes() const { return true; }
    /// Gathers what the picture's cache holds into one texture, once it holds many things, and lets go of them once
    /// that texture has been drawn.
    void compactPicture();
    /// A stroke that begins only inside the shape, or at a finger's first move inside it.
    bool touchInside(const TouchEvent& event, const std::function<bool(Vec2)>& shape, DrawEvents& events);

    CanvasRef standInTexture_;
    Handle<RectShape> standInView_;
    /// A stroke began here and has not ended.
    bool isStroking_ = false;
    bool strokeHasStamps_ = false;
    Vec2 previous_;
    /// Everything the picture held at the last compaction, until it is drawn.
    CanvasRef gathered_;
};

/// A stroke-texture canvas gated by a shape: a stroke begins only inside it, and a finger that slides in from outside
/// begins one at its first move inside. Its owner hands it the views of its two textures. It tells listeners when a
/// stroke begins, moves and ends.
class MaskedCanvas : public TestCanvas, public DrawEvents {
public:
    using TestCanvas::TestCanvas;

    void init(Vec2 size) override;
    bool touch(const TouchEvent& event) override;
    void setBrush(const BaseBrush& newBrush) override;

    /// Shown in the canvas, in place of the one before.
    void setView(DisplayObject& newView);
    void setStandInView(RectShape& newView);
    /// Answers for content points.
    void setShape(std::function<bool(Vec2)> contains);
    /// Stamps straight into the picture.
    void paintDirectly(DisplayObject& object, Vec2 point);
    /// Draws both textures again from what they hold: the stroke texture at once, the picture 40 ms later.
    void onSystemResume();
    void clearSelf();

    TimerManager timerMgr;

private:
    std::function<bool(Vec2)> shape_;
};

}  // namespace dz
