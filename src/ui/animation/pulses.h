#pragma once

#include "engine/core/millis.h"
#include "engine/core/ticket.h"
#include "engine/time/timers.h"

namespace dz {

class DisplayObject;
class TransitionManager;

/// Ways to draw the eye to an object. Where a `transMgr` is optional, cancelling through it stops the animation.
namespace ui {

/// The bounce that confirms a tap. No touch gets through until `onDone` has run. If the bounce is cancelled or the
/// object removed, touches come back and `onDone` is not called.
void releaseAnimate(TransitionManager& transMgr, DisplayObject& object, Callback onDone = {}, double peakScale = 1.2,
                    double endScale = 1);

/// Swings the scale by `amount` either side of what it is now, for ever, taking `time` each way. An object that would
/// reach past the usable area at its largest, or into a rounded corner of the screen, is moved in first.
void breath(DisplayObject& object, Millis time, double amount, TransitionManager* transMgr = nullptr);

/// One step of a pulse between the scales 0.9 and 1.1. All callers share one phase, and each call advances it.
void createBreatheEffect(DisplayObject& object);

struct BlinkOptions {
    Millis time = 500ms;  ///< Of one fade.
    int count = FOREVER;
    /// What it fades in to: the alpha that it has now, unless given.
    std::optional<double> alpha;
    TransitionManager* transMgr = nullptr;
};

/// Fades in and out by turns. A finite blink ends invisible.
void blink(DisplayObject& object, BlinkOptions options);

}  // namespace ui
}  // namespace dz
