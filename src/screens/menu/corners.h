#pragma once

#include "ui/buttons/button_group.h"
#include "ui/ui_context.h"

namespace dz {

enum class TopCorner { Left, Right };

/// The centre of a button of this size along the top edge. Slot 0 is the corner, and further ones lie inwards of it.
Vec2 cornerSlot(TopCorner corner, Vec2 size, int slot = 0);
/// Stands an object of a button's size in the slot, and then its touch area, which on a phone is larger than the
/// button, in the usable area and clear of the screen's rounded corner.
void putInCornerSlot(DisplayObject& object, TopCorner corner, Vec2 size, int slot = 0);

/// A button that plays the tap sound when pressed. `picture` lies in the images folder.
ButtonOptions menuButton(const UiContext& screen, std::string_view picture, Callback onRelease = {});

ButtonGroup& addCornerButton(Group& parent, TopCorner corner, const ButtonOptions& options, int slot = 0);

}  // namespace dz
