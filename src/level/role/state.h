#pragma once

#include <string>

#include "engine/core/ticket.h"
#include "level/action/value.h"

namespace dz {

class GameRole;
class LevelContext;

/// One firing of a state machine's event.
struct StateEvent {
    std::string name;
    std::string from;
    std::string to;
    Properties args;
};

/// A state of a BaseStateMachine, which owns it. Subclasses fill in the hooks.
class BaseState : public Owner {
public:
    explicit BaseState(std::string name, Properties params = {});

    const std::string& name() const { return name_; }
    const Properties& params() const { return params_; }
    virtual bool isAsync() const { return false; }
    /// Ends the current stay, unless it has ended.
    virtual void removeSelf();

    /// Set when the state is registered with a role.
    Handle<GameRole> role;
    Handle<LevelContext> ctx;

protected:
    /// These two surround only an event that bears the state's own name. `before` may refuse it.
    virtual bool before(const StateEvent&) { return true; }
    virtual void after(const StateEvent&) {}
    virtual void enter(const StateEvent&) {}
    virtual void leave(const StateEvent&) {}
    /// Once for each stay, however it ends.
    virtual void onDestroy() {}

    virtual void beginStay(const StateEvent& event);
    /// Calls `transition`, now or later, when the state has been left.
    virtual void endStay(const StateEvent& event, Callback transition);

private:
    friend class BaseStateMachine;

    std::string name_;
    Properties params_;
    bool destroied_ = false;
};

/// A state that is left only once it has reported its work done. The transition stays pending until then.
class AsyncState : public BaseState {
public:
    using BaseState::BaseState;

    bool isAsync() const override { return true; }
    void ok() { completed_ = true; }
    void interrupt() { completed_ = completed_ || isInterruptable_; }
    void setInterruptable(bool interruptable) { isInterruptable_ = interruptable; }
    bool isCompleted() const { return completed_; }
    void removeSelf() override;

private:
    void beginStay(const StateEvent& event) override;
    void endStay(const StateEvent& event, Callback transition) override;

    bool completed_ = false;
    bool isInterruptable_ = false;
    Subscription leaveTimer_;
};

}  // namespace dz
