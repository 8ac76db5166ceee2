/*
 * Turns action text into running actions, and resolves the names in level data to objects,
 * contexts, joints, NPCs and mini-games. Text is read into statements, the registry makes an
 * action of each, and `execute` runs or schedules it. Name lookups first read a "$variable" and
 * then ask one level's loader, so the loader passed in decides which level is searched. Nothing is
 * kept here between calls: what lasts lives in the context.
 */
#include "level/action/helper.h"

#include <algorithm>

#include "config/app_config.h"
#include "engine/engine.h"
#include "level/action/action_registry.h"
#include "level/action/parsed_lists.h"
#include "level/context/root_context.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_node.h"
#include "level/host/mini_game_base.h"
#include "level/host/vehicle.h"

namespace dz::helper {
namespace {

// Covers both an unknown NPC and one without a train, so a lookup's result can be passed straight
// in.
DisplayObject* bodyOf(const Npc* npc) {
    return npc && npc->train() ? &npc->train()->getBody() : nullptr;
}

}  // namespace

std::shared_ptr<LevelAction> createAction(LevelContext& ctx, const action_text::Statement& statement,
                                          const ActionTarget& target, const Properties& extra) {
    ActionSource source{ctx, target};
    for (const auto& [key, value] : statement.properties) source.properties.set(key, value);

    // Only the statement's own `target` redirects the action: `extra` is merged after this lookup,
    // so a `target` in it does not.
    if (const std::string* name = source.properties["target"].text()) {
        DisplayObject* named = findLevelObject(ctx, *name, target.loader.get());
        require(named, "target {} not exist in {} (!{})", *name, target.levelName, target.name);
        source.target = *named;
        source.hasTargetProp = true;
        // `target` is still the object that carried the statement. Naming that same object gives
        // `hasTargetProp` true but `targetAltering` false.
        source.targetAltering = target.object != named;
    }
    source.properties.merge(extra);
    return actionRegistry().create(statement.type, std::move(source));
}

std::shared_ptr<LevelAction> createAction(LevelContext& ctx, std::string_view statement, const ActionTarget& target,
                                          const Properties& extra) {
    return createAction(ctx, action_text::readStatement(statement), target, extra);
}

ActionList createActions(LevelContext& ctx, std::string_view list, const ActionTarget& target,
                         const Properties& extra) {
    ActionList actions;
    // Holding the shared list keeps its statements alive through the loop, even when the full
    // cache did not store it.
    const ParsedLists::List statements = parsedLists(ctx).get(std::string(list));
    for (const auto& statement : *statements) {
        actions.push_back(createAction(ctx, statement, target, extra));
    }
    return actions;
}

// The action returned may not have run yet: with a `delay`, `execute` only sets a timer.
std::shared_ptr<LevelAction> runAction(LevelContext& ctx, std::string_view statement, const ActionTarget& target,
                                       const Properties& extra) {
    std::shared_ptr<LevelAction> action = createAction(ctx, statement, target, extra);
    action->execute();
    return action;
}

void runActions(LevelContext& ctx, std::string_view list, const ActionTarget& target, const Properties& extra) {
    // The whole list is made before its first action runs. Declared properties read their
    // "$variable" while being made, so they miss a value that an earlier statement of the same
    // list sets, and a statement that cannot be made stops the list before anything has run.
    for (const auto& action : createActions(ctx, list, target, extra)) action->execute();
}

void parseAndRun(LevelContext& ctx, const Value& list, const ActionTarget& target, const Properties& extra) {
    // A function receives `extra` alone, not the target. As for texts, "{a;b}" runs both
    // statements, while "a;b" without braces runs nothing.
    if (list.function()) return (*list.function())(extra);
    if (!list.text()) return;
    if (const auto inside = action_text::insideBraces(*list.text())) runActions(ctx, *inside, target, extra);
}

void runRoadTextureScript(LevelContext& ctx, const std::string& levelName) {
    constexpr Millis SCRIPT_DELAY = 300ms;
    if (!appConfig().debug && !appConfig().testMode) return;
    ctx.timerMgr.setTimeout(SCRIPT_DELAY, [&ctx, levelName] {
        runAction(ctx, "script,name=test_road_texture,levelName=" + levelName, ActionTarget("test_road_texture"));
    });
}

Value getVariable(const LevelContext& ctx, const std::string& text) {
    return text.starts_with('$') ? ctx.variables[text.substr(1)] : Value(text);
}

void setVariable(LevelContext& ctx, std::string_view name, Value value) {
    if (name.starts_with('$')) ctx.variables.set(name.substr(1), std::move(value));
}

// From 1 to 5 with `taken` {2,4}, the free numbers are 1, 3 and 5. A `count` of 2 returns two of
// them and leaves four in `taken`; a `count` of 4 stops.
std::vector<int> randomSomeUnique(int low, int high, int count, std::vector<int>* taken) {
    std::vector<int> free;
    for (int number = low; number <= high; ++number) {
        if (!taken || std::ranges::count(*taken, number) == 0) free.push_back(number);
    }
    // Must come before the resize, which would otherwise fill up a short list with zeros.
    require(count >= 0 && count <= std::ssize(free), "cannot pick {} different numbers from {} to {}", count, low,
            high);

    engine().random().shuffle(free);
    free.resize(count);
    if (taken) taken->insert(taken->end(), free.begin(), free.end());
    return free;
}

DisplayObject* findLevelObject(const LevelContext& ctx, const std::string& name, const SceneLoader* loader) {
    const Value resolved = getVariable(ctx, name);
    return loader && resolved.isPlain() ? loader->spriteWithUniqueName(resolved.toText()) : nullptr;
}

DisplayObject* findLevelNode(const LevelContext& ctx, const std::string& name, const SceneLoader* loader) {
    const Value resolved = getVariable(ctx, name);
    // Only scene exports have named groups.
    const auto* exported = dynamic_cast<const GodotLoader*>(loader);
    return exported && resolved.isPlain() ? exported->nodeWithUniqueName(resolved.toText()) : nullptr;
}

LevelContext* findContext(const LevelContext& ctx, const std::string& name, const SceneLoader* loader) {
    const DisplayObject* owner = findLevelObject(ctx, name, loader);
    if (!owner) return nullptr;
    // A level is matched by the identity of its owner object, not by name, and the search covers
    // the root's levels whichever context asks.
    for (const Handle<LevelContext>& level : ctx.root().levels()) {
        if (level->id() == owner) return level.get();
    }
    return nullptr;
}

LevelContext* contextOf(DisplayObject& object) {
    const Handle<SceneLoader>& loader = levelObject(object).loaderID;
    const LoadedLevel* level = loader ? loader->find<LoadedLevel>() : nullptr;
    return level ? level->ctx.get() : nullptr;
}

Resident* findTargetJoint(const LevelContext& ctx, const DisplayObject& target) {
    return ctx.physicsJoints.find(target);
}

// Removes one record only; further joints filed under the same object stay.
void clearTargetJoint(LevelContext& ctx, const DisplayObject& target) {
    if (Resident* record = findTargetJoint(ctx, target)) record->removeSelf();
}

Npc* getNpcByTarget(const LevelContext& ctx, const DisplayObject& target) {
    return ctx.npcs.find(target);
}

Vehicle* getNpcCarByTarget(const LevelContext& ctx, const DisplayObject& target) {
    const Npc* npc = getNpcByTarget(ctx, target);
    return npc ? npc->train() : nullptr;
}

DisplayObject* getNpcCarBodyByTarget(const LevelContext& ctx, const DisplayObject& target) {
    return bodyOf(getNpcByTarget(ctx, target));
}

DisplayObject& getNpcFocusedObjectByTarget(const LevelContext& ctx, DisplayObject& target) {
    const Npc* npc = getNpcByTarget(ctx, target);
    return npc ? npc->getFocusObject() : target;
}

// Works once the action is made, as its extension is still empty during construction. A text is
// looked up in the level of the action's target, an object is used directly.
Npc* getNpcCarByExtension(const LevelContext& ctx, const LevelAction& action) {
    const Value& npc = action.extension()["npc"];
    const DisplayObject* key = npc.text() ? action.findObject(*npc.text()) : npc.object();
    return key ? getNpcByTarget(ctx, *key) : nullptr;
}

DisplayObject* getNpcCarBodyByExtension(const LevelContext& ctx, const LevelAction& action) {
    return bodyOf(getNpcCarByExtension(ctx, action));
}

MiniGameBase* findMiniGameByLoaderID(const LevelContext& ctx, const SceneLoader* loader) {
    const auto game = std::ranges::find(ctx.miniGames, loader, &MiniGameBase::id);
    // The loader is tested too, so that null cannot match a game whose own id is null.
    return loader && game != ctx.miniGames.end() ? game->get() : nullptr;
}

MiniGameBase* findMiniGameByTarget(const LevelContext& ctx, const ActionTarget& target) {
    return findMiniGameByLoaderID(ctx, target.loader.get());
}

MiniGameBase* findMiniGame(const LevelContext& ctx, const LevelAction& action) {
    return findMiniGameByTarget(ctx, action.target());
}

MiniGameBase* findGameByID(const LevelContext& ctx, std::string_view triggerID) {
    const auto game = std::ranges::find(ctx.insertedGames, triggerID, &MiniGameBase::triggerID);
    return game == ctx.insertedGames.end() ? nullptr : game->get();
}

}  // namespace dz::helper
