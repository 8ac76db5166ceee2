#pragma once

#include <vector>

#include "engine/time/tweens.h"

namespace dz {

/// One tween of a TransitionManager: it can be cancelled, paused and resumed by itself.
using TransitionRecord = Tween;

/// The tweens of one scene, context or popup, to be paused, resumed and cancelled together. Each ends with the manager
/// or with its target, whichever goes first.
class TransitionManager {
public:
    TransitionManager() = default;
    TransitionManager(const TransitionManager&) = delete;
    TransitionManager& operator=(const TransitionManager&) = delete;
    ~TransitionManager() { cancelAll(); }

    /// A tween added during a pause runs.
    TransitionRecord add(DisplayObject& object, TweenOptions options);

    /// Cancels the target's tweens that this manager started, and no others.
    void cancel(const Owner& target);
    void cancel(const TransitionRecord& record) { record.cancel(); }
    /// Also ends a pause. False when nothing was running.
    bool cancelAll();
    // Each is false, and does nothing, when the manager is in that state already.
    bool pauseAll();
    bool resumeAll();

    bool isPaused() const { return paused_; }
    /// The tweens that are running or paused.
    int goingOn() const;

private:
    struct Entry {
        Handle<const Owner> target;
        Tween tween;
    };

    Tween keep(const Owner& target, Tween tween);

    std::vector<Entry> entries_;
    bool paused_ = false;
};

}  // namespace dz
