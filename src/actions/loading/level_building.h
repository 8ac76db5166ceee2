#pragma once

#include <memory>

#include "engine/core/vec2.h"

namespace dz {

class GodotLoader;
class LevelContext;
class LoaderManager;

/// Takes over the scene's start and goal marks, where it has them. In test mode a test mark found earlier stays.
void takeStartAndGoal(LoaderManager& manager, const GodotLoader& loader);

/// Gives a scene that lies in the level's layers its bodies and joints, if the host has physics, starts its paths, and
/// hands its loader to the manager as belonging to `ctx`.
GodotLoader& activateScene(LevelContext& ctx, std::unique_ptr<GodotLoader> loader, Vec2 offset = {});

}  // namespace dz
