#pragma once

#include <string>
#include <vector>

#include "level/action/value.h"

namespace dz {

/// What a machine may do with a level object that it touches.
enum class InteractType {
    None,
    Cargo,
    Destructible,
    DestructibleTerrain,
    CompressedTerrian,
    Water,
    Concrete,
    Collider,
    Region,
};

InteractType interactType(const DisplayObject& object);
void setInteractType(DisplayObject& object, InteractType type);

/// True while a machine part touches or holds the object. Missions do not count it then.
bool isUnderControl(const DisplayObject& object);
/// Records whether one part holds the object.
void setUnderControl(DisplayObject& object, DisplayObject& part, bool holds);

/// A field that level data gave the object through `prop`, such as "ext_id" or "hook"; unset when there is none.
const Value& objectField(const DisplayObject& object, std::string_view key);
/// "interactType" and "isUnderControl" go to the typed fields above.
void setObjectField(DisplayObject& object, std::string_view key, const Value& value);
/// For an object that takes another's place. Fields with an underscore in their names are private, and stay behind.
void copyObjectFields(const DisplayObject& from, DisplayObject& to);

}  // namespace dz
