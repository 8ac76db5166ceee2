#pragma once

#include <string>

#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;
class Group;
class RectShape;

/// How many pixels the hit polygon of a piece may stray from its picture.
inline constexpr double HIT_COARSENESS = 8;

/// Adds an image of a packaged picture, at any size.
RectShape& addPicture(Group& parent, const std::string& path, Vec2 size);

/// Adds an invisible rectangle around the parent's origin, which gives a group its size.
RectShape& addSizeBox(Group& parent, Vec2 size);

/// Has the canvas that a shape shows drawn again. Any other object is left alone.
void redrawCanvasOf(DisplayObject& object);

}  // namespace dz
