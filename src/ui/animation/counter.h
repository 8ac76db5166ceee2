#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/time/timers.h"

// Small keepers of count and turn, for decorative animations.
namespace dz {

/// Fires at every `min`-th run; with a `max`, after a random number of runs between the two.
class CircularCounter {
public:
    explicit CircularCounter(int min, std::optional<int> max = {}) : step_(min), rangeMin_(min), rangeMax_(max) {}

    /// Counts one, and answers whether it fires.
    bool run();
    void reset() { count_ = 1; }
    /// Makes the next run fire.
    void trigger() { count_ = step_ - 1; }
    /// Half way, unless given.
    void setStartingPoint(std::optional<int> count = {}) { count_ = count.value_or(step_ / 2); }
    /// Lowers `max`, but keeps it from 2 to 100 above `min`.
    void speedUp(int amount = 1);

private:
    int count_ = 0;
    int step_;
    int rangeMin_;
    std::optional<int> rangeMax_;
};

/// Goes round a list, starting anywhere.
template <class T>
class RandomStartCounter {
public:
    RandomStartCounter(std::vector<T> list, Random& random)
        : list_(std::move(list)), count_(random.integer(0, static_cast<int>(list_.size()) - 1)) {}

    /// Answers one element and moves on to the next.
    const T& getCurrent() { return list_[std::exchange(count_, (count_ + 1) % list_.size())]; }

private:
    std::vector<T> list_;
    std::size_t count_;
};

/// A list of timers, whoever started them, to be gone through or cancelled together.
class TimerHelper : public Owner {
public:
    void add(Timer timer) { timers_.push_back(std::move(timer)); }
    /// Starts a timer that ends with the list, and adds it.
    Timer performWithDelay(Millis delay, TimerCallback callback, int iterations = 1);

    void pause(const Timer& timer) { timer.pause(); }
    void resume(const Timer& timer) { timer.resume(); }
    void remove(const Timer& timer) { timer.cancel(); }
    /// Visits those that have not run out.
    void todo(const std::function<void(const Timer&)>& visit);
    void clear();

private:
    std::vector<Timer> timers_;
};

}  // namespace dz
