#pragma once

#include <optional>

#include "engine/core/millis.h"
#include "engine/core/ticket.h"

namespace dz {

/// A task that waits for a moment on the engine's clock, which a pause pushes back.
class ScheduledTask : public Task {
public:
    ScheduledTask(const Owner* owner, Millis moment) : Task(owner), moment(moment) {}

    bool isPaused() const { return pausedAt_.has_value(); }
    Millis pause();
    Millis resume();

    /// When a timer is due, or a tween's round begins.
    Millis moment;

private:
    std::optional<Millis> pausedAt_;
};

/// A ticket for a timer or a tween, which can also be paused.
class PausableTicket : public Ticket {
public:
    PausableTicket() = default;
    explicit PausableTicket(Ticket ticket) : Ticket(std::move(ticket)) {}

    /// Each answers the time left to wait; 0, with nothing changed, when already in that state or ended.
    Millis pause() const;
    Millis resume() const;
    bool isPaused() const;
};

}  // namespace dz
