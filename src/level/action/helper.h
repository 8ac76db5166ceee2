#pragma once

#include "level/action/action_text.h"
#include "level/action/level_action.h"

namespace dz {

class MiniGameBase;
class Npc;
class Resident;
class SceneLoader;

/// How the rest of the app works with a level: it runs statements, reads variables and finds things. Lookups give null
/// when there is nothing, and a name may be a "$variable".
namespace helper {

/// `extra` overrides the statement's properties, and is how code hands over functions and objects. These lists know
/// no comments.
std::shared_ptr<LevelAction> createAction(LevelContext& ctx, const action_text::Statement& statement,
                                          const ActionTarget& target, const Properties& extra = {});
std::shared_ptr<LevelAction> createAction(LevelContext& ctx, std::string_view statement, const ActionTarget& target,
                                          const Properties& extra = {});
ActionList createActions(LevelContext& ctx, std::string_view list, const ActionTarget& target,
                         const Properties& extra = {});
std::shared_ptr<LevelAction> runAction(LevelContext& ctx, std::string_view statement, const ActionTarget& target,
                                       const Properties& extra = {});
void runActions(LevelContext& ctx, std::string_view list, const ActionTarget& target, const Properties& extra = {});
/// Calls a function with `extra`, or runs what a text holds inside its outermost braces.
void parseAndRun(LevelContext& ctx, const Value& list, const ActionTarget& target, const Properties& extra = {});

/// In a developer build, 300 ms from now, the level script "test_road_texture" for the level just built: the
/// developers' toggle of body outlines and road pickers. A new script each time.
void runRoadTextureScript(LevelContext& ctx, const std::string& levelName);

/// The variable's value for a "$name", else the text itself.
Value getVariable(const LevelContext& ctx, const std::string& text);
/// Stores nothing unless the name begins with "$".
void setVariable(LevelContext& ctx, std::string_view name, Value value);
/// `count` different integers from `low` to `high`, none of them in `taken`, to which they are added.
std::vector<int> randomSomeUnique(int low, int high, int count, std::vector<int>* taken = nullptr);

DisplayObject* findLevelObject(const LevelContext& ctx, const std::string& name, const SceneLoader* loader);
DisplayObject* findLevelNode(const LevelContext& ctx, const std::string& name, const SceneLoader* loader);
/// The context of the chain that the named object's action made.
LevelContext* findContext(const LevelContext& ctx, const std::string& name, const SceneLoader* loader);
/// The context that an object's level or piece was loaded into. Machines run their statements there.
LevelContext* contextOf(DisplayObject& object);

/// The first joint record filed under the object.
Resident* findTargetJoint(const LevelContext& ctx, const DisplayObject& target);
void clearTargetJoint(LevelContext& ctx, const DisplayObject& target);

Npc* getNpcByTarget(const LevelContext& ctx, const DisplayObject& target);
Vehicle* getNpcCarByTarget(const LevelContext& ctx, const DisplayObject& target);
DisplayObject* getNpcCarBodyByTarget(const LevelContext& ctx, const DisplayObject& target);
/// The object itself when it is no NPC.
DisplayObject& getNpcFocusedObjectByTarget(const LevelContext& ctx, DisplayObject& target);
/// The NPC that the action's extra property `npc` names, or is.
Npc* getNpcCarByExtension(const LevelContext& ctx, const LevelAction& action);
DisplayObject* getNpcCarBodyByExtension(const LevelContext& ctx, const LevelAction& action);

MiniGameBase* findMiniGameByLoaderID(const LevelContext& ctx, const SceneLoader* loader);
/// The mini-game of the level that an object, or an action's target, belongs to.
MiniGameBase* findMiniGameByTarget(const LevelContext& ctx, const ActionTarget& target);
MiniGameBase* findMiniGame(const LevelContext& ctx, const LevelAction& action);
MiniGameBase* findGameByID(const LevelContext& ctx, std::string_view triggerID);

}  // namespace helper
}  // namespace dz
