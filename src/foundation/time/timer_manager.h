#pragma once

#include <vector>

#include "engine/time/timers.h"

namespace dz {

/// Asks `condition` every `interval` until it holds, then calls `completion` once.
Timer peroidCheck(const Owner& owner, Millis interval, std::function<bool()> condition, Callback completion);

/// The timers of one scene, context or popup, to be paused, resumed and cancelled together. They end with the manager.
///
/// A callback that captures something shorter-lived than the manager names that as its owner, and then ends with
/// whichever goes first.
class TimerManager {
public:
    TimerManager() : owner_(self_) {}
    /// For a member of a display object, whose timers should stop at its removal rather than when it is freed.
    explicit TimerManager(const Owner& owner) : owner_(owner) {}
    ~TimerManager() { cancelRegistered(); }

    Timer setTimeout(Millis delay, Callback callback) { return setTimeout(owner_, delay, std::move(callback)); }
    Timer setTimeout(const Owner& owner, Millis delay, Callback callback);

    Timer setInterval(Millis delay, TimerCallback callback, int iterations = FOREVER) {
        return setInterval(owner_, delay, std::move(callback), iterations);
    }
    Timer setInterval(const Owner& owner, Millis delay, TimerCallback callback, int iterations = FOREVER);
    Timer add(Millis delay, TimerCallback callback, int iterations = 1) {
        return setInterval(delay, std::move(callback), iterations);
    }

    Timer peroidCheck(Millis delay, std::function<bool()> condition, Callback completion) {
        return peroidCheck(owner_, delay, std::move(condition), std::move(completion));
    }
    Timer peroidCheck(const Owner& owner, Millis delay, std::function<bool()> condition, Callback completion);

    void clearTimer(const Timer& timer) { timer.cancel(); }
    /// Timers added afterwards run.
    void pauseAll();
    /// Also resumes a timer that was paused by itself.
    void resumeAll();
    void cancelAll();

    /// What the timers belong to, for anything else that must end with them.
    const Owner& owner() const { return owner_; }
    /// The timers that are running or paused.
    int activeCount() const;

private:
    Timer keep(Timer timer);
    void cancelRegistered();

    Owner self_;
    const Owner& owner_;
    std::vector<Timer> timers_;
};

}  // namespace dz
