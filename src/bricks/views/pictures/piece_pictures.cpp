/*
 * Adds plain pictures and size rectangles to a group, and marks canvas textures for redrawing. The
 * redraw does nothing as soon as the object turns out to have no shape, texture or canvas behind
 * it.
 */
#include "bricks/views/pictures/piece_pictures.h"

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"

namespace dz {

RectShape& addPicture(Group& parent, const std::string& path, Vec2 size) {
    return parent.add<RectShape>(textures().require(path), size);
}

RectShape& addSizeBox(Group& parent, Vec2 size) {
    RectShape& box = parent.add<RectShape>(size);
    box.setVisible(false);
    return box;
}

void redrawCanvasOf(DisplayObject& object) {
    const Shape* shape = object.as<Shape>();
    if (Canvas* canvas = shape && shape->texture() ? shape->texture()->asCanvas() : nullptr) canvas->invalidateCache();
}

}  // namespace dz
