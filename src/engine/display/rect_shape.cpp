/*
 * Draws a box with an optional stroke, filled with a colour or a picture.
 */
#include "engine/display/rect_shape.h"

#include "engine/render/painter.h"

namespace dz {

RectShape::RectShape(Vec2 size, Color color) : Shape(size) {
    setFillColor(color);
}

RectShape::RectShape(TextureRegion frame, Vec2 size) : Shape(size) {
    require(frame.texture, "an image needs a texture");
    // The path is read here because the next line moves the frame away.
    setName(frame.texture->path());
    setFill(std::move(frame));
}

void RectShape::draw(Painter& painter, const Placement& placement) const {
    const Rect edges = box();
    if (hasFill()) painter.drawBox(edges, fill(), placement);
    // Skips working out the corners when there is no stroke.
    if (strokeWidth() > 0) drawStroke(painter, edges.corners(), true, placement);
}

}  // namespace dz
