#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/text/pattern.h"

namespace dz {

/// Channels that are named at run time, all carrying `Args`. (Where the name is fixed, a plain Signal member does.)
/// A listener is removed by cancelling its ticket; keep that in a Subscription so as never to be registered twice.
///
/// A listener cancelled during an emit is not called. Clearing is gentler: the emit under way still reaches everyone.
template <class... Args>
class SignalRegistry {
public:
    using Listener = typename Signal<Args...>::Listener;

    Ticket registerListener(std::string_view name, const Owner& owner, Listener listener) {
        return channel(name).connect(owner, std::move(listener));
    }

    /// Listens to the next emit only.
    Ticket registerOnce(std::string_view name, const Owner& owner, Listener listener) {
        if (!listener) return {};
        const auto ticket = std::make_shared<Ticket>();
        *ticket = registerListener(name, owner, [ticket, listener = std::move(listener)](Args... args) {
            ticket->cancel();
            listener(args...);
        });
        return *ticket;
    }

    bool hasRegistered(std::string_view name) const {
        const auto found = channels_.find(name);
        return found != channels_.end() && !found->second->isEmpty();
    }

    void emit(std::string_view name, Args... args) {
        const auto found = channels_.find(name);
        if (found == channels_.end()) return;
        const std::shared_ptr<Signal<Args...>> keptThroughClearing = found->second;
        keptThroughClearing->emit(args...);
    }

    void clearName(std::string_view name) { channels_.erase(std::string(name)); }
    void clearAll() { channels_.clear(); }

    void emitPattern(std::string_view namePattern, Args... args) {
        for (const std::string& name : namesMatching(namePattern)) emit(name, args...);
    }
    void clearPattern(std::string_view namePattern) {
        for (const std::string& name : namesMatching(namePattern)) clearName(name);
    }

private:
    Signal<Args...>& channel(std::string_view name) {
        auto& signal = channels_[std::string(name)];
        if (!signal) signal = std::make_shared<Signal<Args...>>();
        return *signal;
    }

    std::vector<std::string> namesMatching(std::string_view namePattern) const {
        std::vector<std::string> names;
        for (const auto& entry : channels_) {
            if (pattern::matches(entry.first, namePattern)) names.push_back(entry.first);
        }
        return names;
    }

    std::map<std::string, std::shared_ptr<Signal<Args...>>, std::less<>> channels_;
};

}  // namespace dz
