#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "foundation/display/fitting.h"

namespace dz {

/// Moves the object by the screen's centre, which puts it there if it stood at the origin.
void centerOnSceen(DisplayObject& object);

/// A picture of the design's size, centred and fitted to the screen. Throws when it cannot be loaded.
RectShape& addFullScreenBackground(Group& group, const std::string& path, ZoomMode mode = ZoomMode::ZoomEven);
RectShape& addFullScreenColorBackground(Group& group, Color color);
/// A rectangle over the usable screen, which leaves out the margins: a backdrop, a dimmer or a cover.
RectShape& addScreenSheet(Group& group, Color color = {});

}  // namespace dz
