#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/action/level_action.h"
#include "level/level_object.h"

namespace dz {

class ActionRegistry;
class LevelContext;

/// The check that the bake runs on every level: each trigger key, action type, property and script that an object's
/// lists name must be one that the app knows, so that such a fault is found when the content is made. What the types
/// declare is learnt from the registry's own tables, by making each type once in `ctx`.
class ListCheck {
public:
    ListCheck(const ActionRegistry& registry, LevelContext& ctx) : registry_(registry), ctx_(ctx) {}

    /// One line for each fault of the object's lists, naming the key and the statement.
    std::vector<std::string> check(const CustomInfo& info);

private:
    void checkList(std::string_view list, const std::string& where, std::vector<std::string>& faults);
    const std::optional<ActionSchema>& schema(const std::string& type);

    const ActionRegistry& registry_;
    LevelContext& ctx_;
    std::map<std::string, std::optional<ActionSchema>, std::less<>> schemas_;
};

}  // namespace dz
