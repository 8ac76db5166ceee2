#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/role/action.h"

namespace dz {

/// Runs one action at a time. A newer request replaces the waiting ones and interrupts the running one, which ends or
/// goes on by its own rules. Whoever wants the queue holds one; it must not be destroyed from inside its own actions.
class ActionManager {
public:
    using Factory = std::function<std::shared_ptr<Action>(ActionManager&, ActionParams)>;

    /// Knows "sys.async", "sys.delay", "sys.interruptable" and "sys.uninterruptable".
    ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Replaces any type of the same `T::NAME`.
    template <class T>
    void registerAction() {
        actions_[T::NAME] = [](ActionManager& manager, ActionParams params) {
            return std::make_shared<T>(T::NAME, manager, std::move(params));
        };
    }

    ActionManager& setNextAction(const std::string& name, ActionParams params = {}, const std::string& reason = {});
    /// Starts the next action. `action`, when given, must be the running one.
    void finishAction(const Action* action = nullptr);
    /// Abandons every queued action, last first.
    void removeSelf();
    void clearQueue();

    /// The running action comes first.
    const std::vector<std::shared_ptr<Action>>& actionQueue() const { return actionQueue_; }
    const Action* previousAction() const { return previousAction_.get(); }

private:
    void dropUnprotected();
    void startFront();

    std::map<std::string, Factory> actions_;
    std::vector<std::shared_ptr<Action>> actionQueue_;
    std::shared_ptr<Action> previousAction_;
};

}  // namespace dz
