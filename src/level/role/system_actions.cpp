/*
 * Runs the optional callbacks found in an action's parameters and calls `over` once the work is
 * finished. Only the asynchronous kind leaves that call to its callback.
 */
#include "level/role/system_actions.h"

#include "engine/time/timers.h"

namespace dz {

void AsyncAction::start() {
    if (params().mainFunc) params().mainFunc(*this);
}

void DelayAction::start() {
    if (params().onBefore) params().onBefore();
    timers().after(*this, params().time, [this] {
        // Keeps the action alive to the end of the callback, in case `onAfter` or `over` drops the
        // last other reference to it.
        const std::shared_ptr<Action> self = shared_from_this();
        if (params().onAfter) params().onAfter();
        over();
    });
}

void DelayAction::onInterrupt(const std::string& reason) {
    if (reason == STOP) over();
}

void InterruptableAction::start() {
    if (params().mainFunc) params().mainFunc(*this);
    over();
}

void InterruptableAction::onInterrupt(const std::string& reason) {
    if (params().interruptFunc) params().interruptFunc(*this, reason);
    over();
}

void InterruptableAction::onDestroy() {
    if (params().destroyFunc) params().destroyFunc(*this);
}

void UninterruptableAction::start() {
    if (params().onExecute) params().onExecute(*this);
    over();
}

void UninterruptableAction::onDestroy() {
    if (params().destroyFunc) params().destroyFunc(*this);
}

}  // namespace dz
