/*
 * Keeps touches and taps from reaching what lies below, by three means: listeners that answer
 * true, an invisible sheet over the stage, and a marker attached to an object. The marker blocks
 * nothing by itself; touch handlers have to ask for it with stopReceiveTouchEvent.
 */
#include "foundation/touch/blockers.h"

#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/display/full_screen.h"
#include "foundation/touch/touch_manager.h"

namespace dz {
namespace {

constexpr double TAP_BLOCKER_ALPHA = 0.5;

struct TapBlocker {
    Handle<DisplayObject> surface;
    Subscription listener;
};

DisplayObject& addSurface(Group& group) {
    const Rect bounds = group.contentBounds();
    auto& surface = group.add<RectShape>(bounds.size());
    surface.setPosition(group.contentToLocal(bounds.center()));
    surface.setAlpha(TAP_BLOCKER_ALPHA);
    surface.setHitTestable(true);
    return surface;
}

}  // namespace

bool TouchBlocker::operator()(const TouchEvent& event) const {
    // The holder may be an object other than the one under the finger, so swallowing the event
    // alone would leave it waiting for an end.
    touchManager().cancelTouch(event);
    return true;
}

void addTapBlocker(DisplayObject& object) {
    auto& blocker = object.ensure<TapBlocker>();
    // A surface that still exists is used again, so repeated calls do not stack rectangles. An
    // object that is no group serves as its own surface.
    if (!blocker.surface) blocker.surface = object.asGroup() ? addSurface(*object.asGroup()) : object;
    if (blocker.surface) blocker.listener = blocker.surface->onTap([](const TapEvent&) { return true; });
}

void removeTapBlocker(DisplayObject& object) {
    // Only the listener goes; the surface stays in the attachment for a later addTapBlocker.
    if (auto* blocker = object.find<TapBlocker>()) blocker->listener.cancel();
}

void ScreenCover::raise() {
    if (sheet_) return sheet_->toFront();
    auto& sheet = addScreenSheet(stage());
    sheet.setName("screen cover");
    sheet.setVisible(false);
    // Asked for explicitly, since the sheet is invisible and still has to be hit by touches.
    sheet.setHitTestable(true);
    sheet.onTouch([](const TouchEvent&) { return true; });
    sheet_ = sheet;
}

void ScreenCover::lower() {
    if (sheet_) sheet_->removeSelf();
}

ScreenCover& screenCover() {
    return engine().service<ScreenCover>();
}

bool stopReceiveTouchEvent(const DisplayObject& object) {
    return object.has<StopReceiveTouchEvent>();
}

void setStopReceiveTouchEvent(DisplayObject& object, bool stop) {
    if (stop) {
        object.ensure<StopReceiveTouchEvent>();
    } else {
        object.detach<StopReceiveTouchEvent>();
    }
}

void stopChildrenTouch(Group& group, bool stop) {
    // Reaches direct children only, and only those present now.
    for (DisplayObject& child : group.children()) setStopReceiveTouchEvent(child, stop);
}

}  // namespace dz
