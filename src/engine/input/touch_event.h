#pragma once

#include <functional>

#include "engine/core/millis.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

/// Names one touch from its beginning to its end. The engine's own count up from 1 and are never used again.
using TouchId = int;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step in the life of a touch, in stage coordinates.
struct TouchEvent {
    /// 0 in an event that code has made up for no real finger.
    TouchId id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;
    Millis time{};
    /// Whose listener is being called; null for app-wide listeners. Good until the end of the frame.
    DisplayObject* target = nullptr;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    TouchEvent withPhase(TouchPhase newPhase) const { return {id, newPhase, position, start, time, target}; }
};

/// Follows a touch that ended close to where it began.
struct TapEvent {
    Vec2 position;
    /// 2 for the second of a double tap, and so on.
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

}  // namespace dz
