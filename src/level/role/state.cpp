/*
 * Runs a single stay in a state, from entering to the transition out. A plain state leaves and
 * moves on within one call, while an async state leaves at once but holds the transition back
 * until its work is reported done.
 */
#include "level/role/state.h"

#include "engine/time/timers.h"
#include "foundation/log.h"

namespace dz {

BaseState::BaseState(std::string name, Properties params) : name_(std::move(name)), params_(std::move(params)) {}

void BaseState::removeSelf() {
    if (!std::exchange(destroied_, true)) onDestroy();
}

void BaseState::beginStay(const StateEvent& event) {
    logger().debug(fmt::format("state-{} enter", name_));
    // Re-arms removeSelf, so a state entered again gets its onDestroy again.
    destroied_ = false;
    enter(event);
}

void BaseState::endStay(const StateEvent& event, Callback transition) {
    logger().debug(fmt::format("state-{} leave", name_));
    leave(event);
    removeSelf();
    transition();
}

void AsyncState::removeSelf() {
    // Also drops a transition that is still waiting, since only this timer would run it.
    leaveTimer_.cancel();
    BaseState::removeSelf();
}

void AsyncState::beginStay(const StateEvent& event) {
    // Cleared before enter runs, so that enter itself may already call ok() or setInterruptable().
    completed_ = false;
    isInterruptable_ = false;
    BaseState::beginStay(event);
}

void AsyncState::endStay(const StateEvent& event, Callback transition) {
    leave(event);
    // Completion is checked only in this timer, so work finished before the leaving event still
    // waits for a tick.
    leaveTimer_ = timers().every(*this, 1ms, [this, transition = std::move(transition)](const TimerEvent&) {
        if (!completed_) return;
        logger().debug(fmt::format("state-{} leave", name()));
        removeSelf();
        transition();
    });
}

}  // namespace dz
