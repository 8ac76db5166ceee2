#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace dz {

/// A small seedable generator that gives the same numbers on every machine. The game's own is `engine().random()`.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t bits();
    /// In [0, 1).
    double unit();
    /// In [low, high).
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// Both ends included. Throws when the range is empty.
    int integer(int low, int high);
    bool chance(double probability) { return unit() < probability; }

    template <class List>
    auto& pick(List& list) {
        return list[integer(0, static_cast<int>(std::size(list)) - 1)];
    }
    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[integer(0, i)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace dz
