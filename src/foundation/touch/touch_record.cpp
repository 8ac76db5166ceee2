/*
 * Keeps two tables by touch id, the target each touch began on and its latest event, from which
 * touches on an object can be counted and listed. The stage-wide listeners set up by start note
 * beginnings and clear ended touches. Listeners made by createTableListener fill both tables for
 * their object and can turn away a second finger.
 */
#include "foundation/touch/touch_record.h"

#include <algorithm>

#include "config/layout.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "foundation/debug/overlays.h"

namespace dz {
namespace {

/// On an object whose touches are recorded.
struct RecordingListener {
    Ticket ticket;
};

// The filter refers to the object without keeping it alive, so it is for immediate use, as in the
// two callers below.
TouchRecordMgr::Filter only(const DisplayObject& object) {
    return [&object](const DisplayObject* target) { return target == &object; };
}

}  // namespace

void TouchRecordMgr::start(bool debug) {
    beginnings_ = touches().onTouch.connect([this](const TouchEvent& event) {
        // A target that an object's own listener has already noted is kept.
        if (event.phase == TouchPhase::Began && !targets_.contains(event.id)) mark(event, true);
        return false;
    });
    // The end is heard even when an object takes it, or the count would only grow.
    endings_ = touches().onAnyTouch.connect([this](const TouchEvent& event) {
        if (!event.isOver()) return;
        mark(event, false);
        eventTrack(event, false);
    });
    if (debug) showTouches();
}

void TouchRecordMgr::mark(const TouchEvent& event, bool on) {
    targets_.erase(event.id);
    // The old entry is erased in any case, but a touch with id 0 is never entered.
    if (on && event.id != 0) targets_[event.id] = event.target;
}

void TouchRecordMgr::eventTrack(const TouchEvent& event, bool on) {
    events_.erase(event.id);
    if (on && event.id != 0) events_[event.id] = event;
}

void TouchRecordMgr::createTableListener(DisplayObject& object, TouchListener listener, Filter filter) {
    Ticket& ticket = object.ensure<RecordingListener>().ticket;
    // While an earlier recording listener is active, a further call changes nothing and its
    // listener is dropped.
    if (ticket.isActive()) return;
    ticket = object.onTouch([this, listener, filter](const TouchEvent& event) {
        // Moves leave the target as it was and refresh only the stored event.
        if (event.phase != TouchPhase::Moved) mark(event, !event.isOver());
        eventTrack(event, !event.isOver());
        // The touch is entered before the count, so a lone finger counts 1 and passes. With a
        // second finger the count is 2 and neither reaches the listener; when one lifts, it is
        // taken out first, so its end passes again.
        return (!filter || getTargetTouchCount(filter) < 2) && listener(event);
    });
}

int TouchRecordMgr::getTargetTouchCount(const DisplayObject& target) const {
    return getTargetTouchCount(only(target));
}

int TouchRecordMgr::getTargetTouchCount(const Filter& filter) const {
    // The pointer is null for a target that has gone, so a filter has to cope with null.
    return static_cast<int>(
        std::ranges::count_if(targets_, [&](const auto& each) { return filter(each.second.get()); }));
}

std::vector<TouchEvent> TouchRecordMgr::getTargetTouchEvents(const DisplayObject& target) const {
    return getTargetTouchEvents(only(target));
}

std::vector<TouchEvent> TouchRecordMgr::getTargetTouchEvents(const Filter& filter) const {
    std::vector<TouchEvent> found;
    for (const auto& [id, target] : targets_) {
        // A touch noted only by the stage-wide listener has a target but no event, so this list
        // can be shorter than the count.
        if (!events_.contains(id) || !filter(target.get())) continue;
        // The stored event's own pointer was good for its frame only.
        found.emplace_back(events_.at(id)).target = target.get();
    }
    return found;
}

void TouchRecordMgr::showTouches() {
    if (counter_) return;
    const Vec2 place{layout().R - 250, layout().T + 80};
    counter_ =
        showLiveText(place, 60, Color::rgb(0xff0000), [this] { return fmt::format("TOUCHES:{}", getAllTouchCount()); });
}

TouchRecordMgr& touchRecordMgr() {
    return engine().service<TouchRecordMgr>();
}

}  // namespace dz
