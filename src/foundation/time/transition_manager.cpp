/*
 * Starts tweens through the shared tweens() service and keeps each beside a handle to its target,
 * so that they can be stopped or paused by target or as a group. The paused flag records only the
 * last group call; a single tween may differ from it.
 */
#include "foundation/time/transition_manager.h"

#include <algorithm>

#include "engine/display/display_object.h"

namespace dz {

TransitionRecord TransitionManager::add(DisplayObject& object, TweenOptions options) {
    return keep(object, tweens().add(object, std::move(options)));
}

void TransitionManager::cancel(const Owner& target) {
    for (const Entry& entry : entries_) {
        if (entry.target.get() == &target) entry.tween.cancel();
    }
}

bool TransitionManager::cancelAll() {
    // Counted before the list is emptied, and paused tweens count as running.
    const bool wasRunning = goingOn() > 0;
    for (const Entry& entry : std::exchange(entries_, {})) entry.tween.cancel();
    paused_ = false;
    return wasRunning;
}

bool TransitionManager::pauseAll() {
    if (std::exchange(paused_, true)) return false;
    for (const Entry& entry : entries_) entry.tween.pause();
    return true;
}

bool TransitionManager::resumeAll() {
    if (!std::exchange(paused_, false)) return false;
    for (const Entry& entry : entries_) entry.tween.resume();
    return true;
}

int TransitionManager::goingOn() const {
    return static_cast<int>(std::ranges::count_if(entries_, &Tween::isActive, &Entry::tween));
}

Tween TransitionManager::keep(const Owner& target, Tween tween) {
    // Ended tweens are swept out only when the list is full, which spares most calls to add a pass
    // over it.
    if (entries_.size() == entries_.capacity()) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.tween.isActive(); });
    }
    entries_.push_back({target, tween});
    return tween;
}

}  // namespace dz
