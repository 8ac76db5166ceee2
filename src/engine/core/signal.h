#pragma once

#include "engine/core/task_list.h"

namespace dz {

/// Listeners to one event, called in the order of their connecting. Anything may be connected, cancelled or destroyed
/// during an emit, the signal included. An empty function is never called.
template <class Result, class... Args>
class BasicSignal {
public:
    using Listener = std::function<Result(Args...)>;

    /// Listens until `owner` expires or the ticket is cancelled.
    Ticket connect(const Owner& owner, Listener listener) { return add(&owner, std::move(listener)); }
    /// Listens for as long as the subscription is kept.
    Subscription connect(Listener listener) { return add(nullptr, std::move(listener)); }

    /// Calls every listener. For a Responders, answers whether any of them said true.
    Result emit(Args... args) {
        [[maybe_unused]] bool isHandled = false;
        for (const auto& task : slots_.snapshot()) {
            if (!task->isActive()) continue;
            if constexpr (std::is_void_v<Result>) {
                static_cast<Slot&>(*task).listener(args...);
            } else {
                isHandled |= static_cast<Slot&>(*task).listener(args...);
            }
        }
        if constexpr (!std::is_void_v<Result>) return isHandled;
    }

    void clear() { slots_.clear(); }
    bool isEmpty() const { return slots_.isEmpty(); }
    int listenerCount() const { return slots_.activeCount(); }

private:
    struct Slot : Task {
        Slot(const Owner* owner, Listener listener) : Task(owner), listener(std::move(listener)) {}
        Listener listener;
    };

    Ticket add(const Owner* owner, Listener listener) {
        return listener ? slots_.add(std::make_shared<Slot>(owner, std::move(listener))) : Ticket();
    }

    TaskList slots_;
};

template <class... Args>
using Signal = BasicSignal<void, Args...>;

/// A signal whose listeners answer true when they have dealt with the event.
template <class... Args>
using Responders = BasicSignal<bool, Args...>;

}  // namespace dz
