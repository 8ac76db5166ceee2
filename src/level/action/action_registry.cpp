/*
 * Turns type names from level data into actions, and script names into scripts. `create` and
 * `schema` both resolve a name through `find` and finish parsing on what the maker returns, but an
 * unknown name stops `create` and gives nothing from `schema`.
 */
#include "level/action/action_registry.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace dz {
namespace {

struct Alias {
    std::string_view name;
    std::string_view type;
};

// Looked up before the registered types, so an action registered under one of these names is not
// reached. The lookup is a single step: each target must itself be registered.
constexpr auto ALIASES = std::to_array<Alias>({
    {"enable_car_ctrl", "enable_ctrl"},
    {"disable_car_ctrl", "disable_ctrl"},
    {"destroy", "remove"},
    {"sprite_insert", "null"},
    {"audio_bg", "null"},
    {"joint_ctrl", "lh_joint_ctrl"},
    {"create_joint", "lh_create_joint"},
});

}  // namespace

const std::pair<const std::string, ActionRegistry::Maker>* ActionRegistry::find(std::string_view typeName) const {
    const auto alias = std::ranges::find(ALIASES, typeName, &Alias::name);
    const auto type = actions_.find(alias == ALIASES.end() ? typeName : alias->type);
    return type == actions_.end() ? nullptr : &*type;
}

std::shared_ptr<LevelAction> ActionRegistry::create(std::string_view typeName, ActionSource source) const {
    const auto* type = find(typeName);
    require(type, "action name {} not exists, target={}", typeName, source.target.name);

    // The action carries the registered name, not the alias: "destroy" makes one called "remove".
    source.actionName = type->first;
    std::shared_ptr<LevelAction> action = type->second(source);
    action->finishParsing();
    return action;
}

std::optional<ActionSchema> ActionRegistry::schema(std::string_view typeName, LevelContext& ctx) const {
    const auto* type = find(typeName);
    if (!type) return std::nullopt;
    ActionSchema schema{.keys = {"target"}};
    const ActionSource source{
        .ctx = ctx, .target = ActionTarget("check"), .actionName = type->first, .schema = &schema};
    // The action is made only to fill `schema` through the source's pointer, and is dropped at
    // once.
    type->second(source)->finishParsing();
    return schema;
}

LevelScript& ActionRegistry::createScript(const std::string& name, LevelContext& ctx, LevelAction& params) const {
    const auto script = scripts_.find(name);
    require(script != scripts_.end(), "script {} not exists in {} (!{})", name, params.target().levelName,
            params.target().name);
    return script->second(ctx, params);
}

ActionRegistry& actionRegistry() {
    return engine().service<ActionRegistry>();
}

}  // namespace dz
