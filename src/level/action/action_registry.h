#pragma once

#include <map>

#include "level/action/level_script.h"
#include "level/context/level_context.h"

namespace dz {

/// The action types and level scripts that level data can name. The app fills it at start-up from the tables in
/// `actions/`.
class ActionRegistry {
public:
    template <std::derived_from<LevelAction> T>
    void addAction(const std::string& name) {
        actions_[name] = [](const ActionSource& source) -> std::shared_ptr<LevelAction> {
            return std::make_shared<T>(source);
        };
    }
    template <std::derived_from<LevelScript> T>
    void addScript(const std::string& name) {
        scripts_[name] = [](LevelContext& ctx, LevelAction& params) -> LevelScript& {
            return ctx.scripts.add<T>(ctx, params);
        };
    }

    /// An action of a type that is in no table, made as the table would make it: for code that builds one itself.
    template <std::derived_from<LevelAction> T>
    static std::shared_ptr<T> makeUnlisted(std::string_view name, ActionSource source) {
        source.actionName = name;
        auto action = std::make_shared<T>(source);
        action->finishParsing();
        return action;
    }

    /// Both stop at a name that is not registered.
    std::shared_ptr<LevelAction> create(std::string_view typeName, ActionSource source) const;
    LevelScript& createScript(const std::string& name, LevelContext& ctx, LevelAction& params) const;

    /// For the bake's check: what the type of that name, or alias, declares, learnt by making one in `ctx` that reads
    /// nothing. Nothing when no type has the name.
    std::optional<ActionSchema> schema(std::string_view typeName, LevelContext& ctx) const;
    bool hasScript(std::string_view name) const { return scripts_.contains(name); }

private:
    std::map<std::string, std::shared_ptr<LevelAction> (*)(const ActionSource&), std::less<>> actions_;
    using Maker = std::shared_ptr<LevelAction> (*)(const ActionSource&);
    /// The row of the type of that name or alias, or null.
    const std::pair<const std::string, Maker>* find(std::string_view typeName) const;

    std::map<std::string, LevelScript& (*)(LevelContext&, LevelAction&), std::less<>> scripts_;
};

ActionRegistry& actionRegistry();

}  // namespace dz
