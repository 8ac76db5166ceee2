#pragma once

#include <chrono>

namespace dz {

using namespace std::chrono_literals;

/// Game time and its spans. `200ms` and `1.5s` convert to it; a number from data is wrapped as `Millis{n}`.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr Millis FRAME_TIME{1000.0 / FRAMES_PER_SECOND};

constexpr double toSeconds(Millis time) {
    return time.count() / 1000;
}

/// Whether `time` has come to `target`. Sums of frame times are inexact, and must not make anything a frame late.
constexpr bool hasReached(Millis time, Millis target) {
    return time.count() >= target.count() - 1e-4;
}

}  // namespace dz
