/*
 * Reaches tasks through weak pointers, so a ticket whose task has been freed counts as inactive.
 */
#include "engine/core/ticket.h"

namespace dz {

std::shared_ptr<Task> Ticket::activeTask() const {
    auto task = task_.lock();
    return task && task->isActive() ? task : nullptr;
}

void Ticket::cancel() const {
    if (const auto task = task_.lock()) task->end();
}

bool Ticket::isActive() const {
    return activeTask() != nullptr;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the task held so far, which would otherwise outlive its subscription.
        cancel();
        ticket_ = std::exchange(other.ticket_, {});
    }
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

}  // namespace dz
