#include "level/role/action.h"

#include "foundation/log.h"
#include "level/role/action_manager.h"

namespace dz {

Action::Action(std::string name, ActionManager& manager, ActionParams params)
    : name_(std::move(name)), manager_(manager), params_(std::move(params)) {}

void Action::over() {
    if (!isAlive()) return;
    // The actions that follow may push this one out of the manager before the call returns.
    const std::shared_ptr<Action> self = shared_from_this();
    logger().debug(fmt::format("action-{} over", name_));
    removeSelf();
    manager_.finishAction(this);
}

void Action::removeSelf() {
    if (!isAlive()) return;
    expire();
    onDestroy();
}

void Action::doStart() {
    logger().debug(fmt::format("action-{} start", name_));
    params_.mustHappen = true;
    start();
}

void Action::interruptOnce(const std::string& reason) {
    if (!std::exchange(wasInterrupted_, true)) onInterrupt(reason);
}

}  // namespace dz
