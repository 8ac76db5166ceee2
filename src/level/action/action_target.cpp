/*
 * Copies an object's loader, name and level from its level fields, keeping "nil" where the name or
 * level is empty.
 */
#include "level/action/action_target.h"

#include "engine/display/display_object.h"
#include "level/level_object.h"

namespace dz {

ActionTarget::ActionTarget(DisplayObject& object) : object(object) {
    const LevelObject& fields = levelObject(object);
    loader = fields.loaderID;
    if (!fields.lhUniqueName.empty()) name = fields.lhUniqueName;
    if (!fields.levelName.empty()) levelName = fields.levelName;
}

}  // namespace dz
