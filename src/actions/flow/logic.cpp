#include "actions/flow/flow_table.h"
#include "engine/display/display_object.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/context/root_context.h"
#include "level/level_object.h"
#include "level/trigger/counter_watch.h"

namespace dz {
namespace {

using action_text::listItems;
using action_text::withoutBraces;

class Null final : public LevelAction {
    using LevelAction::LevelAction;
    void run(LevelContext&) override {}
};

/// Stores each of its properties as a level variable.
class Set final : public LevelAction {
    using LevelAction::LevelAction;
    void describeExtension(ActionSchema& schema) const override { schema.takesAnyKey = true; }

    void run(LevelContext& ctx) override {
        for (const auto& [name, value] : extension()) {
            if (value.isPlain() || value.function()) ctx.variables.set(name, value);
        }
    }
};

/// Runs `order` once for each condition "<left>==<right>" that holds. Only texts compare equal.
class If final : public LevelAction {
    using LevelAction::LevelAction;
    void describeExtension(ActionSchema& schema) const override {
        schema.keys.emplace("condition");
        schema.lists.emplace("order");
        schema.flatLists.emplace("order");
    }
    std::string cond_ = text("cond");
    std::string order_ = withoutBraces(text("order"));

    static bool holds(const LevelContext& ctx, const std::string& condition) {
        const size_t equals = condition.find("==");
        if (equals == std::string::npos) return false;
        const std::string left = condition.substr(0, equals);
        const std::string right = condition.substr(equals + 2);
        const auto isSide = [](const std::string& side) {
            return !side.empty() && side.find('=') == std::string::npos;
        };
        return isSide(left) && isSide(right) && helper::getVariable(ctx, left).is(right);
    }

    void run(LevelContext& ctx) override {
        for (const std::string& condition : listItems(cond_.empty() ? extension()["condition"].toText() : cond_)) {
            if (holds(ctx, condition)) helper::runActions(ctx, order_, target());
        }
    }
};

/// Runs `order` on each of the named objects.
class Let final : public LevelAction {
    using LevelAction::LevelAction;
    void describeExtension(ActionSchema& schema) const override {
        schema.lists.emplace("order");
        schema.flatLists.emplace("order");
    }
    std::vector<std::string> targets_ = listItems(text("targets"));
    std::string order_ = withoutBraces(text("order"));

    void run(LevelContext& ctx) override {
        if (order_.empty()) return;
        for (const std::string& name : targets_) {
            DisplayObject* named = findObject(name);
            require(named, "property target cannot be nil: {} not exist in {}", name, target().levelName);
            helper::runActions(ctx, order_, *named);
        }
    }
};

/// Adds to the counter of the object `id`, or of every counter object of the level.
class Counter final : public LevelAction {
    using LevelAction::LevelAction;
    std::string id_ = text("id");
    double delta_ = number("delta", 0, {-1000, 1000});

    void addTo(DisplayObject* object) const {
        if (auto* counter = object ? object->find<ActionCounter>() : nullptr) counter->value += delta_;
    }

    void run(LevelContext& ctx) override {
        if (!id_.empty()) return addTo(findObject(id_));
        ctx.counters.forEach([this](Resident& watch) {
            if (watch.target() && levelObject(*watch.target()).loaderID == target().loader) addTo(watch.target());
        });
    }
};

class CoinCounter final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override {
        std::optional<CoinTally>& coins = ctx.root().coins;
        if (coins && isFirstRun()) ++coins->coinData[coins->levelIndex];
    }

    void test(LevelContext& ctx) override {
        if (ctx.root().coins) ++ctx.root().coins->testCoins;
    }
};

/// Makes the named script when it meets an object that has none running, and calls its `method` every time. A script
/// that has ended, with its level or by itself, gives way to a new one.
class Script final : public LevelAction {
    using LevelAction::LevelAction;
    /// A script reads its options by name.
    void describeExtension(ActionSchema& schema) const override {
        schema.takesAnyKey = true;
        schema.lists.emplace("onComplete");
        schema.lists.emplace("listener");
    }
    std::string name_ = text("name", "base");
    std::string method_ = text("method", "run");

    struct Made {
        std::map<std::string, Handle<LevelScript>> byName;
    };

    void run(LevelContext& ctx) override {
        // A host's own statements have no object; their scripts are remembered by the context.
        Attachments& holder = target().object ? static_cast<Attachments&>(*target().object) : ctx;
        auto& made = holder.ensure<Made>().byName;
        Handle<LevelScript>& script = made[name_];
        if (!script) script = actionRegistry().createScript(name_, ctx, *this);
        if (script) script->callMethod(method_, *this);
    }
};

}  // namespace

void addLogicActions(ActionRegistry& registry) {
    registry.addAction<Null>("null");
    registry.addAction<Set>("set");
    registry.addAction<If>("if");
    registry.addAction<Let>("let");
    registry.addAction<Counter>("counter");
    registry.addAction<CoinCounter>("coin_counter");
    registry.addAction<Script>("script");
}

}  // namespace dz
