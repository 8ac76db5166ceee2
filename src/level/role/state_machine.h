#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "level/role/state.h"

namespace dz {

/// Which states an event leads from, and where to. Several rules may share a name.
struct StateRule {
    static constexpr const char* ANY = "*";

    std::string name;
    std::vector<std::string> from;
    std::string to;
};

enum class TransitionResult { Succeeded = 1, NoTransition, Cancelled, Pending };

/// Binds state objects, which it owns, to named events. Fill it, start it once, then send events.
class BaseStateMachine {
public:
    using Listener = std::function<void(const StateEvent&)>;

    BaseStateMachine() = default;
    BaseStateMachine(const BaseStateMachine&) = delete;
    BaseStateMachine& operator=(const BaseStateMachine&) = delete;

    /// Replaces any state of that name.
    BaseState& registerStateObject(std::unique_ptr<BaseState> state);
    void addEvent(StateRule rule) { events_.push_back(std::move(rule)); }
    void addChangeStateListener(Listener listener) { changeStateListeners_.push_back(std::move(listener)); }
    void start(const std::string& initial);

    /// An event that was never added is an error, here and in the two below.
    bool canDoEvent(const std::string& name) const;
    /// Nothing when the event is not allowed now.
    std::optional<TransitionResult> doEvent(const std::string& name, Properties args = {});
    /// Skips the checks and the leave hook, and drops a pending transition.
    TransitionResult doEventForce(const std::string& name, Properties args = {});

    /// Nothing before `start`.
    const std::optional<std::string>& getStateName() const { return current_; }
    BaseState* getStateObject(const std::string& name) const;
    const StateRule* getEvent(const std::string& name) const;
    /// Ends the stay in the current state.
    void removeSelf();

private:
    const StateRule* ruleFromHere(const std::string& name) const;
    TransitionResult perform(const StateEvent& event, bool isForced);
    void complete(const StateEvent& event);

    std::vector<StateRule> events_;
    std::map<std::string, std::unique_ptr<BaseState>> stateObjects_;
    std::vector<Listener> changeStateListeners_;
    std::optional<std::string> current_;
    /// The event whose state is being left.
    std::shared_ptr<StateEvent> pending_;
};

/// By "onEnter_<state>" and "onLeave_<state>".
using StateCallbacks = std::map<std::string, std::function<void(BaseState&)>>;

/// A started machine with a plain state for every target of the events.
std::unique_ptr<BaseStateMachine> newSimpleStateMachine(const std::string& initial,
                                                        const std::vector<StateRule>& events,
                                                        const StateCallbacks& callbacks);

}  // namespace dz
