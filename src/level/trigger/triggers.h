#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/signal.h"

namespace dz {

class DisplayObject;
class LevelAction;

/// What can happen to a level object. Collide is with the child's vehicle, CollideWith with a named object.
enum class Trigger {
    SetTag,
    Load,
    Collide,
    CollideEnded,
    RepeatableCollide,
    RepeatableCollideEnded,
    CollideWithBegan,
    CollideWithEnded,
    RepeatableCollideWithBegan,
    RepeatableCollideWithEnded,
    Touch,
    ButtonPress,
    ButtonRelease,
    PlayerTrigger,
    Camera,
    Counter,
    RepeatableCounter,
};

/// The face of an object that the vehicle touches.
enum class TouchedSide { Any, Left, Right, Top, Bottom };

/// Attached to a parsed object: its action lists by trigger key, such as "onLoad".
struct ObjectActions {
    std::map<std::string, std::vector<std::shared_ptr<LevelAction>>> byKey;
};

/// On a level object: rings when a drawing for it is finished. Clearing the object's triggers clears it too.
struct DoodleFinished {
    Signal<> finished;
};

/// Which of an object's action lists each trigger runs. Contexts that were made from one another share one.
class TriggerRegistry {
public:
    void add(DisplayObject& object, const std::string& key, Trigger trigger, TouchedSide side = TouchedSide::Any);
    bool hasRegistered(const DisplayObject& object, Trigger trigger, TouchedSide side = TouchedSide::Any) const;
    /// Runs the lists, each to its end even if it removes the object.
    void emit(DisplayObject& object, Trigger trigger, TouchedSide side = TouchedSide::Any) const;

    void clear(const DisplayObject& object, Trigger trigger);
    void clear(const DisplayObject& object) { bindings_.erase(&object); }
    void clearAll() { bindings_.clear(); }

private:
    struct Binding {
        /// Tells the object from a later one at the same address.
        Handle<DisplayObject> object;
        std::string key;
        Trigger trigger;
        TouchedSide side;
    };
    std::vector<std::string> keysFor(const DisplayObject& object, Trigger trigger, TouchedSide side) const;

    std::unordered_map<const DisplayObject*, std::vector<Binding>> bindings_;
};

}  // namespace dz
