/*
 * Ties a script to its target object and to the action that made it, whose extra properties serve
 * as the script's keys.
 */
#include "level/action/level_script.h"

#include "level/action/action_text.h"

namespace dz {

// The action must already be owned by a shared pointer; sharing it keeps the keys readable
// afterwards.
LevelScript::LevelScript(LevelContext& ctx, LevelAction& params)
    : Resident(params.target().object), ctx_(ctx), params_(params.shared_from_this()) {}

void LevelScript::callMethod(std::string_view method, LevelAction& params) {
    if (method == "run") run(params);
}

const Value& LevelScript::requiredKey(std::string_view name) const {
    const ActionTarget& carrier = params_->target();
    require(key(name).isSet(), "script key {} is required in {} (!{})", name, carrier.levelName, carrier.name);
    return key(name);
}

std::vector<std::string> LevelScript::names(std::string_view name) const {
    return action_text::listItems(key(name).toText());
}

}  // namespace dz
