#pragma once

#include "engine/core/task_list.h"
#include "engine/time/scheduled.h"

namespace dz {

using Timer = PausableTicket;

/// As a number of iterations: no end.
inline constexpr int FOREVER = -1;

struct TimerEvent {
    /// 1 the first time.
    int count = 1;
    /// The timer itself, so that a callback can cancel it.
    Timer source;
};

using TimerCallback = std::function<void(const TimerEvent&)>;

/// Timers on the engine's clock. Each fires at most once a frame, never in the frame that made it, in due order and
/// without drift. Owned by the Engine.
class Timers {
public:
    Timer after(const Owner& owner, Millis delay, Callback callback);
    /// `iterations` of 0 or less means for ever.
    Timer every(const Owner& owner, Millis interval, TimerCallback callback, int iterations = FOREVER);

    int activeCount() const { return tasks_.activeCount(); }
    void cancelAll() { tasks_.clear(); }
    void fireDue();

private:
    TaskList tasks_;
};

Timers& timers();

}  // namespace dz
