#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/millis.h"
#include "engine/display/display_object.h"

// Things that a developer puts on top of the screen, in stage coordinates.
namespace dz {

/// The name of each of them, by which a check of what the app shows can leave them out.
inline constexpr std::string_view OVERLAY_NAME = "developer_overlay";

// Marks that go away by themselves.
DisplayObject& rangeDisplay(const Rect& bounds);
DisplayObject& pointDisplay(Vec2 point);
DisplayObject& lineDisplay(Vec2 from, Vec2 to);
DisplayObject& valueDisplay(std::string text, Vec2 position, Millis time = 30s);

// One line each, shown only while the app's log is in debug mode.
/// Near the top, for four seconds.
void logOnScreen(std::string text);
/// Near the bottom, for good.
void debugOnScreen(std::string text);

/// A text that is asked for again in every frame, and keeps itself on top.
DisplayObject& showLiveText(Vec2 position, double fontSize, Color color, std::function<std::string()> source);

}  // namespace dz
