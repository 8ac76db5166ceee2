#pragma once

#include <string_view>

#include "engine/core/millis.h"

namespace dz {

/// The stopwatch that every developer page owns, on the engine's clock. It starts stopped, at 0.
class DebugTime {
public:
    /// The clock now: game time since the engine started.
    static Millis currentTime();

    /// Both restart the interval from now and keep the watch running.
    void start();
    void reset() { start(); }
    void stop();

    /// While running, reads the clock anew.
    double getElapsedMilliseconds();
    double getElapsedSeconds() { return getElapsedMilliseconds() / 1000; }
    /// One console line: "LABEL\t[12.5ms]\t[0.0125s]".
    void printElapsed(std::string_view label = "Elapsed:");

    Millis startTime{0};
    Millis stopTime{0};
    bool running = false;
};

}  // namespace dz
