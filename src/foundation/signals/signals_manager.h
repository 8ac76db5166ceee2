/*
 * Passes named emits, registrations and clearing on to one SignalRegistry member, so that a
 * deriving class has channels of its own.
 */
#pragma once

#include "foundation/signals/signal_registry.h"

namespace dz {

/// A base class for whatever announces events under names that come from data.
template <class... Args>
class SignalsManager {
public:
    using Listener = typename SignalRegistry<Args...>::Listener;

    void sigEmit(std::string_view name, Args... args) { signals.emit(name, args...); }
    Ticket sigRegister(std::string_view name, const Owner& owner, Listener listener) {
        return signals.registerListener(name, owner, std::move(listener));
    }
    Ticket sigRegisterOnce(std::string_view name, const Owner& owner, Listener listener) {
        return signals.registerOnce(name, owner, std::move(listener));
    }
    void sigClear(std::string_view name) { signals.clearName(name); }
    void sigClearAll() { signals.clearAll(); }

    // Public, because hasRegistered and the pattern calls have no forwarding method here and are
    // reached through this member.
    SignalRegistry<Args...> signals;
};

}  // namespace dz
