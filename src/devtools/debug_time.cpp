/*
 * Measures an interval as the difference between two readings of the engine's clock.
 */
#include "devtools/debug_time.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "foundation/log.h"

namespace dz {

Millis DebugTime::currentTime() {
    return engine().now();
}

void DebugTime::start() {
    startTime = currentTime();
    running = true;
}

void DebugTime::stop() {
    stopTime = currentTime();
    running = false;
}

double DebugTime::getElapsedMilliseconds() {
    // Started at 100 and read at 112.5, a running watch gives 12.5; a stopped one repeats its last
    // result.
    if (running) stopTime = currentTime();
    return (stopTime - startTime).count();
}

void DebugTime::printElapsed(std::string_view label) {
    const double milliseconds = getElapsedMilliseconds();
    logger().info(fmt::format("{}[{}ms]\t[{}s]", label, milliseconds, milliseconds / 1000));
}

}  // namespace dz
