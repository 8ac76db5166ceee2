/*
 * Starts timers through the shared timers() service and keeps each in a list, so that they can be
 * paused, resumed or cancelled as a group. The methods that start a timer all pass it through
 * keep, which also clears out finished ones.
 */
#include "foundation/time/timer_manager.h"

#include <algorithm>

#include "foundation/log.h"

namespace dz {

Timer peroidCheck(const Owner& owner, Millis interval, std::function<bool()> condition, Callback completion) {
    return timers().every(owner, interval, [=](const TimerEvent& event) {
        if (!condition()) return;
        // Cancelled first, so the check is already over when completion runs.
        event.source.cancel();
        if (completion) completion();
    });
}

Timer TimerManager::setTimeout(const Owner& owner, Millis delay, Callback callback) {
    return keep(timers().after(owner, delay, std::move(callback)));
}

Timer TimerManager::setInterval(const Owner& owner, Millis delay, TimerCallback callback, int iterations) {
    return keep(timers().every(owner, delay, std::move(callback), iterations));
}

Timer TimerManager::peroidCheck(const Owner& owner, Millis delay, std::function<bool()> condition,
                                Callback completion) {
    return keep(dz::peroidCheck(owner, delay, std::move(condition), std::move(completion)));
}

void TimerManager::pauseAll() {
    for (const Timer& timer : timers_) timer.pause();
}

void TimerManager::resumeAll() {
    for (const Timer& timer : timers_) timer.resume();
}

void TimerManager::cancelAll() {
    logger().D("cancell all timer");
    cancelRegistered();
}

int TimerManager::activeCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, &Timer::isActive));
}

Timer TimerManager::keep(Timer timer) {
    // Finished timers are dropped only when the list is about to grow: with 4 timers at capacity 4
    // and 3 of them finished, 1 stays and the new one becomes the second.
    if (timers_.size() == timers_.capacity()) std::erase_if(timers_, std::not_fn(&Timer::isActive));
    return timers_.emplace_back(std::move(timer));
}

void TimerManager::cancelRegistered() {
    // The list is emptied first, so a timer added during the cancelling cannot upset this loop.
    for (const Timer& timer : std::exchange(timers_, {})) timer.cancel();
}

}  // namespace dz
