/*
 * Finger calls only update the table of fingers that are down and queue events; no listener runs
 * until deliverQueued drains the queue. An event then goes to the focus holder or, without one, to
 * the objects under the point until one answers true, and failing that to onTouch. A touch that
 * ended near its start also becomes a tap, once its focus is released.
 */
#include "engine/input/touches.h"

#include <algorithm>

#include "engine/display/group.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// How far a finger may slip, in content units, and still tap. Small fingers slip a lot.
constexpr double TAP_SLOP = 40;
constexpr Millis DOUBLE_TAP_TIME = 500ms;

// Lists hits front to back, children before their group, which counts as hit only through a child.
// A point outside a group's bounds rules out everything in it.
bool collectHits(DisplayObject& object, Vec2 inParent, std::vector<Handle<DisplayObject>>& hits) {
    if (!object.isHitTestable() && (!object.isVisible() || object.alpha() <= 0)) return false;
    const auto toLocal = object.transform().inverse();
    const auto bounds = object.localBounds();
    if (!toLocal || !bounds) return false;
    const Vec2 local = toLocal->apply(inParent);
    if (!bounds->contains(local) || !object.admitsTouchAt(local)) return false;

    if (Group* group = object.asGroup()) {
        bool isHit = false;
        // There is no early exit: overlapping siblings must all be listed, so that one behind gets
        // its turn when the one in front declines.
        for (int i = group->numChildren() - 1; i >= 0; --i) isHit |= collectHits(group->child(i), local, hits);
        if (!isHit) return false;
    }
    hits.emplace_back(object);
    return true;
}

}  // namespace

void Touches::press(int finger, Vec2 position) {
    // A finger pressed again without a release first ends its old touch, which so still gets a
    // last event.
    cancel(finger);
    queue_.push_back(fingers_[finger] = {++lastId_, TouchPhase::Began, position, position});
}

void Touches::move(int finger, Vec2 position) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end() || found->second.position == position) return;
    TouchEvent& touch = found->second;
    touch.position = position;
    // Only the newest move of a touch stays queued: Began, Moved, Moved becomes Began, Moved with
    // the later position.
    std::erase_if(queue_, [&](const TouchEvent& e) { return e.id == touch.id && e.phase == TouchPhase::Moved; });
    queue_.push_back(touch.withPhase(TouchPhase::Moved));
}

void Touches::release(int finger) {
    finish(finger, TouchPhase::Ended);
}

void Touches::cancel(int finger) {
    finish(finger, TouchPhase::Cancelled);
}

void Touches::cancelAll() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

void Touches::finish(int finger, TouchPhase phase) {
    // Taking the finger out of the table makes a second release, or one for an unknown finger, do
    // nothing.
    if (const auto touch = fingers_.extract(finger)) queue_.push_back(touch.mapped().withPhase(phase));
}

std::optional<Vec2> Touches::fingerPosition(int finger) const {
    const auto found = fingers_.find(finger);
    return found == fingers_.end() ? std::nullopt : std::optional(found->second.position);
}

void Touches::setFocus(DisplayObject& holder, TouchId id) {
    focus_[id] = holder;
}

void Touches::releaseFocus(const DisplayObject& holder) {
    std::erase_if(focus_, [&](const auto& entry) { return entry.second == &holder; });
}

DisplayObject* Touches::focusOf(TouchId id) const {
    const auto found = focus_.find(id);
    return found == focus_.end() ? nullptr : found->second.get();
}

std::vector<Handle<DisplayObject>> Touches::hitTest(Vec2 point) {
    std::vector<Handle<DisplayObject>> hits;
    collectHits(stage(), point, hits);
    return hits;
}

void Touches::deliverQueued() {
    // The queue is emptied before the loop, so events that listeners cause wait for the next call.
    for (TouchEvent& event : std::exchange(queue_, {})) {
        event.time = engine().now();
        engine().guarded([&] { deliver(event); });
        if (event.isOver()) releaseFocus(event.id);
        if (event.phase == TouchPhase::Ended && event.position.distanceTo(event.start) <= TAP_SLOP) {
            engine().guarded([&] { deliverTap(event); });
        }
    }
}

void Touches::deliver(const TouchEvent& event) {
    onAnyTouch.emit(event);
    DisplayObject* holder = focusOf(event.id);
    // When a holder declines, the event goes straight to onTouch; the objects under the point are
    // not asked.
    for (const auto& object : holder ? std::vector{holder->handle()} : hitTest(event.position)) {
        if (object && object->dispatchTouch(event)) return;
    }
    onTouch.emit(event);
}

void Touches::deliverTap(const TouchEvent& end) {
    // Each tap is compared with the one before it: at 0, 400 and 800 ms in one spot, numTaps runs
    // 1, 2, 3.
    const bool isRepeat =
        end.time - lastTapTime_ <= DOUBLE_TAP_TIME && end.position.distanceTo(lastTap_.position) <= TAP_SLOP;
    lastTap_ = {end.position, isRepeat ? lastTap_.numTaps + 1 : 1};
    lastTapTime_ = end.time;
    for (const auto& object : hitTest(end.position)) {
        if (object && object->dispatchTap(lastTap_)) return;
    }
    onTap.emit(lastTap_);
}

}  // namespace dz
