#pragma once

#include <span>

#include "engine/display/display_object.h"
#include "engine/render/paint.h"

namespace dz {

struct TweenChannel;

/// A display object with a fill and a stroke, white and unstroked at first. Its own coordinates have (0, 0) at the
/// centre of its box, whatever the anchor.
class Shape : public DisplayObject {
public:
    /// On a picture it is a tint.
    Color fillColor() const { return fill_.color; }
    void setFillColor(Color color);

    // A new picture keeps the tint, the effect and the blend mode. A null texture leaves a plain colour.

    void setFill(TextureRef texture) { setFill(TextureRegion{std::move(texture)}); }
    void setFill(TextureRegion frame);
    /// For a composite effect.
    void setFill(TextureRef first, TextureRef second);
    void setFill(const Gradient& gradient);
    /// Leaves only the stroke, until a colour or a picture is set again.
    void clearFill();
    bool hasFill() const { return hasFill_; }
    const Paint& fill() const { return fill_; }
    const TextureRef& texture() const { return fill_.picture.texture; }

    // These act on the UVs, about the centre: a scale of 2 shows the picture twice as large, and the offset, in UVs, is
    // added last.

    Vec2 fillOffset() const { return extras().fillOffset; }
    void setFillOffset(Vec2 offset);
    Vec2 fillScale() const { return extras().fillScale; }
    void setFillScale(Vec2 scale);
    double fillRotation() const { return extras().fillRotation; }
    void setFillRotation(double degrees);

    BlendMode blendMode() const { return fill_.blendMode; }
    void setBlendMode(BlendMode mode) { fill_.blendMode = mode; }

    /// Attaches an effect with its default parameters. An empty or unknown identifier removes the effect and answers
    /// null.
    Effect* setEffect(std::string_view id);
    void clearEffect() { fill_.effect.reset(); }
    Effect* effect() const { return fill_.effect.get(); }
    /// For a tween of this shape: `{.channels = {shape.effectChannel("alpha", 0.6)}}`. It drives whichever effect the
    /// shape wears at the time.
    TweenChannel effectChannel(std::string parameter, double value);

    /// The stroke is centred on the outline, and is no part of the bounds.
    double strokeWidth() const { return extras_ ? extras_->strokeWidth : 0; }
    void setStrokeWidth(double width) { ownExtras().strokeWidth = width; }
    Color strokeColor() const { return extras().strokeColor; }
    void setStrokeColor(Color color) { ownExtras().strokeColor = color; }

    std::optional<Rect> localBounds() const override { return box(); }
    /// These resize the shape and leave its scale alone.
    void setWidth(double width) override { resize({width, size_.y}); }
    void setHeight(double height) override { resize({size_.x, height}); }

protected:
    explicit Shape(Vec2 size) : size_(size) {}

    Rect box() const { return Rect::around({}, size_); }
    virtual void resize(Vec2 size);
    void drawStroke(Painter& painter, std::span<const Vec2> path, bool isClosed, const Placement& placement) const;

private:
    /// What few shapes have, kept aside so that the many stay small.
    struct Extras {
        Vec2 fillOffset;
        Vec2 fillScale{1, 1};
        double fillRotation = 0;
        double strokeWidth = 0;
        Color strokeColor;
    };

    Extras extras() const { return extras_ ? *extras_ : Extras(); }
    Extras& ownExtras();
    void updateUvTransform();

    Vec2 size_;
    std::unique_ptr<Extras> extras_;
    bool hasFill_ = true;
    Paint fill_;
};

}  // namespace dz
