/*
 * Puts a freshly read scene into service: its tagged marks go to the manager, and the scene itself
 * is stored, tied to its context, placed and set moving.
 */
#include "actions/loading/level_building.h"

#include "config/app_config.h"
#include "engine/display/display_object.h"
#include "level/context/level_context.h"
#include "level/loader_manager.h"

namespace dz {

void takeStartAndGoal(LoaderManager& manager, const SceneLoader& loader) {
    DisplayObject* start = loader.anySpriteWithTag(manager.lhTag.start);
    if (start && !(appConfig().testMode && manager.hasTestTag)) manager.carPosMark = start;
    if (DisplayObject* goal = loader.anySpriteWithTag(manager.lhTag.goal)) manager.endPosMark = goal;
}

SceneLoader& activateScene(LevelContext& ctx, std::unique_ptr<SceneLoader> loader, Vec2 offset) {
    // The move empties `loader`, so from here on the scene is reached through the reference that
    // keepLoader() returned.
    SceneLoader& scene = ctx.levelLoader->keepLoader(std::move(loader));
    scene.ensure<LoadedLevel>().ctx = ctx;
    ctx.hasPhysics ? scene.addPhysics(offset) : scene.translateSprite(offset);
    scene.startAllPaths();
    return scene;
}

}  // namespace dz
