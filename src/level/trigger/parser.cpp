/*
 * Turns the text lists in an object's custom info into actions stored by key, and installs the
 * watches that later emit their triggers. `parse` walks the entries, and `parseEntry` finds the
 * key's row, has `installWatch` take off the prefix and builds an action for each statement that
 * is not a comment. Load lists run once the whole batch is parsed, while the others wait for their
 * trigger. The objects with such other lists are remembered, so that `replaceTarget` can reach
 * their actions.
 */
#include "level/trigger/parser.h"

#include <algorithm>
#include <array>

#include "level/action/helper.h"
#include "level/action/parsed_lists.h"
#include "level/context/level_context.h"
#include "level/host/vehicle.h"
#include "level/level_object.h"
#include "level/trigger/counter_watch.h"
#include "level/trigger/object_watches.h"
#include "level/trigger/vehicle_contacts.h"

namespace dz {
namespace {

/// Many times what any level needs, and few enough that running them cannot exhaust the stack.
constexpr int MAX_NESTING = 24;

/// What fires a trigger, which also decides the prefix that its list takes.
enum class Watch { None, Vehicle, Contact, Touch, Button, Counter };

// One row of the key table. A lookup takes the first row with a matching key, so keys must be
// unique, while several rows may share a trigger.
struct TriggerKey {
    std::string_view key;
    Trigger trigger;
    Watch watch;
};

/// The keys that end in "1" let an object carry a second list for the same event.
constexpr auto TRIGGER_KEYS = std::to_array<TriggerKey>({
    {"setTag", Trigger::SetTag, Watch::None},
    {"onLoad", Trigger::Load, Watch::None},
    {"onRoleCollied", Trigger::Collide, Watch::Vehicle},
    {"onRoleCollied1", Trigger::Collide, Watch::Vehicle},
    {"onCarEnd", Trigger::CollideEnded, Watch::Vehicle},
    {"onCarEnd1", Trigger::CollideEnded, Watch::Vehicle},
    {"onRepeatableCollided", Trigger::RepeatableCollide, Watch::Vehicle},
    {"onRepeatableCollided1", Trigger::RepeatableCollide, Watch::Vehicle},
    {"onReCarEnd", Trigger::RepeatableCollideEnded, Watch::Vehicle},
    {"onReCarEnd1", Trigger::RepeatableCollideEnded, Watch::Vehicle},
    {"onCollidedWith", Trigger::CollideWithBegan, Watch::Contact},
    {"onCollidedWithEnded", Trigger::CollideWithEnded, Watch::Contact},
    {"onRptCollidedWith", Trigger::RepeatableCollideWithBegan, Watch::Contact},
    {"onRptCollidedWithEnded", Trigger::RepeatableCollideWithEnded, Watch::Contact},
    {"onTouch", Trigger::Touch, Watch::Touch},
    {"onButtonPress", Trigger::ButtonPress, Watch::Button},
    {"onButtonRelease", Trigger::ButtonRelease, Watch::Button},
    {"onPlayerTrigger", Trigger::PlayerTrigger, Watch::None},
    {"onCamera", Trigger::Camera, Watch::None},
    {"onCounter", Trigger::Counter, Watch::Counter},
    {"onRptCounter", Trigger::RepeatableCounter, Watch::Counter},
});

/// The key of the prefix that lists under such a trigger may begin with; empty for none.
std::string_view prefixKey(Watch watch) {
    switch (watch) {
        case Watch::Vehicle: return "from";
        case Watch::Contact: return "with";
        case Watch::Counter: return "value";
        default: return {};
    }
}

// No prefix means that any side will do, and a name other than the four stops the parse.
TouchedSide sideNamed(const std::optional<std::string>& name) {
    if (!name) return TouchedSide::Any;
    if (name == "left") return TouchedSide::Left;
    if (name == "right") return TouchedSide::Right;
    if (name == "top") return TouchedSide::Top;
    require(name == "bottom", "from={} is no side", *name);
    return TouchedSide::Bottom;
}

// The partner must already exist when the list is parsed, or the parse fails.
DisplayObject& partnerNamed(const LevelContext& ctx, const ActionTarget& carrier, const std::string& name) {
    DisplayObject* partner = helper::findLevelObject(ctx, name, carrier.loader.get());
    require(partner, "OnCollidedWith target {} not exist in {}", name, carrier.levelName);
    return *partner;
}

/// Sets up what fires the trigger, taking its prefix off the list. Returns the side that it is limited to.
TouchedSide installWatch(LevelContext& ctx, DisplayObject& object, const TriggerKey& row, std::string& list) {
    using action_text::takePrefix;
    switch (row.watch) {
        case Watch::None: break;
        case Watch::Vehicle:
            watchVehicleContacts(object, row.trigger);
            return sideNamed(takePrefix(list, prefixKey(row.watch)));
        case Watch::Contact:
            // Without the prefix there is no partner to watch. The list is still parsed and
            // registered, but nothing is installed here to fire it. The counter case below works
            // the same way.
            if (const auto name = takePrefix(list, prefixKey(row.watch))) {
                watchContact(ctx, object, partnerNamed(ctx, object, *name), row.trigger);
            }
            break;
        case Watch::Touch: watchTouch(ctx, object); break;
        case Watch::Button: watchButton(ctx, object, row.trigger); break;
        case Watch::Counter:
            if (const auto value = takePrefix(list, prefixKey(row.watch)))
                watchCounter(ctx, object, row.trigger, *value);
            break;
    }
    // Only vehicle contacts can be limited to a side.
    return TouchedSide::Any;
}

}  // namespace

std::optional<std::string_view> triggerPrefix(std::string_view key) {
    // For example, "onCarEnd" gives "from" and "onTouch" gives an empty key, while a name outside
    // the table gives nothing at all.
    const auto row = std::ranges::find(TRIGGER_KEYS, key, &TriggerKey::key);
    if (row == TRIGGER_KEYS.end()) return std::nullopt;
    return prefixKey(row->watch);
}

void Parser::parse(DisplayObject& object) {
    const CustomInfo& info = levelObject(object).lhUserCustomInfo;
    if (info.empty()) return;

    object.attach<ObjectActions>();
    for (const auto& [key, list] : info) {
        // Skipped before the key is looked up, so an unknown key with an empty list does not stop
        // the level.
        if (list.empty()) continue;
        try {
            parseEntry(object, key, action_text::withoutWhitespace(list));
        } catch (const Error& error) {
            // The errors thrown further down do not know which entry they belong to, so the level,
            // key and object are added here.
            const ActionTarget carrier(object);
            fail("{} [{}: {} of {}]", error.what(), carrier.levelName, key, carrier.name);
        }
    }
}

void Parser::parseEntry(DisplayObject& object, const std::string& key, std::string list) {
    const auto row = std::ranges::find(TRIGGER_KEYS, key, &TriggerKey::key);
    // This test and the next come before anything is installed or registered for the entry.
    require(row != TRIGGER_KEYS.end(), "trigger {} not exists", key);
    require(std::ranges::count(list, '{') == std::ranges::count(list, '}'), "a brace is not matched");
    // This must come before the list is read, because `installWatch` shortens `list` in place and
    // the prefix is not part of the first statement.
    ctx_.customSignal().add(object, key, row->trigger, installWatch(ctx_, object, *row, list));

    // Checked before the actions are built. A list nested exactly 24 deep still passes.
    require(action_text::nestingDepth(list) <= MAX_NESTING, "its lists are nested more than {} deep", MAX_NESTING);
    // Stored by key and not by trigger, so "onCarEnd" and "onCarEnd1" keep separate lists although
    // they share a trigger.
    ActionList& actions = object.ensure<ObjectActions>().byKey[key];
    const ParsedLists::List statements = parsedLists(ctx_).readAll(list);
    for (const auto& statement : *statements) {
        if (!statement.isComment()) actions.push_back(helper::createAction(ctx_, statement, object));
    }
    (row->trigger == Trigger::Load ? unloaded_ : carriers_).emplace_back(object);
}

void Parser::parseAndRegister(const Objects& objects) {
    for (const Handle<DisplayObject>& object : objects) {
        if (object) parse(*object);
    }
    // The waiting list is emptied before the first load list runs. If one of them brings in more
    // objects through this parser, they go into a fresh list and not into the one being walked.
    for (const Handle<DisplayObject>& handle : std::exchange(unloaded_, {})) {
        // An earlier list may have removed the object, or ended the level.
        DisplayObject* object = handle.get();
        if (!object || !isAlive()) continue;
        ctx_.customSignal().emit(*object, Trigger::Load);
        ctx_.customSignal().clear(*object, Trigger::Load);
    }
}

void Parser::registerObjects(const Objects& objects) {
    parseAndRegister(objects);
    // Read after the load lists have run, so a vehicle that one of them puts in the context is
    // watched too. If there is none yet, `addCarCollisionTrigger` has to be called once there is.
    if (ctx_.car) addCarCollisionTrigger(*ctx_.car);
}

void Parser::addCarCollisionTrigger(Vehicle& vehicle) {
    // The callback passes its own ticket on to `onVehicleContact`, but the ticket is known only
    // after the connection is made, hence the shared cell. The vehicle is captured by reference
    // and must exist whenever the callback runs.
    const auto listener = std::make_shared<Ticket>();
    *listener = vehicle.addCollisionCallBack(*this, [this, &vehicle, listener](const CollisionEvent& event) {
        onVehicleContact(ctx_, vehicle, event, *listener);
    });
    triggerListener_ = *listener;
}

// Works on the signals alone: the action lists stay attached to the object. A doodle's finished
// signal is kept apart from the level's triggers and needs its own clearing.
void Parser::clearSignal(const DisplayObject& object) {
    ctx_.customSignal().clear(object);
    if (auto* doodle = object.find<DoodleFinished>()) doodle->finished.clear();
}

void Parser::replaceTarget(const DisplayObject& old, DisplayObject& replacement) {
    // An object is listed once for each of its lists, so its actions can be visited several times.
    // That does no harm, as an action already re-pointed no longer matches `old`. Objects with
    // only a load list are not visited.
    for (const Handle<DisplayObject>& carrier : carriers_) {
        if (!carrier) continue;
        for (const auto& [key, actions] : carrier->ensure<ObjectActions>().byKey) {
            for (const auto& action : actions) {
                if (action->target().object == &old) action->setTarget(replacement);
            }
        }
    }
}

}  // namespace dz
