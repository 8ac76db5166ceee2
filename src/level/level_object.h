#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;
class SceneLoader;

/// An object's action lists by trigger key, such as "onLoad".
using CustomInfo = std::map<std::string, std::string, std::less<>>;

/// Attached to every display object that was built from a scene export.
struct LevelObject {
    /// Actions find their targets by this name, within one loader.
    std::string lhUniqueName = {};
    /// Sprites have one, 0 unless they are marks; groups and terrains have none.
    std::optional<int> lhTag = {};
    CustomInfo lhUserCustomInfo = {};
    /// These two are set on registered objects, by the loader's `addPhysics` or `translateSprite`.
    Handle<SceneLoader> loaderID = {};
    std::string levelName = {};
};

/// The object's level fields; blank ones for an object that has none.
const LevelObject& levelObject(const DisplayObject& object);

/// The "onLoad" text, which also carries insert markers and the settings of rig parts and scenery. Empty without one.
const std::string& onLoadText(const CustomInfo& info);

}  // namespace dz
