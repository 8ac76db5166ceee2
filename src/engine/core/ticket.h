#pragma once

#include <functional>
#include <memory>

#include "engine/core/owner.h"

namespace dz {

using Callback = std::function<void()>;

/// The record of one thing that will call back: a listener, timer, tween or request. Its service owns it, skips it
/// once it is no longer active, and frees it when no dispatch is under way.
class Task {
public:
    /// Without an owner, only cancelling ends the task.
    explicit Task(const Owner* owner) : owner_(owner ? owner->life() : LifeToken()), hasOwner_(owner) {}
    virtual ~Task() = default;

    bool isActive() const { return !hasEnded_ && (!hasOwner_ || owner_.isAlive()); }
    void end() { hasEnded_ = true; }

private:
    LifeToken owner_;
    bool hasOwner_;
    bool hasEnded_ = false;
};

/// Names a task so that it can be cancelled early. Copy it or drop it freely: the task goes on.
class Ticket {
public:
    Ticket() = default;
    explicit Ticket(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    /// Harmless when the task has ended or the ticket is empty.
    void cancel() const;
    bool isActive() const;

protected:
    std::shared_ptr<Task> activeTask() const;

private:
    std::weak_ptr<Task> task_;
};

/// A ticket that cancels its task when it is destroyed or assigned again.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Ticket ticket) : ticket_(std::move(ticket)) {}
    Subscription(Subscription&& other) noexcept : ticket_(std::exchange(other.ticket_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void cancel() { ticket_.cancel(); }
    bool isActive() const { return ticket_.isActive(); }

private:
    Ticket ticket_;
};

}  // namespace dz
