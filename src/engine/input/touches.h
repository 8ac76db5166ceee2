#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/touch_event.h"

namespace dz {

/// Turns fingers into touch and tap events and delivers them at the start of a frame. Owned by the Engine.
///
/// A touch with a focus goes to its holder; any other is hit-tested afresh in every phase, top object first and a group
/// after its children. App-wide listeners hear what nobody has answered true to.
class Touches {
public:
    // Fingers, from the window, a play script or a test. `finger` is any number that tells them apart.

    void press(int finger, Vec2 position);
    void move(int finger, Vec2 position);
    void release(int finger);
    void cancel(int finger);
    void cancelAll();
    /// Where a finger that is down was last put.
    std::optional<Vec2> fingerPosition(int finger) const;

    // Focus. It ends by itself with the touch or the holder.

    void setFocus(DisplayObject& holder, TouchId id);
    void releaseFocus(TouchId id) { focus_.erase(id); }
    /// Releases every touch that this object holds, and nobody else's.
    void releaseFocus(const DisplayObject& holder);
    void releaseAllFocus() { focus_.clear(); }
    DisplayObject* focusOf(TouchId id) const;

    Responders<const TouchEvent&> onTouch;
    Responders<const TapEvent&> onTap;
    /// Hears every real event before anyone else, whoever goes on to take it.
    Signal<const TouchEvent&> onAnyTouch;

    /// The objects that a touch at this stage point would be offered to, in order.
    static std::vector<Handle<DisplayObject>> hitTest(Vec2 point);

    void deliverQueued();

private:
    void finish(int finger, TouchPhase phase);
    void deliver(const TouchEvent& event);
    void deliverTap(const TouchEvent& end);

    std::map<int, TouchEvent> fingers_;
    std::vector<TouchEvent> queue_;
    std::map<TouchId, Handle<DisplayObject>> focus_;
    TouchId lastId_ = 0;
    TapEvent lastTap_{.numTaps = 0};
    Millis lastTapTime_{};
};

Touches& touches();

}  // namespace dz
