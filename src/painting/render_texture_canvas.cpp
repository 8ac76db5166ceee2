/*
 * Looks after the dirty flag, mirroring and release of a canvas drawn on one texture, and lets
 * code stroke a list of points.
 */
#include "painting/render_texture_canvas.h"

#include "engine/display/rect_shape.h"
#include "engine/geometry/ring.h"
#include "graphics/image.h"

namespace dz {

void RenderTextureCanvas::paint(DisplayObject& object, Vec2 point) {
    const bool wasDirty = isDirty();
    BaseCanvas::paint(object, point);
    setDirty(wasDirty);
}

void RenderTextureCanvas::scale(double x, double y) {
    BaseCanvas::scale(x, y);
    // Factors of -2 and 3 give the view -1 and 1, so the two flips cancel out; a factor of 0 gives
    // 0.
    view_->scale(x < 0 ? -1 : (x > 0 ? 1 : 0), y < 0 ? -1 : (y > 0 ? 1 : 0));
}

void RenderTextureCanvas::onRemove() {
    if (texture_) texture_->cache().removeChildren();
    // The cache is emptied above while texture_ still holds the canvas, since this move gives it
    // up.
    TextureRef released = std::move(texture_);
    images().releaseTexture(released);
    BaseCanvas::onRemove();
}

void ShapeCanvas::drawShape(std::span<const double> coordinates) {
    const std::vector<Vec2> line = geometry::fromFlat(coordinates);
    // front() needs a point, so an empty list changes nothing.
    if (line.empty()) return;
    lastP = line.front();
    points.insert(points.end(), line.begin(), line.end());
    drawPoints();
}

}  // namespace dz
