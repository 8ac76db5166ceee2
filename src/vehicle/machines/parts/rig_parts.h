#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/owner.h"
#include "engine/core/vec2.h"

// A rig is a scene export of parts and joints. A part's "onLoad" text holds its settings, as in "main=1;focus=1".
namespace dz {

class DisplayObject;
class GodotLoader;
class Group;
class Joint;
struct ColorEntry;

/// The value of one of the part's settings; empty when it has no such setting.
std::string customData(const DisplayObject& part, std::string_view key);
/// The first of the rig's parts that has the setting, or null.
DisplayObject* objectWithCustomData(const GodotLoader& rig, std::string_view key, std::string_view value = "1");
/// Empty when the rig has no such joint, or it has not been made.
Handle<Joint> rigJoint(const GodotLoader& rig, std::string_view name);

/// Builds a rig in a colour, without bodies, centred on the origin of `parent`.
std::unique_ptr<GodotLoader> loadRig(Group& parent, const std::string& path, const ColorEntry& color);

/// Whether a point of the stage lies in the body that the part will have. Circles off the part's origin do not count.
bool partContains(DisplayObject& part, Vec2 point);

/// Gives the rig's eraser the outline that it cuts out of the ground, at its present scale. Null without an eraser.
DisplayObject* prepareEraser(const GodotLoader& rig);

}  // namespace dz
