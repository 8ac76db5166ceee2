/*
 * Counts runs in a circle to time repeated effects, and keeps timers in a list for joint handling.
 */
#include "ui/animation/counter.h"

#include "engine/engine.h"
#include "foundation/math/numbers.h"

namespace dz {

bool CircularCounter::run() {
    count_ = (count_ + 1) % step_;
    if (count_ != 0) return false;
    // Drawn after firing, so the first round lasts `min` runs even with a range.
    if (rangeMax_) step_ = engine().random().integer(rangeMin_, *rangeMax_);
    return true;
}

void CircularCounter::speedUp(int amount) {
    require(rangeMax_, "a counter without a range cannot speed up");
    // With min 5 and max 8, an amount of 3 gives 7, not 5. The current round keeps its length.
    rangeMax_ = clamp(*rangeMax_ - amount, rangeMin_ + 2, rangeMin_ + 100);
}

Timer TimerHelper::performWithDelay(Millis delay, TimerCallback callback, int iterations) {
    return timers_.emplace_back(timers().every(*this, delay, std::move(callback), iterations));
}

void TimerHelper::todo(const std::function<void(const Timer&)>& visit) {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.isActive(); });
    // Goes through a copy, so that the visitor may add timers.
    for (const Timer& timer : std::vector(timers_)) visit(timer);
}

void TimerHelper::clear() {
    for (const Timer& timer : std::exchange(timers_, {})) timer.cancel();
}

}  // namespace dz
