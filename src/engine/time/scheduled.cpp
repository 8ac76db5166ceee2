/*
 * Pauses and resumes tasks by shifting their moment on the engine's clock; a ticket passes each
 * call on to its task while that is active.
 */
#include "engine/time/scheduled.h"

#include "engine/engine.h"

namespace dz {

Millis ScheduledTask::pause() {
    if (isPaused()) return {};
    pausedAt_ = engine().now();
    return std::max(moment - *pausedAt_, Millis{});
}

Millis ScheduledTask::resume() {
    if (!isPaused()) return {};
    // The moment moves by the length of the pause: due at 1000, paused at 400 and resumed at 900,
    // it becomes 1500, with 600 left as before.
    moment += engine().now() - *std::exchange(pausedAt_, std::nullopt);
    return std::max(moment - engine().now(), Millis{});
}

Millis PausableTicket::pause() const {
    const auto task = activeTask();
    return task ? static_cast<ScheduledTask&>(*task).pause() : Millis{};
}

Millis PausableTicket::resume() const {
    const auto task = activeTask();
    return task ? static_cast<ScheduledTask&>(*task).resume() : Millis{};
}

bool PausableTicket::isPaused() const {
    const auto task = activeTask();
    return task && static_cast<ScheduledTask&>(*task).isPaused();
}

}  // namespace dz
