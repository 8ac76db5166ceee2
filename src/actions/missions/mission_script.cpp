/*
 * Resolves the names in a script's keys to the level objects that a mission works on, swapping a
 * vehicle for its container where a goal is meant.
 */
#include "actions/missions/mission_script.h"

#include "level/action/helper.h"
#include "level/host/vehicle.h"

namespace dz {

DisplayObject& MissionScript::goalNamed(const std::string& name) const {
    DisplayObject& object = params().object(name);
    const Vehicle* vehicle = helper::getNpcCarByTarget(ctx_, object);
    if (!vehicle) return object;
    require(vehicle->getContainerObject(), "the goal {} is a vehicle that can carry nothing", name);
    return *vehicle->getContainerObject();
}

ObjectList MissionScript::namedTargets() const {
    // Names win over group mode. Without a target the group is empty.
    if (useGroupTargets() && !key("targets").isSet()) {
        return target() ? target()->parent()->childHandles() : ObjectList{};
    }
    requiredKey("targets");
    ObjectList targets;
    for (const std::string& name : names("targets")) targets.emplace_back(params().object(name));
    return targets;
}

}  // namespace dz
