/*
 * Keeps a queue whose front is the running action and whose other entries wait. A request drops
 * what may be dropped, marks the rest for interruption, appends itself, and then either starts or
 * interrupts the front. An action that ends comes back through finishAction, which starts the
 * next, so all of this can nest inside a single call.
 */
#include "level/role/action_manager.h"

#include <algorithm>

#include "level/role/system_actions.h"

namespace dz {

ActionManager::ActionManager() {
    registerAction<AsyncAction>();
    registerAction<DelayAction>();
    registerAction<InterruptableAction>();
    registerAction<UninterruptableAction>();
}

ActionManager::~ActionManager() {
    removeSelf();
}

ActionManager& ActionManager::setNextAction(const std::string& name, ActionParams params, const std::string& reason) {
    const auto type = actions_.find(name);
    require(type != actions_.end(), "cannot found action with name {} in action register table ", name);

    dropUnprotected();
    // Waiting actions that are protected remember the interruption and receive it right after they
    // start.
    for (const auto& earlier : actionQueue_) earlier->todoInterrupt_ = true;
    actionQueue_.push_back(type->second(*this, std::move(params)));

    // Held by shared pointer because interrupting the action may end it and take it out of the
    // queue.
    const std::shared_ptr<Action> running = actionQueue_.front();
    if (actionQueue_.size() == 1) {
        startFront();
    } else {
        running->interruptOnce(reason);
    }
    return *this;
}

void ActionManager::finishAction(const Action* action) {
    require(!actionQueue_.empty() && (!action || action == actionQueue_.front().get()),
            "Can only finish current action");
    previousAction_ = actionQueue_.front();
    actionQueue_.erase(actionQueue_.begin());
    startFront();
}

void ActionManager::removeSelf() {
    // Works on a copy, since an action's onDestroy may change the queue. The entries stay queued
    // here; clearQueue is what empties it.
    const auto queued = actionQueue_;
    for (auto action = queued.rbegin(); action != queued.rend(); ++action) (*action)->removeSelf();
}

void ActionManager::clearQueue() {
    removeSelf();
    actionQueue_.clear();
}

void ActionManager::dropUnprotected() {
    const auto isProtected = [](const auto& action) { return action->params_.mustHappen; };
    // Everything from the first unprotected action on is dropped, last first. The running action
    // stays because doStart has set its mustHappen.
    const size_t kept = std::ranges::find_if_not(actionQueue_, isProtected) - actionQueue_.begin();
    while (actionQueue_.size() > kept) {
        const std::shared_ptr<Action> dropped = actionQueue_.back();
        actionQueue_.pop_back();
        if (dropped->params_.onRemove) dropped->params_.onRemove(*dropped);
    }
}

void ActionManager::startFront() {
    if (actionQueue_.empty()) return;
    // The action may end inside its own start and leave the queue, so this pointer keeps it alive
    // for the check that follows.
    const std::shared_ptr<Action> action = actionQueue_.front();
    action->doStart();
    // Requests that came while it waited reach it now, without their reasons.
    if (action->isAlive() && std::exchange(action->todoInterrupt_, false)) action->interruptOnce({});
}

}  // namespace dz
