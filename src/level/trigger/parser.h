#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ticket.h"
#include "level/trigger/triggers.h"

namespace dz {

class LevelContext;
class Vehicle;

/// Whether a key of an object's custom info names a trigger, and then the key of the prefix that its lists may begin
/// with, such as "from"; empty for none.
std::optional<std::string_view> triggerPrefix(std::string_view key);

/// Brings level objects to life: builds the action list under each trigger key of their custom info, and sets up the
/// watches that fire them. Every level's context owns one.
class Parser : public Owner {
public:
    using Objects = std::vector<Handle<DisplayObject>>;

    explicit Parser(LevelContext& ctx) : ctx_(ctx) {}

    /// Stops at a malformed list, with a message that names the file, the object and the key.
    void parse(DisplayObject& object);
    /// Parses them all, then runs their load lists in order.
    void parseAndRegister(const Objects& objects);
    /// The same, and then watches the context's vehicle.
    void registerObjects(const Objects& objects);
    /// Lets this vehicle's contacts fire the collision triggers, in place of any earlier vehicle's.
    void addCarCollisionTrigger(Vehicle& vehicle);

    /// The object's triggers fire no more.
    void clearSignal(const DisplayObject& object);
    /// Re-points the actions that work on one object, which must still exist, to another.
    void replaceTarget(const DisplayObject& old, DisplayObject& replacement);

private:
    void parseEntry(DisplayObject& object, const std::string& key, std::string list);

    LevelContext& ctx_;
    /// The objects that have a trigger other than the load trigger, and those whose load list has yet to run.
    Objects carriers_;
    Objects unloaded_;
    Subscription triggerListener_;
};

}  // namespace dz
