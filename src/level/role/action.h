#pragma once

#include <string>

#include "engine/core/millis.h"
#include "engine/core/ticket.h"

namespace dz {

class Action;
class ActionManager;
class GameRole;
class LevelContext;

/// What a request hands to its action. Each type reads the fields it needs.
struct ActionParams {
    Millis time = {};
    Callback onBefore = {};
    Callback onAfter = {};
    std::function<void(Action&)> mainFunc = {};
    std::function<void(Action&)> onExecute = {};
    std::function<void(Action&, const std::string& reason)> interruptFunc = {};
    std::function<void(Action&)> destroyFunc = {};
    /// Called when a newer request drops the action before it has started.
    std::function<void(Action&)> onRemove = {};
    /// Protects the action from being dropped while it waits.
    bool mustHappen = false;
    /// Filled in for the actions of a role.
    Handle<LevelContext> ctx = {};
    Handle<GameRole> role = {};
};

/// One step in the queue of an ActionManager, which owns it. It expires when it ends or is abandoned, so work that
/// reports back later holds a `Handle<Action>`.
class Action : public Owner, public std::enable_shared_from_this<Action> {
public:
    Action(std::string name, ActionManager& manager, ActionParams params);

    const std::string& name() const { return name_; }
    const ActionParams& params() const { return params_; }
    /// Ends the running action and lets the next one start. A second call does nothing.
    void over();
    /// Abandons the action unless it has ended.
    void removeSelf();

protected:
    virtual void start() {}
    /// A newer request has come; `reason` is empty when it gave none. Called at most once.
    virtual void onInterrupt(const std::string& /*reason*/) { over(); }
    virtual void onDestroy() {}

private:
    friend class ActionManager;
    void doStart();
    void interruptOnce(const std::string& reason);

    std::string name_;
    ActionManager& manager_;
    ActionParams params_;
    bool todoInterrupt_ = false;
    bool wasInterrupted_ = false;
};

}  // namespace dz
