#pragma once

#include <string>

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;
class SceneLoader;

/// What a statement is run on. It remembers the object's name and level, so that the rest of a list still finds its
/// way after the object was removed.
struct ActionTarget {
    ActionTarget(DisplayObject& object);
    /// No object: a host names its own statements this way.
    explicit ActionTarget(std::string name) : name(std::move(name)) {}

    Handle<DisplayObject> object;
    /// Names are looked up among this loader's objects.
    Handle<SceneLoader> loader;
    std::string name = "nil";
    std::string levelName = "nil";
};

}  // namespace dz
