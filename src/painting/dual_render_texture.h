#pragma once

#include <functional>
#include <optional>

#include "painting/test_canvas.h"

namespace dz {

/// A stroke-texture canvas over a template picture: the screen shows a composite of the template, the paint layer
/// (every merged stroke) and the stroke in progress, the last two in a blend mode of their own, so that paint can
/// multiply over a drawing without ever touching it. Strokes are gated by a shape, as on a `MaskedCanvas`; an eraser
/// takes away paint and leaves the template alone.
///
/// `texture()` is the paint layer; the composite is `composite()`, shown by `view()`.
class DualRenderTexture : public TestCanvas, public DrawEvents {
public:
    /// The template is shown at its own size in the middle; the caller keeps it.
    DualRenderTexture(Vec2 size, TextureRef templateTexture, std::function<bool(Vec2)> shape,
                      std::optional<BaseBrush> brush = {});

    void init(Vec2 size) override;
    void paint(DisplayObject& object, Vec2 point) override;
    /// The stroke texture, the paint layer, then the composite.
    void invalidate() override;
    bool touch(const TouchEvent& event) override;
    void clear() override;

    /// In place of the template, at the bottom of the composite; shown at the composite's next drawing.
    void setTemplate(DisplayObject& object);
    void setShape(std::function<bool(Vec2)> contains) { shape_ = std::move(contains); }
    /// How the paint and the stroke in progress lie on the template.
    void setBlendMode(BlendMode blend);
    /// Draws the composite once more after the delay.
    void delayInvalidate(Millis delay = Millis(20));
    /// The paint layer's place in the composite.
    RectShape& getPaint() const { return *paintArea_; }
    /// A new picture of the paint layer in `parent`, at its origin.
    RectShape& clonePaint(Group& parent) const;

    const CanvasRef& composite() const { return texture1_; }
    DisplayObject* templateObject() const { return template_.get(); }
    BlendMode currentBlendMode = BlendMode::Normal;
    TimerManager timerMgr;

protected:
    bool keepsMergedStrokes() const override { return false; }
    void onStrokeEnd() override { delayInvalidate(); }
    void onRemove() override;

private:
    TextureRef matTexture_;
    std::function<bool(Vec2)> shape_;
    CanvasRef texture1_;
    Handle<DisplayObject> template_;
    Handle<RectShape> paintArea_;
};

}  // namespace dz
