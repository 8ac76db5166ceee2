/*
 * Routes touches to registered objects, sending a touch that is held to its holder instead of the
 * object under the finger. Events come in through each object's own subscription or the app-wide
 * one, and pass through route, an optional gesture manager and dispatch. The focus map decides the
 * target, and the records hold the listeners. An end that never comes through route is turned into
 * a cancellation later in the frame.
 */
#include "foundation/touch/touch_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/touches.h"
#include "foundation/collections/table_ext.h"

namespace dz {
namespace {

RoutedTouch cancellation(TouchEvent event, DisplayObject& holder) {
    event.phase = TouchPhase::Cancelled;
    event.target = &holder;
    return {event, true, true};
}

}  // namespace

TouchManager::TouchManager()
    : appWideRouting_(touches().onTouch.connect([this](const TouchEvent& event) { return route(event); })),
      endWatch_(touches().onAnyTouch.connect([this](const TouchEvent& event) {
          // Noted for held touches only, as a free one has nobody to tell. This has to run before
          // route sees the same end, because route is what strikes the entry out again.
          if (event.isOver() && getFocusTarget(event.id)) unroutedEnds_[event.id] = event;
      })),
      afterInput_(engine().onPhase(Phase::Completions).connect([this] { cancelSwallowedEnds(); })) {}

void TouchManager::registerObject(DisplayObject& object, RoutedListener listener) {
    registerObject(object, object, std::move(listener));
}

void TouchManager::registerObject(DisplayObject& object, const Owner& owner, RoutedListener listener) {
    Record& record = ensureRecord(object);
    // Taking the owner's earlier listener out first keeps it at one listener for each owner.
    takeListener(record, owner);
    record.listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(listener)}));
}

void TouchManager::unregister(DisplayObject& object, const Owner& owner) {
    Record* record = recordOf(&object);
    if (!record) return;
    const std::shared_ptr<Listener> listener = takeListener(*record, owner);
    // With its last listener an object loses the whole record, its gesture manager included. The
    // record pointer must not be used after this line.
    if (record->listeners.empty()) records_.remove_if([record](const Record& each) { return &each == record; });
    if (!listener) return;
    // Called directly, since the listener is no longer in the record and dispatch would not find
    // it. Only the id, phase and target of the event are filled in.
    for (const TouchId id : getActiveTouches(object)) listener->call(cancellation({.id = id}, object));
}

void TouchManager::registerGestureMgr(DisplayObject& view, GestureManager& manager) {
    Record& record = ensureRecord(view);
    // The handle is empty again once an earlier manager has gone, so a new one can then be
    // registered.
    require(!record.gestures, "[{}] has a gesture manager already", view.name());
    record.gestures = manager;
}

void TouchManager::setFocus(DisplayObject& object, TouchId id) {
    // Entries whose holder has gone are swept out here, so they do not pile up.
    std::erase_if(focus_, [](const auto& entry) { return !entry.second; });
    focus_[id] = object;
}

bool TouchManager::canFocus(TouchId id, const DisplayObject& object) const {
    // A holder that no longer exists reads as null, which leaves the touch free.
    const DisplayObject* holder = getFocusTarget(id);
    return !holder || holder == &object;
}

DisplayObject* TouchManager::getFocusTarget(TouchId id) const {
    return dictGet(focus_, id).get();
}

std::vector<TouchId> TouchManager::getActiveTouches(const DisplayObject& object) const {
    std::vector<TouchId> ids;
    for (const auto& [id, holder] : focus_) {
        if (holder.get() == &object) ids.push_back(id);
    }
    return ids;
}

int TouchManager::getActiveTouchesCount(const DisplayObject& object) const {
    return static_cast<int>(getActiveTouches(object).size());
}

void TouchManager::cancelTouch(const TouchEvent& event) {
    // Drops the noted end, so the holder is not cancelled a second time later in the frame.
    unroutedEnds_.erase(event.id);
    // Goes straight to dispatch, so a gesture manager neither sees the cancellation nor holds it
    // back.
    if (DisplayObject* holder = getFocusTarget(event.id)) dispatch(cancellation(event, *holder));
}

void TouchManager::cleanUp() {
    focus_.clear();
    records_.clear();
}

TouchManager::Record* TouchManager::recordOf(const DisplayObject* object) {
    const auto found = std::ranges::find(records_, object, [](const Record& record) { return record.object.get(); });
    // The check for null matters: a record whose object has gone also yields null and would
    // otherwise match.
    return object && found != records_.end() ? &*found : nullptr;
}

TouchManager::Record& TouchManager::ensureRecord(DisplayObject& object) {
    Record* record = recordOf(&object);
    if (!record) {
        records_.remove_if([](const Record& each) { return !each.object; });
        // The records are in a list, so adding or removing one leaves pointers to the others
        // valid.
        record = &records_.emplace_back(Record{.object = object});
    }
    // Also when the object's listeners have been cleared since it was first registered.
    if (!record->routing.isActive()) {
        record->routing = object.onTouch([this](const TouchEvent& event) { return route(event); });
    }
    return *record;
}

std::shared_ptr<TouchManager::Listener> TouchManager::takeListener(Record& record, const Owner& owner) {
    std::shared_ptr<Listener> taken;
    for (const auto& listener : record.listeners) {
        if (listener->owner.get() == &owner) taken = listener;
    }
    // Without its owner it is skipped by a dispatch that is under way.
    if (taken) taken->owner.reset();
    std::erase_if(record.listeners, [](const auto& listener) { return !listener->owner; });
    return taken;
}

bool TouchManager::route(const TouchEvent& event) {
    if (event.isOver()) unroutedEnds_.erase(event.id);
    RoutedTouch routed{event};
    // If the finger is over A while B holds the touch, A's subscription brings the event here and
    // B's listeners get it.
    if (DisplayObject* holder = getFocusTarget(event.id)) {
        routed.target = holder;
        routed.isFocused = true;
    }
    const Record* record = recordOf(routed.target);
    if (!record) return false;
    // Copied out of the record, because the gesture manager's touch may cause the record to be
    // removed. For the same reason dispatch looks the record up again.
    const Handle<GestureManager> gestures = record->gestures;
    if (!gestures) return dispatch(routed);

    gestures->touch(routed);
    // The manager may be gone after its own call, and then nothing is held back. The setting for
    // began touches also covers moves; the other covers ends and cancellations.
    const bool isHeldBack =
        gestures && (event.isOver() ? gestures->shouldDelayEndedTouches : gestures->shouldDelayBeganTouches);
    if (!isHeldBack) dispatch(routed);
    return true;
}

bool TouchManager::dispatch(const RoutedTouch& event) {
    const Record* record = recordOf(event.target);
    if (!record) return false;
    // A copy, since a listener may unregister, clean up or destroy the manager.
    const auto listeners = record->listeners;
    bool isConsumed = false;
    for (const auto& listener : listeners) {
        // The call stands on the right of |=, so each listener that still has its owner is called,
        // even after another has consumed the event.
        if (listener->owner) isConsumed |= listener->call(event);
    }
    return isConsumed;
}

void TouchManager::cancelSwallowedEnds() {
    // Works on a map taken out beforehand, since cancelTouch erases from unroutedEnds_ and would
    // disturb the loop.
    for (const auto& [id, end] : std::exchange(unroutedEnds_, {})) cancelTouch(end);
}

TouchManager& touchManager() {
    return engine().service<TouchManager>();
}

}  // namespace dz
