#pragma once

#include <concepts>
#include <memory>

#include "engine/core/vec2.h"
#include "level/scene_loader.h"

namespace dz {

class LevelContext;
class LoaderManager;

/// Takes over the scene's start and goal marks, where it has them. In test mode a test mark found earlier stays.
void takeStartAndGoal(LoaderManager& manager, const SceneLoader& loader);

/// Gives a scene that lies in the level's layers its bodies and joints, if the host has physics, starts its paths, and
/// hands its loader to the manager as belonging to `ctx`.
SceneLoader& activateScene(LevelContext& ctx, std::unique_ptr<SceneLoader> loader, Vec2 offset = {});

template <std::derived_from<SceneLoader> T>
T& activateScene(LevelContext& ctx, std::unique_ptr<T> loader, Vec2 offset = {}) {
    return static_cast<T&>(activateScene(ctx, std::unique_ptr<SceneLoader>(std::move(loader)), offset));
}

}  // namespace dz
