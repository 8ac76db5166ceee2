#pragma once

#include <optional>

#include "engine/core/ticket.h"
#include "engine/core/vec2.h"
#include "engine/time/tweens.h"

// Ready-made movements for any display object. Each starts at once. The tweens are the engine's own and belong to the
// object, so they end with it; whoever wants them to end sooner cancels the object's tweens.
namespace dz::blackbox {

/// To y1, then to y2, each in `time`, so many times (for ever when not given); `onDone` after the last arrival at y2.
void animationUpAndDown(DisplayObject& object, Millis time, double y1, double y2, std::optional<int> times = {},
                        Callback onDone = {});
/// The same on x.
void animationLeftAndRight(DisplayObject& object, Millis time, double x1, double x2, std::optional<int> times = {},
                           Callback onDone = {});
/// To the point in `time`, a jump back to the start, and again, for ever.
void animationRepeatTo(DisplayObject& object, Millis time, Vec2 to, Vec2 start);
/// One tween whose x and y are a point on the stage where the object's content is to be centred; they are turned into
/// the parent's coordinates, the parent's scale and the shift that a new scale gives the content both counted.
void groupTransitionTo(DisplayObject& object, TweenOptions params);
/// Flips upside down: the y scale shrinks to almost nothing in `time`, turns over, and grows to `scale` in `time`.
void animationFlipY(DisplayObject& object, double scale, Millis time, Callback onDone = {});
/// The same on the x scale.
void animationFlipX(DisplayObject& object, double scale, Millis time, Callback onDone = {});

}  // namespace dz::blackbox
