#pragma once

#include "level/action/level_script.h"
#include "level/godot/godot_loader.h"

namespace dz {

/// A script whose keys `goals`, `targets` and `useGroupTargets` say what is to be brought where.
class MissionScript : public LevelScript {
public:
    using LevelScript::LevelScript;

protected:
    bool useGroupTargets() const { return key("useGroupTargets").isSet(); }
    /// The object of that name or, when it stands for an NPC vehicle, that vehicle's load container.
    DisplayObject& goalNamed(const std::string& name) const;
    /// The named objects; in group mode without names, the script's target and its siblings.
    ObjectList namedTargets() const;
};

}  // namespace dz
