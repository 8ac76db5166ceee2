#pragma once

#include "painting/base_canvas.h"

namespace dz {

/// A stroke canvas on one canvas texture, shown by a picture at its origin; stamps are drawn straight into it.
class RenderTextureCanvas : public BaseCanvas {
public:
    using BaseCanvas::BaseCanvas;

    /// Places the stamp as the base does, but leaves the dirty flag alone.
    void paint(DisplayObject& object, Vec2 point) override;
    /// Scales the canvas, and its picture by the factors' signs, so that the picture is never shown mirrored.
    void scale(double x, double y) override;

    const CanvasRef& texture() const { return texture_; }
    DisplayObject& view() const { return *view_; }

protected:
    void onRemove() override;
};

/// Strokes point lists given by code, on the base's surface.
class ShapeCanvas : public BaseCanvas {
public:
    using BaseCanvas::BaseCanvas;

    /// x1, y1, x2, y2, ... in content coordinates; a second call goes on with the same line until `clearPoints`.
    void drawShape(std::span<const double> coordinates);
    void clearPoints() { points.clear(); }
};

}  // namespace dz
