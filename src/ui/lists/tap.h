#pragma once

#include <map>

#include "engine/time/timers.h"
#include "ui/components/component.h"

namespace dz {

/// Recognises a tap on an item of a list without taking the finger from the list. The finger may drift; it is the item
/// moving away from under the landing point that cancels the tap.
class Tap : public Component {
public:
    struct Options {
        /// The item may move by half of this, each way.
        Vec2 region{60, 60};
        Callback onTapBegan, onTapEnded, onTapCancelled;
    };

    Tap(DisplayObject& target, Options options);

    void enable() override;
    /// A tap that is waiting still finishes.
    void disable() override { listener_.cancel(); }

    Signal<> onTapBegan, onTapEnded, onTapCancelled;

private:
    void begin(TouchId id);
    /// Whether the tap has come to its end.
    bool check(TouchId id, Vec2 startOrigin);

    Vec2 region_;
    Subscription listener_;
};

namespace ui {

enum class TapState { Waiting, Cancelled };

/// The touches that have begun on a Tap and not yet lifted.
std::map<TouchId, TapState>& eidDictionary();

/// Whoever takes the end of a touch, as a list does, calls this so that a tap waiting on it finishes.
void endTapTouch(const TouchEvent& event);

}  // namespace ui
}  // namespace dz
