/*
 * Steps a 64-bit state and mixes it into random bits, from which the other methods derive their
 * numbers.
 */
#include "engine/core/random.h"

#include "engine/core/error.h"

namespace dz {

// SplitMix64.
std::uint64_t Random::bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

double Random::unit() {
    // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

int Random::integer(int low, int high) {
    require(low <= high, "no random number lies in {}..{}", low, high);
    // Widened first, because the full range of int has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

}  // namespace dz
