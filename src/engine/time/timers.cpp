/*
 * Keeps timers as tasks in a list and calls back those that are due. A single call is a repeating
 * timer with one iteration, so both kinds take the same path. A pass reads the clock once, picks
 * and sorts the due timers, and moves each one's moment on before its callback runs.
 */
#include "engine/time/timers.h"

#include <algorithm>

#include "engine/engine.h"

namespace dz {
namespace {

constexpr Millis SHORTEST_WAIT = 1ms;

struct TimerTask : ScheduledTask {
    TimerTask(const Owner& owner, Millis wait, TimerCallback callback, int iterations)
        : ScheduledTask(&owner, engine().now() + wait),
          interval(wait),
          callback(std::move(callback)),
          iterations(iterations) {}

    bool isDue(Millis now) const { return isActive() && !isPaused() && hasReached(now, moment); }

    // Added to the moment, not to the time of firing: due at 100 with an interval of 50, a timer
    // fired at 107 is next due at 150, and one fired at 180 is next due at 180.
    Millis interval;
    TimerCallback callback;
    int iterations;
    int count = 0;
};

TimerTask& timerOf(const std::shared_ptr<Task>& task) {
    return static_cast<TimerTask&>(*task);
}

}  // namespace

Timer Timers::after(const Owner& owner, Millis delay, Callback callback) {
    // Checked before wrapping, since a lambda around an empty callback would itself count as set.
    if (!callback) return {};
    return every(
        owner, delay, [callback = std::move(callback)](const TimerEvent&) { callback(); }, 1);
}

Timer Timers::every(const Owner& owner, Millis interval, TimerCallback callback, int iterations) {
    if (!callback) return {};
    // Raises 0 and negative intervals too, so that the first moment lies after the present one.
    const Millis wait = std::max(interval, SHORTEST_WAIT);
    return Timer(tasks_.add(std::make_shared<TimerTask>(owner, wait, std::move(callback), iterations)));
}

void Timers::fireDue() {
    const Millis now = engine().now();
    auto due = tasks_.snapshot();
    std::erase_if(due, [now](const auto& task) { return !timerOf(task).isDue(now); });
    std::ranges::stable_sort(due, {}, [](const auto& task) { return timerOf(task).moment; });

    for (const auto& task : due) {
        TimerTask& timer = timerOf(task);
        // A callback earlier in this pass may have cancelled or paused this timer.
        if (!timer.isDue(now)) continue;
        // A timer faster than the frames owes nothing for the ticks it could not have.
        timer.moment = std::max(timer.moment + timer.interval, now);
        // Ended before its callback, so the last call already finds the timer inactive. The count
        // starts at 1 and so does not meet an `iterations` of 0 or less.
        if (++timer.count == timer.iterations) timer.end();
        engine().guarded([&] { timer.callback({timer.count, Timer(Ticket(task))}); });
    }
}

}  // namespace dz
