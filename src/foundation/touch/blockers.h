#pragma once

#include "engine/display/group.h"

// Ways to keep touches from what lies below.
namespace dz {

/// A touch listener for overlays: it swallows the touch, and cancels it for whoever holds it in the TouchManager.
inline constexpr struct TouchBlocker { bool operator()(const TouchEvent& event) const; } TOUCH_BLOCKER;

/// Swallows taps on the object. A group gets a half-transparent rectangle over its content for that, which stays.
void addTapBlocker(DisplayObject& object);
void removeTapBlocker(DisplayObject& object);

/// An invisible sheet over the whole screen that takes every touch while it is up. One for the app.
class ScreenCover {
public:
    /// Puts it on top of the stage. Doing so twice needs only one `lower`.
    void raise();
    void lower();
    bool isRaised() const { return static_cast<bool>(sheet_); }

private:
    Handle<DisplayObject> sheet_;
};

ScreenCover& screenCover();

/// An attachment that buttons and other touch handlers honour: while it is set, they ignore touches.
struct StopReceiveTouchEvent {};

bool stopReceiveTouchEvent(const DisplayObject& object);
void setStopReceiveTouchEvent(DisplayObject& object, bool stop);
/// Sets or clears it on every child.
void stopChildrenTouch(Group& group, bool stop);

}  // namespace dz
